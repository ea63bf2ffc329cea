/*
 * Runs a derby from the countdown to its result. The countdown frees the cars and then sets
 * startGame; from there the cars' reports drive the flow, with RemoveCar leading to a win once the
 * opponent list is empty and playerHit leading to a loss once the chances are used up. A win or a
 * loss sets GameFinished at once and shows its panel later through a delayed call, so the flag is
 * what keeps late reports from changing the outcome in between. Running out of time is tracked
 * apart, in timeOver. Delayed calls are made by method name, so the strings must stay in step with
 * the methods.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/shell/coins.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/level_record.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/stuck_watch.h"

namespace game {

using engine::PlayerPrefs;

namespace {
constexpr int kAnnouncementSize = 34;
constexpr float kAnnouncementTime = 2;
constexpr float kChaseDelay = 2;
constexpr float kCompleteDelay = 5;
constexpr float kFailPanelDelay = 1.5f;
constexpr engine::Color kFailRed{1, 0, 0, 1};
constexpr char kRecordMode[] = "Derby";
}  // namespace

// ---- countdown and race start -------------------------------------------------

void DerbyModeIGM::startTheRace() {
  StartRoutine(Countdown());
}

// The wait comes before each text, so " 3 " appears after 1 second and " START " after 4, when the
// cars are released. The text is blanked and startGame set one second later, so the cars can
// already move while startGame is still unset.
engine::Routine DerbyModeIGM::Countdown() {
  for (const char* step : {" 3 ", " 2 ", " 1 ", " START "}) {
    co_await engine::Wait(1);
    if (StartRaceText) StartRaceText->SetText(step);
  }
  StartRace();
  SetOptionalItems(true);
  co_await engine::Wait(1);
  if (StartRaceText) StartRaceText->SetText("  ");
  startGame = true;
}

void DerbyModeIGM::StartRace() {
  if (Player) Release(*Player);
  for (const auto& car : AICar)
    if (car) Release(*car);
  Invoke("SpawnHealthObj", respawingtime);
}

void DerbyModeIGM::Release(engine::GameObject& car) {
  // The constraints hold the body and canControl holds the driver's input, so both have to be
  // lifted before a car can drive. Either component may be absent.
  if (auto* body = car.GetComponent<engine::Rigidbody>())
    body->SetConstraints(engine::RigidbodyConstraints::None);
  if (auto* controller = car.GetComponent<vehicle::CarController>()) controller->canControl = true;
}

// ---- chasing and pickups --------------------------------------------------------

void DerbyModeIGM::StartChasing() {
  Invoke("PickChaser", kChaseDelay);
}

void DerbyModeIGM::PickChaser() {
  if (GameFinished) return;
  std::vector<engine::Ref<engine::GameObject>> live;
  int hunting = 0;
  for (const auto& car : AICar)
    if (car) {
      live.push_back(car);
      if (auto* d = car->GetComponent<vehicle::AIDriver>();
          d && d->navigationMode == vehicle::NavigationMode::ChaseTarget)
        ++hunting;
    }
  if (live.empty()) return;
  // The level's aggression: early levels send one hunter at a time.
  if (const LevelDataDerbyModeScript* level = Level();
      level && level->maxHunters > 0 && hunting >= level->maxHunters)
    return;
  // The list is not empty here, so there is at least one car to draw. With maxHunters at 1 and one
  // live hunter, the method has already returned; with 0 there is no limit. The draw covers all
  // live cars, so it can also land on one that is hunting already.
  const auto& pick = live[static_cast<size_t>(Pick(static_cast<int>(live.size())))];
  if (auto* driver = pick->GetComponent<vehicle::AIDriver>()) {
    driver->target = Player;
    driver->navigationMode = vehicle::NavigationMode::ChaseTarget;
  }
}

void DerbyModeIGM::startSpawnHealthObj() {
  Invoke("SpawnHealthObj", respawingtime);
}

void DerbyModeIGM::SpawnHealthObj() {
  LevelDataDerbyModeScript* level = Level();
  if (!level || level->HealthSpawnPoint.empty() || !healthobject.build) return;
  const int pick = Pick(static_cast<int>(level->HealthSpawnPoint.size()));
  const auto& place = level->HealthSpawnPoint[static_cast<size_t>(pick)];
  if (!place) return;
  engine::Instantiate(healthobject, *gameObject().scene(), place->transform.Position(),
                      place->transform.Rotation());
}

// ---- the cars' reports ------------------------------------------------------------

void DerbyModeIGM::RemoveCar(engine::GameObject* car) {
  // A wrecked hunter hands the hunt on, or nobody would chase the player.
  if (car)
    if (auto* driver = car->GetComponent<vehicle::AIDriver>();
        driver && driver->navigationMode == vehicle::NavigationMode::ChaseTarget) {
      // Taking the wreck out of chase mode makes a second report of the same car skip this block,
      // so one lost hunter schedules one replacement. The search in AICar has to run before the
      // car is erased below.
      driver->navigationMode = vehicle::NavigationMode::FollowWaypoints;
      if (std::find(AICar.begin(), AICar.end(), engine::Ref<engine::GameObject>(*car)) !=
          AICar.end())
        StartChasing();
    }
  const size_t before = AICar.size();
  std::erase_if(AICar, [car](const engine::Ref<engine::GameObject>& c) { return c.Get() == car; });
  // Compared before the dead references are swept out, so cars that vanished without a report are
  // not counted as wrecks along with the reported one. A repeated report erases nothing and leaves
  // the count alone.
  if (AICar.size() < before) ++wrecksMade;
  std::erase_if(AICar, [](const engine::Ref<engine::GameObject>& c) { return !c; });
  RefreshCounters();
  Announce("Opponent Destroyed");
  // A second report of the same wreck, or one after the clock ran out, must not
  // finish the level (and pay) again.
  if (AICar.empty() && !timeOver && !GameFinished && !levelCleared) LevelFinished();
}

void DerbyModeIGM::Announce(const std::string& text) {
  if (!StartRaceText) return;
  StartRaceText->fontSize = kAnnouncementSize;
  StartRaceText->SetText(text);
  // Drops the clear still pending from an earlier message. With messages at 0 and 1.5 seconds, the
  // first timer would wipe the second text after half a second; restarted, it keeps it until 3.5
  // seconds.
  CancelInvoke("ClearStartRaceText");
  Invoke("ClearStartRaceText", kAnnouncementTime);
}

void DerbyModeIGM::ClearStartRaceText() {
  if (StartRaceText) StartRaceText->SetText("");
}

void DerbyModeIGM::playerHit() {
  if (GameFinished) return;
  // Tested before the decrement, so two chances allow two returns to the start and the third hit
  // fails the level.
  if (TotalChancesleft <= 0) {
    MissionFail();
    return;
  }
  --TotalChancesleft;
  // The speed is removed before the move, or the car would leave the start point still carrying
  // the motion of the crash.
  if (Player)
    if (auto* body = Player->GetComponent<engine::Rigidbody>()) body->SetVelocity({0, 0, 0});
  PutPlayerOnStart();
  RefreshCounters();
}

void DerbyModeIGM::PutPlayerOnStart() {
  if (!Player || !spawnPoint) return;
  Player->transform.SetPosition(spawnPoint->transform.Position());
  Player->transform.SetRotation(spawnPoint->transform.Rotation());
  if (auto* watch = Player->GetComponent<vehicle::StuckWatch>()) watch->Clear();
}

void DerbyModeIGM::CountDamageDealt(int damage) {
  // The results are shown some seconds after the win, so damage dealt during that delay is kept
  // out of the figure.
  if (!GameFinished) damageDealt += damage;
}

void DerbyModeIGM::showCarckPanel() {
  if (!CrackPanel) return;
  CrackPanel->SetActive(true);
  CancelInvoke("HideCrackPanel");
  Invoke("HideCrackPanel", 1);
}

void DerbyModeIGM::HideCrackPanel() {
  if (CrackPanel) CrackPanel->SetActive(false);
}

// ---- win, loss and time over ----------------------------------------------------

void DerbyModeIGM::LevelFinished() {
  // Set together with GameFinished so that RemoveCar cannot start the win a second time. The coins
  // are paid later, in LevelComplete, which has no guard of its own against running twice.
  levelCleared = true;
  const std::string first = keys::DerbyFirstAttempt(currentLevel);
  if (PlayerPrefs::GetInt(first) == 0) {
    CustomAnalytics::eventMessage(Event("_clear_1stAttempt"));
    PlayerPrefs::SetInt(first, 1);
  }
  CustomAnalytics::eventMessage(Event("_clear_overall"));
  GameFinished = true;
  if (MissionFailPanel && MissionFailPanel->activeSelf()) MissionFailPanel->SetActive(false);
  SetOptionalItems(false);
  Invoke("LevelComplete", kCompleteDelay);
}

void DerbyModeIGM::LevelComplete() {
  GameFinished = true;
  // The flag is shared with ShowFailPanel, so the two panels together ask for one video at most.
  // It is set even when there is no ad manager.
  if (!showad) {
    if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
    showad = true;
  }
  if (MissionCompletePanel) MissionCompletePanel->SetActive(true);
  useTimer = false;
  points += kLevelCoins;
  const int total = AddCoins(points);
  if (TotalPoints) TotalPoints->SetText(std::to_string(total));
  if (currentPoints) currentPoints->SetText(std::to_string(points));
  ShowResults();
  // With ten levels the last index is 9. Winning index 3 with 2 stored raises the value to 4;
  // winning it again with 6 stored changes nothing, so replaying an early level never lowers the
  // progress. Winning index 9 has nothing further to unlock.
  const int last = static_cast<int>(LevlesScript.size()) - 1;
  if (currentLevel < last && PlayerPrefs::GetInt(keys::kUnlockedDerbyLevels) < currentLevel + 1)
    PlayerPrefs::SetInt(keys::kUnlockedDerbyLevels, currentLevel + 1);
}

// Once the level is won or lost, a late wreck or exit changes nothing.
void DerbyModeIGM::MissionFail() {
  if (GameFinished) return;
  if (StartRaceText) {
    StartRaceText->fontSize = kAnnouncementSize;
    // Announce sets the size and the text but not the colour, so the red has to be set here.
    StartRaceText->color = kFailRed;
  }
  Announce("Vehicle Destroyed");
  Invoke("ShowFailPanel", kFailPanelDelay);
  SetOptionalItems(false);
  GameFinished = true;
  const std::string first = keys::FirstAttempt(currentLevel);
  if (PlayerPrefs::GetInt(first) != 0) {
    CustomAnalytics::eventMessage(Event("_fail_overall"));
  } else {
    CustomAnalytics::eventMessage(Event("_fail_1stattempt"));
    PlayerPrefs::SetInt(first, 1);
  }
}

// The fight's time runs from the end of the countdown to the last removal.
void DerbyModeIGM::ShowResults() {
  const float fought = fightTime;
  if (ResultStats)
    ResultStats->SetText(fmt::format("WRECKS {}   DAMAGE DEALT {}", wrecksMade, damageDealt));
  const LevelRecord record = RecordTime(kRecordMode, currentLevel, fought);
  if (ResultRecord) ResultRecord->SetText(RecordLine(record));
}

void DerbyModeIGM::ShowFailPanel() {
  if (MissionFailPanel) MissionFailPanel->SetActive(true);
  if (!showad) {
    if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
    showad = true;
  }
}

void DerbyModeIGM::TimeOver() {
  timeOver = true;
  if (timeFinishedPanel) timeFinishedPanel->SetActive(true);
  useTimer = false;
  SetOptionalItems(false);
  // A kinematic body no longer answers to forces or collisions, which holds the player's car where
  // it is when the time runs out.
  if (Player)
    if (auto* body = Player->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  CustomAnalytics::eventMessage(Event("_timeover"));
}

}  // namespace game
