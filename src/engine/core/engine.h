#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scheduler.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"

namespace engine {

// The runtime every scene runs on. One is current at a time (the game's, or a
// test's); static facades (Time, Random, the finds) reach it.
//
// One frame (Step): input and services begin the frame -> as many fixed steps
// as are due (pending Starts, FixedUpdate, then services' fixed step: physics
// and its events) -> pending Starts, Update -> asynchronous loads advance ->
// due scheduled calls, then routines -> LateUpdate -> deferred destroys and
// synchronous loads -> services end the frame (the store flushes).
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Process-wide state that outlives an engine (single instances, a sink)
  // is reset by hooks every new engine runs first, so two games in one
  // process never share it. Register through ResetWithEachEngine.
  static void AddCreationHook(void (*reset)());

  // Runs one frame; realDelta seconds of real time passed since the last one.
  void Step(float realDelta = 1.0f / 60.0f);
  // Both end with PrepareDraw, so what a caller reads afterwards is the
  // picture a window would show.
  void RunFrames(int frames, float realDelta = 1.0f / 60.0f);
  // Frames of `frameDelta` until `seconds` of real time have passed.
  void Advance(float seconds, float frameDelta = 1.0f / 60.0f);
  // Every active component's PrepareDraw; a window calls it before drawing.
  void PrepareDraw();
  bool InFrame() const { return inFrame_ || outsideCalls_ > 0; }
  // Runs game code from outside the frame loop (a tool, a test) as a frame
  // would: synchronous scene loads it asks for happen once it returns, never
  // under the caller's feet.
  void RunOutsideFrame(const std::function<void()>& fn);

  SceneManager& Scenes() { return scenes_; }
  const TimeState& GetTime() const { return time_; }
  TimeState& MutableTime() { return time_; }
  Scheduler& GetScheduler() { return scheduler_; }
  std::mt19937& Rng() { return rng_; }

  // Services, created on first use and driven at fixed points of the frame.
  // Wheels and colliders ask for theirs many times a step: the last answer
  // for each type is kept beside the map, tied to this engine's serial.
  template <typename S>
  S& Get() {
    LastService& last = LastFound<S>();
    if (last.engine == serial_) return *static_cast<S*>(last.service);
    auto it = services_.find(typeid(S));
    if (it != services_.end()) return Remember<S>(static_cast<S&>(*it->second));
    auto owned = std::make_unique<S>();
    S& ref = *owned;
    services_.emplace(typeid(S), owned.get());
    serviceOrder_.push_back(std::move(owned));
    return Remember<S>(ref);
  }
  template <typename S>
  S* Find() {
    LastService& last = LastFound<S>();
    if (last.engine == serial_) return static_cast<S*>(last.service);
    auto it = services_.find(typeid(S));
    return it == services_.end() ? nullptr : &Remember<S>(static_cast<S&>(*it->second));
  }

  // App pause (minimised, or the phone's home button) and focus.
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  bool applicationPaused() const { return paused_; }
  bool applicationFocused() const { return focused_; }
  void Quit();
  bool quitRequested() const { return quitRequested_; }

  // While a build is open, Awake and OnEnable wait until it closes, so a
  // builder can wire fields after AddComponent. Builds nest.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }

  // Routines, owned by components.
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(Component& owner, RoutineId id);
  void StopAllRoutines(Component& owner);
  size_t RoutineCount() const;

  // Every live component, in creation order.
  template <typename F>
  void ForEachComponent(F&& fn) const {
    for (Component* c : components_)
      if (c && !c->destroyed()) fn(*c);
  }
  Component* FindComponentByType(std::string_view typeName, bool includeInactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& [c, t] : OfType<T>())
      if (Usable(*c, includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& [c, t] : OfType<T>())
      if (Usable(*c, includeInactive)) out.push_back(t);
    return out;
  }

  // Called by GameObject and Component.
  void Register(Component& c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void RequestDestroy(GameObject& o);
  void RequestDestroyAt(GameObject& o, double gameTime);
  void RequestDestroy(Component& c);
  void DestroyNow(GameObject& o);
  void DestroyComponentNow(Component& c);

 private:
  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    std::shared_ptr<Life> life;
    Routine::Handle handle;
    uint64_t lastFrame;
    bool stopped = false;
  };
  static bool Usable(const Component& c, bool includeInactive);
  void RunPendingStarts();
  void FixedSteps();
  template <typename F>
  void ForActive(FrameHook hook, F&& fn);
  void Unregister(Component& c);
  void RunRoutines();
  void SweepRoutines();
  bool IsRunning(RoutineId id) const;
  void ReleaseIfOver(size_t index);
  void ProcessDestroys();
  void Compact();

  TimeState time_;
  SceneManager scenes_;
  Scheduler scheduler_;
  std::mt19937 rng_{12345};
  std::vector<Component*> components_;
  std::vector<Component*> hooked_[kFrameHookCount];  // by FrameHook, creation order
  size_t deadComponents_ = 0;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<std::pair<Ref<GameObject>, double>> delayedDestroys_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<RoutineEntry> routines_;
  RoutineId nextRoutineId_ = 1;
  std::vector<RoutineId> running_;  // routines on the stack now
  struct LastService {
    uint64_t engine = 0;
    Subsystem* service = nullptr;
  };
  // Every registered component of one type, in registry order, kept while
  // the registry stays as it was: a search by type casts no component then.
  template <typename T>
  struct TypedList {
    uint64_t engine = 0;
    uint64_t registry = 0;
    std::vector<std::pair<Component*, T*>> items;
  };
  template <typename T>
  const std::vector<std::pair<Component*, T*>>& OfType() const {
    static thread_local TypedList<T> list;
    if (list.engine != serial_ || list.registry != registryVersion_) {
      list.engine = serial_;
      list.registry = registryVersion_;
      list.items.clear();
      for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) list.items.emplace_back(c, t);
    }
    return list.items;
  }
  // Changes whenever a component joins or leaves the registry.
  uint64_t registryVersion_ = 1;
  template <typename S>
  static LastService& LastFound() {
    static LastService last;
    return last;
  }
  template <typename S>
  S& Remember(S& service) {
    LastFound<S>() = {serial_, &service};
    return service;
  }
  // Never 0 and never reused, so a kept answer cannot outlive its engine.
  uint64_t serial_;
  std::unordered_map<std::type_index, Subsystem*> services_;
  std::vector<std::unique_ptr<Subsystem>> serviceOrder_;
  double fixedAccumulator_ = 0;
  int buildDepth_ = 0;
  bool inFrame_ = false;
  int outsideCalls_ = 0;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

// Registers a reset of a layer's own statics, run when each engine is
// created: `const engine::ResetWithEachEngine kReset([] { instance.Reset(); });`
// at namespace scope in the file that owns the statics.
struct ResetWithEachEngine {
  explicit ResetWithEachEngine(void (*reset)()) { Engine::AddCreationHook(reset); }
};

// Shorthands over the current engine.
inline GameObject* Find(std::string_view name) {
  return Engine::Current().Scenes().Find(name);
}

// A template for objects made at run time: Instantiate runs the builder on a
// fresh object inside a build, then places it.
struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;
};
GameObject& Instantiate(const Prefab& prefab, Scene& scene, GameObject* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, Scene& scene, const Vector3& position,
                        const Quaternion& rotation, GameObject* parent = nullptr);

}  // namespace engine
