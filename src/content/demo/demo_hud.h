#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"

namespace engine {
class Text;
}

namespace vehicle {
class CarController;
}

namespace content {

// The demo's panel: the speed readout and the buttons' operations (a new
// paint for the car, back to the start line). R rights the car where it is.
class DemoHud : public engine::Component {
  TR_COMPONENT(DemoHud, engine::Component)
 public:
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> paintText;
  engine::Ref<vehicle::CarController> car;
  std::shared_ptr<engine::Material> carPaint;
  std::vector<engine::Color> paints;
  int paintIndex = 0;

  // Button operations.
  void NextPaint();
  void BackToStart();

  void Start() override;
  void Update() override;

 private:
  engine::Vector3 startPosition_{0, 0, 0};
  engine::Quaternion startRotation_{1, 0, 0, 0};
};

}  // namespace content
