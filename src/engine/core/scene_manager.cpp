/*
 * Loads, unloads and searches scenes made by the builder functions of the build list. A load
 * request reaches DoLoad at once outside a frame, through deferred_ when made inside one, or
 * through async_, which AdvanceAsyncLoads counts down call by call. DoUnload empties a scene
 * before dropping it and then picks another active scene if needed, because active_ is a plain
 * pointer into scenes_. Objects kept across loads sit in a separate scene, which DoLoad leaves
 * alone and UnloadAll empties.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

// This scene stays out of scenes_, so a Single load does not unload it, and it can be neither
// found by name nor made active.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

int SceneManager::BuildIndexOf(std::string_view name) const {
  return ResolveIndex(name);
}

int SceneManager::ResolveIndex(std::string_view name) const {
  // With duplicate names the first entry wins; the later ones can be loaded only by index.
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const int index = ResolveIndex(name);
  if (index < 0) {
    Log::Errorf("Scene '{}' is not in the build list", name);
    return false;
  }
  return LoadScene(index, mode);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Errorf("Scene build index {} is not in the build list", buildIndex);
    return false;
  }
  // True means accepted, not yet loaded: inside a frame the request waits for RunPendingLoads.
  // DoLoad does not check the index again, so the build list must not shrink while requests are
  // queued.
  if (Engine::Current().InFrame())
    deferred_.emplace_back(buildIndex, mode);
  else
    DoLoad(buildIndex, mode);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
  const int index = ResolveIndex(name);
  if (index < 0) {
    Log::Errorf("Scene '{}' is not in the build list", name);
    return nullptr;
  }
  return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Errorf("Scene build index {} is not in the build list", buildIndex);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  async_.push_back({buildIndex, mode, op, std::max(1, asyncLoadFrames)});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (!GetSceneByName(name)) {
    Log::Errorf("Cannot unload scene '{}': it is not loaded", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // The index is unused for an unload. The scene is looked up again by name when its turn comes,
  // so if it has gone by then, the operation still completes without unloading anything.
  PendingLoad p{-1, LoadSceneMode::Additive, op, 1};
  p.unload = true;
  p.unloadName = std::string(name);
  async_.push_back(std::move(p));
  return op;
}

// Counts waiting operations down and switches in at most one per call. With three frames the
// progress reads 0.3, 0.6 and 0.9 over three calls, and the fourth call does the load.
void SceneManager::AdvanceAsyncLoads() {
  // Loads switch in one at a time, in the order they were asked for.
  for (size_t i = 0; i < async_.size(); ++i) {
    PendingLoad& p = async_[i];
    const int total = p.unload ? 1 : std::max(1, asyncLoadFrames);
    if (p.framesLeft > 0) {
      --p.framesLeft;
      p.op->progress_ = 0.9f * static_cast<float>(total - p.framesLeft) / static_cast<float>(total);
      continue;
    }
    // An operation held back by its owner stays at 0.9 and does not block those behind it.
    if (!p.op->allowSceneActivation) continue;
    // The entry is moved out and erased first, because a builder or the completed callback may
    // queue more work, and growing async_ would leave p dangling.
    PendingLoad done = std::move(p);
    async_.erase(async_.begin() + static_cast<long>(i));
    if (done.unload) {
      if (Scene* s = GetSceneByName(done.unloadName)) DoUnload(s);
    } else {
      DoLoad(done.buildIndex, done.mode);
    }
    done.op->progress_ = 1.0f;
    // Set before the callback runs, so the callback sees a finished operation.
    done.op->done_ = true;
    if (done.op->completed) done.op->completed();
    return;
  }
}

void SceneManager::RunPendingLoads() {
  // The queue is taken over before the loop, since a builder may ask for another load and append
  // to deferred_ meanwhile. Such a request waits for the next call.
  auto loads = std::move(deferred_);
  deferred_.clear();
  for (auto& [index, mode] : loads) DoLoad(index, mode);
}

Scene& SceneManager::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), -1));
  if (!active_) active_ = scenes_.back().get();
  return *scenes_.back();
}

void SceneManager::DoLoad(int buildIndex, LoadSceneMode mode) {
  Engine& e = Engine::Current();
  // Scenes are unloaded from the newest to the oldest before the new one is added, so the new
  // scene is not caught by the loop.
  if (mode == LoadSceneMode::Single) {
    // Pending async loads of the old world stay queued, as on a device.
    while (!scenes_.empty()) DoUnload(scenes_.back().get());
  }
  const BuildEntry& entry = buildList_[static_cast<size_t>(buildIndex)];
  scenes_.push_back(std::make_unique<Scene>(entry.name, buildIndex));
  // Later growth of scenes_ moves only the owning pointers, so this reference holds while the
  // builder adds scenes.
  Scene& scene = *scenes_.back();
  // Chosen before building, so the builder already sees the right active scene.
  if (mode == LoadSceneMode::Single || !active_) active_ = &scene;
  e.BeginBuild();
  // A builder that throws a standard exception leaves the scene loaded with the objects made so
  // far, and EndBuild still matches BeginBuild.
  try {
    if (entry.build) entry.build(scene);
  } catch (const std::exception& ex) {
    Log::Errorf("Building scene '{}' failed: {}", entry.name, ex.what());
  }
  e.EndBuild();
}

// Destroys the roots from last to first while their scene still exists. The loop relies on
// DestroyNow taking the root out of roots_.
void SceneManager::DoUnload(Scene* scene) {
  Engine& e = Engine::Current();
  while (!scene->roots_.empty()) e.DestroyNow(*scene->roots_.back());
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  if (active_ == scene) active_ = nullptr;
  if (it != scenes_.end()) scenes_.erase(it);
  // The oldest scene still loaded takes over; with none left, active_ stays null.
  if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

void SceneManager::UnloadAll() {
  while (!scenes_.empty()) DoUnload(scenes_.back().get());
  Engine& e = Engine::Current();
  while (!persistent_->roots_.empty()) e.DestroyNow(*persistent_->roots_.back());
  // The queues are cleared last, so requests queued while the objects were being destroyed are
  // dropped as well.
  async_.clear();
  deferred_.clear();
}

// The pointer is only compared, not followed, so null or a scene that is no longer loaded simply
// gives false.
bool SceneManager::SetActiveScene(Scene* scene) {
  for (auto& s : scenes_)
    if (s.get() == scene) {
      active_ = scene;
      return true;
    }
  return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

// The active scene comes first, the others follow in load order.
std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  if (active_) out.push_back(active_);
  for (auto& s : scenes_)
    if (s.get() != active_) out.push_back(s.get());
  return out;
}

void SceneManager::KeepAcrossLoads(GameObject& object) {
  GameObject* root = &object;
  while (root->Parent()) root = root->Parent();
  if (root != &object)
    Log::Warningf("DontDestroyOnLoad: '{}' is not a root; keeping its root '{}'", object.name,
                  root->name);
  if (root->scene() == persistent_.get()) return;
  Scene* from = root->scene();
  if (!from) return;
  // TakeRoot hands over ownership, and the local pointer keeps the object alive until the
  // persistent scene adopts it.
  std::unique_ptr<GameObject> owned = from->TakeRoot(root);
  if (!owned) return;
  root->MoveToScene(persistent_.get());
  persistent_->AdoptRoot(std::move(owned));
}

// Visits a parent before its children. The callback must not add or remove objects in the lists
// being walked, as that would invalidate the loops.
static void Walk(const GameObject& g, const std::function<void(GameObject&)>& fn) {
  fn(const_cast<GameObject&>(g));
  for (const auto& c : g.Children()) Walk(*c, fn);
}

void SceneManager::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  for (const auto& s : scenes_)
    for (const auto& r : s->Roots()) Walk(*r, fn);
  for (const auto& r : persistent_->Roots()) Walk(*r, fn);
}

namespace {
// Depth-first search that stops at the first match.
GameObject* Search(const GameObject& g, const std::function<bool(const GameObject&)>& pred) {
  // An object waiting to be destroyed is passed over, but its children are still searched.
  if (!g.destroyPending() && pred(g)) return const_cast<GameObject*>(&g);
  for (const auto& c : g.Children())
    if (GameObject* hit = Search(*c, pred)) return hit;
  return nullptr;
}
}  // namespace

// Loaded scenes are searched in load order and the persistent scene last, so a match in a loaded
// scene wins.
static GameObject* SearchAll(const std::vector<std::unique_ptr<Scene>>& scenes,
                             const Scene& persistent,
                             const std::function<bool(const GameObject&)>& pred) {
  for (const auto& s : scenes)
    for (const auto& r : s->Roots())
      if (GameObject* hit = Search(*r, pred)) return hit;
  for (const auto& r : persistent.Roots())
    if (GameObject* hit = Search(*r, pred)) return hit;
  return nullptr;
}

GameObject* SceneManager::Find(std::string_view name) const {
  const size_t slash = name.find('/');
  // For "A/B/C" this finds the first active object named "A", at whatever depth, and asks it for
  // "B/C". If that object has no such child the result is null, even if another "A" has one.
  if (slash != std::string_view::npos) {
    GameObject* root = Find(name.substr(0, slash));
    GameObject* g = root ? root->FindChild(name.substr(slash + 1)) : nullptr;
    return g && g->activeInHierarchy() ? g : nullptr;
  }
  return SearchAll(scenes_, *persistent_,
                   [&](const GameObject& g) { return g.name == name && g.activeInHierarchy(); });
}

// Takes the name literally: a '/' is not split into a path here.
GameObject* SceneManager::FindAny(std::string_view name) const {
  return SearchAll(scenes_, *persistent_, [&](const GameObject& g) { return g.name == name; });
}

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
  return SearchAll(scenes_, *persistent_,
                   [&](const GameObject& g) { return g.tag == tag && g.activeInHierarchy(); });
}

std::vector<GameObject*> SceneManager::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject& g) {
    // ForEachObject also visits objects waiting to be destroyed, so they are filtered out here.
    if (g.tag == tag && g.activeInHierarchy() && !g.destroyPending()) out.push_back(&g);
  });
  return out;
}

}  // namespace engine
