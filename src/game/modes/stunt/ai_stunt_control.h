#pragma once

#include "engine/core/engine.h"

namespace engine {
class Rigidbody;
}

namespace game {

class IngameManager;

// A trigger volume on a stunt track that takes over the car's rotation: the
// volume's object name picks a spin, a yaw turn, a slow-down or the levelling
// of the car in the air after it leaves.
class AIStuntControl : public engine::Component {
  TR_COMPONENT(AIStuntControl, engine::Component)
 public:
  engine::Ref<IngameManager> GM;
  engine::Ref<engine::GameObject> AiBoatObj;
  engine::Ref<engine::Rigidbody> AIBoatRig;
  bool InAirBool = false;
  bool InRotation_Controll_Bool = false;
  bool CarSpeed_bool = false;
  bool RotateCarboolZ = false, RotateCarboolX = false, RotateCarboolXInverse = false;
  float TimeTable = 0.5f;
  float rampstraight_StuntTime = 1;
  float DesiredRotation = 180;
  float RotationTimeController = 1.5f;
  float RotationSpeed = -150;
  engine::Quaternion newRotation{1, 0, 0, 0}, newRotationy{1, 0, 0, 0};

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void StopRotation();
  void EndInAir();
  void EndSlowDown();

 private:
  void TakeCar();
  void PlayStuntSound();
  void SetCameraDamping(float damping);
  void Level(float step);
  void TurnYaw(float step);
  void TurnCar(const engine::Quaternion& to);
  float dampingBeforeSpin_ = -1;
};

}  // namespace game
