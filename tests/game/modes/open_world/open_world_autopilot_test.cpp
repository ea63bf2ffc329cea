/*
 * Proves that the first drift and parking courses can be completed by driving them, not just by
 * setting scores or triggering zones. Each test opens its mission, gives the car a route read from
 * the level file through Drive, and lets RunToFinish step the game until the manager reports the
 * end or time runs out. The mission must be open before Drive is called, because the autopilot is
 * added to the car in play at that moment.
 */
#include <cstdio>

#include "content/levels/level_file.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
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

TEST(OpenWorldAutopilot, TheFirstDriftCourseIsDrivenToItsTarget) {
  OpenWorldHost s;
  s.Saved("DriftLevelNu", 0).StartCity(true);
  s.host->Wait(0.3f);
  Drive(s, "drift", "drift01");
  const float seconds = RunToFinish(s, 150);
  GameManagerOpenWorld& gm = s.Gm();
  ASSERT_TRUE(gm.GameFinished) << "not at the finish after " << seconds << " s";
  std::printf("drift course 1: %d drift points in %.1f s, target %d\n", gm.TotalDriftScore, seconds,
              gm.ExpectedDriftScore);
  EXPECT_GE(gm.TotalDriftScore, gm.ExpectedDriftScore);
  // The counter starts at 1 and each gate passed adds one, so a course of three gates ends at 4.
  EXPECT_EQ(gm.controllingDriftingCheckPoint->CurrentCheckpoint_Nu,
            static_cast<int>(gm.controllingDriftingCheckPoint->checkpoints.size()) + 1);
  s.host->Wait(3.1f);
  EXPECT_TRUE(s.Shown(gm.MissionCompletePanel));
  EXPECT_EQ(s.Int("TotalPoints"), 1500);
}

TEST(OpenWorldAutopilot, TheFirstParkingCourseIsDrivenIntoItsBay) {
  OpenWorldHost s;
  s.Saved("ParkingLevelNu", 0).StartCity();
  s.EnterZone(*s.Object("Parking"));
  s.host->Wait(1);
  // The pass radius is 3, half the default, so the car has to come closer to each point on its way
  // into the bay.
  Drive(s, "parking", "parking01", 3);
  const float seconds = RunToFinish(s, 60);
  ASSERT_TRUE(s.Gm().GameFinished)
      << "not in the bay after " << seconds << " s, at " << s.Car().transform.Position().x << " "
      << s.Car().transform.Position().z;
  std::printf("parking course 1: parked in %.1f s\n", seconds);
  s.host->Wait(2);
  EXPECT_TRUE(s.Shown(s.Gm().MissionCompletePanel));
  EXPECT_EQ(s.Int("ParkingLevelNu"), 1);
}

}  // namespace
