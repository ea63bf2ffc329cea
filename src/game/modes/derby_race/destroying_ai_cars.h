#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/shell/memory_tiers.h"

namespace game {

// A breakable prop car: the player's hit flings it, chars it (on devices
// with room for the effect) and removes it two seconds later.
class DestroyingAiCars : public engine::Component {
  TR_COMPONENT(DestroyingAiCars, engine::Component)
 public:
  static constexpr int kEffectMemoryMB = memory::kHeavyEffectsMB;
  static constexpr float kFling = 2000;  // m/s^2 along its forward axis
  static constexpr float kSpin = 8000;   // rad/s^2 about its right axis

  engine::Ref<engine::GameObject> explosion;
  std::vector<engine::Ref<engine::MeshRenderer>> carmaterials;
  std::vector<std::shared_ptr<engine::Material>> Black;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void DestroyIt();

 private:
  bool hit_ = false;
};

}  // namespace game
