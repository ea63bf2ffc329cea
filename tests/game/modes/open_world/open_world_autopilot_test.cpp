#include <cstdio>

#include "content/autopilot/autopilot_switch.h"
#include "content/levels/level_file.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/level_data_drift.h"
#include "game/modes/open_world/level_data_parking_script.h"
#include "game/modes/open_world/mini_map.h"
#include "kits/vehicle/autopilot.h"
#include "open_world_test_support.h"

namespace {

using game::GameManagerOpenWorld;

// Hands the player's car to the autopilot along the level's own route.
vehicle::Autopilot& Drive(OpenWorldHost& s, const char* folder, const char* stem,
                          float passRadius = 6) {
  const auto loaded = content::levels::LoadLevelFile(content::levels::LevelPath(folder, stem));
  // ASSERT_TRUE cannot be used here, because it needs a function that returns void.
  EXPECT_TRUE(loaded) << stem;
  std::vector<vehicle::AutopilotPoint> route;
  // A missing speed becomes 40, and the handbrake is on only for a value above 0.
  for (const auto& p : loaded.level->Chain("autopilot"))
    route.push_back(
        {p.pose.position, p.speed.value_or(40), p.params.Number("handbrake", 0) > 0, false});
  vehicle::Autopilot* pilot = nullptr;
  // The lambda must have run by the time this call returns, since pilot is dereferenced right
  // after it.
  s.host->engine().RunOutsideFrame([&] {
    pilot = &s.Car().AddComponent<vehicle::Autopilot>();
    pilot->useNitro = false;
    pilot->passRadius = passRadius;
    pilot->SetRoute(std::move(route), false);
  });
  return *pilot;
}

// Runs until the mission finishes or the time is up; the seconds it took.
float RunToFinish(OpenWorldHost& s, float limit) {
  float t = 0;
  while (!s.Gm().GameFinished && t < limit) {
    // Six frames count as 0.1 s, which assumes 60 frames a second.
    s.host->Frames(6);
    t += 0.1f;
  }
  return t;
}

// The city as the menu's drift and parking button opens it, every level open.
void OpenLauncher(OpenWorldHost& s) {
  s.Make();
  s.host->SetInt("DriftLevelsWon", 8);
  s.host->SetInt("ParkingLevelsWon", 8);
  GameManagerOpenWorld::FromMainMenu() = true;
  ASSERT_TRUE(s.host->Start("OpenWorld").ok);
  s.host->Frames(3);
  ASSERT_TRUE(s.Shown("MissionSelectPanel"));
}

// One course a case, so the courses drive side by side.
class CourseDrive : public ::testing::TestWithParam<int> {};

TEST_P(CourseDrive, TheDriftCourseIsDrivenFromTheLauncherToItsTarget) {
  {
    const int level = GetParam();
    OpenWorldHost s;
    OpenLauncher(s);
    s.Press("DriftLevel" + std::to_string(level + 1));
    s.host->Wait(0.3f);
    const std::string stem = "drift0" + std::to_string(level + 1);
    Drive(s, "drift", stem.c_str());
    const float seconds = RunToFinish(s, 150);
    GameManagerOpenWorld& gm = s.Gm();
    ASSERT_TRUE(gm.GameFinished) << stem << " not at the finish after " << seconds << " s";
    std::printf("%s: %d drift points in %.1f s, target %d, par %.0f s\n", stem.c_str(),
                gm.TotalDriftScore, seconds, gm.ExpectedDriftScore, gm.dataDriftScript->parSeconds);
    EXPECT_GE(gm.TotalDriftScore, gm.ExpectedDriftScore) << stem;
    EXPECT_TRUE(gm.controllingDriftingCheckPoint->AllPassed()) << stem;
    // A steady drive makes the course's par.
    EXPECT_LE(gm.missionEndedAt - gm.missionStartedAt, gm.dataDriftScript->parSeconds) << stem;
    s.host->Wait(3.1f);
    EXPECT_TRUE(s.Shown(gm.MissionCompletePanel)) << stem;
    EXPECT_EQ(s.Int("TotalPoints"), level < 4 ? 1500 : 2000) << stem;
  }
}

TEST_P(CourseDrive, TheParkingCourseIsDrivenFromTheLauncherIntoItsBay) {
  {
    const int level = GetParam();
    OpenWorldHost s;
    OpenLauncher(s);
    s.Press("ParkingLevel" + std::to_string(level + 1));
    s.host->Wait(1);
    const std::string stem = "parking0" + std::to_string(level + 1);
    Drive(s, "parking", stem.c_str(), 3);
    const float seconds = RunToFinish(s, 60);
    ASSERT_TRUE(s.Gm().GameFinished)
        << stem << " not in the bay after " << seconds << " s, at "
        << s.Car().transform.Position().x << " " << s.Car().transform.Position().z;
    std::printf("%s: parked in %.1f s, par %.0f s\n", stem.c_str(), seconds,
                s.Gm().dataParkingScript->parSeconds);
    EXPECT_LE(s.Gm().missionEndedAt - s.Gm().missionStartedAt, s.Gm().dataParkingScript->parSeconds)
        << stem;
    s.host->Wait(2);
    EXPECT_TRUE(s.Shown(s.Gm().MissionCompletePanel)) << stem;
    EXPECT_EQ(s.Int("ParkingLevelNu"), level + 1) << stem;
  }
}

// Every shipped course of both series.
INSTANTIATE_TEST_SUITE_P(OpenWorldAutopilot, CourseDrive, ::testing::Range(0, 8));

}  // namespace

namespace {

// qa's `autopilot on` drives the car while roaming, along the map's way to
// the nearest mission, and in a mission along the course.
TEST(OpenWorldAutopilot, TheSwitchDrivesTheRoamingCarTowardTheNearestMission) {
  OpenWorldHost s;
  s.StartCity();
  s.host->Wait(0.6f);
  const auto* map = s.host->engine().FindObjectOfType<game::MiniMap>();
  ASSERT_TRUE(map->RouteTarget().has_value());
  const engine::Vector3 target = *map->RouteTarget();
  const float before = glm::length(s.Car().transform.Position() - target);
  ASSERT_TRUE(content::SetAutopilot(true));
  s.host->Wait(12);
  EXPECT_LT(glm::length(s.Car().transform.Position() - target), before - 60);
  ASSERT_TRUE(content::SetAutopilot(false));
  EXPECT_FALSE(s.Car().GetComponent<vehicle::Autopilot>()->enabled());
}

}  // namespace
namespace {

// qa's `autopilot on` at the start of a drift mission drives the course from
// its start, not from the end of its line (which comes back by the start),
// and switched on again past a gate it goes on from that gate to the finish.
TEST(OpenWorldAutopilot, TheSwitchDrivesADriftMissionFromItsStartToTheFinish) {
  OpenWorldHost s;
  OpenLauncher(s);
  s.Press("DriftLevel2");
  s.host->Wait(OpenWorldHost::kDriftStartSequence + 1);
  ASSERT_TRUE(content::SetAutopilot(true));
  EXPECT_EQ(s.Car().GetComponent<vehicle::Autopilot>()->currentPoint, 0);
  // Off and on again past a gate: it carries on from there.
  s.host->Wait(12);
  ASSERT_GT(s.Gm().controllingDriftingCheckPoint->CurrentCheckpoint_Nu, 1);
  ASSERT_TRUE(content::SetAutopilot(false));
  s.host->Wait(1);
  ASSERT_TRUE(content::SetAutopilot(true));
  const float seconds = RunToFinish(s, 120);
  std::printf("drift02 by the switch: %d points in %.1f s\n", s.Gm().TotalDriftScore, seconds);
  ASSERT_TRUE(s.Gm().GameFinished);
  EXPECT_TRUE(s.Gm().controllingDriftingCheckPoint->AllPassed());
}

}  // namespace
