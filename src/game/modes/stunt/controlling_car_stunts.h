#pragma once

#include "engine/core/engine.h"

namespace engine {
class Rigidbody;
}

namespace game {

class IngameManager;

// A roll volume: the car leaving it is rolled about its own length for a
// moment by a strong torque.
class Controlling_Car_Stunts : public engine::Component {
  TR_COMPONENT(Controlling_Car_Stunts, engine::Component)
 public:
  engine::Ref<IngameManager> GM;
  engine::Ref<engine::GameObject> AiBoatObj;
  engine::Ref<engine::Rigidbody> Player_rigid_body;
  bool InAirBool = false;
  bool InAirBool2 = false;
  float takeCarAfter = 3.5f;
  float rollTorque = -500000;
  float rollEnd = 0.2f;
  // Seconds the car's own righting in the air leaves the roll alone.
  float rollHold = 1;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerExit(engine::Collider& other) override;
  void TakeCar();
  void StopRoll();

 private:
  bool waitingForCar_ = false;
};

}  // namespace game
