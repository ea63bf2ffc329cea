/*
 * Rolls the player's car with a torque once it leaves the volume. The car is taken after a delay,
 * or as soon as it exists after that; an exit before then is ignored. The exit raises InAirBool,
 * FixedUpdate pushes while it is up, and StopRoll lowers it.
 */
#include "game/modes/stunt/controlling_car_stunts.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/player_contact.h"
#include "game/modes/stunt/stunt_air_control.h"

namespace game {

TR_DEFINE_COMPONENT(Controlling_Car_Stunts) {
  ops.Add("TakeCar", &Controlling_Car_Stunts::TakeCar);
  ops.Add("StopRoll", &Controlling_Car_Stunts::StopRoll);
}

void Controlling_Car_Stunts::Start() {
  GM = IngameManager::gm;
  Invoke("TakeCar", takeCarAfter);
}

// The level's intro may still run when the wait is over: the car is taken
// as soon as it exists.
void Controlling_Car_Stunts::TakeCar() {
  if (!GM || !GM->Player) {
    waitingForCar_ = true;
    return;
  }
  waitingForCar_ = false;
  AiBoatObj = GM->Player;
  Player_rigid_body = AiBoatObj->GetComponent<engine::Rigidbody>();
}

void Controlling_Car_Stunts::Update() {
  if (waitingForCar_) TakeCar();
}

void Controlling_Car_Stunts::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayerCollider(other) || !Player_rigid_body) return;
  InAirBool = true;
  StuntAirControl::HoldCar(AiBoatObj.Get(), rollHold);
}

void Controlling_Car_Stunts::FixedUpdate() {
  if (!InAirBool || !Player_rigid_body || !AiBoatObj) return;
  // The car's rotation carries its own long axis into world space. The push repeats on each
  // physics step, about ten times in 0.2 s at 0.02 s a step.
  Player_rigid_body->AddTorque(AiBoatObj->transform.Rotation() * engine::Vector3{0, 0, rollTorque});
  Invoke("StopRoll", rollEnd);
}

void Controlling_Car_Stunts::StopRoll() {
  // Each step asked for its own stop; those left over would cut short a later roll.
  CancelInvoke("StopRoll");
  InAirBool = false;
  InAirBool2 = true;
}

}  // namespace game
