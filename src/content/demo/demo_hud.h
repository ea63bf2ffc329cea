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

// The road loop's centre line, a rectangle on the ground (metres).
struct RoadLoop {
  float west = 0, east = 0, south = 0, north = 0;
  // Metres from the centre line to a point on the ground.
  float DistanceTo(float x, float z) const;
};

// The demo's panel: the speed readout and the buttons' operations (a new
// paint for the car, back to the start line). R rights the car where it is,
// or puts it back at the start when it is lost off the road; a car that
// falls below the fall line goes back to the start by itself. P pauses and
// resumes.
class DemoHud : public engine::Component {
  TR_COMPONENT(DemoHud, engine::Component)
 public:
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> paintText;
  engine::Ref<engine::GameObject> pausedSign;  // shown while P holds the game
  engine::Ref<vehicle::CarController> car;
  std::shared_ptr<engine::Material> carPaint;
  std::vector<engine::Color> paints;
  int paintIndex = 0;
  RoadLoop road;
  float lostDistance = 12;  // off the road's centre line
  float fallLine = -5;      // below the ground

  bool CarLost() const;

  // Button operations.
  void NextPaint();
  void BackToStart();

  void Start() override;
  void Update() override;

 private:
  void TogglePause();

  bool paused_ = false;
  engine::Vector3 startPosition_{0, 0, 0};
  engine::Quaternion startRotation_{1, 0, 0, 0};
};

}  // namespace content
