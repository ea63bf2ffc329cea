/*
 * Reacts to the trigger zones a car enters, telling them apart by object name or tag. An entry
 * goes first to the open world controller, then to the race controller if one was found, and last
 * to the local effects: breaking props, waking traffic and tinting the sun. Breaking a prop leaves
 * a reference to its debris, and Update keeps pushing the bodies around the car for as long as
 * that reference holds. The controllers and the sun are looked up in OnEnable, and the code that
 * uses them copes with their absence.
 */
#include "game/modes/open_world/player_script_for_open_world.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/light.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/race_level_data_holder.h"

namespace game {

namespace {

using engine::GameObject;

constexpr float kDebrisLifetime = 2;

// Pairs an exact zone name with an entry of the component's color array, so an index here must
// stay below kTintCount.
struct TintZone {
  const char* name;
  int index;
};
// Dark green has no colour of its own: it shares dark pink's.
constexpr TintZone kTintZones[] = {
    {"WhiteLight", 0},    {"BlackLight", 1},    {"PinkLight", 2},
    {"GreenLight", 3},    {"YellowLight", 4},   {"BlueLight", 5},
    {"DarkBlueLight", 6}, {"DarkPinkLight", 7}, {"DarkGreenLight", 7},
};

}  // namespace

TR_DEFINE_COMPONENT(PlayerScriptForOpenWorld) {
  using P = PlayerScriptForOpenWorld;
  ops.Add("Explode", &P::Explode);
  ops.Add("ExplodeChair", &P::ExplodeChair);
  ops.Add("ExplodeTable", &P::ExplodeTable);
  ops.Add("ExplodeBusStop", &P::ExplodeBusStop);
  ops.Add("ExplodeBench", &P::ExplodeBench);
  ops.Add("TintLight", &P::TintLight);
}

void PlayerScriptForOpenWorld::OnEnable() {
  engine::Engine& e = engine::Engine::Current();
  gamemanageropenworld = e.FindObjectOfType<GameManagerOpenWorld>();
  // Found by type name and later called by operation name, so this code needs no header of the
  // race controller. Where there is none the reference is null and checkpoint reports are skipped.
  RaceGameManager_In_OpenWorld = e.FindComponentByType("RaceGameManager_In_OpenWorld");
  directionallight = e.Scenes().Find("Directional Light");
}

void PlayerScriptForOpenWorld::OnTriggerEnter(engine::Collider& other) {
  GameObject& zone = other.gameObject();
  // The controllers are told before BreakProp runs, because a broken zone is switched off and
  // marked for destruction and the method returns there.
  RouteMissions(zone);
  if (RaceGameManager_In_OpenWorld)
    RaceGameManager_In_OpenWorld->Call("Checking_CheckPoint_For_Player", zone.name);
  if (BreakProp(zone)) return;  // the zone is gone
  if (zone.name == "AiCar_Traffic") WakeTraffic(zone);
  if (const int tint = TintIndex(zone.name); tint >= 0) TintLight(tint);
}

// The tests are separate ifs, not a chain: name and tag are independent, so one zone can open a
// panel by its name and also count as a finish by its tag.
void PlayerScriptForOpenWorld::RouteMissions(GameObject& zone) {
  GameManagerOpenWorld* gm = gamemanageropenworld.Get();
  if (!gm) return;
  if (zone.name == "Parking") gm->ShowParkingEnviornment();
  if (zone.name == "DriftCollider") gm->Show_DriftStartModePanel();
  if (zone.name == "RaceCollider") gm->ShowRace_StartMode_Panel();
  if (zone.name == "DayRaceCollider") gm->ShowDay_Race_StartMode_Panel();
  if (zone.CompareTag("finish")) gm->LevelFinished();
  if (zone.CompareTag("finishDrift")) gm->LevelfinishDrift();
  if (zone.CompareTag("DriftCheckPoint") && gm->controllingDriftingCheckPoint)
    gm->controllingDriftingCheckPoint->Checking_Drift_CheckPoint();
}

// Leaving matters just for the three zones whose start panel has a matching hide call; the names
// must equal those tested in RouteMissions.
void PlayerScriptForOpenWorld::OnTriggerExit(engine::Collider& other) {
  GameManagerOpenWorld* gm = gamemanageropenworld.Get();
  if (!gm) return;
  const std::string& name = other.gameObject().name;
  if (name == "DriftCollider") gm->Hide_DriftStartModePanel();
  if (name == "RaceCollider") gm->HideRace_StartMode_Panel();
  if (name == "DayRaceCollider") gm->HideDay_Race_StartMode_Panel();
}

bool PlayerScriptForOpenWorld::BreakProp(GameObject& zone) {
  // A second collider of the car can enter a prop that is already breaking. Reporting it as
  // handled stops a second set of pieces and ends the trigger handling.
  if (zone.destroyPending()) return true;
  if (zone.CompareTag("BoxExplode"))
    Explode(&zone);
  else if (zone.CompareTag("Chair"))
    ExplodeChair(&zone);
  else if (zone.CompareTag("Table"))
    ExplodeTable(&zone);
  else if (zone.CompareTag("BusStop"))
    ExplodeBusStop(&zone);
  else if (zone.CompareTag("Bench"))
    ExplodeBench(&zone);
  else
    return false;
  return true;
}

// Swaps the prop for its broken form and returns the pieces, which the caller stores for Fling.
GameObject* PlayerScriptForOpenWorld::Break(GameObject& zone, const engine::Prefab& broken) {
  const engine::Vector3 at = zone.transform.Position();
  engine::Destroy(&zone);
  zone.SetActive(false);  // gone for every later row and step of this frame
  // A prefab with no build function still lets the prop disappear; the null returned leaves that
  // kind with no debris, so Fling does nothing for it.
  if (!broken.build) return nullptr;
  // The pieces stand where the prop stood but take the car's rotation, so they line up with the
  // direction of travel.
  return &engine::Instantiate(broken, *gameObject().scene(), at, transform().Rotation());
}

void PlayerScriptForOpenWorld::Explode(GameObject* zone) {
  if (zone) shatterprefab = Break(*zone, ShatterBox);
}
void PlayerScriptForOpenWorld::ExplodeChair(GameObject* zone) {
  if (zone) BrokenPrefabs = Break(*zone, BrokenChairs);
}
void PlayerScriptForOpenWorld::ExplodeTable(GameObject* zone) {
  if (zone) BrokenTablePrefab = Break(*zone, BrokenTable);
}
void PlayerScriptForOpenWorld::ExplodeBusStop(GameObject* zone) {
  if (zone) BrokenBusStop_Prefab = Break(*zone, BrokenBusStop);
}
void PlayerScriptForOpenWorld::ExplodeBench(GameObject* zone) {
  if (zone) BrokenBenchPrefab = Break(*zone, BrokenBench);
}

// Runs all five kinds each frame; those with no live debris return at once.
void PlayerScriptForOpenWorld::Update() {
  ThrowForward();
  ThrowForward_Chair();
  ThrowForward_table();
  ThrowForward_BusStop();
  ThrowForward_Bench();
}

// The numbers in these five wrappers are the box size factor and the push. Chairs get the widest
// box and the hardest push, 5 and 15.
void PlayerScriptForOpenWorld::ThrowForward() {
  Fling(shatterprefab, 2, 8);
}
void PlayerScriptForOpenWorld::ThrowForward_Chair() {
  Fling(BrokenPrefabs, 5, 15);
}
void PlayerScriptForOpenWorld::ThrowForward_table() {
  Fling(BrokenTablePrefab, 2, 8);
}
void PlayerScriptForOpenWorld::ThrowForward_BusStop() {
  Fling(BrokenBusStop_Prefab, 2, 10);
}
void PlayerScriptForOpenWorld::ThrowForward_Bench() {
  Fling(BrokenBenchPrefab, 2, 12);
}

// The debris reference decides whether to push at all; the bodies pushed are those found in a box
// around the car. This repeats each frame until the debris is gone.
void PlayerScriptForOpenWorld::Fling(engine::Ref<GameObject>& debris, float halfSizeFactor,
                                     float push) {
  if (!debris) return;
  // These are half sizes: a car of scale 1 with factor 2 searches a box 4 units across on each
  // axis.
  const engine::Vector3 half = transform().LossyScale() * halfSizeFactor;
  const engine::Vector3 impulse = transform().Forward() * push;
  // One body can own several colliders in the box. Remembering the bodies already pushed gives
  // each a single impulse per call instead of one per collider.
  std::vector<engine::Rigidbody*> pushed;
  for (engine::Collider* c : engine::Physics::OverlapBox(transform().Position(), half)) {
    engine::Rigidbody* body = c->attachedRigidbody();
    if (!body || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
    pushed.push_back(body);
    body->AddForce(impulse, engine::ForceMode::Impulse);
  }
  // The first scheduling decides: the debris lasts two seconds from its first push.
  if (!debris->destroyPending()) engine::Destroy(debris.Get(), kDebrisLifetime);
}

// Names must match exactly, including case: "DarkGreenLight" gives 7, while an unlisted name gives
// -1, which OnTriggerEnter takes as no tint.
int PlayerScriptForOpenWorld::TintIndex(std::string_view zoneName) {
  for (const TintZone& z : kTintZones)
    if (zoneName == z.name) return z.index;
  return -1;
}

void PlayerScriptForOpenWorld::TintLight(int index) {
  // TintIndex yields valid entries, but TintLight is also registered by name and can be called
  // with another number, so the range is checked before indexing.
  if (index < 0 || index >= kTintCount) {
    engine::Log::Error("PlayerScriptForOpenWorld: no light tint " + std::to_string(index));
    return;
  }
  if (!directionallight) return;
  if (auto* light = directionallight->GetComponent<engine::Light>())
    light->color = color[static_cast<size_t>(index)];
}

// Switches on the first entry of the zone's own level holder; with no holder, an empty array or an
// empty first entry nothing happens.
void PlayerScriptForOpenWorld::WakeTraffic(GameObject& zone) {
  auto* holder = zone.GetComponent<RaceLevelDataHolder>();
  if (!holder || holder->RaceLevelData_Array.empty() || !holder->RaceLevelData_Array[0]) return;
  holder->RaceLevelData_Array[0]->SetActive(true);
}

}  // namespace game
