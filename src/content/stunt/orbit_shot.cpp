/*
 * Swings a camera round the manager's current car, starting afresh whenever its object is enabled.
 */
#include "content/stunt/orbit_shot.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/modes/stunt/ingame_manager.h"

namespace content {

TR_DEFINE_COMPONENT(OrbitShot) {}

void OrbitShot::OnEnable() {
  angle_ = -60;
}

// Does nothing without a manager or car. The offset is turned by the car's rotation, so the orbit
// angle is relative to the car and the shot follows its turns.
void OrbitShot::LateUpdate() {
  auto& gm = game::IngameManager::gm;
  if (!gm || !gm->Player) return;
  angle_ += degreesPerSecond * engine::Time::deltaTime();
  const engine::Transform& car = gm->Player->transform;
  const float a = glm::radians(angle_);
  const engine::Vector3 offset =
      car.Rotation() * engine::Vector3{std::sin(a) * radius, height, std::cos(a) * radius};
  transform().SetPosition(car.Position() + offset);
  transform().LookAt(car.Position() + engine::Vector3{0, 0.8f, 0}, engine::kUp);
}

}  // namespace content
