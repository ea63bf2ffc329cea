/*
 * Moves the driver on foot and the camera behind them. Each update turns and steps the character
 * from input, pushes it out of a circle round the car, then settles its height: ground in reach
 * sets it, otherwise the fall speed builds up until a detector or the fall limit ends the drop.
 * The car comes from the ingame manager; without one, the car checks are skipped.
 */
#include "content/stunt/walking_character.h"

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input_actions.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/player_charact_controller.h"

namespace content {

TR_DEFINE_COMPONENT(WalkingCharacter) {}
TR_DEFINE_COMPONENT(CharacterFollowCamera) {}

void WalkingCharacter::Start() {
  startHeight_ = transform().Position().y;
}

void WalkingCharacter::Update() {
  const float dt = engine::Time::deltaTime();
  using engine::InputAction;
  using engine::InputActions;
  const float forward = InputActions::Value(InputAction::Throttle) -
                        InputActions::Value(InputAction::Brake) + forwardInput;
  const float turn = InputActions::Steer() + turnInput;
  engine::Transform& t = transform();
  t.Rotate({0, turn * turnSpeed * dt, 0}, engine::Space::World);
  t.SetPosition(t.Position() + t.Forward() * (forward * walkSpeed * dt));
  // Goes before the ground check because the push can shift the character sideways, and the ground
  // ray must start from where it ends up.
  KeepOffTheCar();
  KeepToGround(dt);
  auto& gm = game::IngameManager::gm;
  if (gm && gm->CarEnterBtn && gm->CarEnterBtn->activeInHierarchy() &&
      engine::InputActions::Down(engine::InputAction::EnterExit))
    gm->PlayerEnter_in_Car();
}

// The driver walks round the car, never into or onto it.
void WalkingCharacter::KeepOffTheCar() {
  const auto& gm = game::IngameManager::gm;
  if (!gm || !gm->Player) return;
  engine::Transform& t = transform();
  const engine::Vector3 car = gm->Player->transform.Position();
  engine::Vector3 away = t.Position() - car;
  away.y = 0;
  const float d = glm::length(away);
  if (d >= carClearance) return;
  // At 1.2 m along +x the direction is (1, 0, 0), so the new x is car.x + 2.4. Within a centimetre
  // of the middle there is no usable direction, and the car's left is taken.
  away = d > 0.01f ? away / d : -gm->Player->transform.Right();
  t.SetPosition({car.x + away.x * carClearance, t.Position().y, car.z + away.z * carClearance});
}

bool WalkingCharacter::IsCar(const engine::RaycastHit& hit) {
  const auto& gm = game::IngameManager::gm;
  if (!gm || !gm->Player || !hit.collider) return false;
  const engine::Rigidbody* body = hit.collider->attachedRigidbody();
  return body && &body->gameObject() == gm->Player.Get();
}

void WalkingCharacter::KeepToGround(float dt) {
  engine::Transform& t = transform();
  const engine::Vector3 at = t.Position();
  engine::RaycastHit hit;
  // Starting 1 m up with a length of 1.6 m, the ray finds ground from 1 m above the character's
  // position to 0.6 m below it.
  if (engine::Physics::Raycast(at + engine::Vector3{0, 1.0f, 0}, {0, -1, 0}, hit, 1.6f) &&
      IsCar(hit)) {
    fallSpeed_ = 0;  // stands where it is: the car's roof is no floor
    return;
  }
  if (engine::Physics::Raycast(at + engine::Vector3{0, 1.0f, 0}, {0, -1, 0}, hit, 1.6f)) {
    t.SetPosition({at.x, hit.point.y, at.z});
    fallSpeed_ = 0;
    return;
  }
  fallSpeed_ += 9.81f * dt;
  // The detector ray that follows starts at the height before this drop and spans the drop plus
  // 0.5 m, so a fast fall does not skip a detector.
  t.SetPosition(at - engine::Vector3{0, fallSpeed_ * dt, 0});
  // Falling through one of the level's fall detectors, or far below the start.
  const bool detected = engine::Physics::Raycast(at, {0, -1, 0}, hit, fallSpeed_ * dt + 0.5f,
                                                 engine::kAllLayers, true) &&
                        hit.collider && hit.collider->gameObject().CompareTag("collider");
  // From a start height of 10 with the default limit of 30, the fall ends below y = -20.
  if (!detected && t.Position().y >= startHeight_ - fallLimit) return;
  fallSpeed_ = 0;
  if (auto* chain = gameObject().GetComponent<game::PlayerCharactController>())
    chain->PutBack();
  else
    t.SetPosition({at.x, startHeight_, at.z});
}

void CharacterFollowCamera::LateUpdate() {
  if (!target) return;
  const engine::Transform& who = target->transform;
  const engine::Vector3 behind =
      who.Position() - who.Forward() * distance + engine::Vector3{0, height, 0};
  transform().SetPosition(behind);
  transform().LookAt(who.Position() + engine::Vector3{0, 1.2f, 0}, engine::kUp);
}

}  // namespace content
