/*
 * Keeps the player's race car on its course. At start it flattens the level's checkpoint tree into
 * an ordered path, and each frame it moves its target along that path as the car gets near. A
 * trigger at the track's edge sends the car back to the last checkpoint, and too many returns fail
 * the level through the race controller. The same trigger handler loosens the window pane and
 * starts a timed nitro boost.
 */
#include "game/modes/derby_race/player_race_script.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/derby_race/level_data_race_mode_script.h"
#include "game/modes/derby_race/race_collider_owner.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/derby_race/race_progress.h"
#include "kits/vehicle/stuck_watch.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

// Invoke finds a method by the name registered here, so "MakingNitroFalse" must match the string
// used for the booster.
TR_DEFINE_COMPONENT(PlayerRaceScript) {
  ops.Add("Respawn", &PlayerRaceScript::Respawn);
  ops.Add("MakingNitroFalse", &PlayerRaceScript::MakingNitroFalse);
}

namespace {
// Walks depth first, a parent before its children, so hierarchy order becomes driving order. An
// inactive object drops out with its whole subtree.
void CollectActive(GameObject& parent, std::vector<engine::Ref<GameObject>>& out) {
  for (const auto& child : parent.Children()) {
    if (!child->activeSelf()) continue;
    out.emplace_back(*child);
    CollectActive(*child, out);
  }
}

// Checkpoints float half a metre over the road; a car stands on the grid
// 0.3 m over it.
constexpr float kLift = -0.2f;

// Yaw only, so a height difference never pitches the car. With x as the first argument, +z is 0
// degrees and +x is 90. Points less than a millimetre apart on the ground give no usable direction
// and yield zero yaw.
engine::Quaternion Facing(const Vector3& from, const Vector3& to) {
  const Vector3 d = to - from;
  if (d.x * d.x + d.z * d.z < 1e-6f) return engine::Euler(0, 0, 0);
  return engine::Euler(0, glm::degrees(std::atan2(d.x, d.z)), 0);
}
}  // namespace

void PlayerRaceScript::Start() {
  if (LightTrail) LightTrail->SetActive(false);
  if (!Window) Window = engine::Engine::Current().Scenes().Find("Window");
  BuildPath();
}

void PlayerRaceScript::BuildPath() {
  const RaceModeIGM* race = RaceModeIGM::ins.Get();
  const LevelDataRaceModeScript* level = race ? race->CurrentLevelData() : nullptr;
  // The level's own checkpoints replace a PathGroup set in the scene.
  if (level && level->checkpoints) PathGroup = level->checkpoints;
  path.clear();
  if (PathGroup) CollectActive(*PathGroup, path);
  Target = path.empty() ? engine::Ref<GameObject>() : path.front();
}

void PlayerRaceScript::Update() {
  const GameObject* target = Target.Get();
  if (!target) return;
  const float d = glm::length(transform().Position() - target->transform.Position());
  // The size is cast before the subtraction so that an empty path gives -1 instead of wrapping.
  // With three checkpoints counter stops at 2, and the last one stays the target.
  if (d <= DstanceFromPoint && counter < static_cast<int>(path.size()) - 1) {
    ++counter;
    Target = path[static_cast<size_t>(counter)];
  }
}

void PlayerRaceScript::Respawn() {
  RaceModeIGM* race = RaceModeIGM::ins.Get();
  if (race && race->GameFinished) return;
  ++CarRespawn;
  PlaceAtLastCheckpoint();
}

void PlayerRaceScript::PlaceAtLastCheckpoint() {
  // On the road at the last checkpoint driven through, facing along the course.
  if (const auto* progress = GetComponent<RaceProgress>()) {
    const GameObject* last = progress->LastGate();
    const GameObject* next = progress->NextGate();
    if (last) {
      const Vector3 at = last->transform.Position() + Vector3{0, kLift, 0};
      // After the final gate there is nothing to face, so the gate's own rotation is used.
      PlaceAt(at, next ? Facing(at, next->transform.Position()) : last->transform.Rotation());
      return;
    }
  }
  // counter is the checkpoint being driven to, so the one before it was reached: at 2 the car goes
  // to path[1] and faces path[2].
  if (counter >= 1 && counter < static_cast<int>(path.size()) && path[counter - 1] &&
      path[counter]) {
    const Vector3 at = path[static_cast<size_t>(counter - 1)]->transform.Position();
    PlaceAt(at, Facing(at, path[static_cast<size_t>(counter)]->transform.Position()));
    return;
  }
  // No checkpoint reached yet: back to the start.
  const RaceModeIGM* race = RaceModeIGM::ins.Get();
  const GameObject* start = race ? race->spawnPoint.Get() : nullptr;
  if (!start) {
    engine::Log::Errorf("PlayerRaceScript on '{}': no checkpoint or start to return to",
                        gameObject().name);
    return;
  }
  PlaceAt(start->transform.Position(), start->transform.Rotation());
}

void PlayerRaceScript::PlaceAt(const Vector3& position, const engine::Quaternion& rotation) {
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    // Speed and spin are cleared first, or the car would carry its old motion into the new place.
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    body->MovePosition(position);
    body->MoveRotation(rotation);
  }
  transform().SetPosition(position);
  transform().SetRotation(rotation);
  if (auto* watch = GetComponent<vehicle::StuckWatch>()) watch->Clear();
  const RaceModeIGM* race = RaceModeIGM::ins.Get();
  if (race && race->vehicleCamera) race->vehicleCamera->Snap();
}

void PlayerRaceScript::MakingNitroFalse() {
  if (RaceModeIGM* race = RaceModeIGM::ins.Get()) race->UseNitroStop();
}

void PlayerRaceScript::OnTriggerEnter(engine::Collider& other) {
  RaceModeIGM* race = RaceModeIGM::ins.Get();
  GameObject& zone = other.gameObject();
  if (zone.CompareTag("collider")) {
    if (race && race->GameFinished) return;
    // Returns one to three leave the count at 3; the fourth finds 3 > 2 and fails the level. The
    // count restarts before Respawn, which does nothing if the race has finished by then.
    if (CarRespawn > kRespawnsBeforeAdvert) {
      if (race) race->LevelFail();
      CarRespawn = 0;
    }
    Respawn();
  } else if (zone.name == "Window") {
    // The pane gets a rigid body once; later passes find it and add no second one.
    if (GameObject* pane = Window.Get(); pane && !pane->GetComponent<engine::Rigidbody>())
      pane->AddComponent<engine::Rigidbody>();
  } else if (zone.name == "Booster") {
    if (!race) return;
    race->UseNitro();
    Invoke("MakingNitroFalse", kBoostTime);
  }
}

}  // namespace game
