/*
 * Moves its object from point to point each frame, at a fixed speed and with a smoothed turn, and
 * calls the level controller's skip operation by name when the flight ends. Start collects the
 * points and finds the controller for the active scene; Update does the rest and finally switches
 * the object off.
 */
#include "game/shell/path_follow.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/shell/level_controller.h"
#include "game/shell/level_data_script.h"

namespace game {

TR_DEFINE_COMPONENT(pathFollow) {}

void pathFollow::Start() {
  // A group replaces whatever list was set on the component, and only its active points count.
  if (PathGroup) path = ChainBelow(*PathGroup, true);
  const engine::Scene* active = engine::Engine::Current().Scenes().ActiveScene();
  if (active && active->Name() == "Game")
    stunt_ = engine::Engine::Current().FindComponentByType(kStuntLevelController);
  if (active && active->Name() == "BikeMode")
    bike_ = engine::Engine::Current().FindComponentByType(kBikeLevelController);
}

void pathFollow::HandOver() {
  if (stunt_) stunt_->Call("SkipBtn");
}

void pathFollow::Update() {
  if (path.empty()) return;
  if (currentPathObject < 0 || currentPathObject >= static_cast<int>(path.size())) {
    engine::Log::Error("pathFollow: point " + std::to_string(currentPathObject) +
                       " is not on the path of " + gameObject().name);
    currentPathObject = 0;
  }
  engine::GameObject* point = path[static_cast<size_t>(currentPathObject)].Get();
  if (!point) return;
  engine::Transform& t = transform();
  const float d = glm::distance(t.Position(), point->transform.Position());
  // After the last point the follower heads for the restarting point, and a reach wider by 5 units
  // ends the flight there.
  if (LastPoint && d <= DistanceFrompoint + 5) {
    HandOver();
    // The bike's skip takes its camera off this object before it goes dark.
    if (bike_) bike_->Call("SkipBtn");
    gameObject().SetActive(false);
    return;
  }
  if (!LastPoint && d <= DistanceFrompoint) {
    currentPathObject += 1;
    if (currentPathObject >= static_cast<int>(path.size())) {
      LastPoint = true;
      // With 4 points and RestartingPoint 2, reaching index 3 raises it to 4, sets LastPoint and
      // sends the follower on to point 2. A restarting point off the path becomes 0.
      currentPathObject = RestartingPoint >= 0 && RestartingPoint < static_cast<int>(path.size())
                              ? RestartingPoint
                              : 0;
      HandOver();
    }
    point = path[static_cast<size_t>(currentPathObject)].Get();
    if (!point) return;
  }
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 to = point->transform.Position() - t.Position();
  const float len = glm::length(to);
  const float step = movingSpeed * dt;
  // Landing on the point when it is within one step prevents overshoot, and also avoids dividing
  // by a zero length.
  t.SetPosition(len <= step ? point->transform.Position() : t.Position() + to / len * step);
  t.SetRotation(
      glm::slerp(t.Rotation(), point->transform.Rotation(), engine::Clamp01(dt * damping)));
}

}  // namespace game
