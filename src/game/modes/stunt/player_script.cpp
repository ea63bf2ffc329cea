#include "game/modes/stunt/player_script.h"

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/level_data_script.h"
#include "game/shell/custom_analytics.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

engine::Ref<PlayerScript> PlayerScript::ps;
namespace {
const engine::ResetWithEachEngine kResetInstance([] { PlayerScript::ps.Reset(); });
}  // namespace

TR_DEFINE_COMPONENT(PlayerScript) {
  ops.SetSingleInstance([] { return PlayerScript::ps.Get(); });
  ops.Add("Respawn", &PlayerScript::Respawn);
  ops.Add("MakingNitroFalse", &PlayerScript::MakingNitroFalse);
}

void PlayerScript::Awake() {
  ps = engine::Ref<PlayerScript>(*this);
}

void PlayerScript::Start() {
  managerScript = IngameManager::gm;
  RB = gameObject().GetComponent<engine::Rigidbody>();
  TakeChain();
  if (managerScript) managerScript->bulletSpawn_Point = bulletspawn_Point_PlayerScript;
}

void PlayerScript::TakeChain() {
  LevelDataScript* level = managerScript && managerScript->levelscript
                               ? managerScript->levelscript.Get()
                               : LevelDataScript::levelscript.Get();
  if (!level || !level->checkpoints) return;
  PathGroup = level->checkpoints;
  path = ChainBelow(*PathGroup, false);
  if (!path.empty()) Target = path[0];
}

void PlayerScript::Update() {
  if (!PathGroup) TakeChain();
  FollowChain();
  OfferEntry();
}

void PlayerScript::FollowChain() {
  if (!Target || path.empty() || counter >= static_cast<int>(path.size()) - 1) return;
  const float d = glm::distance(transform().Position(), Target->transform.Position());
  if (d > DstanceFromPoint) return;
  if (counter > 0 && managerScript && managerScript->levelscript) {
    auto& areas = managerScript->levelscript->CheckPointsArea;
    if (counter - 1 < static_cast<int>(areas.size()) && areas[counter - 1])
      areas[counter - 1]->SetActive(false);
  }
  counter += 1;
  Target = path[counter];
}

// The character may get in while it stands next to the car on foot.
void PlayerScript::OfferEntry() {
  if (!managerScript || managerScript->playerEnterbool) {
    offeringEntry_ = false;
    return;
  }
  const auto& walker = managerScript->PlayerCharacterObjects[0];
  const bool near =
      walker && walker->activeInHierarchy() &&
      glm::distance(walker->transform.Position(), transform().Position()) <= entryReach;
  if (near == offeringEntry_) return;
  offeringEntry_ = near;
  managerScript->ShowHideCarEnter_btn(near);
  if (managerScript->handBtn) managerScript->handBtn->SetActive(near);
}

void PlayerScript::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& zone = other.gameObject();
  if (!managerScript) return;
  if (zone.CompareTag("finish")) {
    if (auto* car = gameObject().GetComponent<vehicle::CarController>()) car->canControl = false;
    managerScript->LevelFinished();
  } else if (zone.CompareTag("collider")) {
    Respawn();
    CustomAnalytics::eventMessage("stunt" + std::to_string(managerScript->currentLevel) +
                                  "_Respawn_At_Detector_" + zone.name);
  }
  if (zone.CompareTag("Fuel")) {
    managerScript->IncreasingFuelOfCar();
    zone.SetActive(false);
  }
  if (zone.name == "Booster") {
    managerScript->UseNitro();
    Invoke("MakingNitroFalse", 3);
  }
  if (zone.name == "SuperBooster") {
    managerScript->UseSupperNitro();
    Invoke("MakingNitroFalse", 8);
  }
  if (zone.name == "Coin") {
    zone.SetActive(false);
    managerScript->points += 300;
    managerScript->GoldCoins += 300;
    if (managerScript->powersound) managerScript->powersound->Play();
    managerScript->ShowConfettiCoins();
  }
}

void PlayerScript::MakingNitroFalse() {
  if (managerScript) managerScript->UseNitroStop();
}

void PlayerScript::PlaceAt(const engine::GameObject& point) {
  if (RB) {
    RB->SetVelocity({0, 0, 0});
    RB->MovePosition(point.transform.Position());
    RB->MoveRotation(point.transform.Rotation());
  }
  transform().SetPosition(point.transform.Position());
  transform().SetRotation(point.transform.Rotation());
  if (managerScript && managerScript->vehicleCamera)
    managerScript->vehicleCamera->transform().SetPosition(point.transform.Position());
}

void PlayerScript::Respawn() {
  ++respawns;
  if (managerScript) managerScript->Activating_Hiding_MoveUPwards_GameObjects();
  const int index = counter - 1;
  if (index >= 0 && index < static_cast<int>(path.size()) && path[index]) {
    PlaceAt(*path[index]);
  } else if (managerScript && managerScript->spawnPoint) {
    // No checkpoint reached yet: the level's start is the only place to go back to.
    PlaceAt(*managerScript->spawnPoint);
  }
}

}  // namespace game
