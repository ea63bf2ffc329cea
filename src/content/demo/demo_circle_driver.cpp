/*
 * Moves an object round a circle by advancing an angle each frame and deriving position and
 * heading from it.
 */
#include "content/demo/demo_circle_driver.h"

#include <cmath>

#include "engine/core/engine.h"

namespace content {

TR_DEFINE_COMPONENT(DemoCircleDriver) {}

void DemoCircleDriver::Update() {
  if (radius <= 0) return;
  // Arc length over radius gives radians: 20 m/s on a 50 m radius turns about 22.9 degrees a
  // second.
  angle = std::fmod(angle + glm::degrees(speed * engine::Time::deltaTime() / radius), 360.0f);
  Place();
}

void DemoCircleDriver::Place() {
  const float a = glm::radians(angle);
  transform().SetPosition(center + engine::Vector3{std::cos(a), 0, std::sin(a)} * radius);
  // Counter-clockwise seen from above: the heading is the circle's tangent.
  const engine::Vector3 tangent{-std::sin(a), 0, std::cos(a)};
  transform().SetRotation(engine::Euler(0, glm::degrees(std::atan2(tangent.x, tangent.z)), 0));
}

}  // namespace content
