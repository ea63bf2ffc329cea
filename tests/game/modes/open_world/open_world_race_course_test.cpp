// A city race is won only by driving it: every checkpoint of every lap, a
// start the player sees, opponents where their routes set them off, the
// catch-up rule reaching them, the race screen, and one way on at a time.
#include <gtest/gtest.h>

#include "content/autopilot/autopilot_switch.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/ads/admanager.h"
#include "kits/vehicle/ai_driver.h"
#include "race_test_support.h"

using engine::GameObject;
using engine::Vector3;
using game::RaceGameManager_In_OpenWorld;

namespace {

// True once the race has a result on screen, won or lost. The tests use it to show that a crossing
// decided nothing.
bool Decided(RaceHost& s) {
  return s.Shown(s.Gm().CongratulationPanel) || s.Shown(s.Gm().YouFailPanel);
}

// Drives the player's car through checkpoints first .. last (1-based).
void DriveCheckpoints(RaceHost& s, int first, int last) {
  // The numbers run on over the laps: the second lap of a six-checkpoint course would be 7 to 12.
  // The level's list must therefore hold an entry for each of them, as n - 1 is used as the index
  // unchecked.
  const auto& zones = s.Level().checkpoints;
  for (int n = first; n <= last; ++n) {
    // The car is taken away from the finish before each move, so no step starts from the line.
    s.AwayFromFinish(s.Car());
    s.MoveTo(s.Car(), zones[static_cast<size_t>(n - 1)]->transform.Position());
  }
}

std::string Text(RaceHost& s, std::string_view name) {
  GameObject* g = s.host->engine().Scenes().FindAny(name);
  auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : "<none>";
}

}  // namespace

// Crosses the line halfway through the course in both scenes, with the player and with an
// opponent, since an opponent's early crossing must not end the race either.
TEST(OpenWorldRaceCourse, CrossingTheLineBeforeTheCourseIsDoneWinsNothing) {
  for (const char* scene : {kNight, kDay}) {
    SCOPED_TRACE(scene);
    RaceHost s;
    app::GameHost& game = s.StartRacing(scene);
    // StartRacing has already used up the start sequence, so just the rest of the finish line's
    // delay is waited for. The check below confirms that the line is there to be crossed.
    game.Wait(RaceGameManager_In_OpenWorld::kFinishLineDelay - kStartSequence);
    ASSERT_TRUE(s.Finish().activeSelf());
    // Half the course driven, then over the line: the player and an opponent.
    DriveCheckpoints(s, 1, 6);
    s.CrossEarly(s.Car());
    s.CrossEarly(*s.Gm().RaceCars()[1]);
    EXPECT_FALSE(Decided(s));
    EXPECT_TRUE(s.Controller().canControl);
    // The line counts finishers as they come in; 0 means that neither crossing was taken as one.
    EXPECT_EQ(s.Finish().GetComponent<game::FinishLine_OpenWorld_Race>()->position, 0);
    EXPECT_EQ(s.Int("TotalPoints"), 0);
  }
}

// Time alone must not make a crossing count: after a minute, with no checkpoint driven, there is
// no result and the saved level stays 1.
TEST(OpenWorldRaceCourse, WaitingBehindTheLineForAMinuteThenCrossingWinsNothing) {
  RaceHost s;
  s.Saved("RaceLevelNu2", 1);
  app::GameHost& game = s.StartRacing(kDay);
  s.AwayFromFinish(s.Car());
  game.Wait(60);
  s.CrossEarly(s.Car());
  EXPECT_FALSE(Decided(s));
  EXPECT_TRUE(s.Controller().canControl);
  EXPECT_EQ(s.Int("RaceLevelNu2"), 1);
}

TEST(OpenWorldRaceCourse, EveryCheckpointOfEveryLapInOrderThenTheLineWins) {
  RaceHost s;
  s.Saved("RaceLevelNu", 1);
  app::GameHost& game = s.StartRacing(kNight);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  game.Wait(RaceGameManager_In_OpenWorld::kFinishLineDelay - kStartSequence);
  ASSERT_EQ(gm.Laps(), 2);
  const int lap = gm.CheckpointsPerLap();
  DriveCheckpoints(s, 1, lap);
  // This counter runs on through the whole race, while the screen's CP number starts again with
  // each lap.
  EXPECT_EQ(gm.checkpoint_Counter_For_player, lap);
  // Over the line after one lap: the race goes on, the screen says lap 2.
  s.CrossEarly(s.Car());
  EXPECT_FALSE(Decided(s));
  game.Frames(2);
  EXPECT_EQ(Text(s, "CourseText"), "LAP 2/2  CP 0/" + std::to_string(lap));
  // The first lap's places count again, as the second lap's checkpoints.
  DriveCheckpoints(s, lap + 1, 2 * lap);
  // Two laps' worth of checkpoints are now passed, which is what the line asks for before it
  // accepts the car.
  EXPECT_EQ(gm.checkpoint_Counter_For_player, gm.CheckpointsToFinish());
  s.CrossEarly(s.Car());
  // Control is taken away on the crossing itself; the panel follows within the next 2.5 seconds.
  EXPECT_FALSE(s.Controller().canControl);
  EXPECT_EQ(s.Reported("raceOpenWorld1_clear_overall"), 1);
  EXPECT_EQ(s.Int("TotalPoints"), 1500);
  game.Wait(2.5f);
  EXPECT_TRUE(s.Shown(gm.CongratulationPanel));
  EXPECT_EQ(Text(s, "ResultOrder").substr(0, 6), "1. YOU");
  EXPECT_NE(Text(s, "ResultTime").find("TIME"), std::string::npos);
}

// Checks the waypoint and lap an opponent's driver begins with. The night scene's level 1 starts
// at waypoint 86 on lap 2, for example, while its level 0 starts at waypoint 0 on lap 0.
TEST(OpenWorldRaceCourse, OpponentsSetOffWhereTheirLevelsStartThem) {
  struct Case {
    const char* scene;
    const char* key;
    int level, waypoint, lap;
  };
  for (const Case c : {Case{kNight, "RaceLevelNu", 1, 86, 2}, Case{kDay, "RaceLevelNu2", 1, 44, 0},
                       Case{kDay, "RaceLevelNu2", 2, 82, 0}, Case{kDay, "RaceLevelNu2", 3, 151, 0},
                       Case{kNight, "RaceLevelNu", 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.scene << " level " << c.level);
    RaceHost s;
    s.Saved(c.key, c.level);
    s.StartRace(c.scene);
    const auto cars = s.Gm().RaceCars();
    ASSERT_GE(cars.size(), 2u);
    // Index 0 is the player's car, so the opponents start at 1.
    for (size_t i = 1; i < cars.size(); ++i) {
      auto* driver = cars[i]->GetComponent<vehicle::AIDriver>();
      EXPECT_EQ(driver->currentWaypointIndex, c.waypoint);
      EXPECT_EQ(driver->lap, c.lap);
      // That waypoint lies just ahead of the car on the grid.
      const Vector3 to =
          driver->CurrentWaypoint()->transform().Position() - cars[i]->transform.Position();
      EXPECT_LT(glm::length(to), 30);
      // A dot product above 0.7 puts the waypoint within about 45 degrees of straight ahead, so
      // the car does not have to turn round at the start.
      EXPECT_GT(glm::dot(glm::normalize(to), cars[i]->transform.Forward()), 0.7f);
    }
  }
}

// Sets the checkpoint counters by hand to put the opponent first ahead and then behind, and reads
// the speed that the rule writes into the waypoints the driver follows.
TEST(OpenWorldRaceCourse, TheCatchUpTargetsReachTheOpponentsDriver) {
  RaceHost s;
  app::GameHost& game = s.StartRace(kNight);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  // The opponent ahead is slowed to 120 km/h.
  gm.aiCarController_For_OpenWorld->Checkpoint_Counter_For_Ai = 1;
  GameObject& opponent = *gm.RaceCars()[1];
  auto* driver = opponent.GetComponent<vehicle::AIDriver>();
  // The driver's own ceiling must not lie below the highest target, or a request for 330 would be
  // cut short.
  EXPECT_GE(driver->maximumSpeed, 330);
  game.Wait(kStartSequence + 0.1f);
  EXPECT_EQ(gm.waypointsContainer->waypoints().front()->targetSpeed, 120);
  // Behind, it is asked for 330: its driver holds nothing back, so the
  // opponent runs at its engine's top.
  gm.aiCarController_For_OpenWorld->Checkpoint_Counter_For_Ai = 0;
  // The player is now two checkpoints up on an opponent with none, which turns the rule round.
  gm.checkpoint_Counter_For_player = 2;
  game.Wait(5.1f);
  EXPECT_EQ(gm.waypointsContainer->waypoints().front()->targetSpeed, 330);
  game.Wait(6);
  // The engine's limit, not the target of 330, bounds the speed, so the check asks for more than
  // 80 percent of that limit.
  const float engineTop = opponent.GetComponent<vehicle::CarController>()->maxspeed;
  EXPECT_GT(opponent.GetComponent<vehicle::CarController>()->speed(), engineTop * 0.8f);
}

// Opens an advert during the start sequence and leaves it up for 20 seconds. The race clock and
// the start flag must not move under it, and the sequence still has to run its time after the
// advert closes.
TEST(OpenWorldRaceCourse, AnAdvertOverTheStartHoldsTheFieldUntilItCloses) {
  RaceHost s;
  s.Ads([](adnet::AdNetworkSettings& a) {
    // The advert stays until the test closes it, so the length of the hold is in the test's hands.
    a.closeAutomatically = false;
    a.presentSeconds = 2;
  });
  s.Make();
  s.host->SetInt("FirstTime", 1);
  s.host->Boot();
  s.host->Wait(15.5f);
  ASSERT_TRUE(s.host->Start(kNight).ok);
  s.host->Frames(2);
  ASSERT_NE(game::admanager::Instance, nullptr);
  game::admanager::Instance->ShowGenericVideoAd();
  // Waits for the advert for at most 600 frames, so one that does not come fails the next check
  // instead of hanging the test.
  for (int i = 0; i < 600 && !s.Net().Presented(); ++i) s.host->Frames(1);
  ASSERT_TRUE(s.Net().Presented());
  s.host->Wait(20);
  GameObject& opponent = *s.Gm().RaceCars()[1];
  const Vector3 grid = opponent.transform.Position();
  EXPECT_FALSE(s.Gm().RaceStart_Bool);
  EXPECT_EQ(s.Gm().RaceTime(), 0);
  ASSERT_TRUE(s.Net().ClosePresented());
  s.host->Frames(2);
  // The opponent must still be on its grid place just after closing: the time held back is not
  // made up in one jump.
  EXPECT_LT(glm::length(opponent.transform.Position() - grid), 0.3f);
  EXPECT_FALSE(s.Gm().RaceStart_Bool);
  s.host->Wait(kStartSequence + 0.2f);
  EXPECT_TRUE(s.Gm().RaceStart_Bool);
  s.host->Wait(3);
  EXPECT_GT(glm::length(opponent.transform.Position() - grid), 3);
}

// Level 1 has been won and Next leads to level 2. A second press before the scene has reloaded
// must not add another step to 3 or report the move twice.
TEST(OpenWorldRaceCourse, TwoNextPressesInOneMomentMoveOnOneLevel) {
  RaceHost s;
  s.Saved("RaceLevelNu", 1);
  app::GameHost& game = s.StartRacing(kNight);
  game.Wait(RaceGameManager_In_OpenWorld::kFinishLineDelay - kStartSequence);
  s.Cross(s.Car());
  game.Wait(2.5f);
  ASSERT_TRUE(s.Shown(s.Gm().CongratulationPanel));
  // Both calls run back to back with no frame between them, as two presses in the same moment
  // would.
  game.engine().RunOutsideFrame([&] {
    s.Gm().NextLevel();
    s.Gm().NextLevel();
  });
  game.Frames(3);
  EXPECT_EQ(s.Scene(), kNight);
  EXPECT_EQ(s.Int("RaceLevelNu"), 2);
  EXPECT_EQ(s.Reported("raceOpenWorld2_Next"), 1);
}

TEST(OpenWorldRaceCourse, TheLightButtonSwitchesTheSunOffAndOn) {
  RaceHost s;
  s.StartRacing(kDay);
  GameObject& sun = *s.Gm().DirectionalLight_Game;
  ASSERT_TRUE(sun.activeSelf());
  s.Press("LightOffBtn");
  EXPECT_FALSE(sun.activeSelf());
  s.Press("LightOnBtn");
  EXPECT_TRUE(sun.activeSelf());
}

// Throws the car about 89 metres off the third checkpoint's road and tilts it by 70 degrees, then
// expects the reset to put it back there, upright and facing the fourth.
TEST(OpenWorldRaceCourse, ResetPutsTheCarOnTheRoadAtTheLastCheckpoint) {
  RaceHost s;
  s.Saved("RaceLevelNu2", 1);
  app::GameHost& game = s.StartRacing(kDay);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  DriveCheckpoints(s, 1, 3);
  // Off on the grass, tilted.
  s.host->engine().RunOutsideFrame([&] {
    s.Car().transform.SetPosition(gm.checkpoints[0]->transform.Position() + Vector3{80, 0, 40});
    s.Car().transform.SetRotation(engine::Euler(0, 0, 70));
  });
  game.Frames(3);
  s.Press("CarReset");
  game.Frames(3);
  const Vector3 last = gm.checkpoints[2]->transform.Position();
  const Vector3 at = s.Car().transform.Position();
  // Height is left out here and checked by itself below, as the checkpoint's centre need not be at
  // road level.
  EXPECT_LT(glm::length(Vector3{at.x - last.x, 0, at.z - last.z}), 1.0f);
  EXPECT_LT(at.y, 1.2f);
  EXPECT_GT(at.y, -0.1f);
  // An up vector with y above 0.95 leans less than about 18 degrees, so the tilt is gone.
  EXPECT_GT(s.Car().transform.Up().y, 0.95f);
  const Vector3 toNext = glm::normalize(gm.checkpoints[3]->transform.Position() - last);
  EXPECT_GT(glm::dot(s.Car().transform.Forward(), toNext), 0.9f);
}

// The player starts last of four and, having driven two checkpoints, is shown first.
TEST(OpenWorldRaceCourse, TheScreenShowsPositionCheckpointTimeAndTheNextCheckpoint) {
  RaceHost s;
  s.Saved("RaceLevelNu", 3);
  app::GameHost& game = s.StartRacing(kNight);
  game.Frames(2);
  EXPECT_EQ(Text(s, "PositionText"), "4/4");
  DriveCheckpoints(s, 1, 2);
  game.Frames(2);
  EXPECT_EQ(Text(s, "PositionText"), "1/4");
  // The first 14 characters end at the slash, so the test does not depend on how many checkpoints
  // a lap has.
  EXPECT_EQ(Text(s, "CourseText").substr(0, 14), "LAP 1/2  CP 2/");
  GameObject* beacon = s.host->engine().Scenes().FindAny("NextCheckpoint");
  ASSERT_NE(beacon, nullptr);
  const Vector3 next = s.Gm().checkpoints[2]->transform.Position();
  // The beacon lies 2.5 below the checkpoint's centre, so that height is added back before the two
  // are compared. Index 2 is the third checkpoint, next after the two driven.
  EXPECT_LT(glm::length(beacon->transform.Position() + Vector3{0, 2.5f, 0} - next), 1.0f);
  GameObject* map = s.host->engine().Scenes().FindAny("TrackMap");
  ASSERT_NE(map, nullptr);
  // Cars are numbered from 0, so Car3 is the fourth, and finding it shows that the map has a mark
  // for the last of the field.
  EXPECT_NE(map->FindChild("Car3"), nullptr);
}

// Turns the autopilot on after the start and expects more than 20 metres in four seconds, which a
// car left standing would not cover.
TEST(OpenWorldRaceCourse, QaAutopilotDrivesTheRaceCarInBothScenes) {
  for (const char* scene : {kNight, kDay}) {
    SCOPED_TRACE(scene);
    RaceHost s;
    app::GameHost& game = s.StartRacing(scene);
    const Vector3 start = s.Car().transform.Position();
    ASSERT_TRUE(content::SetAutopilot(true));
    game.Wait(4);
    EXPECT_GT(glm::length(s.Car().transform.Position() - start), 20);
    // Switched off before the pass ends, because the switch is a free function and does not belong
    // to the host that is about to go.
    EXPECT_TRUE(content::SetAutopilot(false));
  }
}
