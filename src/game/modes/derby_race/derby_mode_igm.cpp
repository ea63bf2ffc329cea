/*
 * Builds the derby level from saved choices and runs its clock each frame. Start seeds the level's
 * random draws, then SetUpLevel switches on the chosen level, spawns the player's car and the
 * opponents, and fills the counters. Cars are spawned without control and held along Z, and the
 * clock waits for startGame. Each frame then reads any advert answer before the clock moves, so
 * granted time is in place when the timer is tested. Saved preferences carry the level, the car,
 * the sound setting and the advert answer.
 */
#include "game/modes/derby_race/derby_mode_igm.h"

#include <fmt/format.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/modes/derby_race/ai_derby_script.h"
#include "game/modes/derby_race/follow_target.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/saved_keys.h"
#include "game/shell/volume_settings.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/stuck_watch.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::PlayerPrefs;

engine::Ref<DerbyModeIGM> DerbyModeIGM::ins;
bool DerbyModeIGM::LevelCompleteboolad = false;
bool DerbyModeIGM::FirstTimelevelPlayedDerby = true;

namespace {
// The car physics layers whose collisions the race mode turns off.
constexpr int kCarLayerA = 8;
constexpr int kCarLayerB = 10;
constexpr int kNeverSleep = -1;
constexpr int kArcadeBehavior = 4;
}  // namespace

// Timed calls are looked up by these strings, so a method renamed here needs the same change in
// the Invoke that names it.
TR_DEFINE_COMPONENT(DerbyModeIGM) {
  using M = DerbyModeIGM;
  ops.SetSingleInstance([] { return DerbyModeIGM::ins.Get(); });
  ops.Add("startTheRace", &M::startTheRace);
  ops.Add("PauseButton", &M::PauseButton);
  ops.Add("ResumeButton", &M::ResumeButton);
  ops.Add("RestartLevel", &M::RestartLevel);
  ops.Add("NextLevel", &M::NextLevel);
  ops.Add("LoadScene", &M::LoadScene);
  ops.Add("modeSelectionClick", &M::modeSelectionClick);
  ops.Add("ExtraTimeBTN", &M::ExtraTimeBTN);
  ops.Add("ResetCar", &M::ResetCar);
  ops.Add("ActivatePanel", &M::ActivatePanel);
  ops.Add("DeactivatePanel", &M::DeactivatePanel);
  ops.Add("Musicvalue", &M::Musicvalue);
  ops.Add("SoundValue", &M::SoundValue);
  ops.Add("SetSteeringControls", &M::SetSteeringControls);
  ops.Add("SettiltControls", &M::SettiltControls);
  ops.Add("SetButtonControls", &M::SetButtonControls);
  ops.Add("RemoveCar", &M::RemoveCar);
  ops.Add("playerHit", &M::playerHit);
  ops.Add("MissionFail", &M::MissionFail);
  ops.Add("StartChasing", &M::StartChasing);
  ops.Add("showCarckPanel", &M::showCarckPanel);
  ops.Add("startSpawnHealthObj", &M::startSpawnHealthObj);
  ops.Add("ExtraTimeGranted", &M::ExtraTimeGranted);
  // Timed calls.
  ops.Add("PickChaser", &M::PickChaser);
  ops.Add("SpawnHealthObj", &M::SpawnHealthObj);
  ops.Add("LevelComplete", &M::LevelComplete);
  ops.Add("ShowFailPanel", &M::ShowFailPanel);
  ops.Add("ClearStartRaceText", &M::ClearStartRaceText);
  ops.Add("HideCrackPanel", &M::HideCrackPanel);
  ops.Add("HideLoadingScreenLvl", &M::HideLoadingScreenLvl);
  ops.Add("HideBoxBanner", &M::HideBoxBanner);
  ops.Add("ClearLoadAdFlags", &M::ClearLoadAdFlags);
}

void DerbyModeIGM::Awake() {
  ins = engine::Ref<DerbyModeIGM>(*this);
}

void DerbyModeIGM::Start() {
  // Must come before SetUpLevel, whose surface material is already drawn from this generator.
  levelRandom_.seed(static_cast<uint32_t>(engine::Random::Range(0, 1 << 30)));
  engine::Time::SetTimeScale(1);
  engine::Screen::SetSleepTimeout(kNeverSleep);
  engine::AudioListener::SetVolume(1);
  // False lets the two car layers collide again, which the derby needs because its damage comes
  // from car contacts.
  engine::Physics::IgnoreLayerCollision(kCarLayerA, kCarLayerB, false);
  // A reload here would set the level up twice and report its start twice.
  FirstTimelevelPlayedDerby = false;
  SetUpLevel();
  CustomAnalytics::eventMessage(Event("_start"));
  // The flag stays readable for one more second after start-up and is then cleared.
  if (LevelCompleteboolad) Invoke("ClearLoadAdFlags", 1);
  const float volume = PlayerPrefs::GetFloat(keys::kSoundValue, 0);
  if (sound) sound->SetValueWithoutNotify(volume);
  if (music) music->SetValueWithoutNotify(SavedMusicVolume());
  // Hidden now and again after 2 s; HideLoadingScreenLvl does it once more after 1 s, so a banner
  // that appears late is also taken down.
  HideBoxBanner();
  Invoke("HideBoxBanner", 2);
  if (admanager::Instance) admanager::Instance->showBannerTop();
}

// Drops the pending timed calls and running routines, so none of them acts on a controller that
// has been switched off.
void DerbyModeIGM::OnDisable() {
  CancelInvoke();
  StopAllRoutines();
}

LevelDataDerbyModeScript* DerbyModeIGM::Level() const {
  if (currentLevel < 0 || currentLevel >= static_cast<int>(LevlesScript.size())) return nullptr;
  return LevlesScript[static_cast<size_t>(currentLevel)].Get();
}

// The order matters: the player comes before the opponents, which take it as their target, and the
// counters come after both because they show the size of AICar. An index outside the list logs and
// leaves the scene without cars.
void DerbyModeIGM::SetUpLevel() {
  currentLevel = PlayerPrefs::GetInt(keys::kCurrentLevel);
  LevelDataDerbyModeScript* level = Level();
  if (!level) {
    engine::Log::Errorf("DerbyModeIGM: no derby level {} (the scene has {})", currentLevel,
                        LevlesScript.size());
    return;
  }
  level->gameObject().SetActive(true);
  // Entry 0 is the player's start, and opponent i uses entry i + 1.
  if (!level->spawnPoint.empty()) spawnPoint = level->spawnPoint[0];
  timer = level->LevelTimer;
  // Shows the full time already, since the clock does not redraw it until the race starts.
  ShowTime();
  ApplyEnviornmentMaterial(*level);
  respawingtime = level->respawningTime;
  Invoke("HideLoadingScreenLvl", 1);
  SpawnPlayer(*level);
  SpawnOpponents(*level);
  RefreshCounters();
  SetOptionalItems(false);
  ApplySoundSetting();
  StartChasing();
  if (MissionFailPanel) MissionFailPanel->SetActive(false);
}

// A surface or material that is not there leaves the arena as it is.
void DerbyModeIGM::ApplyEnviornmentMaterial(const LevelDataDerbyModeScript& level) {
  // Pick needs at least one entry, so an empty list has to leave before the draw.
  if (enviornmentMaterial.empty()) return;
  const int pick = Pick(static_cast<int>(enviornmentMaterial.size()));
  const int surface = level.enviornmentno;
  if (surface < 0 || surface >= static_cast<int>(enviornmentMeshRenderer.size())) return;
  if (const auto& r = enviornmentMeshRenderer[static_cast<size_t>(surface)])
    r->SetMaterial(enviornmentMaterial[static_cast<size_t>(pick)]);
}

// A bad car index or a missing start logs and leaves Player empty, so later code has to test
// Player before using it.
void DerbyModeIGM::SpawnPlayer(const LevelDataDerbyModeScript& /*level*/) {
  const int v = PlayerPrefs::GetInt(keys::kSelectedVehicle);
  if (v < 0 || v >= static_cast<int>(PlayerVehicles.size())) {
    engine::Log::Errorf("DerbyModeIGM: no player car {} (the scene has {})", v,
                        PlayerVehicles.size());
    return;
  }
  if (!spawnPoint) {
    engine::Log::Error("DerbyModeIGM: the level has no player start");
    return;
  }
  engine::GameObject& car =
      engine::Instantiate(PlayerVehicles[static_cast<size_t>(v)], *gameObject().scene(),
                          spawnPoint->transform.Position(), spawnPoint->transform.Rotation());
  // aiDerbyScript looks for this name on the collider it touched before it counts a hard hit, so
  // changing it here would stop that damage.
  car.name = "Player";
  Player = car;
  if (vehicleCamera) vehicleCamera->SetTarget(&car);
  if (auto* controller = car.GetComponent<vehicle::CarController>()) {
    controller->canControl = false;
    // The shared setting is changed first, so that the controller's SetBehavior call comes after
    // the new choice is in place.
    vehicle::VehicleSettings::Current().SetBehavior(kArcadeBehavior);
    controller->SetBehavior();
  }
  // Only Z is held, so the waiting car can still drop onto its wheels.
  if (auto* body = car.GetComponent<engine::Rigidbody>())
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ);
}

void DerbyModeIGM::SpawnOpponents(const LevelDataDerbyModeScript& level) {
  // A skipped opponent does not stop the rest, so AICar can end up shorter than totalAICars.
  for (int i = 0; i < level.totalAICars; ++i) SpawnOpponent(level, i);
}

// Checked against the level's lists: a short list logs and skips the opponent.
void DerbyModeIGM::SpawnOpponent(const LevelDataDerbyModeScript& level, int i) {
  const auto at = static_cast<size_t>(i);
  // Three opponents need three templates, three routes and four spawn points, since entry 0
  // belongs to the player.
  if (at >= OpponentPlayers.size() || at + 1 >= level.spawnPoint.size() ||
      at >= level.waypoints.size() || !level.spawnPoint[at + 1]) {
    engine::Log::Errorf("DerbyModeIGM: level {} has no template, start or route for opponent {}",
                        currentLevel, i);
    return;
  }
  const engine::Transform& start = level.spawnPoint[at + 1]->transform;
  engine::Scene& scene = *gameObject().scene();
  engine::GameObject& car =
      engine::Instantiate(OpponentPlayers[at], scene, start.Position(), start.Rotation());
  // The car and its marker are added together, so at spawning the same index in AICar and
  // positionpanel means the same opponent.
  AICar.emplace_back(car);
  engine::GameObject& marker = engine::Instantiate(position, scene, start.Position(),
                                                   start.Rotation(), positionCanvas.Get());
  marker.name = "PositionPanel " + std::to_string(i);
  positionpanel.emplace_back(marker);
  auto* script = car.GetComponent<aiDerbyScript>();
  // A level value of 0 or less keeps the damage value the car came with.
  if (script && level.opponentDecreasingValue > 0)
    script->DecreasingValue = level.opponentDecreasingValue;
  if (auto* follow = marker.GetComponent<FollowTarget>()) {
    // Hands the marker's bar to the car's script, which then updates it on each counted hit.
    if (script) script->healthImage = follow->HealthImage;
    follow->target = car;
    if (vehicleCamera) follow->lookat = vehicleCamera->gameObject();
  }
  car.name = "opponent Car" + std::to_string(i);
  if (auto* driver = car.GetComponent<vehicle::AIDriver>()) {
    driver->waypointsContainer = level.waypoints[at];
    // Each opponent starts on its route but already holds the player as target, so turning it into
    // a chaser takes only a change of mode.
    driver->navigationMode = vehicle::NavigationMode::FollowWaypoints;
    driver->target = Player;
    driver->maximumSpeed = static_cast<float>(level.Aispeed);
    driver->nextWaypointPassRadius = static_cast<float>(level.nextwaypoinypassRadius);
  }
  if (auto* controller = car.GetComponent<vehicle::CarController>()) controller->canControl = false;
  if (auto* body = car.GetComponent<engine::Rigidbody>())
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ);
}

// Both bounds are inclusive, so a count of 3 gives 0, 1 or 2. The count must be at least 1,
// because 0 would make an invalid range.
int DerbyModeIGM::Pick(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(levelRandom_);
}

void DerbyModeIGM::RefreshCounters() {
  if (CarsLeftText) CarsLeftText->SetText(std::to_string(AICar.size()));
  if (ChancesLeftText) ChancesLeftText->SetText(std::to_string(TotalChancesleft));
}

// Setting 1 plays music at 0.3 and button sounds at full, 0 silences them all, and other values
// leave the sources as they are.
void DerbyModeIGM::ApplySoundSetting() {
  const int setting = PlayerPrefs::GetInt(keys::kSoundControl);
  if (setting != 0 && setting != 1) return;
  const float musicVolume = setting == 1 ? 0.3f : 0.0f;
  const float buttons = setting == 1 ? 1.0f : 0.0f;
  if (BackGroundMusic) BackGroundMusic->SetVolume(musicVolume);
  if (ButtonClickSound) ButtonClickSound->SetVolume(buttons);
  if (ButtonBackSound) ButtonBackSound->SetVolume(buttons);
}

// ---- each frame -------------------------------------------------------------

void DerbyModeIGM::Update() {
  ReadRewardAnswer();
  ReadExtraTimeRequest();
  if (startGame) TimerStep();
  ShowStuckHint();
}

// A car that throttle and reverse cannot free gets the reset offered.
void DerbyModeIGM::ShowStuckHint() {
  if (!StuckHint) return;
  const auto* watch = Player ? Player->GetComponent<vehicle::StuckWatch>() : nullptr;
  // The hint needs a running fight, so it goes away once the game is finished or the time is out,
  // even if the car is still stuck. SetActive is called only when the answer changes.
  const bool offer = startGame && !GameFinished && !timeOver && watch && watch->stuck();
  if (StuckHint->activeSelf() != offer) StuckHint->SetActive(offer);
}

// The answer arrives through a saved preference: 1 grants the time, 2 shows the panel for no
// reward, and other values do nothing.
void DerbyModeIGM::ReadRewardAnswer() {
  const int answer = PlayerPrefs::GetInt(keys::kRewardWacthed);
  if (answer == 1) {
    SetOptionalItems(true);
    // TimerStep does nothing while this is off, so the added time would otherwise stand still.
    useTimer = true;
    // Added to what is left: a clock that stopped at -0.01 goes on from 59.99.
    timer += kExtraTime;
    if (Player)
      if (auto* body = Player->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    // Without this reset the same answer would add another 60 s on every frame.
    PlayerPrefs::SetInt(keys::kRewardWacthed, 0);
    if (timeOver) {
      timeOver = false;
      if (timeFinishedPanel) timeFinishedPanel->SetActive(false);
      // Opponents removed while the clock was out still count.
      if (startGame && AICar.empty() && !levelCleared && Level() && Level()->totalAICars > 0)
        LevelFinished();
    }
  } else if (answer == 2) {
    if (noRewardPanel) noRewardPanel->SetActive(true);
    PlayerPrefs::SetInt(keys::kRewardWacthed, 0);
  }
}

void DerbyModeIGM::TimerStep() {
  // fightTime grows only past this test, so it measures the time the clock ran, including any
  // extra time.
  if (!useTimer || GameFinished) return;
  timer -= engine::Time::deltaTime();
  fightTime += engine::Time::deltaTime();
  ShowTime();
  // Tested after the display is updated, so the last text shown is 00:00.
  if (timer <= 0) {
    TimeOver();
    return;
  }
  if (!TimeShow) return;
  constexpr engine::Color kRed{1, 0, 0, 1};
  constexpr engine::Color kGreen{0, 1, 0, 1};
  // Red begins once the timer is below 15, as 14.9 is cut to 14. At exactly 15 neither branch
  // applies and the colour stays. Green returns when extra time lifts the timer above 15.
  if (minutes == 0 && seconds <= 14) {
    if (!(TimeShow->color == kRed)) TimeShow->color = kRed;
  } else if (timer > 15) {
    if (!(TimeShow->color == kGreen)) TimeShow->color = kGreen;
  }
}

void DerbyModeIGM::ShowTime() {
  // Fractions are cut off: 125.7 becomes 125 and shows 02:05. The last second therefore reads
  // 00:00 while the clock still runs.
  const int whole = static_cast<int>(timer);
  minutes = whole / 60;
  seconds = whole % 60;
  if (TimeShow) TimeShow->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

// On level 3 the suffix _start gives derby3_start.
std::string DerbyModeIGM::Event(std::string_view suffix) const {
  return "derby" + std::to_string(currentLevel) + std::string(suffix);
}

void DerbyModeIGM::SetOptionalItems(bool shown) {
  if (OptionalItems) OptionalItems->SetActive(shown);
}

void DerbyModeIGM::HideLoadingScreenLvl() {
  if (LoadingScreenLvl) LoadingScreenLvl->SetActive(false);
  HideBoxBanner();
}

void DerbyModeIGM::HideBoxBanner() {
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
}

void DerbyModeIGM::ClearLoadAdFlags() {
  LevelCompleteboolad = false;
}

}  // namespace game
