/*
 * Runs the open-world city inside a test host and checks its drift missions, parking missions,
 * level launcher, par clock and HUD layout. A drift test goes through OpenDrift, PassGates and
 * FinishDrift in that order; a parking test uses OpenParking and then enters the bay's zone. Saved
 * values go in before the city starts, because the level to play comes from them, and the results
 * are read back from the same store, from the reported event names and from the panels. The waits
 * matter as much as the calls: start sequences and result panels run on game time, so a check made
 * too early sees the state before them.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/level_data_drift.h"
#include "game/modes/open_world/level_data_parking_script.h"
#include "game/modes/open_world/mission_goal_panel.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "open_world_test_support.h"

namespace {

using game::GameManagerOpenWorld;

// The city with the drift mission of that level open and its start sequence over.
void OpenDrift(OpenWorldHost& s, int level, int currentLevel = 0) {
  // The level is saved before StartCity, so the mission opened by the next call finds it there.
  s.Saved("DriftLevelNu", level).Saved("CurrentLevel", currentLevel).StartCity(true);
  s.Call("setEnviornment");
  // Without this wait the banner would still be up and the controls not yet handed over when the
  // caller goes on.
  s.host->Wait(OpenWorldHost::kDriftStartSequence);
}

// Drives through every gate of the course in order.
void PassGates(OpenWorldHost& s) {
  game::ControllingDriftingCheckPoint& gates = *s.Gm().controllingDriftingCheckPoint;
  for (const auto& gate : gates.checkpoints) {
    // The zone is left again before the next gate, so every gate gets an entry of its own. List
    // order is also the order the course opens them in.
    s.EnterZone(*gate);
    s.LeaveZone();
  }
  // A non-fatal check: if a gate was missed it is noted here, and the caller still runs on.
  EXPECT_TRUE(gates.AllPassed());
}

// Ends the drift mission at its finish with the given points, its gates passed.
void FinishDrift(OpenWorldHost& s, int total) {
  // The gates come first because the finish is not accepted while one is still open.
  PassGates(s);
  // Set after the gates, so it replaces whatever the drive there may have scored and the caller's
  // total is what the finish judges.
  s.Gm().TotalDriftScore = total;
  s.EnterZone(*s.Live("FinishDrift"));
  EXPECT_TRUE(s.Gm().GameFinished);
  // The result panel comes three seconds after the finish; 3.1 seconds lands just past it, with
  // the reward already paid and the panel up.
  s.host->Wait(3.1f);
}

// Tries the two totals on either side of the target: 1499 of 1500 fails, 1500 of 1500 succeeds, so
// reaching the target exactly counts as a win. The finish is called directly here instead of
// through its zone.
TEST(OpenWorldDrift, TheTargetDecidesBetweenFailureAndAPaidSuccess) {
  struct Case {
    int total;
    bool success;
  };
  for (const Case& c : {Case{1499, false}, Case{1500, true}}) {
    OpenWorldHost s;
    s.Saved("TotalPoints", 100);
    OpenDrift(s, 0);
    GameManagerOpenWorld& gm = s.Gm();
    // Overrides the level's own target after the start sequence, so the boundary stays at 1500
    // whatever the level's table holds.
    gm.ExpectedDriftScore = 1500;
    gm.TotalDriftScore = c.total;
    PassGates(s);
    s.Call("LevelfinishDrift");
    // The goal panel says which at once, in words and colour.
    s.host->Frames(1);
    const std::string verdict = s.Label(
        engine::Ref<engine::Text>(s.Object("MissionGoalText")->GetComponent<engine::Text>()));
    EXPECT_EQ(verdict, std::string(c.success ? "TARGET REACHED " : "TARGET MISSED ") +
                           std::to_string(c.total) + "/1500");
    // The result waits three seconds.
    s.host->Wait(2.9f);
    // At 2.9 seconds neither panel may be up; the next 0.2 seconds carry the clock over the three
    // second mark.
    EXPECT_FALSE(s.Shown(gm.MissionCompletePanel) || s.Shown(gm.MissionFailPanel)) << c.total;
    s.host->Wait(0.2f);
    EXPECT_EQ(s.Shown(gm.MissionCompletePanel), c.success) << c.total;
    EXPECT_EQ(s.Shown(gm.MissionFailPanel), !c.success) << c.total;
    EXPECT_EQ(s.TimeScale(), 0);
    // The purse starts at 100, so a win gives 100 + 1500 = 1600 and a failure leaves 100.
    EXPECT_EQ(s.Int("TotalPoints"), c.success ? 1600 : 100) << c.total;
    // A win moves the saved level from 0 to 1 at once, before Next is pressed. Restart and Next
    // both have to cope with that.
    EXPECT_EQ(s.Int("DriftLevelNu"), c.success ? 1 : 0) << c.total;
    EXPECT_EQ(s.Reported(c.success ? "drifting0_clear_1stattempt" : "drifting0_Fail_1stattempt"),
              1);
    // The series keeps first attempts of its own, apart from the stunt levels'.
    EXPECT_EQ(s.Int(c.success ? "DriftFirstAttempt0" : "DriftFirstAttempt_fail0"), 1);
    EXPECT_EQ(s.Int("FirstAttempt0"), 0);
    // The result shows once whatever else happens.
    s.host->Wait(4);
    EXPECT_EQ(s.Int("TotalPoints"), c.success ? 1600 : 100) << c.total;
  }
}

// Wins two courses in a row through the Next button and checks that the state of the first does
// not leak into the second: finished flag, score and course are fresh, and the purse grows by one
// reward per win.
TEST(OpenWorldDrift, EachSuccessPaysItsOwnRewardOnce) {
  OpenWorldHost s;
  OpenDrift(s, 0);
  FinishDrift(s, 100000);
  EXPECT_EQ(s.Int("TotalPoints"), 1500);
  s.Press("NextButton");
  s.host->Frames(2);
  // The event carries the number of the level being moved to, not of the one just won.
  EXPECT_EQ(s.Reported("Drifting1_Next"), 1);
  // A drift level is not the parking series' next.
  EXPECT_EQ(s.Reported("Parking0_Next") + s.Reported("Parking1_Next"), 0);
  EXPECT_TRUE(s.Shown("DriftLevels1"));
  EXPECT_FALSE(s.Shown("DriftLevels0"));
  EXPECT_TRUE(s.Object("DriftCourses")->FindChild("DriftLevels1")->activeSelf());
  EXPECT_FALSE(s.Object("DriftCourses")->FindChild("DriftLevels0")->activeSelf());
  EXPECT_FALSE(s.Gm().GameFinished);
  EXPECT_EQ(s.Gm().TotalDriftScore, 0);
  // The new course runs its own start sequence, which must be over before its gates are driven.
  s.host->Wait(OpenWorldHost::kDriftStartSequence);
  FinishDrift(s, 100000);
  EXPECT_EQ(s.Int("TotalPoints"), 1500 + 1500);
  EXPECT_EQ(s.Int("DriftLevelNu"), 2);
}

// Levels 3 and 5 lie in different reward steps, 1500 and 2000. The event names must follow the
// drift level too, and not the separately saved CurrentLevel, which is 0 here.
TEST(OpenWorldDrift, TheLevelPlayedNamesTheEventsAndSetsTheReward) {
  struct Case {
    int level, reward;
  };
  for (const Case& c : {Case{3, 1500}, Case{5, 2000}}) {
    OpenWorldHost s;
    s.Saved("CurrentLevel", 0);  // a stunt level: nothing to do with the city
    OpenDrift(s, c.level);
    EXPECT_EQ(s.Gm().currentLevel, c.level);
    FinishDrift(s, 100000);
    const std::string l = std::to_string(c.level);
    EXPECT_EQ(s.Reported("drifting" + l + "_clear_overall"), 1) << l;
    // This event would appear if the names were built from CurrentLevel.
    EXPECT_EQ(s.Reported("drifting0_clear_overall"), 0) << l;
    EXPECT_EQ(s.Int("TotalPoints"), c.reward) << l;
  }
}

// 2147483000 + 1500 would be 2147484500, which is 853 more than a 32-bit signed integer holds. The
// payment has to stop at 2147483647 instead of wrapping to a negative balance.
TEST(OpenWorldDrift, AWinOnAFullPurseHoldsTheBalanceAtItsTop) {
  OpenWorldHost s;
  s.Saved("TotalPoints", 2147483000);
  OpenDrift(s, 0);
  FinishDrift(s, 100000);
  EXPECT_EQ(s.Int("TotalPoints"), 2147483647);
}

// Enters the finish twice with ample points: first with the gates untouched, which must be
// refused, then after PassGates, which must be accepted. In between it checks the distance measure
// of the course line.
TEST(OpenWorldDrift, TheFinishWaitsForEveryGateAndCountsOnlySlidesAlongTheCourse) {
  OpenWorldHost s;
  OpenDrift(s, 0);
  GameManagerOpenWorld& gm = s.Gm();
  game::ControllingDriftingCheckPoint& gates = *gm.controllingDriftingCheckPoint;
  // Straight to the finish, past the gates: not a finish.
  gm.TotalDriftScore = 100000;
  // The score is already far above the target, so an open gate is what holds the finish back.
  s.EnterZone(*s.Live("FinishDrift"));
  EXPECT_FALSE(gm.GameFinished);
  s.host->Frames(1);
  // Gates are numbered from 1 for the player, so the one at index 0 is called gate 1.
  EXPECT_EQ(s.Object("MissionGoalDetail")->GetComponent<engine::Text>()->text, "Pass gate 1 first");
  s.LeaveZone();
  // The course line runs through the gates; far from it nothing is on the course.
  EXPECT_LT(gates.DistanceFromCourse(gates.checkpoints[1]->transform.Position()), 1.0f);
  EXPECT_GT(gates.DistanceFromCourse({0, 0, -300}), 100.0f);
  PassGates(s);
  s.EnterZone(*s.Live("FinishDrift"));
  EXPECT_TRUE(gm.GameFinished);
}

// Starts from level 3 so that a wrong fall back to level 0 would show. A total of 0 fails, and the
// saved level, the purse and the target must all still be those of level 3 after the restart.
TEST(OpenWorldDrift, AFailureNeitherPaysNorAdvancesAndRestartReplaysTheLevel) {
  OpenWorldHost s;
  OpenDrift(s, 3);
  FinishDrift(s, 0);
  EXPECT_TRUE(s.Shown(s.Gm().MissionFailPanel));
  s.Press("FailRestartButton");
  // The result panel had stopped game time; restart has to set it running again or the replay
  // would stand still.
  EXPECT_EQ(s.TimeScale(), 1);
  EXPECT_EQ(s.Int("DriftLevelNu"), 3);
  EXPECT_EQ(s.Int("TotalPoints"), 0);
  EXPECT_FALSE(s.Shown(s.Gm().MissionFailPanel));
  EXPECT_EQ(s.Reported("Drifting3_restart"), 0);  // the mission had finished
  EXPECT_EQ(s.Gm().ExpectedDriftScore, s.Gm().Expected_DriftScore_Values[3]);
}

// After the win the saved level is already 2 while the course just driven is 1. Restart must go by
// the course driven, so the target, course object and gate counter are checked against level 1.
TEST(OpenWorldDrift, RestartFromTheSuccessPanelReplaysTheCourseWithItsOwnTarget) {
  OpenWorldHost s;
  OpenDrift(s, 1);
  FinishDrift(s, 100000);
  s.Press("CompleteRestartButton");
  // Both numbers are checked, so a restart event under either the played or the saved level would
  // be caught.
  EXPECT_EQ(s.Reported("Drifting1_restart") + s.Reported("Drifting2_restart"), 0);
  EXPECT_TRUE(s.Object("DriftCourses")->FindChild("DriftLevels1")->activeSelf());
  EXPECT_EQ(s.Gm().ExpectedDriftScore, s.Gm().Expected_DriftScore_Values[1]);
  EXPECT_EQ(s.Gm().controllingDriftingCheckPoint->CurrentCheckpoint_Nu, 1);
  // A second win of the same course pays once more and skips nothing.
  s.host->Wait(OpenWorldHost::kDriftStartSequence);
  FinishDrift(s, 100000);
  // The second win of level 1 writes 2 again. Counting up from the saved value would give 3 and
  // skip a course.
  EXPECT_EQ(s.Int("DriftLevelNu"), 2);
  EXPECT_EQ(s.Int("TotalPoints"), 1500 + 1500);
  s.Press("NextButton");
  s.host->Frames(2);
  EXPECT_EQ(s.Gm().currentLevel, 2);
  EXPECT_EQ(s.Gm().ExpectedDriftScore, s.Gm().Expected_DriftScore_Values[2]);
  EXPECT_FALSE(s.Shown("DriftLevels1"));
  // A restart mid-drive is reported.
  s.host->Wait(2);
  // This restart comes from the pause menu with the mission unfinished, which is what makes it
  // count as a reported restart.
  s.Press("PauseBtn");
  s.Press("PauseRestartButton");
  EXPECT_EQ(s.Reported("Drifting2_restart"), 1);
}

// Winning level 7 stores 8, one past the end of the series. Next has to turn that into 0 and
// return to roaming, whereas the parking series goes straight on with its first course.
TEST(OpenWorldDrift, NextAfterTheLastLevelGoesHomeAndReloadsTheCity) {
  OpenWorldHost s;
  const int last = 7;
  OpenDrift(s, last);
  FinishDrift(s, 100000);
  EXPECT_EQ(s.Int("DriftLevelNu"), last + 1);
  s.Press("NextButton");
  s.host->Frames(3);
  EXPECT_EQ(s.Int("DriftLevelNu"), 0);
  EXPECT_EQ(s.Scene(), "OpenWorld");
  // Mode 0 is roaming, the state with no mission running.
  EXPECT_EQ(s.Gm().ModeNu_To_Played, 0);
  EXPECT_EQ(s.Reported("Open_World_Start"), 1);
  EXPECT_EQ(s.host->engine().Scenes().GetSceneByName("DriftLevelNu"), nullptr);
}

// Leaving from the pause menu has to undo what the mission changed: speed profile, NOS button,
// drifting flag, hidden markers and the car's place. Leaving a parking mission differs in that the
// lower speed limit stays on.
TEST(OpenWorldDrift, HomeFromADriftMissionRoamsOnWithTheNormalProfile) {
  OpenWorldHost s;
  OpenDrift(s, 2);
  s.Press("PauseBtn");
  s.Press("PauseHomeButton");
  s.host->Wait(1);
  GameManagerOpenWorld& gm = s.Gm();
  EXPECT_EQ(gm.ModeNu_To_Played, 0);
  EXPECT_EQ(s.Reported("Open_World_Home_From_Drift_2_Level"), 1);
  EXPECT_EQ(s.Controller().maxspeed, 250);
  EXPECT_FALSE(gm.DriftingLevel);
  EXPECT_FALSE(s.Shown(gm.NOSButton));
  EXPECT_TRUE(s.Shown(gm.Stunts));
  for (const auto& marker : gm.All_Missions_of_Enviornment) EXPECT_TRUE(marker->activeSelf());
  // No scene of this name may stay loaded behind the roaming city.
  EXPECT_EQ(s.host->engine().Scenes().GetSceneByName("DriftLevelNu"), nullptr);
  EXPECT_LT(glm::length(s.Car().transform.Position() - gm.spawnPoint->transform.Position()), 2.0f);
  // A kinematic body would ignore the engine's forces, so the car could not be driven away.
  EXPECT_FALSE(s.Car().GetComponent<engine::Rigidbody>()->isKinematic());
}

// Follows the sequence by adding up waits: at 0.2 seconds the controls are hidden, at 1.3 the
// banner is up, at 5.3 the target and controls show, and at 9.3 the target is gone and the pause
// and reset buttons are there.
TEST(OpenWorldDrift, TheStartSequenceShowsTheTargetThenHandsOverTheControls) {
  OpenWorldHost s;
  s.Saved("DriftLevelNu", 0).StartCity(true);
  GameManagerOpenWorld& gm = s.Gm();
  // The text sits inside a box that is switched as a whole, so the parent is what tells whether
  // the target shows.
  engine::GameObject* target = gm.DriftScoreToGetText->gameObject().Parent();
  s.host->Wait(0.2f);  // the course is in and the car placed
  EXPECT_FALSE(s.Shown(gm.ControllerBtns));
  EXPECT_FALSE(s.Shown(gm.PauseBtn));
  s.host->Wait(1.1f);
  EXPECT_TRUE(s.Shown(gm.DriftStartPanel));
  EXPECT_FALSE(target->activeSelf());
  s.host->Wait(4);
  EXPECT_TRUE(target->activeSelf());
  EXPECT_FALSE(s.Shown(gm.DriftStartPanel));  // the banner goes; the goal stays
  EXPECT_TRUE(s.Shown("MissionGoal"));
  EXPECT_TRUE(s.Shown(gm.ControllerBtns));
  EXPECT_EQ(s.Label(gm.Total_Score_toAcheiveText),
            std::to_string(gm.Expected_DriftScore_Values[0]));
  EXPECT_EQ(s.Label(gm.DriftScoreToGetText), gm.Drift_Score_ToGetText_Array[0]);
  s.host->Wait(4);
  EXPECT_FALSE(target->activeSelf());
  EXPECT_TRUE(s.Shown(gm.PauseBtn));
  EXPECT_TRUE(s.Shown(gm.CarReset));
  const std::string goal = s.Object("MissionGoalText")->GetComponent<engine::Text>()->text;
  const std::string t = std::to_string(gm.Expected_DriftScore_Values[0]);
  // The target appears twice in the line: with a target of 1500 it reads "Drift 1500: 0/1500".
  EXPECT_EQ(goal, "Drift " + t + ": 0/" + t);
}

// Walks the gates in order and checks the whole list at each step, so an early or a lingering gate
// is caught and not just a missing one.
TEST(OpenWorldDrift, GatesShowOneAfterAnotherAndNoneAfterTheLast) {
  OpenWorldHost s;
  OpenDrift(s, 0);
  game::ControllingDriftingCheckPoint& gates = *s.Gm().controllingDriftingCheckPoint;
  // Fatal on purpose: with fewer gates the walk below would prove little about their order.
  ASSERT_GE(gates.checkpoints.size(), 3u);
  for (size_t i = 0; i < gates.checkpoints.size(); ++i) {
    for (size_t k = 0; k < gates.checkpoints.size(); ++k)
      EXPECT_EQ(gates.checkpoints[k]->activeSelf(), k == i) << i << " " << k;
    s.EnterZone(*gates.checkpoints[i]);
    s.LeaveZone();
  }
  for (const auto& gate : gates.checkpoints) EXPECT_FALSE(gate->activeSelf());
  // One more call after the last gate must change nothing, neither reopening a gate nor reaching
  // past the end of the list.
  gates.Checking_Drift_CheckPoint();
  for (const auto& gate : gates.checkpoints) EXPECT_FALSE(gate->activeSelf());
  gates.OnRestart_Scene();
  EXPECT_TRUE(gates.checkpoints[0]->activeSelf());
  // The counter is 1-based: 1 stands for the gate at index 0.
  EXPECT_EQ(gates.CurrentCheckpoint_Nu, 1);
}

// The series has levels 0 to 7, so 99 matches no course. The start falls back to level 0 and also
// writes that back to the save.
TEST(OpenWorldDrift, ASavedLevelBeyondTheSeriesStartsAtTheFirst) {
  OpenWorldHost s;
  s.Saved("DriftLevelNu", 99).StartCity();
  s.Call("ShowingDriftEnviornment");  // the drift marker's start button
  s.host->Wait(1);
  EXPECT_EQ(s.Int("DriftLevelNu"), 0);
  EXPECT_EQ(s.Reported("Drifting0_Start"), 1);
  EXPECT_TRUE(s.Object("DriftCourses")->FindChild("DriftLevels0")->activeSelf());
}

// The launcher ----------------------------------------------------------------

TEST(OpenWorldLauncher, TheMenusButtonOffersBothSeriesUpToTheLevelsWon) {
  // Parking is unlocked by its saved level: 2 opens buttons 0 to 2. Drift has level 0 saved but
  // three levels won, and buttons 0 to 3 are open, so the wins keep levels available after the
  // current level has gone back to the start.
  OpenWorldHost s;
  // Gives the test a host before any scene runs, so the saved values and the menu flag can be set
  // first.
  s.Make();
  for (const auto& [key, value] :
       {std::pair{"DriftLevelNu", 0}, {"ParkingLevelNu", 2}, {"DriftLevelsWon", 3}})
    s.host->SetInt(key, value);
  // Set before the scene starts, since the launcher panel is expected within its first frames.
  GameManagerOpenWorld::FromMainMenu() = true;
  ASSERT_TRUE(s.host->Start("OpenWorld").ok);
  s.host->Frames(3);
  GameManagerOpenWorld& gm = s.Gm();
  EXPECT_TRUE(s.Shown("MissionSelectPanel"));
  EXPECT_EQ(gm.ModeNu_To_Played, 0);
  ASSERT_EQ(gm.DriftLevelButtons.size(), 8u);
  ASSERT_EQ(gm.ParkingLevelButtons.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(gm.DriftLevelButtons[static_cast<size_t>(i)]->interactable, i <= 3) << i;
    EXPECT_EQ(gm.ParkingLevelButtons[static_cast<size_t>(i)]->interactable, i <= 2) << i;
  }
  // A locked level does not start.
  s.Call("StartParkingLevel", engine::Arg(5));
  EXPECT_EQ(gm.ModeNu_To_Played, 0);
  // Button names count from 1 and levels from 0, so ParkingLevel3 starts level 2.
  s.Press("ParkingLevel3");
  s.host->Wait(1);
  EXPECT_FALSE(s.Shown("MissionSelectPanel"));
  EXPECT_EQ(gm.ModeNu_To_Played, 1);
  EXPECT_EQ(gm.currentLevel, 2);
  EXPECT_TRUE(s.Shown("ParkingLevels2"));
}

TEST(OpenWorldLauncher, RoamingOffersParkingFromTheHud) {
  OpenWorldHost s;
  s.StartCity();
  EXPECT_TRUE(s.Shown("StartParkingModeButton"));
  s.Press("StartParkingModeButton");
  s.host->Wait(1);
  EXPECT_EQ(s.Gm().ModeNu_To_Played, 1);
  EXPECT_NE(s.Live("ParkingSpot"), nullptr);
}

// Parking -------------------------------------------------------------------

void OpenParking(OpenWorldHost& s, int level) {
  // Parking is opened by driving into its marker in the roaming city. The second of waiting lets
  // the course come in and the car be placed.
  s.Saved("ParkingLevelNu", level).StartCity();
  s.EnterZone(*s.Object("Parking"));
  s.host->Wait(1);
}

// Holds full throttle on a straight and keeps the highest speed seen in any frame, so even a brief
// overshoot counts.
TEST(OpenWorldParking, TheCarCannotPassTheSpeedLimit) {
  OpenWorldHost s;
  OpenParking(s, 0);
  s.MoveCarTo({0, 0.5f, -540}, 0.0f);  // a long straight street, facing up it
  vehicle::CarController& car = s.Controller();
  vehicle::VehicleButtons::Current()->gas.SetValue(1);
  float fastest = 0;
  // 480 frames, eight seconds at 60 frames a second, to give the car time to reach its limit.
  for (int f = 0; f < 60 * 8; ++f) {
    s.host->Frames(1);
    fastest = std::max(fastest, car.speed());
  }
  // The lower bound keeps the test honest: a car that hardly moved would pass the upper one too.
  // The limit is 100, and 102 leaves a little room for the physics.
  EXPECT_GT(fastest, 80);
  EXPECT_LE(fastest, 102);
}

// Finishes the same bay twice. The first finish moves the saved level to 1, yet the restart must
// replay level 0 and its second finish must leave the saved level at 1.
TEST(OpenWorldParking, TheSpotFinishesAndTheSceneShowsTheSuccessOnce) {
  OpenWorldHost s;
  OpenParking(s, 0);
  GameManagerOpenWorld& gm = s.Gm();
  engine::GameObject* spot = s.Live("ParkingSpot");
  ASSERT_NE(spot, nullptr);
  s.EnterZone(*spot);
  EXPECT_TRUE(gm.GameFinished);
  // The body is made kinematic at the finish, so the car stays where it was parked.
  EXPECT_TRUE(s.Car().GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(s.Reported("parking0_clear_1stattempt"), 1);
  // The success is decided at once but its panel comes later, within the next two seconds.
  EXPECT_FALSE(s.Shown(gm.MissionCompletePanel));
  s.host->Wait(2);
  EXPECT_TRUE(s.Shown(gm.MissionCompletePanel));
  EXPECT_EQ(s.Int("ParkingLevelNu"), 1);
  EXPECT_EQ(s.Int("TotalPoints"), 0);  // parking pays no coins
  EXPECT_EQ(s.TimeScale(), 0);
  s.host->Wait(3);
  EXPECT_EQ(s.Int("ParkingLevelNu"), 1);
  EXPECT_EQ(s.Object("MissionGoalText")->GetComponent<engine::Text>()->text, "PARKED!");
  // Restart drives the same bay again, and it finishes again.
  s.Press("CompleteRestartButton");
  s.host->Wait(1);
  EXPECT_FALSE(gm.GameFinished);
  EXPECT_FALSE(s.Shown(gm.MissionCompletePanel));
  EXPECT_EQ(s.Reported("Parking0_restart") + s.Reported("Parking1_restart"), 0);
  s.EnterZone(*s.Live("ParkingSpot"));
  EXPECT_TRUE(gm.GameFinished);
  s.host->Wait(2);
  EXPECT_EQ(s.Int("ParkingLevelNu"), 1);
  // The overall count rises with each finish, under the number of the course driven and not the
  // saved one.
  EXPECT_EQ(s.Reported("parking0_clear_overall"), 2);
}

// Reads the number out of the goal text and compares it with the distance measured here.
TEST(OpenWorldParking, TheGoalPanelCountsTheMetresToTheBay) {
  OpenWorldHost s;
  OpenParking(s, 2);
  s.host->Frames(1);
  const std::string goal = s.Object("MissionGoalText")->GetComponent<engine::Text>()->text;
  ASSERT_EQ(goal.rfind("Park in the bay: ", 0), 0u) << goal;
  // The prefix is 17 characters long, so the number starts at index 17. Parsing stops at the first
  // character that is not a digit, which leaves any unit out.
  const int metres = std::stoi(goal.substr(17));
  engine::Vector3 d = s.Live("ParkingSpot")->transform.Position() - s.Car().transform.Position();
  // The panel measures along the ground, so height is taken out before comparing. The tolerance of
  // 1 covers the rounding to whole metres.
  d.y = 0;
  EXPECT_NEAR(metres, glm::length(d), 1.0f);
  // Shows that the car starts away from the bay, so the comparison above is not between two zeros.
  EXPECT_GT(metres, 3);
}

TEST(OpenWorldParking, NextReportsTheParkingSeriesNext) {
  OpenWorldHost s;
  OpenParking(s, 2);
  s.EnterZone(*s.Live("ParkingSpot"));
  s.host->Wait(2);
  s.Press("NextButton");
  s.host->Wait(1);
  // As in the drift series, the event names the level moved to: 2 was won, 3 comes next.
  EXPECT_EQ(s.Reported("Parking3_Next"), 1);
  EXPECT_EQ(s.Gm().currentLevel, 3);
  EXPECT_FALSE(s.Shown("ParkingLevels2"));
}

// Level 7 stores 8 on success and Next wraps it to 0. The mode stays 1, parking, and the car must
// stand at the new course's start.
TEST(OpenWorldParking, NextAfterTheLastCourseWrapsToTheFirst) {
  OpenWorldHost s;
  OpenParking(s, 7);
  s.EnterZone(*s.Live("ParkingSpot"));
  s.host->Wait(2);
  EXPECT_EQ(s.Int("ParkingLevelNu"), 8);
  s.Press("NextButton");
  s.host->Wait(1);
  EXPECT_EQ(s.Int("ParkingLevelNu"), 0);
  EXPECT_TRUE(s.Shown("ParkingLevels0"));
  EXPECT_FALSE(s.Shown("ParkingLevels7"));
  EXPECT_TRUE(s.Object("ParkingCourses")->FindChild("ParkingLevels0")->activeSelf());
  EXPECT_FALSE(s.Shown(s.Gm().MissionCompletePanel));
  EXPECT_EQ(s.Gm().ModeNu_To_Played, 1);
  EXPECT_LT(glm::length(s.Car().transform.Position() -
                        s.Gm().dataParkingScript->SpawnPoint->transform.Position()),
            1.0f);
}

// The parking limit of 100 outlasts the mission. It gives way when a driving profile is chosen,
// here the drift profile with its 150.
TEST(OpenWorldParking, HomeKeepsTheSpeedLimitUntilAProfileIsApplied) {
  OpenWorldHost s;
  OpenParking(s, 1);
  s.Press("PauseBtn");
  s.Press("PauseHomeButton");
  s.host->Wait(1);
  EXPECT_EQ(s.Gm().ModeNu_To_Played, 0);
  EXPECT_EQ(s.Controller().maxspeed, 100);
  EXPECT_EQ(s.host->engine().Scenes().GetSceneByName("ParkingLevelNu"), nullptr);
  for (const auto& marker : s.Gm().All_Missions_of_Enviornment) EXPECT_TRUE(marker->activeSelf());
  s.Press("DriftModeButton");
  EXPECT_EQ(s.Controller().maxspeed, 150);
}

TEST(OpenWorldParking, RestartBeforeTheFinishIsReportedAndPlacesTheCarAgain) {
  OpenWorldHost s;
  OpenParking(s, 4);
  // Moves the car well away first; otherwise the closing distance check would hold without any
  // placing.
  s.MoveCarTo({0, 0.5f, -500});
  s.Press("PauseBtn");
  s.Press("PauseRestartButton");
  s.host->Wait(1);
  EXPECT_EQ(s.Reported("Parking4_restart"), 1);
  EXPECT_LT(glm::length(s.Car().transform.Position() -
                        s.Gm().dataParkingScript->SpawnPoint->transform.Position()),
            1.0f);
}

}  // namespace

namespace {

// Par ------------------------------------------------------------------------

TEST(MissionPar, TheClockCountsDownToTheParThenCountsTheTimeOver) {
  struct Case {
    float seconds, par;
    const char* shown;
  };
  // Time left is rounded up and time over is rounded down. At 0.2 of 65 seconds 64.8 are left and
  // show as 1:05; at 64.2 the last 0.8 shows as 0:01; at 70.4 the car is 5.4 over, shown as +0:05.
  // A par of 0 means no par, and the plain time is shown.
  for (const Case c :
       {Case{0, 65, "1:05 left"}, Case{0.2f, 65, "1:05 left"}, Case{64.2f, 65, "0:01 left"},
        Case{65, 65, "0:00 left"}, Case{70.4f, 65, "+0:05 over par"},
        Case{130, 65, "+1:05 over par"}, Case{42, 0, "0:42"}})
    EXPECT_EQ(game::MissionGoalPanel::ParClock(c.seconds, c.par), c.shown)
        << c.seconds << " of " << c.par;
  // The finish time drops its fraction, so 38.7 becomes 0:38, and the par is left out when it is
  // 0.
  EXPECT_EQ(game::MissionGoalPanel::FinishClock(38.7f, 65), "0:38, par 1:05");
  EXPECT_EQ(game::MissionGoalPanel::FinishClock(38.7f, 0), "0:38");
}

std::string GoalDetail(OpenWorldHost& s) {
  // The object must already exist, since nothing here checks for null; the city has to be started
  // first.
  return s.Object("MissionGoalDetail")->GetComponent<engine::Text>()->text;
}

// Every course has a par of its own, and going over it is only shown: the
// mission goes on and still finishes, paid as before.
TEST(MissionPar, EveryCourseHasAParAndOverItTheMissionGoesOn) {
  OpenWorldHost s;
  OpenDrift(s, 2);
  GameManagerOpenWorld& gm = s.Gm();
  for (const auto& launcher : gm.dataDriftScriptarray) {
    EXPECT_GE(launcher->parSeconds, 30) << launcher->Level;
    // Pars are multiples of five seconds. Comparing the remainder with 0 is exact, as whole
    // numbers this small have exact float values.
    EXPECT_EQ(std::fmod(launcher->parSeconds, 5.0f), 0) << launcher->Level;
  }
  for (const auto& launcher : gm.dataParkingScriptarray) EXPECT_GE(launcher->parSeconds, 15);
  // The launcher names each course's par under its button.
  for (size_t i = 0; i < gm.dataParkingScriptarray.size(); ++i)
    EXPECT_EQ(s.Object(fmt::format("ParkingPar{}", i + 1))->GetComponent<engine::Text>()->text,
              "par " + game::MissionGoalPanel::Clock(gm.dataParkingScriptarray[i]->parSeconds));
  // Longer parking courses get more time.
  EXPECT_GT(gm.dataParkingScriptarray.back()->parSeconds,
            gm.dataParkingScriptarray.front()->parSeconds);
  const float par = gm.dataDriftScript->parSeconds;
  s.host->Frames(1);
  EXPECT_NE(GoalDetail(s).find(" left"), std::string::npos) << GoalDetail(s);
  // Waits until the mission is six seconds past its par, taking off the time already driven. With
  // a par of 60 and 1 second gone, the wait is 65 seconds.
  s.host->Wait(par + 6 - (engine::Time::time() - gm.missionStartedAt));
  // Matches any overtime below ten seconds, so a frame more or less in the wait does not matter.
  EXPECT_NE(GoalDetail(s).find("+0:0"), std::string::npos) << GoalDetail(s);
  EXPECT_NE(GoalDetail(s).find(" over par"), std::string::npos) << GoalDetail(s);
  EXPECT_FALSE(gm.GameFinished);
  EXPECT_EQ(gm.ModeNu_To_Played, GameManagerOpenWorld::kDrift);
  FinishDrift(s, 2000);
  // The full reward is paid even though the par was passed.
  EXPECT_EQ(s.Int("TotalPoints"), gm.DriftReward());
  EXPECT_NE(GoalDetail(s).find(fmt::format("par {}", game::MissionGoalPanel::Clock(par))),
            std::string::npos)
      << GoalDetail(s);
}

// The banner and the hand-over of the controls take no time off the par:
// the clock starts when the driving does.
TEST(MissionPar, TheDriftClockStartsWhenTheControlsAreHandedOver) {
  OpenWorldHost s;
  s.Saved("DriftLevelNu", 1).StartCity(true);
  s.Call("setEnviornment");
  GameManagerOpenWorld& gm = s.Gm();
  s.host->Wait(3);
  // The controls must still be held back at this point, or a full clock below would say nothing
  // about when it starts.
  ASSERT_FALSE(s.Shown("ControllerBtns"));
  const std::string full = game::MissionGoalPanel::Clock(gm.dataDriftScript->parSeconds) + " left";
  EXPECT_NE(GoalDetail(s).find(full), std::string::npos) << GoalDetail(s);
  while (!s.Shown("ControllerBtns") && engine::Time::time() < 20) s.host->Frames(1);
  ASSERT_TRUE(s.Shown("ControllerBtns"));
  // 0.05 seconds is three frames at 60 frames a second: the clock's start and the hand-over must
  // fall together.
  EXPECT_NEAR(gm.missionStartedAt, engine::Time::time(), 0.05f);
  // The clock rounds up and so still shows the full par just after the start; this wait is long
  // enough for it to have changed.
  s.host->Wait(2.5f);
  EXPECT_EQ(GoalDetail(s).find(full), std::string::npos) << "counting down";
}

// The HUD of a parking mission: its goal with the time against par, and
// neither the drift tally nor the roaming PARKING button.
TEST(MissionPar, AParkingMissionShowsItsParAndNotTheRoamingPieces) {
  // Checks the roaming pieces before, during and after the mission, so they must come back as well
  // as go.
  OpenWorldHost s;
  s.StartCity();
  EXPECT_TRUE(s.Shown("DriftTotal"));
  s.Press("StartParkingModeButton");
  s.host->Wait(1);
  ASSERT_EQ(s.Gm().ModeNu_To_Played, GameManagerOpenWorld::kParking);
  EXPECT_FALSE(s.Shown("DriftTotal"));
  EXPECT_FALSE(s.Shown("StartParkingModeButton"));
  EXPECT_NE(GoalDetail(s).find(" left"), std::string::npos) << GoalDetail(s);
  s.Press("PauseBtn");
  s.Press("PauseHomeButton");
  s.host->Wait(1);
  EXPECT_TRUE(s.Shown("DriftTotal"));
  EXPECT_TRUE(s.Shown("StartParkingModeButton"));
}

}  // namespace

namespace {

// The drift HUD's boxes each keep their own place: none lies over another,
// on a wide screen or a narrower one, with a gap a finger can see.
TEST(MissionHud, TheDriftBoxesLieClearOfTheGoalPanelAndTheButtons) {
  OpenWorldHost s;
  s.StartCity();
  const char* boxes[] = {"MissionGoal", "DriftTotal", "DriftTarget", "DriftData", "DriftScoreFinal",
                         "MiniMap",     "MapLegend",  "CarReset",    "PauseBtn",  "NOSButton"};
  // The start's target gives its place up to a slide (tested below).
  const auto sharePlace = [](const std::string& a, const std::string& b) {
    // Looks at the names in one order, which works because DriftTarget stands before both slide
    // boxes in the list and the loops below pass the earlier box first.
    return a == "DriftTarget" && (b == "DriftData" || b == "DriftScoreFinal");
  };
  for (const engine::Vector2 screen :
       {engine::Vector2{1280, 720}, engine::Vector2{1600, 720}, engine::Vector2{1024, 768}}) {
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const char* name : boxes) {
      engine::GameObject* g = s.Object(name);
      ASSERT_NE(g, nullptr) << name;
      // The rectangle is worked out for a given screen size, so three sizes can be tried in one
      // city.
      auto rect = g->GetComponent<engine::RectTransform>()->ScreenRect(screen);
      ASSERT_TRUE(rect) << name;
      rects.emplace_back(name, *rect);
    }
    constexpr float kGap = 4;
    // Starting j after i compares each pair once and no box with itself.
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        if (sharePlace(rects[i].first, rects[j].first)) continue;
        const engine::Rect& a = rects[i].second;
        const engine::Rect& b = rects[j].second;
        // Two boxes are apart if they clear each other by the gap on either axis. If one ends at x
        // = 100, the other passes when it starts at 104 but not at 103, unless they are apart
        // vertically.
        const bool apart = a.xMax() + kGap <= b.x || b.xMax() + kGap <= a.x ||
                           a.yMax() + kGap <= b.y || b.yMax() + kGap <= a.y;
        EXPECT_TRUE(apart) << rects[i].first << " and " << rects[j].first << " at " << screen.x
                           << "x" << screen.y;
      }
  }
}

}  // namespace

namespace {

// A slide while the start's target still shows takes its place.
TEST(MissionHud, ASlideDuringTheStartTargetHidesIt) {
  OpenWorldHost s;
  s.Saved("DriftLevelNu", 0).StartCity(true);
  s.Call("setEnviornment");
  while (!s.Shown("DriftTarget") && engine::Time::time() < 20) s.host->Frames(1);
  ASSERT_TRUE(s.Shown("DriftTarget"));
  // Full throttle, then a hard turn with the handbrake: a slide on the course.
  auto& buttons = *vehicle::VehicleButtons::Current();
  buttons.gas.SetValue(1);
  // The car needs speed before the handbrake turn, or it would not slide.
  s.host->Wait(2.5f);
  buttons.handbrake.SetValue(1);
  buttons.right.SetValue(1);
  float waited = 0;
  // Stops as soon as the slide is counted, and gives up after about 120 frames, counted as 1/60 of
  // a second each.
  while (!s.Shown("DriftData") && waited < 2) {
    s.host->Frames(1);
    waited += 1.0f / 60;
  }
  // Fatal, because without a slide the target's absence would prove nothing.
  ASSERT_TRUE(s.Shown("DriftData")) << "no slide counted";
  EXPECT_FALSE(s.Shown("DriftTarget"));
}

}  // namespace
