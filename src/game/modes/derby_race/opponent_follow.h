#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"

namespace game {

// A trigger volume that rides with one opponent and turns it see-through
// while the player's car overlaps it.
class OpponentFollow : public engine::Component {
  TR_COMPONENT(OpponentFollow, engine::Component)
 public:
  static constexpr float kFindAfter = 6;
  static constexpr const char* kSolidShader = "Reflective/Bumped Specular";
  static constexpr const char* kSeeThroughShader = "Transparent/Bumped Specular";

  engine::Ref<engine::GameObject> target;
  std::vector<std::shared_ptr<engine::Material>> opponentMaterial;

  void FindOpponent();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetShader(const char* name);
};

}  // namespace game
