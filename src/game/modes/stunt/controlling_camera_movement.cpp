/*
 * Flies a camera along a list of points, with a cut at each one. Update glides towards the current
 * point until it is within DistanceFrompoint, then Cut moves the index on and EndCut arms the next
 * cut 0.6 s later. Once the index has passed the last point, Update returns early and the camera
 * rests.
 */
#include "game/modes/stunt/controlling_camera_movement.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/comfort_settings.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingCameraMovement) {
  ops.Add("increasingPathNu", &ControllingCameraMovement::increasingPathNu);
  ops.Add("EndCut", &ControllingCameraMovement::EndCut);
}

void ControllingCameraMovement::Start() {
  MoveCameraToNextPoint = true;
}

void ControllingCameraMovement::Update() {
  if (!MainMenuCam || currentPathObject < 0 || currentPathObject >= static_cast<int>(path.size()))
    return;
  engine::GameObject* point = path[static_cast<size_t>(currentPathObject)].Get();
  if (!point) return;
  engine::Transform& cam = MainMenuCam->transform;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 to = point->transform.Position() - cam.Position();
  const float d = glm::length(to);
  if (d > DistanceFrompoint) {
    // The step is capped at the point itself, so a long frame cannot overshoot: at a distance of 1
    // that takes a frame of over 0.26 s. The clamp does the same for the turn.
    const float step = 3.8f * dt;
    cam.SetPosition(d <= step ? point->transform.Position() : cam.Position() + to / d * step);
    cam.SetRotation(
        glm::slerp(cam.Rotation(), point->transform.Rotation(), engine::Clamp01(1.2f * dt)));
  } else if (MoveCameraToNextPoint) {
    Cut();
  }
}

void ControllingCameraMovement::Cut() {
  // Holds back another cut until EndCut, even if the next point is already within reach. The
  // camera still travels meanwhile, since the index moves on at once.
  MoveCameraToNextPoint = false;
  // Reduced flashes cut without the black frame.
  if (BlackImage && !engine::ComfortSettings::Current().reducedFlashes) BlackImage->SetActive(true);
  Invoke("EndCut", 0.6f);
  increasingPathNu();
  blackImageShowCounter += 1;
  const engine::Scene* active = engine::Engine::Current().Scenes().ActiveScene();
  // Cuts are counted in every scene, but the label changes only in "Game": yellow "2" at the first
  // cut, red "1" at the second, then no more.
  if (!Counting123Text || !active || active->Name() != "Game") return;
  if (blackImageShowCounter == 1) {
    Counting123Text->SetText("2");
    Counting123Text->color = {1, 0.92f, 0.016f, 1};
  } else if (blackImageShowCounter == 2) {
    Counting123Text->SetText("1");
    Counting123Text->color = {1, 0, 0, 1};
  }
}

void ControllingCameraMovement::EndCut() {
  if (BlackImage) BlackImage->SetActive(false);
  MoveCameraToNextPoint = true;
}

void ControllingCameraMovement::increasingPathNu() {
  currentPathObject += 1;
}

}  // namespace game
