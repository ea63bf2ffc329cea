/*
 * Builds a race when the scene starts: it finds the level chosen by the saved level number,
 * switches it on, places the player's car and the opponents, and then runs the start sequence.
 * Start calls SettingDriftingEnviornment, which fills the level references that the spawn methods
 * read and hands over to the StartingNu_Text routine. Opponents are created frozen and stay so
 * until that routine frees them and sets RaceStart_Bool, the flag the race clock and the catch-up
 * rule wait for. The saved level number ties the steps together, picking the level, the start
 * place, the event names and the slot of a single opponent.
 */
#include "game/modes/open_world/race_game_manager_in_open_world.h"

#include "engine/core/log.h"
#include "engine/device/system_info.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/image.h"
#include "game/modes/open_world/ai_car_controller_for_open_world.h"
#include "game/modes/open_world/map_camera_controller.h"
#include "game/modes/open_world/player_script_for_open_world.h"
#include "game/modes/open_world/race_level_data_holder.h"
#include "game/modes/open_world/race_level_data_open_world.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/stuck_watch.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"
#include "kits/vehicle/waypoints_container.h"

namespace game {

namespace {

using engine::PlayerPrefs;
using engine::Time;

constexpr float kChaseDistance = 10;
constexpr float kChaseHeight = 2.5f;
// Above every target speed of the catch-up rule.
constexpr float kUncappedDriver = 1000;

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// Gives a pointer to the element, or null when the index is negative or past the end, so saved
// numbers can be used as indexes directly. The element found may itself be an empty reference,
// which is why callers test both the pointer and what it points to.
template <typename T>
const T* At(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

// The first limit that fits wins, and a device exactly on a limit gets the shorter view.
float FarClipFor(int memoryMB) {
  if (memoryMB <= memory::kFullDetailMB) return 250;
  if (memoryMB <= memory::kFarthestViewMB) return 300;
  return 600;
}

}  // namespace

TR_DEFINE_COMPONENT(RaceGameManager_In_OpenWorld) {
  using R = RaceGameManager_In_OpenWorld;
  // Several of these names are also passed as strings to Invoke, such as "ShowFinishline" and
  // "Changingbool_Value". Keep both spellings the same when renaming a method, since the compiler
  // does not compare them.
  ops.SetSingleInstance(
      [] { return engine::Engine::Current().FindObjectOfType<RaceGameManager_In_OpenWorld>(); });
  ops.Add("SettingDriftingEnviornment", &R::SettingDriftingEnviornment);
  ops.Add("SpawnPlayerVehicle", &R::SpawnPlayerVehicle);
  ops.Add("SpawnOpponentVehicle", &R::SpawnOpponentVehicle);
  ops.Add("SpawnOpponentVehicles", &R::SpawnOpponentVehicles);
  ops.Add("Car_values_For_Race", &R::Car_values_For_Race);
  ops.Add("Car_values_For_DayTime_Race", &R::Car_values_For_DayTime_Race);
  ops.Add("StartingNu_Text", &R::StartingNu_Text);
  ops.Add("ShowFinishline", &R::ShowFinishline);
  ops.Add("NosButton_Pressed", &R::NosButton_Pressed);
  ops.Add("Changingbool_Value", &R::Changingbool_Value);
  ops.Add("Making_EnemySpeed_less_than_player", &R::Making_EnemySpeed_less_than_player);
  ops.Add("Making_EnemySpeed_More_than_player", &R::Making_EnemySpeed_More_than_player);
  ops.Add("Making_AICARs_Speed_less_than_player", &R::Making_AICARs_Speed_less_than_player);
  ops.Add("Making_AICARs_Speed_More_than_player", &R::Making_AICARs_Speed_More_than_player);
  ops.Add("Checking_CheckPoint_For_Player", &R::Checking_CheckPoint_For_Player);
  ops.Add("ShowLevelComplete", &R::ShowLevelComplete);
  ops.Add("CalculatePoints", &R::CalculatePoints);
  ops.Add("MakingLevelComplete", &R::MakingLevelComplete);
  ops.Add("LevelFail_Race", &R::LevelFail_Race);
  ops.Add("makeLevelFail", &R::makeLevelFail);
  ops.Add("Showing_CongratulationPanel", &R::Showing_CongratulationPanel);
  ops.Add("PauseButton", &R::PauseButton);
  ops.Add("ResumeButton", &R::ResumeButton);
  ops.Add("RestartLevel", &R::RestartLevel);
  ops.Add("RestartLevel_For_CompletePanel", &R::RestartLevel_For_CompletePanel);
  ops.Add("NextLevel", &R::NextLevel);
  ops.Add("Home_from_Race_mode", &R::Home_from_Race_mode);
  ops.Add("Control_DirectionalLight", &R::Control_DirectionalLight);
  ops.Add("ResetCar", &R::ResetCar);
}

// With no active scene this answers false, so the day rules and the day save key apply.
bool RaceGameManager_In_OpenWorld::IsNight() const {
  const engine::Scene* scene = engine::Engine::Current().Scenes().ActiveScene();
  return scene && scene->Name() == "NightRaceTrack";
}

// Night and day progress are saved under separate keys, so winning on one track leaves the other's
// level alone.
const char* RaceGameManager_In_OpenWorld::LevelKey() const {
  return IsNight() ? keys::kRaceLevelNu : keys::kRaceLevelNu2;
}

// Read from the store on each call, not cached. Once a win has saved the next number, later calls
// in the same scene already see the new level.
int RaceGameManager_In_OpenWorld::LevelNu() const {
  return PlayerPrefs::GetInt(LevelKey());
}

// At level 3 the suffix "_Start" gives "raceOpenWorld3_Start" at night and
// "raceOpenWorld_DayTrack3_Start" by day. The number is the one saved at the moment of the call,
// so report an event before changing the level if it should name the old one.
std::string RaceGameManager_In_OpenWorld::Event(std::string_view suffix) const {
  const char* prefix = IsNight() ? "raceOpenWorld" : "raceOpenWorld_DayTrack";
  return prefix + std::to_string(LevelNu()) + std::string(suffix);
}

vehicle::CarController* RaceGameManager_In_OpenWorld::PlayerCar() const {
  return Player ? Player->GetComponent<vehicle::CarController>() : nullptr;
}

bool RaceGameManager_In_OpenWorld::ControlsShowing() const {
  return ControllerBtns && ControllerBtns->activeSelf();
}

// The hidden nitro button is itself the boost state; there is no separate flag. Hiding Nosbtn for
// another reason would count as boosting and start draining the gauge.
bool RaceGameManager_In_OpenWorld::PlayerBoosting() const {
  return Nosbtn && !Nosbtn->activeSelf();
}

// The controls stay hidden until the start sequence ends. Change_Speed_of_AI_Bool is set here so
// that the first catch-up evaluation runs as soon as the race starts, without waiting out an
// interval.
void RaceGameManager_In_OpenWorld::Start() {
  Show(ControllerBtns, false);
  SettingDriftingEnviornment();
  IsAlreadyPaused = false;
  Change_Speed_of_AI_Bool = true;
  CustomAnalytics::eventMessage(Event("_Start"));
  if (cameraObject)
    if (auto* camera = cameraObject->GetComponent<engine::Camera>())
      camera->farClipPlane = FarClipFor(engine::SystemInfo::systemMemorySize());
}

// The order matters: the level data must be known before any car is made, and the player's car
// must exist before ApplyCarValues can tune it. If the level or its data is missing, the method
// logs and returns before spawning, so the start routine never runs and RaceStart_Bool stays
// false.
void RaceGameManager_In_OpenWorld::SettingDriftingEnviornment() {
  engine::Engine& e = engine::Engine::Current();
  raceleveldataholder = e.FindObjectOfType<RaceLevelDataHolder>(true);
  const int k = LevelNu();
  const auto* entry =
      raceleveldataholder ? At(raceleveldataholder->RaceLevelData_Array, k) : nullptr;
  engine::GameObject* level = entry ? entry->Get() : nullptr;
  if (!level) {
    engine::Log::Error("RaceGameManager_In_OpenWorld: no race level " + std::to_string(k));
    return;
  }
  // The level object is switched on before its data is searched for, because this search, unlike
  // the one for the holder, does not pass true.
  level->SetActive(true);
  raceleveldata_script = e.FindObjectOfType<RaceLevelData_OpenWorld>();
  if (!raceleveldata_script) {
    engine::Log::Error("RaceGameManager_In_OpenWorld: race level " + std::to_string(k) +
                       " has no level data");
    return;
  }
  const RaceLevelData_OpenWorld& data = *raceleveldata_script;
  multiple_Car_Race_Bool = data.MultipleAI_Car_Race;
  // An empty list in the level data leaves the checkpoints already set on this component in place;
  // the same holds for the route below.
  if (!data.checkpoints.empty()) checkpoints = data.checkpoints;
  if (!data.waypointsContainer.empty() && data.waypointsContainer[0])
    waypointsContainer = data.waypointsContainer[0];
  // The delay counts from set-up, not from the moment the cars are released, so the start sequence
  // uses up part of the 20 seconds.
  Invoke("ShowFinishline", kFinishLineDelay);
  SpawnPlayerVehicle();
  if (multiple_Car_Race_Bool)
    SpawnOpponentVehicles();
  else
    SpawnOpponentVehicle();
  ApplyCarValues();
  StartRoutine(StartingNu_Text());
}

// The level number picks the start place and the saved vehicle number picks the car. When either
// is missing Player is not set, and code that uses it has to allow for null.
void RaceGameManager_In_OpenWorld::SpawnPlayerVehicle() {
  const int k = LevelNu();
  const int v = PlayerPrefs::GetInt(keys::kSelectedVehicle);
  const auto* spawn = At(CarSpawnPoints, k);
  const engine::Prefab* car = At(Cars, v);
  if (!spawn || !*spawn || !car) {
    engine::Log::Error("RaceGameManager_In_OpenWorld: no car " + std::to_string(v) +
                       " or start place " + std::to_string(k));
    return;
  }
  SpawnPoint = *spawn;
  engine::GameObject& made =
      engine::Instantiate(*car, *gameObject().scene(), SpawnPoint->transform.Position(),
                          SpawnPoint->transform.Rotation());
  Player = &made;
  made.AddComponent<vehicle::StuckWatch>();
  if (vehicleCamera) {
    vehicleCamera->SetTarget(&made);
    vehicleCamera->SetAutoFocus(false);
    vehicleCamera->distance = kChaseDistance;
    vehicleCamera->height = kChaseHeight;
    vehicleCamera->Snap();
  }
  if (mapcamera_Controller) mapcamera_Controller->PlayerCar = &made;
  // Headlights need a night race and memory strictly above the limit. On other devices they are
  // switched off explicitly, whatever state the prefab has them in.
  const bool lamps = IsNight() && engine::SystemInfo::systemMemorySize() > memory::kFarthestViewMB;
  if (auto* script = made.GetComponent<PlayerScriptForOpenWorld>())
    for (auto& lamp : script->Headlights) Show(lamp, lamps);
}

// templateIndex chooses the prefab, while slot is the place in AICar_Spawned where the car is
// kept; the two are independent. Returns null after logging when the template, the start place or
// the slot is unusable. The new car is left frozen, to be freed by ReleaseOpponents.
engine::GameObject* RaceGameManager_In_OpenWorld::MakeOpponent(int templateIndex,
                                                               engine::GameObject* at,
                                                               vehicle::WaypointsContainer* route,
                                                               int slot) {
  const engine::Prefab* made = At(AICar, templateIndex);
  if (!made || !at || slot < 0) {
    engine::Log::Error("RaceGameManager_In_OpenWorld: no opponent template " +
                       std::to_string(templateIndex) + " or start place");
    return nullptr;
  }
  engine::GameObject& car = engine::Instantiate(*made, *gameObject().scene(),
                                                at->transform.Position(), at->transform.Rotation());
  // The list grows only as far as needed and the gap is filled with empty references: slot 3 in an
  // empty list makes four entries, with 0 to 2 empty. Readers must therefore test an entry before
  // using it.
  if (AICar_Spawned.size() <= static_cast<size_t>(slot))
    AICar_Spawned.resize(static_cast<size_t>(slot) + 1);
  AICar_Spawned[static_cast<size_t>(slot)] = &car;
  if (auto* driver = car.GetComponent<vehicle::AIDriver>()) {
    driver->waypointsContainer = route;
    if (raceleveldata_script) {
      // The level sets the engine; the driver goes as fast as the route's
      // speeds (and so the catch-up rule) ask.
      if (auto* engine = car.GetComponent<vehicle::CarController>())
        engine->maxspeed = raceleveldata_script->opponentCarTop;
      driver->maximumSpeed = kUncappedDriver;
      driver->lap = raceleveldata_script->startLap;
      // The start waypoint is wrapped into the route's range, which makes sense only for a route
      // that has points.
      if (route && route->Count() > 0)
        driver->currentWaypointIndex = route->Wrap(raceleveldata_script->startWaypoint);
    }
  }
  FreezeOpponent(car, true);
  return &car;
}

// The slot is the level number, and ReleaseOpponents looks the car up by that same number. At
// level 2 the car sits in AICar_Spawned[2]; changing the slot here without changing the lookup
// would leave it frozen on the grid.
void RaceGameManager_In_OpenWorld::SpawnOpponentVehicle() {
  if (!raceleveldata_script) return;
  const RaceLevelData_OpenWorld& data = *raceleveldata_script;
  engine::GameObject* car = MakeOpponent(data.AI_CarNu_For_Race, data.spawnPoint.Get(),
                                         waypointsContainer.Get(), LevelNu());
  if (!car) return;
  AI_Car = car;
  aiCarController_For_OpenWorld = car->GetComponent<AiCarController_For_OpenWorld>();
}

// Entry i of the car numbers, start places and routes belongs to one opponent. A missing start
// place means no car, whereas a missing route still gives a car, only without waypoints.
void RaceGameManager_In_OpenWorld::SpawnOpponentVehicles() {
  if (!raceleveldata_script) return;
  const RaceLevelData_OpenWorld& data = *raceleveldata_script;
  for (size_t i = 0; i < data.AI_CarNu_For_Race_array.size(); ++i) {
    const int n = static_cast<int>(i);
    const auto* spawn = At(data.spawnPoints, n);
    const auto* route = At(data.waypointsContainer, n);
    engine::GameObject* car =
        MakeOpponent(data.AI_CarNu_For_Race_array[i], spawn ? spawn->Get() : nullptr,
                     route ? route->Get() : nullptr, n);
    // A car that could not be made is left out of both lists below, so their indexes follow
    // creation order and not the level's order. If the second of three fails, the third has slot 2
    // in AICar_Spawned but index 1 in these lists.
    if (!car) continue;
    // An empty route is pushed too, which keeps this list in step with the list of opponent
    // controllers.
    waypointsContainer_List.push_back(route ? *route : engine::Ref<vehicle::WaypointsContainer>{});
    aiCarController_For_OpenWorld_List.emplace_back(
        car->GetComponent<AiCarController_For_OpenWorld>());
  }
}

// Position is locked but rotation is not, hence the driver is stopped as well. Unfreezing sets the
// constraints to None, which also clears any the prefab came with.
void RaceGameManager_In_OpenWorld::FreezeOpponent(engine::GameObject& car, bool frozen) {
  if (auto* body = car.GetComponent<engine::Rigidbody>())
    body->SetConstraints(frozen ? engine::RigidbodyConstraints::FreezePosition
                                : engine::RigidbodyConstraints::None);
  // Held on the grid, a driver would only spin the car round where it stands.
  if (auto* driver = car.GetComponent<vehicle::AIDriver>()) driver->driving = !frozen;
}

// Mirrors the slots used when spawning: the first n entries for several opponents, the entry at
// the level number for a single one. Empty entries are skipped.
void RaceGameManager_In_OpenWorld::ReleaseOpponents() {
  if (multiple_Car_Race_Bool) {
    const size_t n =
        raceleveldata_script ? raceleveldata_script->AI_CarNu_For_Race_array.size() : 0;
    for (size_t i = 0; i < n && i < AICar_Spawned.size(); ++i)
      if (AICar_Spawned[i]) FreezeOpponent(*AICar_Spawned[i], false);
  } else if (auto* car = At(AICar_Spawned, LevelNu()); car && *car) {
    FreezeOpponent(**car, false);
  }
}

// Shows the start camera alone for one second, then the banner for four, and only then gives the
// player the chase camera and the controls. The waits count game time, so the time scale is set to
// 1 first; a scale of 0 left by an earlier pause would keep them from ending.
engine::Routine RaceGameManager_In_OpenWorld::StartingNu_Text() {
  Time::SetTimeScale(1);
  startCamera = engine::Engine::Current().Scenes().Find("StartCamera");
  Show(startCamera, true);
  if (vehicleCamera) vehicleCamera->gameObject().SetActive(false);
  // Nothing counts down under an advert: the player sees the start.
  co_await SeenWait(1);
  Show(RaceStartPanel, true);
  engine::Image* banner = RaceStartPanel ? RaceStartPanel->GetComponent<engine::Image>() : nullptr;
  if (banner) banner->SetEnabled(true);
  co_await SeenWait(4);
  if (banner) banner->SetEnabled(false);
  // The banner's words go with its picture.
  Show(RaceStartPanel, false);
  Show(startCamera, false);
  if (vehicleCamera) {
    vehicleCamera->gameObject().SetActive(true);
    vehicleCamera->Snap();
  }
  Show(ControllerBtns, true);
  // Opponents are freed in the same step that shows the controls, so neither side gets a head
  // start.
  ReleaseOpponents();
  Time::SetTimeScale(1);
  // From here raceTime_ runs and the catch-up rule may act.
  RaceStart_Bool = true;
}

// Frames in which the start is held do not count, so the wait grows by the time held. It ends on
// the first frame that uses up the remainder: one second at 0.4 seconds a frame takes three
// frames.
engine::Routine RaceGameManager_In_OpenWorld::SeenWait(float seconds) {
  for (float left = seconds; left > 0;) {
    co_await engine::NextFrame();
    if (!StartHeld()) left -= Time::deltaTime();
  }
}

void RaceGameManager_In_OpenWorld::ShowFinishline() {
  if (raceleveldata_script) Show(raceleveldata_script->FinishLine, true);
}

}  // namespace game
