/*
 * Runs the demo panel: each frame handles pause, then a fall, then reset, then the speed readout,
 * while NextPaint and BackToStart are registered by name as operations. Start saves the car's pose
 * and BackToStart restores it, so the car has to be assigned before Start; otherwise the saved
 * pose keeps its defaults at the origin. CarLost measures against the road loop to choose between
 * restoring the car and righting it.
 */
#include "content/demo/demo_hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/input/input_actions.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "kits/vehicle/car_controller.h"

namespace content {

TR_DEFINE_COMPONENT(DemoHud) {
  ops.Add("NextPaint", &DemoHud::NextPaint);
  ops.Add("BackToStart", &DemoHud::BackToStart);
}

void DemoHud::NextPaint() {
  if (paints.empty() || !carPaint) return;
  // Steps before painting, so from index 0 the first press shows the second paint; the last one
  // wraps to 0.
  paintIndex = (paintIndex + 1) % static_cast<int>(paints.size());
  carPaint->SetColor(paints[static_cast<size_t>(paintIndex)]);
  if (paintText) paintText->SetText("Paint " + std::to_string(paintIndex + 1));
  if (auto* sound = GetComponent<engine::AudioSource>()) sound->PlayOneShot("click");
}

void DemoHud::Start() {
  if (!car) return;
  startPosition_ = car->transform().Position();
  startRotation_ = car->transform().Rotation();
}

void DemoHud::BackToStart() {
  if (!car) return;
  // Dropped from a little above the line, at rest, facing down the straight.
  car->transform().SetPosition(startPosition_ + engine::Vector3{0, 0.5f, 0});
  car->transform().SetRotation(startRotation_);
  if (engine::Rigidbody* body = car->rigidbody()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
}

// Inside the rectangle the nearest side wins; outside, each axis gap is clamped at zero and the
// two are combined. With west 0, east 100, south 0 and north 60, (50, 10) gives 10 and (103, 64)
// gives hypot(3, 4) = 5.
float RoadLoop::DistanceTo(float x, float z) const {
  const bool inside = x >= west && x <= east && z >= south && z <= north;
  if (inside) return std::min({x - west, east - x, z - south, north - z});
  const float dx = std::max({west - x, 0.0f, x - east});
  const float dz = std::max({south - z, 0.0f, z - north});
  return std::hypot(dx, dz);
}

bool DemoHud::CarLost() const {
  if (!car) return false;
  const engine::Vector3 p = car->transform().Position();
  return p.y < fallLine || road.DistanceTo(p.x, p.z) > lostDistance;
}

void DemoHud::TogglePause() {
  paused_ = !paused_;
  engine::Time::SetTimeScale(paused_ ? 0.0f : 1.0f);
  if (pausedSign) pausedSign->SetActive(paused_);
}

void DemoHud::Update() {
  if (engine::InputActions::Down(engine::InputAction::Pause)) TogglePause();
  if (car && car->transform().Position().y < fallLine) BackToStart();
  if (car && engine::InputActions::Down(engine::InputAction::Reset)) {
    if (CarLost())
      BackToStart();
    else
      car->ResetCar();
  }
  if (!speedText || !car) return;
  const int kmh = static_cast<int>(std::lround(car->speed()));
  speedText->SetText(std::to_string(kmh) + " km/h" + (car->nitroActive() ? "  NITRO" : ""));
}

}  // namespace content
