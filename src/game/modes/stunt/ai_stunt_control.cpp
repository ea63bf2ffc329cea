/*
 * Takes over the rotation of the player's car around a trigger volume whose object name picks the
 * effect. Entering and leaving raise flags; Update applies the spins frame by frame, while
 * FixedUpdate does the levelling and the yaw turn in physics steps. Named timers lower the flags
 * again, except for the yaw turn, which lasts until the car leaves. The car may not exist when the
 * level starts, so the trigger handlers and Update keep trying to take it, and the turning steps
 * wait until they have it.
 */
#include "game/modes/stunt/ai_stunt_control.h"

#include <glm/gtc/quaternion.hpp>
#include <random>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/player_contact.h"
#include "game/modes/stunt/stunt_air_control.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

namespace {
constexpr float kInAirDrag = 0.1f;
constexpr float kRestingDrag = 0.05f;
constexpr float kSlowDownDrag = 1;
constexpr float kRampDownSpeed = 80;
constexpr float kRampDownPitch = 20;
constexpr float kRampDownSeconds = 1.5f;
constexpr float kYawRate = 5;
constexpr float kCameraDampingAfterRoll = 0.7f;
}  // namespace

TR_DEFINE_COMPONENT(AIStuntControl) {
  ops.Add("StopRotation", &AIStuntControl::StopRotation);
  ops.Add("EndInAir", &AIStuntControl::EndInAir);
  ops.Add("EndSlowDown", &AIStuntControl::EndSlowDown);
}

void AIStuntControl::Start() {
  GM = IngameManager::gm;
  TakeCar();
}

// The car is spawned after the level's intro; it is taken the first time it exists.
void AIStuntControl::TakeCar() {
  if (AiBoatObj || !GM || !GM->Player) return;
  AiBoatObj = GM->Player;
  AIBoatRig = AiBoatObj->GetComponent<engine::Rigidbody>();
}

void AIStuntControl::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerCollider(other)) return;
  TakeCar();
  const std::string& name = gameObject().name;
  if (name == "CubeYRotation180") InRotation_Controll_Bool = true;
  if (name == "CarSpeed") CarSpeed_bool = true;
  // The hold outlasts the spin by 0.1 s, so with the default 1.5 s spin the car is held for 1.6 s.
  if (name == "RotateCar" || name == "RotateCarX" || name == "RotateCarXInverse")
    StuntAirControl::HoldCar(AiBoatObj.Get(), RotationTimeController + 0.1f);
  if (name == "RotateCar") {
    PlayStuntSound();
    RotateCarboolZ = true;
    Invoke("StopRotation", RotationTimeController);
  }
  if (name == "RotateCarX") {
    PlayStuntSound();
    SetCameraDamping(0);
    RotateCarboolX = true;
    Invoke("StopRotation", RotationTimeController);
  }
  if (name == "RotateCarXInverse") {
    PlayStuntSound();
    // The view turns back with the car afterwards: left at 0 it would stay
    // looking the way the spin began for the rest of the level.
    if (GM && GM->vehicleCamera) dampingBeforeSpin_ = GM->vehicleCamera->rotationDamping;
    SetCameraDamping(0);
    RotateCarboolXInverse = true;
    Invoke("StopRotation", RotationTimeController);
  }
}

void AIStuntControl::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayerCollider(other)) return;
  TakeCar();
  const std::string& name = gameObject().name;
  // Leaving any volume but "RotateCar" starts the levelling, the other two spins included.
  // Rotation is frozen so that physics does not turn the car against Level, and EndInAir has to
  // lift the freeze again.
  if (name != "RotateCar" && AIBoatRig) {
    AIBoatRig->SetDrag(kInAirDrag);
    AIBoatRig->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    InAirBool = true;
  }
  if (name == "CubeYRotation180") InRotation_Controll_Bool = false;
}

void AIStuntControl::StopRotation() {
  // The flags are read before they are cleared, because they tell which damping to put back. A
  // saved value of -1 means that no inverse spin has stored one yet.
  if (RotateCarboolX) SetCameraDamping(kCameraDampingAfterRoll);
  if (RotateCarboolXInverse && dampingBeforeSpin_ >= 0) SetCameraDamping(dampingBeforeSpin_);
  RotateCarboolZ = RotateCarboolX = RotateCarboolXInverse = false;
}

void AIStuntControl::Update() {
  TakeCar();
  if (!AiBoatObj) return;
  const float turn = RotationSpeed * engine::Time::deltaTime();
  engine::Transform& t = AiBoatObj->transform;
  // Only one spin runs at a time, Z before X before the inverse. Multiplying on the right turns
  // the car about its own axes; at -150 a second for 1.5 s the angle adds up to about -225.
  if (RotateCarboolZ) {
    TurnCar(t.Rotation() * engine::Euler(0, 0, turn));
  } else if (RotateCarboolX) {
    TurnCar(t.Rotation() * engine::Euler(turn, 0, 0));
  } else if (RotateCarboolXInverse) {
    TurnCar(t.Rotation() * engine::Euler(0, turn, 0));
  }
}

void AIStuntControl::FixedUpdate() {
  if (!AiBoatObj) return;
  const float step = engine::Time::fixedDeltaTime();
  if (InAirBool) Level(step);
  if (InRotation_Controll_Bool) TurnYaw(step);
  // Asked for on each step while the flag is up. The first request falls due after TimeTable, 0.5
  // s by default, and EndSlowDown drops the rest.
  if (CarSpeed_bool) Invoke("EndSlowDown", TimeTable);
}

// Eases the car towards a target rebuilt from its present angles on each step, always with zero
// roll. On "rampdownstunt" the target stays 20 ahead of the current pitch, so a step of 0.02 s
// adds about 0.4 and the nose keeps turning at roughly 20 a second. If the speed falls to 80 or
// less on the way, the last branch takes over, and its default 0.5 s end can come before the 1.5 s
// one.
void AIStuntControl::Level(float step) {
  const engine::Vector3 e = AiBoatObj->transform.EulerAngles();
  const std::string& name = gameObject().name;
  const auto* car = AiBoatObj->GetComponent<vehicle::CarController>();
  const float speed = car ? car->speed() : 0;
  float ends = TimeTable;
  if (name == "rampdownstunt" && speed > kRampDownSpeed) {
    newRotation = engine::Euler(e.x + kRampDownPitch, e.y, 0);
    ends = kRampDownSeconds;
  } else if (name == "rampStraightStunt") {
    newRotation = engine::Euler(0, e.y, 0);
    ends = rampstraight_StuntTime;
  } else {
    newRotation = engine::Euler(e.x, e.y, 0);
  }
  TurnCar(glm::slerp(AiBoatObj->transform.Rotation(), newRotation, step));
  Invoke("EndInAir", ends);
}

// Only the heading is driven to DesiredRotation; pitch and roll stay as they are. A step of 0.02 s
// covers a tenth of what is left, so 90 to go becomes 81, then about 73: quick at first, then
// gentle.
void AIStuntControl::TurnYaw(float step) {
  const engine::Vector3 e = AiBoatObj->transform.EulerAngles();
  newRotationy = engine::Euler(e.x, DesiredRotation, e.z);
  TurnCar(glm::slerp(AiBoatObj->transform.Rotation(), newRotationy, kYawRate * step));
}

// The first end to fire wins; the later ones scheduled meanwhile are dropped.
void AIStuntControl::EndInAir() {
  CancelInvoke("EndInAir");
  InAirBool = false;
  if (!AIBoatRig) return;
  AIBoatRig->SetDrag(kRestingDrag);
  AIBoatRig->SetConstraints(engine::RigidbodyConstraints::None);
}

void AIStuntControl::EndSlowDown() {
  CancelInvoke("EndSlowDown");
  CarSpeed_bool = false;
  // The higher drag sets in here, when the wait is over, and not on entry.
  if (AIBoatRig) AIBoatRig->SetDrag(kSlowDownDrag);
}

// Transform and body get the same rotation, so neither brings back the old one.
void AIStuntControl::TurnCar(const engine::Quaternion& to) {
  AiBoatObj->transform.SetRotation(to);
  if (AIBoatRig) AIBoatRig->MoveRotation(to);
}

void AIStuntControl::PlayStuntSound() {
  if (!GM || GM->stuntsounds.empty() || !GM->SoundEffect_source) return;
  // The generator is shared by all volumes and has a fixed seed, so the picks follow the same
  // sequence in each run. The upper bound is inclusive, hence the - 1, which would wrap round on
  // an empty list without the check above.
  static std::minstd_rand rng{7};
  std::uniform_int_distribution<size_t> pick(0, GM->stuntsounds.size() - 1);
  GM->SoundEffect_source->PlayOneShot(GM->stuntsounds[pick(rng)]);
}

void AIStuntControl::SetCameraDamping(float damping) {
  if (GM && GM->vehicleCamera) GM->vehicleCamera->rotationDamping = damping;
}

}  // namespace game
