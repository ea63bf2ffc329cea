// The best run of a stunt level comes back as a see-through ghost car: the
// autopilot's run is saved at the finish, and in the next run the ghost is
// where that run was, step for step, beside the car driving it again.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "content/ghost/ghost_car.h"
#include "content/stunt/stunt_autopilot.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/stunt_host.h"
#include "game/shell/ghost_driver.h"

namespace {

struct GhostRun {
  float seconds = 0;
  bool finished = false;
  float farthestApart = 0;      // metres between the ghost and the car while shown
  float farthestOnASample = 0;  // the same, on the steps whose pose the file keeps
  int framesShown = 0;
  bool hidWhenSwitchedOff = false;
  bool cameBackWhenSwitchedOn = false;
};

game::GhostDriver& Driver(StuntHost& s) {
  return *s.host->engine().FindObjectOfType<game::GhostDriver>(true);
}

// Hurdle level 1 driven by the autopilot from the seat to the finish; the
// ghost, if any, watched all the way; and switched off and on again midway.
GhostRun Drive(StuntHost& s) {
  GhostRun r;
  s.Start();
  s.SkipIntro();
  s.GetInAndDrive();
  EXPECT_TRUE(content::SetStuntAutopilot(true));
  game::IngameManager& gm = s.Gm();
  const float start = engine::Time::time();
  for (int frame = 0; !gm.GameFinished && engine::Time::time() - start < 150; ++frame) {
    s.host->Frames(1);
    engine::GameObject* ghost = Driver(s).ghost();
    if (frame == 900) {
      game::GhostDriver::SetEnabled(false);
      s.host->Frames(1);
      r.hidWhenSwitchedOff = ghost && !ghost->activeSelf();
      game::GhostDriver::SetEnabled(true);
      s.host->Frames(1);
      r.cameBackWhenSwitchedOn = ghost && ghost->activeSelf();
    }
    if (!ghost || !ghost->activeSelf()) continue;
    ++r.framesShown;
    r.farthestApart = std::max(r.farthestApart, glm::length(ghost->transform.Position() -
                                                            gm.Player->transform.Position()));
  }
  r.seconds = engine::Time::time() - start;
  r.finished = gm.GameFinished;
  return r;
}

TEST(GhostRaceTest, TheAutopilotsBestRunDrivesTheSameLineAsAGhostInTheNextRun) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("ghost_race_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  StuntHost first;
  first.options.dataDir = dir;
  first.Hurdle(1);
  const GhostRun one = Drive(first);
  ASSERT_TRUE(one.finished) << "the autopilot did not finish in " << one.seconds << " s";
  first.host->Frames(2);
  EXPECT_EQ(one.framesShown, 0) << "no ghost on a level never finished";
  EXPECT_TRUE(Driver(first).savedThisRun());
  EXPECT_TRUE(std::filesystem::exists(dir / "ghosts" / "Hurdle1.ghost"));
  first.host.reset();

  StuntHost second;
  second.options.dataDir = dir;
  second.Hurdle(1);
  const GhostRun two = Drive(second);
  ASSERT_TRUE(two.finished);
  engine::GameObject* ghost = Driver(second).ghost();
  ASSERT_NE(ghost, nullptr);
  // Nothing of it can be hit, and all of it is see-through.
  EXPECT_TRUE(ghost->GetComponentsInChildren<engine::Rigidbody>(true).empty());
  EXPECT_TRUE(ghost->GetComponentsInChildren<engine::Collider>(true).empty());
  for (auto* renderer : ghost->GetComponentsInChildren<engine::MeshRenderer>(true))
    for (const auto& m : renderer->materials) EXPECT_LT(m->color().a, 0.5f);
  // Shown for the run (but for the frame it was switched off), and where
  // the car is: exactly on the kept poses, close between them (a landing
  // bounces off the straight line between two poses).
  EXPECT_GT(two.framesShown, static_cast<int>(two.seconds * 60 * 0.9f));
  EXPECT_LT(two.farthestOnASample, 0.001f);
  EXPECT_LT(two.farthestApart, 0.5f);
  EXPECT_TRUE(two.hidWhenSwitchedOff);
  EXPECT_TRUE(two.cameBackWhenSwitchedOn);
  // The same time again is no new best: the first run stays the ghost.
  second.host->Frames(2);
  EXPECT_FALSE(Driver(second).savedThisRun());
  second.host.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
