/*
 * Turns the open world controller's mission state into two lines of text and a background colour,
 * rebuilt every frame a mission is on. The mode picks the drift or the parking wording, and each
 * has one form for the mission under way and one for its result. Both take their time from the
 * same start and end marks, so the clock stands still once an end is recorded. A timed notice may
 * replace the detail line, but not after the finish.
 */
#include "game/modes/open_world/mission_goal_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/level_data_drift.h"
#include "game/modes/open_world/level_data_parking_script.h"
#include "game/modes/open_world/parking_spot_finish.h"

namespace game {

namespace {

constexpr engine::Color kUnderWay{0.05f, 0.06f, 0.1f, 0.75f};
constexpr engine::Color kWon{0.1f, 0.55f, 0.2f, 0.92f};
constexpr engine::Color kLost{0.7f, 0.1f, 0.1f, 0.92f};

struct Lines {
  std::string goal, detail;
  engine::Color colour = kUnderWay;
};

// A negative end mark means the mission is still running, so the present time stands in for it.
float MissionSeconds(const GameManagerOpenWorld& gm) {
  const float end = gm.missionEndedAt >= 0 ? gm.missionEndedAt : engine::Time::time();
  return std::max(0.0f, end - gm.missionStartedAt);
}

float DriftPar(const GameManagerOpenWorld& gm) {
  return gm.dataDriftScript ? gm.dataDriftScript->parSeconds : 0;
}

float ParkingPar(const GameManagerOpenWorld& gm) {
  return gm.dataParkingScript ? gm.dataParkingScript->parSeconds : 0;
}

Lines DriftLines(const GameManagerOpenWorld& gm) {
  const int target = gm.ExpectedDriftScore, total = gm.TotalDriftScore;
  Lines l;
  if (gm.GameFinished) {
    // Reaching the target exactly is a win: 500 of 500 passes.
    const bool won = total >= target;
    l.goal = fmt::format("{} {}/{}", won ? "TARGET REACHED" : "TARGET MISSED", total, target);
    const std::string time = MissionGoalPanel::FinishClock(MissionSeconds(gm), DriftPar(gm));
    l.detail = won ? fmt::format("+{} coins   {}", gm.DriftReward(), time)
                   : fmt::format("Drift more along the course   {}", time);
    l.colour = won ? kWon : kLost;
    return l;
  }
  l.goal = fmt::format("Drift {}: {}/{}", target, total, target);
  std::string way = "Drive to the finish";
  // The gate count shows only while gates remain; without a gate controller, or with all passed,
  // the text sends the driver to the finish.
  if (const ControllingDriftingCheckPoint* gates = gm.controllingDriftingCheckPoint.Get();
      gates && !gates->AllPassed())
    way = fmt::format("Gate {}/{}", gates->CurrentCheckpoint_Nu, gates->checkpoints.size());
  l.detail =
      fmt::format("{}   {}", way, MissionGoalPanel::ParClock(MissionSeconds(gm), DriftPar(gm)));
  return l;
}

Lines ParkingLines(const GameManagerOpenWorld& gm) {
  Lines l;
  // Parking has no lost result: once the game is finished, the text and colour are those of a win.
  if (gm.GameFinished) {
    l.goal = "PARKED!";
    l.detail =
        fmt::format("in {}", MissionGoalPanel::FinishClock(MissionSeconds(gm), ParkingPar(gm)));
    l.colour = kWon;
    return l;
  }
  const auto* bay = engine::Engine::Current().FindObjectOfType<ParkingSpotFinish>();
  if (bay && gm.Player) {
    engine::Vector3 d = bay->transform().Position() - gm.Player->transform.Position();
    // Height is left out, so the figure is the distance over the ground; 41.6 metres reads 42.
    d.y = 0;
    l.goal = fmt::format("Park in the bay: {} m", static_cast<int>(std::lround(glm::length(d))));
  } else {
    l.goal = "Park in the bay";
  }
  l.detail = fmt::format("Speed limit 100   {}",
                         MissionGoalPanel::ParClock(MissionSeconds(gm), ParkingPar(gm)));
  return l;
}

}  // namespace

TR_DEFINE_COMPONENT(MissionGoalPanel) {}

// Fractions are dropped: 65.9 seconds reads 1:05.
std::string MissionGoalPanel::Clock(float seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// With a par of 60, 17.2 seconds reads "0:43 left" and 63.5 reads "+0:03 over par". A par of 0 or
// less means none, and the plain time shows.
std::string MissionGoalPanel::ParClock(float seconds, float par) {
  if (par <= 0) return Clock(seconds);
  // Whole seconds left, rounded up, so the clock reads 0:00 only at the par itself.
  if (seconds <= par) return Clock(std::ceil(par - seconds)) + " left";
  // Rounded down, unlike the time left, so the first second past the par reads +0:00.
  return "+" + Clock(seconds - par) + " over par";
}

std::string MissionGoalPanel::FinishClock(float seconds, float par) {
  if (par <= 0) return Clock(seconds);
  return fmt::format("{}, par {}", Clock(seconds), Clock(par));
}

void MissionGoalPanel::LateUpdate() {
  const GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  const bool drift = gm && gm->ModeNu_To_Played == GameManagerOpenWorld::kDrift;
  const bool parking = gm && gm->ModeNu_To_Played == GameManagerOpenWorld::kParking;
  if (panel) panel->SetActive(drift || parking);
  // The tally should be active exactly when the mode is not parking, so it is switched only when
  // its state equals the parking flag.
  if (driftTally && driftTally->activeSelf() == parking) driftTally->SetActive(!parking);
  // Only hidden here: the city shows it again with its markers on the way home.
  if (parkingButton && (drift || parking) && parkingButton->activeSelf())
    parkingButton->SetActive(false);
  // Past this point the controller is known to exist, as both flags need it; the lines below rely
  // on that.
  if (!drift && !parking) return;
  Lines l = drift ? DriftLines(*gm) : ParkingLines(*gm);
  // The goal line stays in place under a notice, and a finished mission ignores the notice so the
  // result shows at once.
  if (!gm->GameFinished && engine::Time::time() < gm->missionNoticeUntil)
    l.detail = gm->missionNotice;
  if (goal) goal->SetText(l.goal);
  if (detail) detail->SetText(l.detail);
  if (background) background->color = l.colour;
}

}  // namespace game
