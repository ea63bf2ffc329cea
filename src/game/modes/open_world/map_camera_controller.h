#pragma once

#include "engine/core/engine.h"

namespace game {

// The race mini-map camera: high above the car, looking down ahead of it,
// turning with the car so its heading is the top of the map.
class MapCameraController : public engine::Component {
  TR_COMPONENT(MapCameraController, engine::Component)
 public:
  static constexpr float kHeight = 36;
  static constexpr float kPitch = 52.9f;

  engine::Ref<engine::GameObject> PlayerCar;

  void Update() override;
};

}  // namespace game
