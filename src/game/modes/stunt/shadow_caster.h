#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_world.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// A blob shadow: every frame `shadow` is laid on the first surface of `mask`
// straight below (up to 100 m), fading as the object rises, and the object
// leans to the ground's slope when `alignWithNormal`. No ground below leaves
// everything where it was.
class ShadowCaster : public engine::Component {
  TR_COMPONENT(ShadowCaster, engine::Component)
 public:
  static constexpr float kReach = 100;

  engine::Ref<engine::GameObject> shadow;
  int mask = engine::kAllLayers;
  float fadeoutDistance = 10;
  float floorMargin = 0.05f;
  float marginFromCenter = 0;
  bool alignWithNormal = false;
  engine::Ref<engine::MeshRenderer> shadowRenderer;

  void Update() override;

 private:
  void Fade(float distance);
  bool tookRenderer_ = false;
};

}  // namespace game
