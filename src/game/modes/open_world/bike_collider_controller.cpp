/*
 * Leads a bike along a level's chain of points and puts it back when the ride goes wrong. Each
 * frame compares the bike with the current target and moves the counter on, and that counter also
 * decides where a respawn lands. The physics step counts how long the rider has been down or the
 * bike stuck, and trigger zones end the level, respawn the bike or change the scene. Every respawn
 * ends in PlaceAt, which resets the motion, the rider, both counts and the camera together.
 */
#include "game/modes/open_world/bike_collider_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "game/modes/open_world/game_manager_scene_day_bike.h"

namespace game {

namespace {
constexpr float kCheckPointImageShown = 2;
constexpr float kPushAcceleration = 500;
constexpr float kStuckMoved = 1.5f;  // metres that clear a stuck bike
}  // namespace

TR_DEFINE_COMPONENT(BikeColliderController) {
  using B = BikeColliderController;
  ops.Add("removeWaypoint", &B::removeWaypoint);
  // The name has to match the string Update passes to Invoke.
  ops.Add("HideCheckPointImage", &B::HideCheckPointImage);
  ops.Add("Respawn", &B::Respawn);
}

void BikeColliderController::Start() {
  managerScript = BikeModeManager::instance;
  if (!bikeController) bikeController = GetComponent<bike::BikeController>();
  if (!RB) RB = GetComponent<engine::Rigidbody>();
  LevelDataScript* level = managerScript ? managerScript->Level() : nullptr;
  if (engine::GameObject* image = engine::Find("CheckPoint")) {
    CHeckPointImage = image;
    image->SetActive(false);
  }
  // Taken before the early returns below, so Respawn has a place to go even without a manager or
  // checkpoints.
  home_ = transform().Position();
  homeRotation_ = transform().Rotation();
  // A free ride has no level and no path: falls bring the bike home.
  if (!managerScript) return;
  if (!level || !level->checkpoints) {
    engine::Log::Error("BikeColliderController: the level has no checkpoints");
    return;
  }
  path = ChainBelow(*level->checkpoints, true);
  if (!path.empty()) Target = path[0];
}

// counter is the number of points reached and Target is path[counter]. With 5 points it stops at
// 4, so the last point stays the target and is never counted.
void BikeColliderController::Update() {
  const int last = static_cast<int>(path.size()) - 1;
  if (!Target || counter >= last) return;
  if (glm::distance(transform().Position(), Target->transform.Position()) > DstanceFromPoint)
    return;
  // The first point is only the start: it shows no image and has no marker.
  if (counter == 0) {
    counter = 1;
  } else {
    if (CHeckPointImage) {
      CHeckPointImage->SetActive(true);
      Invoke("HideCheckPointImage", kCheckPointImageShown);
    }
    LevelDataScript* level = managerScript ? managerScript->Level() : nullptr;
    // Markers begin at the second point: reaching path[1] with counter at 1 switches off
    // CheckPointsArea[0].
    const int marker = counter - 1;
    if (level && marker < static_cast<int>(level->CheckPointsArea.size())) {
      if (auto& area = level->CheckPointsArea[static_cast<size_t>(marker)]) area->SetActive(false);
    } else {
      engine::Log::Errorf("BikeColliderController: no checkpoint marker {}", marker);
    }
    ++counter;
  }
  Target = path[static_cast<size_t>(counter)];
}

// The two counts never run together: a fallen rider is timed here, and WatchStuck runs only while
// the rider is up or no bike is set.
void BikeColliderController::FixedUpdate() {
  bike::BikeController* b = bikeController.Get();
  if (!b || !b->riderFallen()) {
    fallenFor_ = 0;
    WatchStuck(engine::Time::fixedDeltaTime());
    return;
  }
  fallenFor_ += engine::Time::fixedDeltaTime();
  if (fallenFor_ >= fallenRespawnDelay) Respawn();
}

// Stuck means throttle above 0.1, speed under stuckSpeed and no more than 1.5 m from stuckAt_, all
// without a break. When any of these fails, the count and the reference spot start again. A
// missing bike makes asking false, so b->speed() is not reached.
void BikeColliderController::WatchStuck(float dt) {
  bike::BikeController* b = bikeController.Get();
  const bool asking = b && b->activeControl && b->controls.throttle > 0.1f;
  const bool moved = glm::distance(transform().Position(), stuckAt_) > kStuckMoved;
  if (!asking || b->speed() >= stuckSpeed || moved) {
    stuckFor_ = 0;
    stuckAt_ = transform().Position();
    return;
  }
  // Wedged against a ramp's side, say: the rider cannot ride out of it.
  stuckFor_ += dt;
  if (stuckFor_ >= stuckRespawnDelay) Respawn();
}

void BikeColliderController::HideCheckPointImage() {
  if (CHeckPointImage) CHeckPointImage->SetActive(false);
}

void BikeColliderController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& zone = other.gameObject();
  if (zone.tag == "finish") {
    if (bikeController) bikeController->SetActiveControl(false);
    if (managerScript) managerScript->LevelFinished();
  } else if (zone.tag == "collider") {
    Respawn();
  }
  // Names are tested apart from the tags above, so one zone can act through both. Without a bike
  // manager the day scene's manager makes the move.
  if (zone.name == "MoveToCity") {
    if (managerScript)
      managerScript->move_To_New_Scene();
    else if (GameManagerSceneDayBike::instance)
      GameManagerSceneDayBike::instance->move_To_New_Scene();
  } else if (zone.name == "ShowAd") {
    // Switched off first, so the zone does not fire again on the next pass.
    zone.SetActive(false);
    if (managerScript) managerScript->ShowingAdsAfter3SecMsg();
  }
}

// Gives the heading from point i to the next, as a turn about the vertical only, so the bike
// stands upright on a slope. An offset along +x gives 90 degrees, along +z 0. The last point, or
// two points almost on top of each other, use the point's own rotation.
engine::Quaternion BikeColliderController::AlongPath(size_t i) const {
  const engine::GameObject* here = i < path.size() ? path[i].Get() : nullptr;
  const engine::GameObject* next = i + 1 < path.size() ? path[i + 1].Get() : nullptr;
  if (!here) return transform().Rotation();
  if (!next) return here->transform.Rotation();
  engine::Vector3 ahead = next->transform.Position() - here->transform.Position();
  ahead.y = 0;
  if (glm::length(ahead) < 0.01f) return here->transform.Rotation();
  return engine::Euler(0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0);
}

void BikeColliderController::PlaceAt(const engine::Transform& where) {
  PlaceAt(where.Position(), where.Rotation());
}

void BikeColliderController::PlaceAt(const engine::Vector3& at, const engine::Quaternion& turn) {
  // Speed and spin are cleared, or the bike would carry its old motion on from the new place.
  if (RB) {
    RB->SetVelocity({0, 0, 0});
    RB->SetAngularVelocity({0, 0, 0});
  }
  transform().SetPosition(at);
  transform().SetRotation(turn);
  if (bikeController) bikeController->ResetRider();
  ++respawns_;
  fallenFor_ = 0;
  stuckFor_ = 0;
  // The stuck watch measures from the new spot, so the jump itself does not count as movement.
  stuckAt_ = at;
  bike::BikeCamera* cam = managerScript && managerScript->bikeCamera
                              ? managerScript->bikeCamera.Get()
                              : engine::Engine::Current().FindObjectOfType<bike::BikeCamera>();
  if (!cam) return;
  // The camera comes along, then settles behind the bike at once.
  cam->transform().SetPosition(at);
  if (cam->enabled()) cam->Snap();
}

void BikeColliderController::Respawn() {
  if (counter > 0 && counter - 1 < static_cast<int>(path.size())) {
    // The last point reached is one below the counter: with 3 reached the bike returns to path[2],
    // facing path[3].
    const size_t i = static_cast<size_t>(counter - 1);
    if (engine::GameObject* point = path[i].Get())
      PlaceAt(point->transform.Position(), AlongPath(i));
    return;
  }
  // Nothing passed yet: back to the level start.
  if (managerScript && managerScript->spawnPoint)
    PlaceAt(managerScript->spawnPoint->transform);
  else
    PlaceAt(home_, homeRotation_);
}

void BikeColliderController::removeWaypoint() {
  if (changed && managerScript) {
    if (managerScript->cameraObject)
      managerScript->cameraObject->gameObject().SetParent(nullptr, true);
    engine::Log::Info("Camera Free");
    if (managerScript->bikeCamera) managerScript->bikeCamera->SetEnabled(true);
  }
  changed = false;
  if (managerScript) managerScript->ShowObjects();
  // The stop comes before the push, so with both flags set the bike is pushed from a standstill.
  // All three flags are cleared, so a second call does neither again unless they are set anew.
  if (freeze && RB) RB->SetVelocity({0, 0, 0});
  if (usevelocity && RB)
    RB->AddForce(transform().Forward() * kPushAcceleration, engine::ForceMode::Acceleration);
  freeze = false;
  usevelocity = false;
}

}  // namespace game
