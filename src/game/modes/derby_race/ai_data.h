#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"

namespace engine {
class Rigidbody;
}
namespace vehicle {
class AIDriver;
class CarController;
}  // namespace vehicle

namespace game {

// On every race opponent: its body materials (for the see-through effect),
// the boosters' lasting boost, and putting it back on its route when it
// left the track or lies on its roof.
class AiData : public engine::Component {
  TR_COMPONENT(AiData, engine::Component)
 public:
  static constexpr float kBoostSpeed = 400, kBoostTorque = 10000;
  static constexpr float kNormalSpeed = 320, kNormalTorque = 7000;
  // On its roof or side this long: back on the route.
  static constexpr float kUpsideDownTime = 3;

  std::vector<std::shared_ptr<engine::Material>> carMaterials;

  void UseNitro();
  void UseNitroStop();
  void Respawn();

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Take();
  engine::Ref<engine::Rigidbody> rb_;
  engine::Ref<vehicle::AIDriver> ai_;
  engine::Ref<vehicle::CarController> car_;
  float upsideDown_ = 0;
};

}  // namespace game
