/*
 * Runs the player's car on a stunt track, from checkpoints to crashes. Update follows the
 * checkpoint chain, offers entry to the walking character and pushes nearby bodies, while the
 * trigger and collision callbacks act on the tag or name of what was touched. The two sides meet
 * in counter: FollowChain raises it, and Respawn uses it to place the car. Timed effects set their
 * state at once and leave the undoing to a method called by name through Invoke. Level-wide state
 * and UI are reached through managerScript, taken from IngameManager::gm in Start.
 */
#include "game/modes/stunt/player_script.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/modes/stunt/camera_shake.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/shell/coins.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/level_data_script.h"
#include "game/shell/saved_keys.h"
#include "kits/fx/breakable_glass.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

engine::Ref<PlayerScript> PlayerScript::ps;
int PlayerScript::oldCarNotices = 0;
namespace {
// Statics outlive the engine that filled them, so both are cleared here; otherwise a new engine
// would begin with the old car and its respawn count.
const engine::ResetWithEachEngine kResetInstance([] {
  PlayerScript::ps.Reset();
  PlayerScript::oldCarNotices = 0;
});
constexpr float kNoticeSeconds = 2;
constexpr float kBrokenBoxLife = 2;
constexpr float kWreckWait = 2;
constexpr float kDrumPushSeconds = 1;
// Impulses, so the speed gained depends on mass: 8 adds 4 to the speed of a body of mass 2, and 1
// to that of a body of mass 8.
constexpr float kBoxPush = 8;
constexpr float kDrumLift = 1;
}  // namespace

// Invoke and CancelInvoke find methods by these strings. Renaming one means changing its entry
// here and each call that spells it out.
TR_DEFINE_COMPONENT(PlayerScript) {
  ops.SetSingleInstance([] { return PlayerScript::ps.Get(); });
  ops.Add("Respawn", &PlayerScript::Respawn);
  ops.Add("MakingNitroFalse", &PlayerScript::MakingNitroFalse);
  ops.Add("ShowingCheckPoint", &PlayerScript::ShowingCheckPoint);
  ops.Add("HideCheckPoint", &PlayerScript::HideCheckPoint);
  ops.Add("SpawnCarAccordingtoLevel_1", &PlayerScript::SpawnCarAccordingtoLevel_1);
  ops.Add("SpawnCarAccordingtoLevel_2", &PlayerScript::SpawnCarAccordingtoLevel_2);
  ops.Add("SpawnCarAccordingtoLevel_3", &PlayerScript::SpawnCarAccordingtoLevel_3);
  ops.Add("MakingCarStopafterCompletingLevel", &PlayerScript::MakingCarStopafterCompletingLevel);
  ops.Add("removeWaypoint", &PlayerScript::removeWaypoint);
  ops.Add("EndActionCam", &PlayerScript::EndActionCam);
  ops.Add("EndRollerCoaster", &PlayerScript::EndRollerCoaster);
  ops.Add("EndPoliceText", &PlayerScript::EndPoliceText);
  ops.Add("EndWreck", &PlayerScript::EndWreck);
  ops.Add("EndDrumPush", &PlayerScript::EndDrumPush);
  ops.Add("DestroyBrokenBox", &PlayerScript::DestroyBrokenBox);
}

void PlayerScript::Awake() {
  // The newest car wins: a later car's Awake replaces the earlier one in ps.
  ps = engine::Ref<PlayerScript>(*this);
}

void PlayerScript::Start() {
  // Must come before TakeChain, which asks the manager for its level first and turns to the
  // LevelDataScript static only without one.
  managerScript = IngameManager::gm;
  RB = gameObject().GetComponent<engine::Rigidbody>();
  TakeChain();
  if (managerScript) managerScript->bulletSpawn_Point = bulletspawn_Point_PlayerScript;
  ActionCam = engine::Find("ActionCam");
  Window = engine::Find("Window");
  if (ActionCam) ActionCam->SetActive(false);
  if (managerScript) CHeckPointImage = managerScript->CHeckPointImage;
  if (CHeckPointImage) CHeckPointImage->SetActive(false);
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
  // Start may run before the level has its checkpoints, so the lookup is repeated until PathGroup
  // is set. FollowChain does nothing meanwhile, as Target is still empty.
  if (!PathGroup) TakeChain();
  FollowChain();
  OfferEntry();
  // The pieces go 2 s after the last one was pushed.
  if (brokenBox && PushAround(transform().Forward() * kBoxPush, false) > 0) {
    // Each frame that still finds a body to push starts the wait again. If none is ever in reach,
    // the timer set by BreakBox removes the pieces.
    CancelInvoke("DestroyBrokenBox");
    Invoke("DestroyBrokenBox", kBrokenBoxLife);
  }
  // Here the car is lifted along with the bodies around it; the box push above leaves it out.
  if (ExplodeDrumsbool) PushAround(transform().Up() * kDrumLift, true);
}

// Every body near the car (within twice its size each way) takes the push.
int PlayerScript::PushAround(const engine::Vector3& impulse, bool carToo) {
  int pushed = 0;
  // These are half extents: a car scale of 1 gives 2 each way from the centre, a box 4 across,
  // turned with the car.
  const engine::Vector3 half = transform().LossyScale() * 2.0f;
  for (engine::Collider* c :
       engine::Physics::OverlapBox(transform().Position(), half, transform().Rotation())) {
    engine::Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
    if (!body || (!carToo && body == RB.Get())) continue;
    body->AddForce(impulse, engine::ForceMode::Impulse);
    ++pushed;
  }
  return pushed;
}

// Only a car being driven reaches checkpoints: through the intro, the walk,
// the entry and the preview it stands at the start, and nothing then may
// move the restart point on.
bool PlayerScript::Driven() const {
  // Without a manager there is no intro to wait for, so the car counts as driven.
  return !managerScript || (managerScript->playerEnterbool && managerScript->SkipButtonPressed);
}

void PlayerScript::FollowChain() {
  // The last point stays the target for good: with 4 points counter stops at 3, and the furthest
  // respawn is path[2].
  if (!Target || path.empty() || counter >= static_cast<int>(path.size()) - 1) return;
  // The first point is exempt, so a car standing at it before the drive can move counter from 0 to
  // 1. Later points wait for Driven.
  if (counter > 0 && !Driven()) return;
  const float d = glm::distance(transform().Position(), Target->transform.Position());
  if (d > DstanceFromPoint) return;
  if (counter > 0) ShowingCheckPoint();
  if (counter > 0 && managerScript && managerScript->levelscript) {
    auto& areas = managerScript->levelscript->CheckPointsArea;
    // Areas are numbered from the second point on: reaching path[1] hides areas[0]. The list may
    // be shorter than the chain.
    if (counter - 1 < static_cast<int>(areas.size()) && areas[counter - 1])
      areas[counter - 1]->SetActive(false);
  }
  counter += 1;
  Target = path[counter];
}

// The character may get in while it stands next to the car on foot.
void PlayerScript::OfferEntry() {
  // Once the player is in the car only the flag is reset; the button and hand are left to other
  // code.
  if (!managerScript || managerScript->playerEnterbool) {
    offeringEntry_ = false;
    return;
  }
  const auto& walker = managerScript->PlayerCharacterObjects[0];
  const auto within = [&walker](const engine::GameObject* g, float reach) {
    return g && glm::distance(walker->transform.Position(), g->transform.Position()) <= reach;
  };
  // walker is tested first because the helper dereferences it. Either distance is enough, and an
  // empty door marker simply counts as out of reach.
  const bool near = walker && walker->activeInHierarchy() &&
                    (within(&gameObject(), entryReach) || within(doorMarker.Get(), doorReach));
  // Goes on only when the answer changes, so the manager's button is not set again every frame.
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
  // Runs for tagged zones too, so a "finish" or "collider" zone with a known name also has that
  // name's effect.
  ReactToNamedZone(zone);
}

// The tests are separate ifs, not a chain, so one zone can set off several effects, one by its tag
// and another by its name.
void PlayerScript::ReactToNamedZone(engine::GameObject& zone) {
  IngameManager& gm = *managerScript;
  const std::string& name = zone.name;
  if (name == "CameraController2") ShowVehicleCamera(true);
  if (name == "ActionCamTrigger" && ActionCam) {
    ActionCam->SetActive(true);
    ShowVehicleCamera(false);
    engine::Time::SetTimeScale(0.3f);
    Invoke("EndActionCam", 1);
  }
  // Only vehicle 0 gets this camera; with any other selected the zone changes nothing.
  if (name == "RollerCoaster" && RollercosterCamera &&
      engine::PlayerPrefs::GetInt(keys::kSelectedVehicle) == 0) {
    RollercosterCamera->SetActive(true);
    ShowVehicleCamera(false);
    Invoke("EndRollerCoaster", 8);
  }
  if (zone.CompareTag("BoxExplode")) BreakBox(zone);
  if (name == "Window" && Window) {
    // A second pass through the zone must not add a second body. The glass breaks along the car's
    // current velocity, or with none if the car has no body.
    if (!Window->GetComponent<engine::Rigidbody>()) Window->AddComponent<engine::Rigidbody>();
    if (auto* glass = Window->GetComponent<fx::BreakableGlass>())
      glass->BreakToward(RB ? RB->velocity() : engine::Vector3{0, 0, 0});
  }
  if (zone.CompareTag("Fuel")) {
    gm.IncreasingFuelOfCar();
    zone.SetActive(false);
  }
  if (name == "Booster") {
    gm.UseNitro();
    Invoke("MakingNitroFalse", 3);
  }
  if (name == "SuperBooster") {
    gm.UseSupperNitro();
    Invoke("MakingNitroFalse", 8);
  }
  if (name == "Coin") {
    zone.SetActive(false);
    gm.points = SaturatingAdd(gm.points, 300);
    gm.GoldCoins = SaturatingAdd(gm.GoldCoins, 300);
    if (gm.powersound) gm.powersound->Play();
    gm.ShowConfettiCoins();
  }
  if (name == "CameraShakeFinalJump") {
    ShakeCamera();
    zone.SetActive(false);
  }
  if (name == "DontHitPoliceCar_Text") {
    if (gm.DontHitPoliceCar_Text) gm.DontHitPoliceCar_Text->SetActive(true);
    // Time nearly stops while the text shows; EndPoliceText puts the scale back to 1.
    engine::Time::SetTimeScale(0.01f);
    Invoke("EndPoliceText", 0.04f);
    if (gm.Helicopter) gm.Helicopter->SetActive(true);
    engine::Destroy(&zone);
  }
  if (name == "ShowLeftRightButtons") {
    gm.showleftRightButtons();
    zone.SetActive(false);
  }
  if (name == "MoveAICars_Cube") gm.CurrentLevel3_bool = true;
}

void PlayerScript::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other || !managerScript) return;
  IngameManager& gm = *managerScript;
  if (other->CompareTag("BoxExplode")) {
    BreakBox(*other);
  } else if (other->CompareTag("Drums")) {
    // Update pushes for as long as this is set, and EndDrumPush clears it.
    ExplodeDrumsbool = true;
    drum_ = other;
    // The push lasts a moment, then the drum is gone.
    CancelInvoke("EndDrumPush");
    Invoke("EndDrumPush", kDrumPushSeconds);
  } else if (other->CompareTag("Hurdel")) {
    if (Speed() > 50) ShakeCamera();
  } else if (other->name == "AIPolice") {
    gm.ChangePoliceAi_Cars_Targetbool = true;
  }
  // Tested apart from the chain above, so an object tagged "Hurdel" and named "Wrecked" gets both
  // reactions.
  if (other->name == "Wrecked") {
    if (Speed() > 20) ShakeCamera();
    CustomAnalytics::eventMessage("stunt" + std::to_string(gm.currentLevel) + "_Respawn_At_hurdel");
    gm.HideObjects();
    if (gm.Wrecked) gm.Wrecked->SetActive(true);
    // Another hit during the wait restarts it, so the car is put back once, two seconds after the
    // last hit.
    CancelInvoke("EndWreck");
    Invoke("EndWreck", kWreckWait);
  }
}

void PlayerScript::EndWreck() {
  if (!managerScript) return;
  if (managerScript->Wrecked) managerScript->Wrecked->SetActive(false);
  managerScript->ShowObjects();
  Respawn();
}

void PlayerScript::EndDrumPush() {
  ExplodeDrumsbool = false;
  // The drum may have been destroyed by something else during the push, hence the test.
  if (drum_) engine::Destroy(drum_.Get());
  drum_.Reset();
}

void PlayerScript::BreakBox(engine::GameObject& box) {
  // Read before the box is destroyed, since the pieces appear at this spot.
  const engine::Vector3 at = box.transform.Position();
  engine::Destroy(&box);
  // Without a prefab or a scene the box just vanishes and no pieces follow.
  if (!ShatterBox.build || !gameObject().scene()) return;
  // One set of pieces exists at a time: brokenBox holds a single reference, so the older set goes
  // before it is overwritten.
  if (brokenBox) engine::Destroy(brokenBox.Get());
  brokenBox = &engine::Instantiate(ShatterBox, *gameObject().scene(), at, transform().Rotation());
  CancelInvoke("DestroyBrokenBox");
  Invoke("DestroyBrokenBox", kBrokenBoxLife);
}

void PlayerScript::DestroyBrokenBox() {
  if (brokenBox) engine::Destroy(brokenBox.Get());
  brokenBox.Reset();
}

void PlayerScript::ShakeCamera() {
  if (!managerScript || !managerScript->vehicleCamera) return;
  if (auto* shake = managerScript->vehicleCamera->gameObject().GetComponent<CameraShake>())
    shake->ShakeIt();
}

void PlayerScript::ShowVehicleCamera(bool shown) {
  if (managerScript && managerScript->vehicleCamera)
    managerScript->vehicleCamera->gameObject().SetActive(shown);
}

float PlayerScript::Speed() const {
  // A car without a controller counts as standing still, so it never passes the shake thresholds.
  const auto* car = gameObject().GetComponent<vehicle::CarController>();
  return car ? car->speed() : 0;
}

void PlayerScript::EndActionCam() {
  if (ActionCam) ActionCam->SetActive(false);
  ShowVehicleCamera(true);
  engine::Time::SetTimeScale(1);
}

void PlayerScript::EndRollerCoaster() {
  if (RollercosterCamera) RollercosterCamera->SetActive(false);
  ShowVehicleCamera(true);
  // The time scale is global, so this also ends slow motion begun by another zone during the ride.
  engine::Time::SetTimeScale(1);
}

void PlayerScript::EndPoliceText() {
  engine::Time::SetTimeScale(1);
  if (managerScript && managerScript->DontHitPoliceCar_Text)
    managerScript->DontHitPoliceCar_Text->SetActive(false);
}

void PlayerScript::ShowingCheckPoint() {
  if (!CHeckPointImage) return;
  CHeckPointImage->SetActive(true);
  // A checkpoint reached while the notice is up restarts its two seconds; the earlier hide would
  // cut it short.
  CancelInvoke("HideCheckPoint");
  Invoke("HideCheckPoint", kNoticeSeconds);
}

void PlayerScript::HideCheckPoint() {
  if (CHeckPointImage) CHeckPointImage->SetActive(false);
}

void PlayerScript::SpawnCarAccordingtoLevel_1() {
  if (managerScript && managerScript->levelscript &&
      managerScript->levelscript->spawnPoint_After_fall_Level1)
    PlaceAt(*managerScript->levelscript->spawnPoint_After_fall_Level1);
}

void PlayerScript::SpawnCarAccordingtoLevel_2() {
  // Shares the first one's point. The field ending in Level2 serves SpawnCarAccordingtoLevel_3, so
  // names and fields are one apart.
  SpawnCarAccordingtoLevel_1();
}

void PlayerScript::SpawnCarAccordingtoLevel_3() {
  if (managerScript && managerScript->levelscript &&
      managerScript->levelscript->spawnPoint_After_fall_Level2)
    PlaceAt(*managerScript->levelscript->spawnPoint_After_fall_Level2);
}

void PlayerScript::MakingCarStopafterCompletingLevel() {
  // A kinematic body no longer answers to forces, and nothing in this class turns that off again.
  if (RB) RB->SetIsKinematic(true);
}

void PlayerScript::removeWaypoint() {
  // The three flags are requests for a single call and are cleared below; with none set, a call
  // only shows the manager's objects again.
  if (changed && managerScript && managerScript->vehicleCamera) {
    engine::GameObject& cam = managerScript->vehicleCamera->gameObject();
    cam.SetParent(nullptr, true);
    engine::Log::Info("Camera Free");
    cam.SetActive(true);
  }
  changed = false;
  if (managerScript) managerScript->ShowObjects();
  if (RB && freeze) RB->SetVelocity({0, 0, 0});
  // Acceleration mode ignores mass, so the push along the car's own z axis is equally strong for
  // heavy and light cars.
  if (RB && usevelocity) RB->AddRelativeForce({0, 0, 500}, engine::ForceMode::Acceleration);
  freeze = false;
  usevelocity = false;
}

void PlayerScript::MakingNitroFalse() {
  if (managerScript) managerScript->UseNitroStop();
}

void PlayerScript::PlaceAt(const engine::GameObject& point) {
  if (RB) {
    // Clears the speed of the fall, which would otherwise carry the car off the point again.
    RB->SetVelocity({0, 0, 0});
    RB->MovePosition(point.transform.Position());
    RB->MoveRotation(point.transform.Rotation());
  }
  // The transform gets the pose as well as the body, so code that reads it right after the call
  // sees the new place, and a car without a body still moves.
  transform().SetPosition(point.transform.Position());
  transform().SetRotation(point.transform.Rotation());
  // The camera jumps along, so it need not travel back from where the car fell.
  if (managerScript && managerScript->vehicleCamera)
    managerScript->vehicleCamera->transform().SetPosition(point.transform.Position());
}

void PlayerScript::Respawn() {
  // Both counts go up even when no point is found and the car stays where it is.
  ++respawns;
  if (managerScript) managerScript->Activating_Hiding_MoveUPwards_GameObjects();
  ++oldCarNotices;
  if (const engine::GameObject* point = RespawnPoint()) PlaceAt(*point);
}

// The last checkpoint the car itself reached; the level's start while it
// has reached none.
const engine::GameObject* PlayerScript::RespawnPoint() const {
  const int index = counter - 1;
  // The cast keeps the comparison signed. Against an unsigned size, the -1 of a car with no
  // checkpoint yet would become huge and end up in this error branch.
  if (index >= static_cast<int>(path.size())) {
    engine::Log::Error("PlayerScript: checkpoint " + std::to_string(index) + " of " +
                       std::to_string(path.size()) + " does not exist; no respawn");
    return nullptr;
  }
  // A point that has since been emptied falls back to the level's start, just like index -1.
  if (index >= 0 && path[index]) return path[index].Get();
  return managerScript && managerScript->spawnPoint ? managerScript->spawnPoint.Get() : nullptr;
}

}  // namespace game
