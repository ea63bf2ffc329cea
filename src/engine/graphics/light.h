#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light: a directional one shines along its object's forward axis; point
// and spot lights reach `range` metres from the object (spots within
// spotAngle degrees of its forward axis).
class Light : public Component {
  TR_COMPONENT(Light, Component)
 public:
  LightType type = LightType::Directional;
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;

  Vector3 Direction() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename>
  friend class ComponentList;
  int listSlot_ = -1;
};

}  // namespace engine
