/*
 * Readies the car and looks after what lies outside its driving step: finding the body and wheels,
 * applying a behaviour preset, standing the car up again, nitro effects and wheel models.
 * EnsureSetup runs on waking and again at the start of each step and reset; it records each
 * wheel's own grip and each model's resting rotation, which SetBehavior and PoseWheelModels build
 * on. Missing wheels are reported and then skipped.
 */
#include "kits/vehicle/car_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/vehicle_settings.h"

namespace vehicle {

using engine::Quaternion;
using engine::Vector3;

TR_DEFINE_COMPONENT(CarController) {
  ops.Add("ResetCar", &CarController::ResetCar);
  ops.Add("SetBehavior", &CarController::SetBehavior);
  ops.Add("SetCanControl", &CarController::SetCanControl);
  ops.Add("SetDriveType", &CarController::SetDriveType);
}

void CarController::Awake() {
  EnsureSetup();
}

bool CarController::EnsureSetup() {
  if (setup_ && body_) return true;
  body_ = gameObject().GetComponent<engine::Rigidbody>();
  if (!body_) {
    if (!setup_) engine::Log::Errorf("CarController on '{}': no Rigidbody", gameObject().name);
    // Set on failure too, so the error is logged once while later calls keep looking for a body.
    setup_ = true;
    return false;
  }
  setup_ = true;
  // A car waiting at the line with its brakes on must still answer the throttle.
  body_->SetCanSleep(false);
  FindWheels();
  for (int i = 0; i < 4; ++i) {
    if (WheelCollider* w = wheelColliders[i].Get()) {
      baseForwardGrip_[i] = w->forwardGrip;
      baseSidewaysGrip_[i] = w->sidewaysGrip;
    }
    if (engine::GameObject* m = wheelModels[i].Get()) modelRest_[i] = m->transform.localRotation;
  }
  const WheelCollider* fl = wheelColliders[kFrontLeft].Get();
  const WheelCollider* rl = wheelColliders[kRearLeft].Get();
  // ApplyHelpers divides by the wheelbase, hence the floor of 0.5 m; without both left wheels the
  // default stays.
  if (fl && rl)
    wheelbase_ =
        std::max(0.5f, glm::length(fl->transform().Position() - rl->transform().Position()));
  if (!presetTaken_) SetBehavior();
  return true;
}

void CarController::FindWheels() {
  bool missing = false;
  for (auto& w : wheelColliders) missing = missing || !w;
  if (!missing) return;
  const auto found = gameObject().GetComponentsInChildren<WheelCollider>(true);
  const Quaternion inv = glm::inverse(transform().Rotation());
  const Vector3 origin = transform().Position();
  for (WheelCollider* w : found) {
    const Vector3 local = inv * (w->transform().Position() - origin);
    // Front adds 0 and rear 2, left 0 and right 1: a wheel at x 0.8, z -1.35 gets 3, the rear
    // right. Slots already filled keep their wheel, so the first found in a corner wins.
    const int index = (local.z >= 0 ? 0 : 2) + (local.x >= 0 ? 1 : 0);
    if (!wheelColliders[index]) wheelColliders[index] = w;
  }
  for (int i = 0; i < 4; ++i)
    if (!wheelColliders[i])
      engine::Log::Errorf("CarController on '{}': wheel {} is missing", gameObject().name, i);
}

void CarController::SetBehavior() {
  presetTaken_ = true;
  preset_ = VehicleSettings::Current().selectedBehavior();
  for (int i = 0; i < 4; ++i) {
    WheelCollider* w = wheelColliders[i].Get();
    if (!w) continue;
    const float grip = i < kRearLeft ? preset_.frontGrip : preset_.rearGrip;
    // Scales the recorded grip, not the current one, so presets do not pile up: a base of 1.2
    // under a preset of 0.8 gives 0.96 however often it is applied.
    w->forwardGrip = baseForwardGrip_[i] * grip;
    w->sidewaysGrip = baseSidewaysGrip_[i] * grip;
    w->tractionControl = preset_.tractionHelper;
  }
  if (body_) body_->SetAngularDrag(preset_.angularDrag);
}

void CarController::SetDriveType(int type) {
  if (type < 0 || type > 2) {
    engine::Log::Errorf("CarController on '{}': drive type {} is not 0, 1 or 2", gameObject().name,
                        type);
    return;
  }
  driveType = static_cast<DriveType>(type);
}

void CarController::ResetCar() {
  if (!EnsureSetup()) return;
  engine::Rigidbody& rb = *body_;
  const Vector3 at = rb.position();
  Vector3 ahead = rb.rotation() * engine::kForward;
  ahead.y = 0;
  if (glm::length(ahead) < 1e-3f) ahead = rb.rotation() * engine::kUp;  // nose straight down
  ahead.y = 0;
  const float yaw = glm::length(ahead) < 1e-3f ? 0 : glm::degrees(std::atan2(ahead.x, ahead.z));
  // Height of the car's origin over the bottom of its wheels.
  float stand = 0.5f;
  for (auto& w : wheelColliders)
    if (WheelCollider* wc = w.Get()) {
      Vector3 lp;
      Quaternion lq;
      wc->GetLocalPose(lp, lq);
      // A wheel centre at -0.5 with radius 0.4 and suspension 0.2 gives 0.5 + 0.4 + 0.2 = 1.1 m;
      // the deepest wheel decides.
      stand = std::max(stand, -(lp.y - wc->radius) + wc->suspensionDistance);
    }
  engine::RaycastHit hit;
  // Used as it is when the ray finds no ground. The ray starts 3 m up so that a car sunk a little
  // into the ground still meets the surface from above.
  Vector3 place = at + Vector3{0, 1, 0};
  if (engine::PhysicsWorld::Current().Raycast(at + Vector3{0, 3, 0}, {0, -1, 0}, hit, 50,
                                              engine::kAllLayers, false, &rb))
    place.y = hit.point.y + stand + 0.3f;
  rb.SetVelocity({0, 0, 0});
  rb.SetAngularVelocity({0, 0, 0});
  transform().SetPosition(place);
  transform().SetRotation(engine::Euler(0, yaw, 0));
}

void CarController::OnDisable() {
  // Whoever switched the car off may take its wheels next (a wreck does).
  PoseWheelModels();
  // Drive writes these torques from the physics step, so the last ones would stay on the colliders
  // once the car is off.
  for (auto& w : wheelColliders)
    if (WheelCollider* wc = w.Get()) wc->motorTorque = wc->brakeTorque = 0;
  // The flames go out without a call back: the game may be tearing down.
  nitro_ = false;
  for (auto& e : nitroEffects)
    if (engine::GameObject* g = e.Get()) g->SetActive(false);
}

int CarController::groundedWheels() const {
  int n = 0;
  for (auto& w : wheelColliders)
    if (const WheelCollider* wc = w.Get(); wc && wc->isGrounded()) ++n;
  return n;
}

void CarController::UpdateNitro(bool on) {
  // The driving step calls this each time, so effects and callback react to a change alone. The
  // flag is set first, so a callback asking nitroActive() gets the new state.
  if (on == nitro_) return;
  nitro_ = on;
  const bool show =
      on && !(engine::Engine::HasCurrent() && VehicleSettings::Current().dontUseAnyParticleEffects);
  for (auto& e : nitroEffects)
    if (engine::GameObject* g = e.Get()) g->SetActive(show);
  if (onNitro) onNitro(on);
}

void CarController::PrepareDraw() {
  PoseWheelModels();
}

void CarController::PoseWheelModels() {
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* model = wheelModels[i].Get();
    const WheelCollider* w = wheelColliders[i].Get();
    if (!model || !w) continue;
    Vector3 p;
    Quaternion q;
    if (model->Parent() == &gameObject()) {
      w->GetLocalPose(p, q);
      model->transform.localPosition = p;
      // The resting rotation is applied first, then the wheel's own, so a model built at an angle
      // keeps it.
      model->transform.localRotation = q * modelRest_[i];
    } else {
      w->GetWorldPose(p, q);
      model->transform.SetPosition(p);
      model->transform.SetRotation(q * modelRest_[i]);
    }
  }
}

}  // namespace vehicle
