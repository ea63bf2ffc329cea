/*
 * Plays the open-world race from launch to result and checks what the player would see, what is
 * saved and which events are reported. Each case builds its own host, sets saved values before the
 * scene starts, and then acts by pressing buttons, moving cars or writing counters. StartRace
 * leaves the race in its start sequence, so those tests wait kStartSequence themselves;
 * StartRacing returns with that time already spent. The level number links the steps: it picks the
 * opponents and rules, appears in event names and moves on after a win.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/camera.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/map_camera_controller.h"
#include "game/modes/open_world/player_script_for_open_world.h"
#include "kits/vehicle/vehicle_camera.h"
#include "race_test_support.h"

using game::RaceGameManager_In_OpenWorld;

namespace {

// Speeds are compared exactly because the rules assign them rather than compute them. An empty
// list gives false, so a route without waypoints can't pass as having the right speed.
bool AllAt(const std::vector<float>& speeds, float kmh) {
  return !speeds.empty() &&
         std::all_of(speeds.begin(), speeds.end(), [kmh](float s) { return s == kmh; });
}

}  // namespace

TEST(OpenWorldRace, NightOrDayComesFromTheSceneName) {
  struct Case {
    const char* scene;
    int memory;
    const char* key;
    const char* startEvent;
    float maxSpeed;
    bool headlights;
  };
  // Headlights need both the night scene and enough memory: 8192 lights them, 4096 does not, and
  // the day scene leaves them off even at 8192.
  for (const Case c :
       {Case{kNight, 8192, "RaceLevelNu", "raceOpenWorld2_Start", 350, true},
        Case{kNight, 4096, "RaceLevelNu", "raceOpenWorld2_Start", 350, false},
        Case{kDay, 8192, "RaceLevelNu2", "raceOpenWorld_DayTrack2_Start", 600, false}}) {
    SCOPED_TRACE(testing::Message() << c.scene << " " << c.memory);
    RaceHost s;
    s.Memory(c.memory).Saved(c.key, 2);
    s.StartRace(c.scene);
    RaceGameManager_In_OpenWorld& gm = s.Gm();
    EXPECT_EQ(std::string(gm.LevelKey()), c.key);
    EXPECT_EQ(s.Reported(c.startEvent), 1);
    EXPECT_EQ(s.Controller().maxspeed, c.maxSpeed);
    EXPECT_EQ(s.Controller().driveType, vehicle::DriveType::RWD);
    auto* script = s.Car().GetComponent<game::PlayerScriptForOpenWorld>();
    ASSERT_NE(script, nullptr);
    for (const auto& lamp : script->Headlights) EXPECT_EQ(s.Shown(lamp), c.headlights);
    // Level 2 of either series has two opponents, frozen on the grid until the start.
    EXPECT_TRUE(gm.multiple_Car_Race_Bool);
    ASSERT_EQ(gm.aiCarController_For_OpenWorld_List.size(), 2u);
    EXPECT_FALSE(gm.RaceStart_Bool);
    EXPECT_FALSE(s.Shown(gm.ControllerBtns));
    auto* body = s.Opponent(0).GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezePosition);
    // The grid slot follows the level number, so saved level 2 must pick the entry at index 2. The
    // pointers are compared because it has to be the same object, not just the same place.
    EXPECT_EQ(gm.SpawnPoint.Get(), gm.CarSpawnPoints[2].Get());
    s.host->Wait(kStartSequence + 0.1f);
    EXPECT_TRUE(gm.RaceStart_Bool);
    EXPECT_TRUE(s.Shown(gm.ControllerBtns));
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
  }
}

TEST(OpenWorldRace, TheStartSequenceShowsTheStartCameraThenTheBanner) {
  RaceHost s;
  app::GameHost& game = s.StartRace(kNight);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  ASSERT_TRUE(gm.startCamera);
  EXPECT_TRUE(gm.startCamera->activeInHierarchy());
  EXPECT_FALSE(gm.vehicleCamera->gameObject().activeSelf());
  EXPECT_FALSE(s.Shown(gm.RaceStartPanel));
  // The banner is still hidden at the start, is up after 1.2 s and has gone by 5.2 s, when the
  // vehicle camera has also taken over from the start camera.
  game.Wait(1.2f);
  EXPECT_TRUE(s.Shown(gm.RaceStartPanel));
  game.Wait(4);
  EXPECT_FALSE(s.Shown(gm.RaceStartPanel));
  EXPECT_FALSE(gm.startCamera->activeSelf());
  EXPECT_TRUE(gm.vehicleCamera->gameObject().activeSelf());
  EXPECT_EQ(gm.vehicleCamera->target.Get(), &s.Car());
  EXPECT_EQ(gm.vehicleCamera->distance, 10);
}

TEST(OpenWorldRace, ALevelKeyPastTheLastLevelIsWrappedByTheLaunchers) {
  struct Case {
    const char* startButton;
    const char* op;
    const char* key;
    const char* launchEvent;
    const char* scene;
    const char* raceEvent;
  };
  for (const Case c : {Case{"StartRaceButton", "ShowRace_StartMode_Panel", "RaceLevelNu",
                            "Racing0_Start", kNight, "raceOpenWorld0_Start"},
                       Case{"StartDayRaceButton", "ShowDay_Race_StartMode_Panel", "RaceLevelNu2",
                            "Racing_Day0_Start", kDay, "raceOpenWorld_DayTrack0_Start"}}) {
    SCOPED_TRACE(c.scene);
    RaceHost s;
    s.Make();
    // 7 lies past the last level, so the launcher must store 0 before it loads the race. The 0 in
    // both expected event names shows that the launcher and the race scene used the wrapped value,
    // not the saved one.
    s.host->SetInt(c.key, 7);
    ASSERT_TRUE(s.host->Start("OpenWorld").ok);
    s.host->Frames(3);
    ASSERT_TRUE(s.host->Call(std::string("GameManagerOpenWorld.") + c.op).ok);
    s.host->Frames(1);
    s.Press(c.startButton);
    s.host->Frames(8);  // the night launcher loads in the background
    EXPECT_EQ(s.Scene(), c.scene);
    EXPECT_EQ(s.Int(c.key), 0);
    EXPECT_EQ(s.Reported(c.launchEvent), 1);
    EXPECT_EQ(s.Reported(c.raceEvent), 1);
    EXPECT_TRUE(s.Gm().Player);
  }
}

TEST(OpenWorldRace, TheMainMenuLaunchesLandInARunningRace) {
  for (const auto& [op, scene] : {std::pair{"Showing_Night_Race_Enviornment", kNight},
                                  std::pair{"Showing_Day_Race_Enviornment", kDay}}) {
    SCOPED_TRACE(scene);
    RaceHost s;
    s.Make();
    ASSERT_TRUE(s.host->Start("MainMenu").ok);
    s.host->Frames(3);
    ASSERT_TRUE(s.host->Call(std::string("MainMenuManager.") + op).ok);
    s.host->Frames(3);
    EXPECT_EQ(s.Scene(), scene);
    EXPECT_TRUE(s.Gm().Player);
    // Waiting out the whole start sequence shows that a race entered from the menu begins by
    // itself, with no further call.
    s.host->Wait(kStartSequence + 0.1f);
    EXPECT_TRUE(s.Gm().RaceStart_Bool);
  }
}

TEST(OpenWorldRace, TheSingleOpponentAheadSlowsAndTheOneBehindSpeedsUp) {
  struct Case {
    const char* scene;
    const char* key;
    int level;
    int opponent, player;
    bool boost;
    float expected;  // 0: the route keeps its own speeds
  };
  // The counters decide who is ahead. On night level 0, an opponent at 1 against a player at 0 is
  // slowed to 120, but against a player at 2 it gets 330. A boost gives 330 even while the
  // opponent leads.
  for (const Case c : {Case{kNight, "RaceLevelNu", 0, 1, 0, false, 120},
                       Case{kNight, "RaceLevelNu", 0, 1, 0, true, 330},
                       Case{kNight, "RaceLevelNu", 1, 1, 0, false, 170},
                       Case{kNight, "RaceLevelNu", 0, 1, 2, false, 330},
                       Case{kDay, "RaceLevelNu2", 0, 1, 0, false, 400},
                       Case{kDay, "RaceLevelNu2", 1, 0, 1, false, 500}}) {
    SCOPED_TRACE(testing::Message() << c.scene << " level " << c.level << " ai " << c.opponent
                                    << " player " << c.player << " boost " << c.boost);
    RaceHost s;
    s.Saved(c.key, c.level);
    app::GameHost& game = s.StartRace(c.scene);
    RaceGameManager_In_OpenWorld& gm = s.Gm();
    ASSERT_FALSE(gm.multiple_Car_Race_Bool);
    ASSERT_TRUE(gm.waypointsContainer);
    // The route's own speeds are copied before the race starts, because the first evaluation
    // overwrites them.
    const std::vector<float> own = RaceHost::Speeds(*gm.waypointsContainer);
    // The counters are set directly instead of driving through checkpoints. This has to happen
    // before the wait, since the rule is first evaluated as the race starts.
    gm.aiCarController_For_OpenWorld->Checkpoint_Counter_For_Ai = c.opponent;
    gm.checkpoint_Counter_For_player = c.player;
    game.Wait(kStartSequence + 0.1f);
    ASSERT_TRUE(gm.RaceStart_Bool);
    if (c.boost) {
      // The first evaluation has run; the boost asks for another at once.
      gm.waypointsContainer->SetAllTargetSpeeds(1);
      s.Press("NosButton");
      game.Frames(1);
    }
    EXPECT_FALSE(gm.Change_Speed_of_AI_Bool);
    if (c.expected > 0)
      EXPECT_TRUE(AllAt(RaceHost::Speeds(*gm.waypointsContainer), c.expected));
    else
      EXPECT_EQ(RaceHost::Speeds(*gm.waypointsContainer), own);
  }
}

TEST(OpenWorldRace, TheCatchUpRuleRunsAgainOnlyAfterFiveSeconds) {
  RaceHost s;
  app::GameHost& game = s.StartRace(kNight);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  // 5 against the player's 0 puts the opponent ahead, which on night level 0 means 120.
  gm.aiCarController_For_OpenWorld->Checkpoint_Counter_For_Ai = 5;
  game.Wait(kStartSequence + 0.1f);
  ASSERT_TRUE(AllAt(RaceHost::Speeds(*gm.waypointsContainer), 120));
  // A speed of 1 serves as a marker that no rule produces, so a later 120 can only come from a new
  // evaluation. About 4.6 s after the start the marker is still there; 0.7 s later, at about 5.3
  // s, the rule has run again.
  gm.waypointsContainer->SetAllTargetSpeeds(1);
  game.Wait(4.5f);
  EXPECT_TRUE(AllAt(RaceHost::Speeds(*gm.waypointsContainer), 1));
  game.Wait(0.7f);
  EXPECT_TRUE(AllAt(RaceHost::Speeds(*gm.waypointsContainer), 120));
}

TEST(OpenWorldRace, NightLevelFourSlowsTheFirstTwoOpponentsAndLeavesTheThird) {
  RaceHost s;
  s.Saved("RaceLevelNu", 4);
  app::GameHost& game = s.StartRace(kNight);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  ASSERT_EQ(gm.waypointsContainer_List.size(), 3u);
  // The third route is copied before the start so that the check can tell untouched speeds from
  // newly assigned ones.
  const std::vector<float> third = RaceHost::Speeds(*gm.waypointsContainer_List[2]);
  for (auto& opponent : gm.aiCarController_For_OpenWorld_List)
    opponent->Checkpoint_Counter_For_Ai = 1;
  game.Wait(kStartSequence + 0.1f);
  EXPECT_TRUE(AllAt(RaceHost::Speeds(*gm.waypointsContainer_List[0]), 270));
  EXPECT_TRUE(AllAt(RaceHost::Speeds(*gm.waypointsContainer_List[1]), 250));
  EXPECT_EQ(RaceHost::Speeds(*gm.waypointsContainer_List[2]), third);

  // One opponent behind: its faster rule comes last and covers every route.
  gm.aiCarController_For_OpenWorld_List[2]->Checkpoint_Counter_For_Ai = 0;
  // The standing is now mixed: two opponents at 2 are ahead of the player at 1, and the third at 0
  // is behind. The expected 300 on all three routes shows that the rule for the one behind
  // overrides the slower speeds of the other two.
  gm.checkpoint_Counter_For_player = 1;
  for (int i = 0; i < 2; ++i)
    gm.aiCarController_For_OpenWorld_List[i]->Checkpoint_Counter_For_Ai = 2;
  game.Wait(5.1f);
  for (const auto& route : gm.waypointsContainer_List)
    EXPECT_TRUE(AllAt(RaceHost::Speeds(*route), 300));
}

TEST(OpenWorldRace, CheckpointsCountOnlyInOrder) {
  RaceHost s;
  s.StartRacing(kNight);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  const auto& checkpoints = s.Level().checkpoints;
  ASSERT_GE(checkpoints.size(), 3u);
  // Cars are placed straight into the zones, so the test chooses the order. A zone counts only
  // when it is the next one for that car: entering the second with the counter at 0 leaves it at
  // 0.
  s.MoveTo(s.Car(), checkpoints[1]->transform.Position());  // "CheckPoint2" first: out of order
  EXPECT_EQ(gm.checkpoint_Counter_For_player, 0);
  s.MoveTo(s.Car(), checkpoints[0]->transform.Position());
  EXPECT_EQ(gm.checkpoint_Counter_For_player, 1);
  s.MoveTo(s.Car(), checkpoints[1]->transform.Position() + engine::Vector3{0, 0, 0.5f});
  EXPECT_EQ(gm.checkpoint_Counter_For_player, 2);
  engine::GameObject& opponent = s.Opponent(0);
  auto* counter = opponent.GetComponent<game::AiCarController_For_OpenWorld>();
  s.MoveTo(opponent, checkpoints[0]->transform.Position());
  EXPECT_EQ(counter->Checkpoint_Counter_For_Ai, 1);
  // The opponent keeps its own counter under the same rule. It stands at 1 and expects the second
  // zone, so the third is ignored, although the player has already reached 2.
  s.MoveTo(opponent, checkpoints[2]->transform.Position());
  EXPECT_EQ(counter->Checkpoint_Counter_For_Ai, 1);
}

TEST(OpenWorldRace, TheNitroGaugeDrainsDuringABoostAndRefillsAfter) {
  RaceHost s;
  s.Memory(8192);
  app::GameHost& game = s.StartRacing(kDay);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  // Starting almost empty keeps the boost short enough to watch it end. Draining from 0.05 to
  // about 0.01 in 0.2 s is 0.2 per second, so after 0.1 s roughly 0.03 is left, under the 0.04
  // checked below.
  gm.NosImage->SetFillAmount(0.05f);
  s.Press("NosButton");
  EXPECT_FALSE(s.Shown(gm.Nosbtn));
  EXPECT_EQ(s.Controller().maxspeed, 700);
  EXPECT_EQ(s.Controller().maxEngineTorque, 10000);
  EXPECT_EQ(s.Controller().driveType, vehicle::DriveType::AWD);
  EXPECT_EQ(gm.vehicleCamera->maxFieldOfView, 75);
  EXPECT_GT(gm.blurradial->radialBlurStrength, 0);
  auto* script = s.Car().GetComponent<game::PlayerScriptForOpenWorld>();
  EXPECT_TRUE(s.Shown(script->NosParticles));
  EXPECT_TRUE(s.Shown(script->LightTrails));
  game.Wait(0.1f);
  EXPECT_FALSE(s.Shown(gm.Nosbtn));
  EXPECT_LT(gm.GaugeFill(), 0.04f);
  // About 0.2 s from 0.05: the race values come back and the button shows.
  game.Wait(0.15f);
  EXPECT_TRUE(s.Shown(gm.Nosbtn));
  EXPECT_EQ(s.Controller().maxspeed, 600);
  EXPECT_EQ(s.Controller().driveType, vehicle::DriveType::RWD);
  EXPECT_EQ(gm.blurradial->radialBlurStrength, 0);
  EXPECT_FALSE(s.Shown(script->NosParticles));
  const float empty = gm.GaugeFill();
  EXPECT_LE(empty, 0.011f);
  game.Wait(2);
  // 0.1 in 2 s is a refill of 0.05 per second. From about 0.11 the gauge needs some 18 s more, so
  // 30 s is ample and also shows that it stops at exactly 1.
  EXPECT_NEAR(gm.GaugeFill(), empty + 0.1f, 0.005f);
  game.Wait(30);
  EXPECT_EQ(gm.GaugeFill(), 1);
}

TEST(OpenWorldRace, CrossingFirstWinsAndPaysOnce) {
  RaceHost s;
  s.Saved("RaceLevelNu", 1).Saved("TotalPoints", 100);
  app::GameHost& game = s.StartRacing(kNight);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  // The finish line opens 20 s after the start of the scene.
  s.Cross(s.Car());
  EXPECT_TRUE(s.Controller().canControl);
  // The car has to leave the line before it opens, so that the next crossing is a fresh entry.
  s.AwayFromFinish(s.Car());
  // The delay counts from the start of the scene, and StartRacing has already used up
  // kStartSequence of it, so only the difference is waited for.
  game.Wait(RaceGameManager_In_OpenWorld::kFinishLineDelay - kStartSequence);
  ASSERT_TRUE(s.Finish().activeSelf());
  s.Cross(s.Car());
  EXPECT_FALSE(s.Controller().canControl);
  EXPECT_FALSE(s.Shown(gm.ControllerBtns));
  // The event carries the level that was raced, 1, although the saved level has moved on to 2 by
  // now. The win adds 1500 to the saved 100, which gives 1600.
  EXPECT_EQ(s.Reported("raceOpenWorld1_clear_overall"), 1);
  EXPECT_EQ(s.Int("RaceLevelNu"), 2);
  EXPECT_EQ(s.Int("TotalPoints"), 1600);
  EXPECT_EQ(s.Label(gm.TotalPoints), "1600");
  EXPECT_EQ(s.Label(gm.currentPoints), "1500");
  EXPECT_FLOAT_EQ(s.TimeScale(), 0.3f);
  EXPECT_FALSE(s.Shown(gm.CongratulationPanel));
  game.Wait(2.5f);  // 0.7 s of game time in slow motion
  EXPECT_TRUE(s.Shown(gm.CongratulationPanel));
  EXPECT_EQ(s.TimeScale(), 0);
  // Rolling through again, or an opponent coming home later, changes nothing.
  s.AwayFromFinish(s.Car());
  s.Cross(s.Car());
  s.Cross(s.Opponent(1));
  EXPECT_EQ(s.Int("TotalPoints"), 1600);
  EXPECT_EQ(s.Int("RaceLevelNu"), 2);
  EXPECT_EQ(s.Reported("raceOpenWorld1_clear_overall"), 1);
  // The saved level is now 2, so a loss wrongly reported after the win would carry that number.
  EXPECT_EQ(s.Reported("raceOpenWorld2_fail_overall"), 0);
}

TEST(OpenWorldRace, BehindAnOpponentLoses) {
  RaceHost s;
  s.Saved("RaceLevelNu2", 3).Saved("TotalPoints", 100);
  app::GameHost& game = s.StartRacing(kDay);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  game.Wait(RaceGameManager_In_OpenWorld::kFinishLineDelay - kStartSequence);
  engine::GameObject& opponent = s.Opponent(0);
  s.Cross(opponent);
  EXPECT_FALSE(opponent.GetComponent<vehicle::CarController>()->canControl);
  // An opponent's arrival only raises the position and stops that opponent; the player keeps the
  // controls. The race is decided when the player's own car crosses and finds the position above
  // 0.
  EXPECT_EQ(s.Finish().GetComponent<game::FinishLine_OpenWorld_Race>()->position, 1);
  EXPECT_TRUE(s.Shown(gm.ControllerBtns));
  s.Cross(s.Car());
  EXPECT_TRUE(s.Shown(gm.YouFailPanel));
  EXPECT_EQ(s.Label(gm.LevelFailInfo), "Opponent Wins...");
  EXPECT_EQ(s.Reported("raceOpenWorld_DayTrack3_fail_overall"), 1);
  // A loss leaves the level and the points as they were, so the same race comes up again.
  EXPECT_EQ(s.Int("RaceLevelNu2"), 3);
  EXPECT_EQ(s.Int("TotalPoints"), 100);
  EXPECT_FALSE(s.Shown(gm.CongratulationPanel));
  // Unlike a win, a loss shows its panel at once and without slow motion; time stops about a
  // second later.
  EXPECT_EQ(s.TimeScale(), 1);
  game.Wait(1.1f);
  EXPECT_EQ(s.TimeScale(), 0);
  s.Press("FailHomeButton");
  game.Frames(2);
  EXPECT_EQ(s.Scene(), "OpenWorld");
  EXPECT_EQ(s.Reported("raceOpenWorld_DayTrack3_Home"), 1);
}

TEST(OpenWorldRace, AfterAWinTheCityTheNextRaceOrTheSameOneAgain) {
  struct Case {
    int level;
    const char* button;
    const char* scene;
    int savedAfter;
    const char* event;
  };
  // The win has already saved the next level when a button is pressed. Restart therefore has to
  // take 2 back to 1, though its event still carries 2. After level 4, the last one, the saved
  // level wraps to 0 and Next leads to the city.
  for (const Case c : {Case{4, "NextButton", "OpenWorld", 0, nullptr},
                       Case{1, "NextButton", kNight, 2, "raceOpenWorld2_Next"},
                       Case{1, "WinRestartButton", kNight, 1, "raceOpenWorld2_restart"},
                       Case{1, "WinHomeButton", "OpenWorld", 2, "raceOpenWorld2_Home"}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.button);
    RaceHost s;
    s.Saved("RaceLevelNu", c.level);
    app::GameHost& game = s.StartRacing(kNight);
    game.Wait(RaceGameManager_In_OpenWorld::kFinishLineDelay - kStartSequence);
    s.Cross(s.Car());
    game.Wait(2.5f);
    ASSERT_TRUE(s.Shown(s.Gm().CongratulationPanel));
    s.Press(c.button);
    game.Frames(3);
    EXPECT_EQ(s.Scene(), c.scene);
    EXPECT_EQ(s.Int("RaceLevelNu"), c.savedAfter);
    if (c.event) {
      EXPECT_EQ(s.Reported(c.event), 1);
    }
    // The win panel stopped time, so each way out has to set the scale back to 1 or the next scene
    // would stand still.
    EXPECT_EQ(s.TimeScale(), 1);
    if (std::string(c.scene) == "OpenWorld") {
      auto* city = game.engine().FindObjectOfType<game::GameManagerOpenWorld>();
      ASSERT_NE(city, nullptr);
      EXPECT_EQ(city->ModeNu_To_Played, game::GameManagerOpenWorld::kFreeRoaming);
    } else {
      // Restarting level 1 reports its start event a second time, while moving on to level 2
      // reports that level's start event for the first time.
      EXPECT_EQ(s.Reported(std::string("raceOpenWorld") + std::to_string(c.savedAfter) + "_Start"),
                c.savedAfter == c.level ? 2 : 1);
    }
  }
}

TEST(OpenWorldRace, PausingStopsTimeOnlyOnDevicesAbove1500MB) {
  for (const auto& [memory, stops] : {std::pair{1500, false}, std::pair{2048, true}}) {
    SCOPED_TRACE(memory);
    RaceHost s;
    s.Memory(memory);
    app::GameHost& game = s.StartRacing(kNight);
    RaceGameManager_In_OpenWorld& gm = s.Gm();
    s.Press("PauseBtn");
    engine::GameObject* panel = s.Object("PausePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(s.Shown(gm.ControllerBtns));
    EXPECT_EQ(s.Reported("raceOpenWorld0_pause"), 1);
    const float before = game.engine().GetTime().time;
    game.Wait(1);
    // The wait lasts 1 s, so game time either runs on by clearly more than 0.5 s or stays put. At
    // 1500 it must run on, since the limit itself is not above 1500.
    EXPECT_EQ(game.engine().GetTime().time > before + 0.5f, !stops);
    EXPECT_EQ(gm.IsAlreadyPaused, stops);
    s.Press("ResumeButton");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(s.Shown(gm.ControllerBtns));
    EXPECT_EQ(s.TimeScale(), 1);
    EXPECT_EQ(s.Reported("raceOpenWorld0_resume"), 1);
  }
}

TEST(OpenWorldRace, TheMiniMapLooksDownAheadOfTheCar) {
  RaceHost s;
  app::GameHost& game = s.StartRacing(kNight);
  RaceGameManager_In_OpenWorld& gm = s.Gm();
  ASSERT_EQ(gm.mapcamera_Controller->PlayerCar.Get(), &s.Car());
  game.engine().RunOutsideFrame(
      [&] { s.Car().transform.SetRotation(engine::Euler(0, 90, 0)); });  // heading east (+X)
  game.Frames(1);
  const engine::Transform& map = gm.mapcamera_Controller->transform();
  const engine::Vector3 car = s.Car().transform.Position();
  EXPECT_NEAR(map.Position().y, car.y + 36, 0.5f);
  EXPECT_NEAR(map.Position().x, car.x, 0.5f);
  const engine::Vector3 look = map.Forward();
  // For a unit forward vector the downward angle is asin(-y). At 52.9 degrees y is about -0.80 and
  // the level part about 0.60, which is why x must exceed 0.5. From 36 above the car, the view
  // meets the ground about 27 units ahead of it.
  EXPECT_NEAR(glm::degrees(std::asin(-look.y)), 52.9f, 0.5f);
  EXPECT_GT(look.x, 0.5f);
  EXPECT_NEAR(look.z, 0, 0.05f);
  EXPECT_GT(map.Up().x, 0.5f);  // east is the top of the view
}
