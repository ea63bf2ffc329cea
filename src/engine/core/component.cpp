/*
 * Connects a component to the engine that runs it: switching on and off, scheduled calls, routines
 * and operations called by name. Most methods check their input and then hand over to the current
 * engine, which holds the scheduler and the routines, so one must be running. Operation names are
 * looked up when a call is scheduled, so a wrong name is logged right there and nothing is queued.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"

namespace engine {

const TypeInfo& Component::StaticType() {
  static const TypeInfo info("Component", nullptr, {}, {});
  return info;
}

Component::~Component() {
  // Holders of the life token outlive the component and learn from this flag that it is gone.
  life_->alive = false;
}

Transform& Component::transform() const {
  return gameObject_->transform;
}

bool Component::isActiveAndEnabled() const {
  // Tells what the engine has carried out, not what enabled_ asks for: false until activation
  // reaches OnEnable.
  return enableCalled_;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake or on an inactive object only the flag changes; ActivateComponent reads it when
  // the component is activated.
  if (destroyed() || !awoken_ || !gameObject_->activeInHierarchy()) return;
  Engine& e = Engine::Current();
  if (on)
    e.ActivateComponent(*this);
  else
    e.DeactivateComponent(*this);
}

void Component::Invoke(std::string_view op, float delay) {
  if (!Type().FindOperation(op)) {
    Log::Errorf("Invoke: {} has no operation '{}'", Type().Name(), op);
    return;
  }
  Engine::Current().GetScheduler().Schedule(*this, std::string(op), delay, 0, Clock::Game);
}

void Component::InvokeRealtime(std::string_view op, float delay) {
  if (!Type().FindOperation(op)) {
    Log::Errorf("Invoke: {} has no operation '{}'", Type().Name(), op);
    return;
  }
  Engine::Current().GetScheduler().Schedule(*this, std::string(op), delay, 0, Clock::Real);
}

void Component::InvokeRepeating(std::string_view op, float delay, float rate) {
  if (!Type().FindOperation(op)) {
    Log::Errorf("InvokeRepeating: {} has no operation '{}'", Type().Name(), op);
    return;
  }
  if (rate <= 0) {
    Log::Errorf("InvokeRepeating: {}.{} needs a rate above 0; called once", Type().Name(), op);
    // A rate of 0 is what Invoke passes for a single call.
    rate = 0;
  }
  Engine::Current().GetScheduler().Schedule(*this, std::string(op), delay, rate, Clock::Game);
}

void Component::CancelInvoke() {
  Engine::Current().GetScheduler().Cancel(*this);
}
void Component::CancelInvoke(std::string_view op) {
  Engine::Current().GetScheduler().Cancel(*this, op);
}
bool Component::IsInvoking() const {
  return Engine::Current().GetScheduler().IsPending(*this);
}
bool Component::IsInvoking(std::string_view op) const {
  return Engine::Current().GetScheduler().IsPending(*this, op);
}

RoutineId Component::StartRoutine(Routine routine) {
  return Engine::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
  Engine::Current().StopRoutine(*this, id);
}
void Component::StopAllRoutines() {
  Engine::Current().StopAllRoutines(*this);
}

bool Component::Call(std::string_view op, const Arg& arg) {
  const Operation* o = Type().FindOperation(op);
  if (!o) {
    Log::Errorf("{} has no operation '{}'", Type().Name(), op);
    return false;
  }
  // Only a missing argument is refused; one of another kind is passed on as it is.
  if (o->arg != ArgKind::None && arg.IsNone()) {
    Log::Errorf("{}.{} needs a {} argument", Type().Name(), op, ArgKindName(o->arg));
    return false;
  }
  o->call(*this, arg);
  return true;
}

}  // namespace engine
