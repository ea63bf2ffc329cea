#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"

namespace game {

// What a player sees of a derby car's damage: the paint darkens toward
// soot, panels sag, parts break off as health falls, and a wreck is charred.
// The car gets its own copy of its paint first, since paint is shared with
// every other copy of that car.
class CarDamageLook : public engine::Component {
  TR_COMPONENT(CarDamageLook, engine::Component)
 public:
  static constexpr int kHealthPerPart = 25;  // one loose part per this much lost

  std::vector<engine::Ref<engine::MeshRenderer>> paint;
  std::vector<engine::Ref<engine::GameObject>> dents;
  std::vector<engine::Ref<engine::GameObject>> looseParts;

  // Health on the 0-100 scale.
  void Show(int health);
  void ShowWreck();
  int partsShed() const { return shed_; }
  float darkness() const { return darkness_; }

 private:
  void OwnPaint();
  void Darken(float amount);
  void Dent(float amount);
  void Shed(int parts);

  std::shared_ptr<engine::Material> own_;
  engine::Color base_{1, 1, 1, 1};
  std::vector<engine::Vector3> restScales_;
  int shed_ = 0;
  float darkness_ = 0;
};

}  // namespace game
