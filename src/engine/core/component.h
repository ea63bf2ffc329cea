#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_info.h"

namespace engine {

class Collider;
struct Collision;
class GameObject;
class Transform;

using RoutineId = unsigned long long;

// Behaviour attached to a GameObject. Hooks run in this order for a component
// in an active scene: Awake, OnEnable, Start (before its first FixedUpdate or
// Update), then every frame FixedUpdate (per physics step), Update,
// LateUpdate; OnDisable when it or its object is switched off, OnDestroy at
// the end of the frame in which it was destroyed.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const { return StaticType(); }

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Before a frame is drawn (and when a run of frames ends), for work only a
  // picture needs: posing drawn parts that follow simulated ones. Headless
  // frames in between skip it.
  virtual void PrepareDraw() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // Scheduled calls by operation name. Invoke waits in game time (it stops
  // while the time scale is 0); InvokeRealtime waits in real time. Calls keep
  // firing while the object is inactive and end when the component is destroyed.
  void Invoke(std::string_view op, float delay);
  void InvokeRealtime(std::string_view op, float delay);
  void InvokeRepeating(std::string_view op, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view op);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view op) const;

  // Routines end when the component is destroyed or its object deactivated.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Calls a named operation of this component; false (and a logged error)
  // when it has none of that name.
  bool Call(std::string_view op, const Arg& arg = {});

  template <typename T>
  T* GetComponent() const;

  const std::shared_ptr<Life>& LifeToken() const { return life_; }
  bool destroyed() const { return !life_->alive; }

 private:
  friend class GameObject;
  friend class Engine;
  static void RegisterOperations(OpList<Component>&) {}
  friend struct TypeInfoBuilder;

  GameObject* gameObject_ = nullptr;
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
  size_t registryIndex_ = 0;
  // Which per-frame hooks the concrete type overrides (see FrameHooksOf),
  // and this component's place in the engine's list for each.
  unsigned char frameHooks_ = 0xff;
  size_t hookIndex_[4] = {0, 0, 0, 0};
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool destroyPending_ = false;
};

enum FrameHook : unsigned char {
  kHookFixedUpdate = 0,
  kHookUpdate = 1,
  kHookLateUpdate = 2,
  kHookPrepareDraw = 3,
  kFrameHookCount = 4
};

namespace detail {
// True unless T (or a class between it and Component) overrides the hook.
// A hook overridden out of reach (private) counts as overridden.
template <typename T>
constexpr bool InheritsUpdate() {
  if constexpr (requires { &T::Update; })
    return std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  else
    return false;
}
template <typename T>
constexpr bool InheritsLateUpdate() {
  if constexpr (requires { &T::LateUpdate; })
    return std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
  else
    return false;
}
template <typename T>
constexpr bool InheritsPrepareDraw() {
  if constexpr (requires { &T::PrepareDraw; })
    return std::is_same_v<decltype(&T::PrepareDraw), void (Component::*)()>;
  else
    return false;
}
template <typename T>
constexpr bool InheritsFixedUpdate() {
  if constexpr (requires { &T::FixedUpdate; })
    return std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
  else
    return false;
}
}  // namespace detail

// The per-frame hooks a component type really has, so the frame loop never
// calls an empty one (scenes hold thousands of colliders and UI pieces).
template <typename T>
constexpr unsigned char FrameHooksOf() {
  unsigned char m = 0;
  if (!detail::InheritsFixedUpdate<T>()) m |= 1u << kHookFixedUpdate;
  if (!detail::InheritsUpdate<T>()) m |= 1u << kHookUpdate;
  if (!detail::InheritsLateUpdate<T>()) m |= 1u << kHookLateUpdate;
  if (!detail::InheritsPrepareDraw<T>()) m |= 1u << kHookPrepareDraw;
  return m;
}

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
}  // namespace engine
