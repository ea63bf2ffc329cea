/*
 * Drives components through their lives: Step runs one frame in a fixed order and drains the
 * queues the other methods fill. Register enters a component in the registry and in the list of
 * each per-frame hook it has; ActivateComponent then wakes it and queues its Start. Destroy
 * requests just mark and queue, and the frame frees their targets after LateUpdate. Callbacks may
 * add or remove components and routines midway, so loops go by index, removed components leave
 * null slots, and the registry and routine list close up at the frame's end.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
uint64_t g_lastSerial = 0;
// Slack for rounding in summed times: a total that lands a hair short of its mark still counts as
// having reached it, instead of costing one more frame or step.
constexpr double kEpsilon = 1e-6;

// A function-local static, because hooks are registered by namespace-scope objects in other files,
// which may be constructed before this file's own statics.
std::vector<void (*)()>& CreationHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}
}  // namespace

void Engine::AddCreationHook(void (*reset)()) {
  CreationHooks().push_back(reset);
}

// Serials start at 1, so a LastService still at its default 0 matches no engine. The engine that
// was current is remembered and becomes current again when this one dies.
Engine::Engine() : serial_(++g_lastSerial), previous_(g_current) {
  // The log sink is the engine's own; what an earlier game wrote is gone.
  Log::Clear();
  // Hooks run before this engine becomes current: Current() inside one still reaches the previous
  // engine, if there is one.
  for (void (*reset)() : CreationHooks()) reset();
  g_current = this;
}

// Makes itself current for the teardown, so that callbacks running in it reach this engine and not
// another. Scenes and routines go first, while the services they may use still exist.
Engine::~Engine() {
  Engine* outer = g_current;
  g_current = this;
  scenes_.UnloadAll();
  ProcessDestroys();
  for (RoutineEntry& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  // After Quit the services have already had their OnQuit, so it is not sent twice.
  if (!quitRequested_)
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnQuit();
  // From here on services die: lookups go back to the map.
  serial_ = ++g_lastSerial;
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  services_.clear();
  // If another engine was current when this one died, it stays current; otherwise the one from
  // before this engine returns.
  g_current = (outer == this) ? previous_ : outer;
}

Engine& Engine::Current() {
  return *g_current;
}
bool Engine::HasCurrent() {
  return g_current != nullptr;
}

// ---- frame ---------------------------------------------------------------

void Engine::Step(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  inFrame_ = true;
  ++time_.frameCount;
  time_.unscaledDeltaTime = realDelta;
  time_.unscaledTime += realDelta;
  // Holding game time acts as a scale of 0: deltaTime is 0 while unscaledTime keeps running.
  const float scale = time_.gameTimeHeld ? 0.0f : time_.timeScale;
  // The cap applies before the scale and to game time alone. With a maximum of 0.1, a real delta
  // of 0.5 at scale 2 gives 0.2 of game time, while unscaledTime grows by the full 0.5.
  const float dt = std::min(realDelta, time_.maximumDeltaTime) * scale;
  time_.deltaTime = dt;
  time_.time += dt;

  // By index: a service may create another one (a first sound, say) meanwhile.
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnBeginFrame();
  FixedSteps();

  // Needed again after the fixed steps: a frame may have had none due, and the last one may have
  // added components.
  RunPendingStarts();
  ForActive(kHookUpdate, [](Component& c) { c.Update(); });

  scenes_.AdvanceAsyncLoads();
  scheduler_.RunDue(time_);
  RunRoutines();
  ForActive(kHookLateUpdate, [](Component& c) { c.LateUpdate(); });

  // Due times are in game time, so these wait while the time scale is 0. RequestDestroy only
  // queues the object, and ProcessDestroys below frees it in this same frame. Entries whose object
  // has already gone are dropped.
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    if (!it->first) {
      it = delayedDestroys_.erase(it);
    } else if (time_.time + kEpsilon >= it->second) {
      RequestDestroy(*it->first);
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  ProcessDestroys();
  scenes_.RunPendingLoads();
  // Comes after the destroys, so routines of owners that died this frame are dropped too.
  SweepRoutines();
  Compact();
  inFrame_ = false;
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnFrameEnd();
}

// Calls nest: only the outermost one runs the pending loads, and not while a frame is under way,
// since Step runs them at its own end.
void Engine::RunOutsideFrame(const std::function<void()>& fn) {
  ++outsideCalls_;
  fn();
  if (--outsideCalls_ == 0 && !inFrame_) scenes_.RunPendingLoads();
}

void Engine::RunFrames(int frames, float realDelta) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(realDelta);
  PrepareDraw();
}

// frameDelta must be above 0, because otherwise unscaledTime stands still and only a quit ends the
// loop. The last frame may overshoot: 1 second in frames of 0.3 takes four.
void Engine::Advance(float seconds, float frameDelta) {
  const double end = time_.unscaledTime + seconds - kEpsilon;
  while (time_.unscaledTime < end && !quitRequested_) Step(frameDelta);
  PrepareDraw();
}

void Engine::PrepareDraw() {
  ForActive(kHookPrepareDraw, [](Component& c) { c.PrepareDraw(); });
}

// The length is taken once, so components registered during the pass wait for the next one.
// Indexing survives the list growing, and the null check skips slots cleared by Unregister. A
// component whose Start has not run, or which is switched off, gets no call.
template <typename F>
void Engine::ForActive(FrameHook hook, F&& fn) {
  std::vector<Component*>& list = hooked_[hook];
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c && c->started_ && c->enableCalled_ && !c->destroyed()) fn(*c);
  }
}

void Engine::FixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  // A step of 0 would never drain the accumulator, and the loop below would not end.
  if (step <= 0) return;
  while (fixedAccumulator_ + kEpsilon >= step) {
    fixedAccumulator_ -= step;
    // Inside the loop, so that a component added during one step has started before the next step
    // reaches it.
    RunPendingStarts();
    time_.inFixedStep = true;
    ForActive(kHookFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    for (size_t i = 0; i < serviceOrder_.size(); ++i)
      serviceOrder_[i]->OnFixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.fixedTime += step;
  }
}

void Engine::RunPendingStarts() {
  if (pendingStart_.empty()) return;
  // Start may add components, which queue behind us. The ones still waiting
  // to be enabled close up at the front, in place: a scene keeps a few
  // switched-off ones waiting for the whole game, looked at twice a frame.
  size_t kept = 0;
  // The size is read afresh each time round, so components queued by a Start are handled in this
  // same call. With A and C waiting and B ready in the queue A, B, C, B starts, C moves to slot 1
  // and the queue shrinks to two.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    if (!c || c->started_) continue;
    if (!c->enableCalled_) {
      if (kept != i) pendingStart_[kept] = std::move(pendingStart_[i]);
      ++kept;
      continue;
    }
    // Set before the call: a component can sit in the queue more than once, and its later entries
    // are then dropped.
    c->started_ = true;
    c->Start();
  }
  pendingStart_.resize(kept);
}

// ---- lifecycle -------------------------------------------------------------

void Engine::Register(Component& c) {
  c.registryIndex_ = components_.size();
  components_.push_back(&c);
  ++registryVersion_;
  for (int h = 0; h < kFrameHookCount; ++h) {
    if (!(c.frameHooks_ & (1u << h))) continue;
    c.hookIndex_[h] = hooked_[h].size();
    hooked_[h].push_back(&c);
  }
  if (Building()) {
    pendingAwake_.emplace_back(&c);
    return;
  }
  if (c.gameObject().activeInHierarchy()) ActivateComponent(c);
}

void Engine::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Taken out first, because an Awake may open a build of its own, which fills and drains
  // pendingAwake_ while this batch is still being walked.
  auto batch = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (auto& ref : batch)
    if (Component* c = ref.Get(); c && c->gameObject().activeInHierarchy()) ActivateComponent(*c);
}

// Awake runs once and even for a component that is switched off; OnEnable needs it switched on.
// Each flag is set before its hook, so a hook that leads back here does not run twice.
void Engine::ActivateComponent(Component& c) {
  if (c.destroyed() || c.destroyPending_) return;
  if (!c.awoken_) {
    if (Building()) return;  // the build's end wakes it
    c.awoken_ = true;
    c.Awake();
    // Awake may have destroyed the component or switched its object off, and then OnEnable must
    // not follow.
    if (c.destroyed() || !c.gameObject().activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enableCalled_) {
    c.enableCalled_ = true;
    c.OnEnable();
  }
  // Queued even when switched off: RunPendingStarts keeps it waiting until OnEnable has been
  // called.
  if (!c.started_) pendingStart_.emplace_back(&c);
}

// enableCalled_ pairs the hooks: OnDisable runs only after an OnEnable, and once for each.
void Engine::DeactivateComponent(Component& c) {
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
  // Routines end with their object's activity, as on mainstream engines;
  // switching only the component off leaves them running.
  if (!c.gameObject().activeInHierarchy()) StopAllRoutines(c);
}

// The mark makes repeated requests harmless and hides the object from searches at once, though it
// lives on until ProcessDestroys.
void Engine::RequestDestroy(GameObject& o) {
  if (o.destroyPending_) return;
  o.destroyPending_ = true;
  destroyQueue_.emplace_back(&o);
}

void Engine::RequestDestroyAt(GameObject& o, double gameTime) {
  delayedDestroys_.emplace_back(Ref<GameObject>(&o), gameTime);
}

void Engine::RequestDestroy(Component& c) {
  if (c.destroyPending_) return;
  c.destroyPending_ = true;
  componentDestroyQueue_.emplace_back(&c);
}

// OnDisable and OnDestroy may request further destroys, so batches are moved out and the loop runs
// until both queues stay empty.
void Engine::ProcessDestroys() {
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects)
      if (ref) DestroyNow(*ref);
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : comps)
      if (ref) DestroyComponentNow(*ref);
  }
}

namespace {
void NotifyTree(GameObject& g) {
  // Works on copies of the lists, since an OnDisable may add components or children and so move
  // the originals.
  std::vector<Component*> comps;
  for (auto& c : g.Components()) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed()) continue;
    Engine::Current().DeactivateComponent(*c);
  }
  std::vector<GameObject*> kids;
  for (auto& k : g.Children()) kids.push_back(k.get());
  for (GameObject* k : kids) NotifyTree(*k);
}
}  // namespace

// Three passes over the whole tree: every OnDisable, then every OnDestroy, then the handles die.
// While the hooks run, the parts of the tree can therefore still reach each other.
void Engine::DestroyNow(GameObject& o) {
  if (!o.life_->alive) return;
  o.destroyPending_ = true;
  NotifyTree(o);
  // OnDestroy for everything that woke, then kill every handle in the tree.
  std::function<void(GameObject&)> finish = [&](GameObject& g) {
    for (auto& c : g.components_) {
      if (c->destroyed()) continue;
      if (c->awoken_) c->OnDestroy();
    }
    for (auto& k : g.children_) finish(*k);
  };
  finish(o);
  std::function<void(GameObject&)> kill = [&](GameObject& g) {
    for (auto& c : g.components_) {
      if (c->destroyed()) continue;
      scheduler_.Cancel(*c);
      StopAllRoutines(*c);
      c->life_->alive = false;
      Unregister(*c);
    }
    g.life_->alive = false;
    for (auto& k : g.children_) kill(*k);
  };
  kill(o);
  GameObject::HierarchyChanged();
  // Taking the object from its parent or scene gives up the pointer that owns it, so this comes
  // last and o must not be touched afterwards.
  if (GameObject* p = o.parent_) {
    auto& sib = p->children_;
    sib.erase(std::remove_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == &o; }),
              sib.end());
  } else if (o.scene_) {
    std::unique_ptr<GameObject> owned = o.scene_->TakeRoot(&o);
    owned.reset();
  }
}

// The same order as DestroyNow for a single component, whose object lives on. The erase at the end
// frees c.
void Engine::DestroyComponentNow(Component& c) {
  if (c.destroyed()) return;
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  scheduler_.Cancel(c);
  StopAllRoutines(c);
  c.life_->alive = false;
  GameObject::HierarchyChanged();
  Unregister(c);
  auto& list = c.gameObject_->components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }),
             list.end());
}

// Clears slots instead of erasing them, so loops in progress keep their positions. Comparing the
// pointer matters: the stored indices default to 0, and for a hook the component does not have,
// slot 0 belongs to another one.
void Engine::Unregister(Component& c) {
  if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
    components_[c.registryIndex_] = nullptr;
    ++registryVersion_;
    ++deadComponents_;
  }
  for (int h = 0; h < kFrameHookCount; ++h) {
    std::vector<Component*>& list = hooked_[h];
    if (c.hookIndex_[h] < list.size() && list[c.hookIndex_[h]] == &c)
      list[c.hookIndex_[h]] = nullptr;
  }
}

void Engine::Compact() {
  // Waits until 64 slots are dead or a quarter of the registry is. Of 100 slots, 10 dead ones stay
  // (40 is below 100), while 25 trigger the pass. Survivors keep their order.
  if (deadComponents_ < 64 && deadComponents_ * 4 < components_.size()) return;
  size_t w = 0;
  for (size_t r = 0; r < components_.size(); ++r) {
    Component* c = components_[r];
    if (!c) continue;
    c->registryIndex_ = w;
    components_[w++] = c;
  }
  components_.resize(w);
  ++registryVersion_;
  for (int h = 0; h < kFrameHookCount; ++h) {
    std::vector<Component*>& list = hooked_[h];
    size_t k = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->hookIndex_[h] = k;
      list[k++] = c;
    }
    list.resize(k);
  }
  deadComponents_ = 0;
}

bool Engine::Usable(const Component& c, bool includeInactive) {
  // Something marked for destruction counts as gone, even when inactive ones are asked for.
  if (c.destroyed() || c.destroyPending_ || c.gameObject().destroyPending()) return false;
  return includeInactive || (c.gameObject().activeInHierarchy() && c.enabled());
}

Component* Engine::FindComponentByType(std::string_view typeName, bool includeInactive) const {
  for (Component* c : components_)
    if (c && Usable(*c, includeInactive) && c->Type().IsA(typeName)) return c;
  return nullptr;
}

// ---- app events -------------------------------------------------------------

void Engine::SetApplicationPaused(bool paused) {
  paused_ = paused;
  for (size_t i = 0; i < components_.size(); ++i)
    if (Component* c = components_[i]; c && c->enableCalled_) c->OnApplicationPause(paused);
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnApplicationPause(paused);
}

void Engine::SetApplicationFocus(bool focused) {
  focused_ = focused;
  for (size_t i = 0; i < components_.size(); ++i)
    if (Component* c = components_[i]; c && c->enableCalled_) c->OnApplicationFocus(focused);
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnApplicationFocus(focused);
}

// Does not cut the current frame short: RunFrames and Advance check the flag before starting
// another.
void Engine::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnQuit();
}

// ---- routines ---------------------------------------------------------------

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
  if (routine.Done()) return 0;
  if (owner.destroyed() || !owner.gameObject().activeInHierarchy()) {
    Log::Errorf("A routine of {} could not start: its object '{}' is inactive", owner.Type().Name(),
                owner.gameObject().name);
    return 0;
  }
  const RoutineId id = nextRoutineId_++;
  // From here the engine owns the coroutine frame and has to destroy it.
  Routine::Handle h = routine.Release();
  const size_t index = routines_.size();  // entries only move in the sweep
  // Recording the current frame keeps RunRoutines from resuming the routine again before the next
  // one.
  routines_.push_back({id, &owner, owner.LifeToken(), h, time_.frameCount});
  running_.push_back(id);
  h.resume();
  running_.pop_back();
  ReleaseIfOver(index);
  return id;
}

void Engine::StopRoutine(Component& owner, RoutineId id) {
  for (RoutineEntry& r : routines_) {
    if (r.id != id || r.owner != &owner || r.stopped) continue;
    r.stopped = true;
    // A coroutine must not be destroyed while it executes, so one that stops itself is just
    // marked, and ReleaseIfOver frees it once it has yielded.
    if (!IsRunning(id) && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  }
}

// running_ is a stack, because a routine may start another while it runs.
bool Engine::IsRunning(RoutineId id) const {
  return std::find(running_.begin(), running_.end(), id) != running_.end();
}

void Engine::ReleaseIfOver(size_t index) {
  RoutineEntry& r = routines_[index];
  if (r.handle && (r.stopped || r.handle.done())) {
    r.stopped = true;
    r.handle.destroy();
    r.handle = {};
  }
}

void Engine::StopAllRoutines(Component& owner) {
  for (RoutineEntry& r : routines_) {
    if (r.owner != &owner || r.stopped) continue;
    r.stopped = true;
    // A routine that is running now is freed once it yields.
    if (!IsRunning(r.id) && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  }
}

size_t Engine::RoutineCount() const {
  size_t n = 0;
  for (const RoutineEntry& r : routines_)
    if (!r.stopped) ++n;
  return n;
}

void Engine::RunRoutines() {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    {
      RoutineEntry& r = routines_[i];
      // Resumes a routine at most once a frame.
      if (r.stopped || !r.handle || r.lastFrame >= time_.frameCount) continue;
      if (!r.life->alive) {
        r.stopped = true;
        continue;
      }
      running_.push_back(r.id);
    }
    // Entries may move while the routine runs (it may start others): re-index.
    Routine::Handle h = routines_[i].handle;
    if (Routine::Ready(h) && !routines_[i].stopped) {
      routines_[i].lastFrame = time_.frameCount;
      // The wait that was just met is cleared, so it cannot linger once the routine goes on.
      h.promise().wait = std::monostate{};
      h.resume();
    }
    running_.pop_back();
    ReleaseIfOver(i);
  }
}

// Entries leave the list here and not when they stop, because StartRoutine and RunRoutines hold
// indices into it while routines run.
void Engine::SweepRoutines() {
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](RoutineEntry& r) {
                                   if (!r.stopped && r.life->alive) return false;
                                   if (r.handle) r.handle.destroy();
                                   return true;
                                 }),
                  routines_.end());
}

// ---- prefabs ------------------------------------------------------------------

GameObject& Instantiate(const Prefab& prefab, Scene& scene, GameObject* parent) {
  Engine& e = Engine::Current();
  e.BeginBuild();
  GameObject& o = parent ? parent->AddChild(prefab.name) : scene.CreateObject(prefab.name);
  if (prefab.build) prefab.build(o);
  e.EndBuild();
  return o;
}

GameObject& Instantiate(const Prefab& prefab, Scene& scene, const Vector3& position,
                        const Quaternion& rotation, GameObject* parent) {
  Engine& e = Engine::Current();
  e.BeginBuild();
  GameObject& o = parent ? parent->AddChild(prefab.name) : scene.CreateObject(prefab.name);
  if (prefab.build) prefab.build(o);
  // Placed after the builder, which may have moved the object, and before the build closes, so
  // Awake already sees the final placement.
  o.transform.SetPosition(position);
  o.transform.SetRotation(rotation);
  e.EndBuild();
  return o;
}

}  // namespace engine
