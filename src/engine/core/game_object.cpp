/*
 * Keeps a tree of objects in which each parent owns its children and components, and tells
 * components when their effective active state flips. SetActive and SetParent both compare
 * activeInHierarchy before and after the change, and pass only a real difference down through
 * PropagateActivation. Changes to the tree also bump a global counter, so cached searches can tell
 * they are stale. Destruction and component registration go through the current Engine.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <atomic>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
// Starts at 1 so a cache can use 0 for "never searched". Relaxed order is enough for a bare change
// counter, but it publishes no other data between threads.
std::atomic<uint64_t> hierarchyVersion{1};
}  // namespace

uint64_t GameObject::HierarchyVersion() {
  return hierarchyVersion.load(std::memory_order_relaxed);
}

void GameObject::HierarchyChanged() {
  hierarchyVersion.fetch_add(1, std::memory_order_relaxed);
}

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), scene_(scene) {
  HierarchyChanged();
}

GameObject::~GameObject() {
  HierarchyChanged();
  // Cleared before the teardown below, so a Ref to this object already tests false while child and
  // component destructors run.
  life_->alive = false;
  // Children first, then our components, mirroring creation.
  children_.clear();
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  return true;
}

bool GameObject::IsDead(const Component& c) {
  return c.destroyed();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent both readings are false, so flipping the flag reaches no hooks.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  HierarchyChanged();
  const bool now = activeInHierarchy();
  if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
  Engine& e = Engine::Current();
  // Hooks may add components or children: walk a snapshot.
  std::vector<Component*> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed()) continue;
    if (nowActive)
      e.ActivateComponent(*c);
    else
      e.DeactivateComponent(*c);
    // The nested switch has already propagated the opposite state, so going on would overwrite it
    // with a stale one.
    if (activeInHierarchy() != nowActive) return;  // a hook switched us back
  }
  // Refs, because a hook may destroy a later child. Children whose own flag is off are skipped:
  // their effective state is false before and after.
  std::vector<Ref<GameObject>> kids;
  for (auto& ch : children_) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (k && k->activeSelf_) k->PropagateActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c, unsigned char frameHooks) {
  c->gameObject_ = this;
  c->frameHooks_ = frameHooks;
  HierarchyChanged();
  // Taken before the move, which leaves c null.
  Component& ref = *c;
  components_.push_back(std::move(c));
  Engine::Current().Register(ref);
}

Component* GameObject::GetComponentByType(std::string_view typeName) const {
  for (const auto& c : components_)
    if (!c->destroyed() && c->Type().IsA(typeName)) return c.get();
  return nullptr;
}

GameObject& GameObject::AddChild(std::string childName) {
  children_.push_back(std::make_unique<GameObject>(std::move(childName), scene_));
  children_.back()->parent_ = this;
  children_.back()->transform.parent_ = &transform;
  return *children_.back();
}

void GameObject::MoveToScene(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->MoveToScene(scene);
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;  // scene roots keep their order
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
  // Moves this object last and keeps the others in order: A, B, C becomes B, C, A when A is moved.
  if (it != sib.end()) std::rotate(it, it + 1, sib.end());
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Walks up from the new parent; meeting this object there would mean a cycle of ownership.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Errorf("SetParent: '{}' cannot become a child of its own descendant", name);
      return;
    }
  }
  // Read while the old parent is still linked, since the pose is restored after the move.
  const Vector3 pos = transform.Position();
  const Quaternion rot = transform.Rotation();
  const bool was = activeInHierarchy();

  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
    if (it != sib.end()) {
      // Ownership is taken out before erase, which would otherwise delete this object.
      self = std::move(*it);
      sib.erase(it);
    }
  } else if (scene_) {
    self = scene_->TakeRoot(this);
  }
  // Nothing has been relinked yet, so failure leaves the object where it was.
  if (!self) {
    Log::Errorf("SetParent: '{}' is not owned by its scene", name);
    return;
  }
  parent_ = parent;
  HierarchyChanged();
  transform.parent_ = parent ? &parent->transform : nullptr;
  if (parent) {
    if (parent->scene_ != scene_) MoveToScene(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    scene_->AdoptRoot(std::move(self));
  }
  if (worldPositionStays) {
    transform.SetPosition(pos);
    transform.SetRotation(rot);
  }
  const bool now = activeInHierarchy();
  if (was != now) PropagateActivation(now);
}

// For "a/b", head is "a" and the recursion looks for "b" below it. If one "a" has no "b", the next
// sibling named "a" is tried.
GameObject* GameObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& c : children_) {
    if (c->name != head || c->destroyPending_) continue;
    if (slash == std::string_view::npos) return c.get();
    if (GameObject* g = c->FindChild(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

void Destroy(GameObject* object, float delay) {
  if (!object) return;
  Engine& e = Engine::Current();
  if (delay > 0) {
    e.RequestDestroyAt(*object, e.GetTime().time + delay);
    return;
  }
  e.RequestDestroy(*object);
}

void Destroy(Component* component) {
  if (component) Engine::Current().RequestDestroy(*component);
}

void DontDestroyOnLoad(GameObject& object) {
  Engine::Current().Scenes().KeepAcrossLoads(object);
}

}  // namespace engine
