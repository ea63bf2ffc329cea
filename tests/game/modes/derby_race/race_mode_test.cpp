// The race level flow through the real "SecondMode" scene: start-up, lights,
// finish and standings, rewards and unlocks, pause and the ways out.
#include "engine/graphics/shader.h"
#include "game/modes/derby_race/ai_data.h"
#include "game/modes/derby_race/opponent_follow.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "race_test_support.h"

using engine::GameObject;
using engine::Vector3;

namespace {

float Distance(const GameObject& a, const Vector3& b) {
  return glm::length(a.transform.Position() - b);
}

// The test follows one clock from scene load to release. Each early wait names the moment to reach
// and subtracts the time already gone, so 7.0, 7.6 and 10.4 s are points on the engine's clock.
// The 0.2 s after that ends at 10.6, just past kReleased at 10.5.
TEST(RaceMode, StartsTheLevelWithItsEventsAndHoldsTheCarsUntilTheGreenLight) {
  RaceHost s;
  s.Race(2);
  EXPECT_EQ(s.Reported("race2_startFirstTime"), 1);
  EXPECT_EQ(s.Reported("race2_startOverall"), 1);
  EXPECT_EQ(s.Int("StartFirstTimerace"), 1);
  EXPECT_TRUE(s.Active("Level2"));
  EXPECT_FALSE(s.Active("Level0"));
  EXPECT_FALSE(s.Active("BackCam"));
  EXPECT_FALSE(s.Active("LevelFinishCam"));
  EXPECT_TRUE(s.Shown("LoadingScreenLvl"));
  EXPECT_FALSE(s.Shown("OptionalItems"));
  // Exact equality works because the countdown has taken nothing off by the end of the first
  // frame.
  EXPECT_EQ(s.Race().timer, s.Level().LevelTimer);

  s.host->Wait(1.2f);
  EXPECT_FALSE(s.Shown("LoadingScreenLvl"));
  ASSERT_EQ(static_cast<int>(s.Race().AICar.size()), s.Level().totalAICars);
  EXPECT_EQ(s.Level().totalAICars, 3);

  // The player floors it from the start: nothing moves before the green light.
  s.Race().mobilebuttons->gas.SetValue(1);
  // Taken with the gas already held, so a car creeping forward under the lights shows up as
  // distance from here.
  const Vector3 start = s.Player().transform.Position();
  auto lamp = [&](int i) { return s.Race().Lights[static_cast<size_t>(i)]->color; };
  s.host->Wait(7.0f - engine::Time::time());
  EXPECT_TRUE(s.Shown("LightsPanel"));
  EXPECT_NE(lamp(0), s.Race().RedLight);
  s.host->Wait(7.6f - engine::Time::time());
  // The lamps come on one after another: by 7.6 s lamp 0 is red and lamp 1 is not, and by 10.4 s
  // lamp 2 has followed. Checking a neighbour that must still be unlit tests the order as well as
  // the colour.
  EXPECT_EQ(lamp(0), s.Race().RedLight);
  EXPECT_NE(lamp(1), s.Race().RedLight);
  s.host->Wait(10.4f - engine::Time::time());
  EXPECT_EQ(lamp(2), s.Race().RedLight);
  EXPECT_NE(lamp(3), s.Race().GreenLight);
  // Standing still means a drift under 0.3 units, not an exact match. About 1.6 s after the
  // release the same measure must exceed 3.
  EXPECT_LT(Distance(s.Player(), start), 0.3f);
  EXPECT_FALSE(s.Race().released());
  s.host->Wait(0.2f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lamp(i), s.Race().GreenLight);
  EXPECT_TRUE(s.Shown("OptionalItems"));
  s.host->Wait(1.5f);
  EXPECT_GT(Distance(s.Player(), start), 3);
  s.host->Wait(1.5f);
  EXPECT_FALSE(s.Shown("LightsPanel"));

  // A second start is no longer the first.
  ASSERT_TRUE(s.host->Start("SecondMode").ok);
  s.host->Frames(1);
  // Reported counts over both starts on this host, so the first-time event stays at 1 while the
  // overall one rises to 2.
  EXPECT_EQ(s.Reported("race2_startFirstTime"), 1);
  EXPECT_EQ(s.Reported("race2_startOverall"), 2);
}

TEST(RaceMode, SomeLevelsLoadTheirExtraSceneOnTop) {
  struct Case {
    int level;
    const char* extra;
  };
  for (const Case c : {Case{0, nullptr}, Case{1, "Level1NavMeshNew"}, Case{3, nullptr},
                       Case{4, "Level4NavMesh"}, Case{10, "Level10NavMesh"}}) {
    SCOPED_TRACE(c.level);
    RaceHost s;
    s.Race(c.level);
    s.host->Frames(2);
    const auto scenes = s.host->engine().Scenes().LoadedScenes();
    // The count catches an extra scene on a level that should have none, which the name check
    // below cannot do because it is skipped when extra is null.
    EXPECT_EQ(scenes.size(), c.extra ? 2u : 1u);
    if (c.extra) {
      EXPECT_NE(s.host->engine().Scenes().GetSceneByName(c.extra), nullptr);
    }
  }
}

// Opponents cross the line first, then the player.
TEST(RaceMode, TheStandingAtTheLineDecidesWinAndLoss) {
  struct Case {
    int level, opponentsFirst;
    bool wins;
    int award;
  };
  // The two wins sit on levels with different pay, 2000 and 3000. The losses have one and two
  // opponents home first, so a single car ahead is already enough to lose.
  for (const Case c : {Case{3, 0, true, 2000}, Case{4, 0, true, 3000}, Case{0, 1, false, 0},
                       Case{2, 2, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.opponentsFirst);
    RaceHost s;
    s.Race(c.level);
    s.ToGreen();
    auto* line = s.Zone("Finish").GetComponent<game::FinishLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->position, 0);
    for (int k = 0; k < c.opponentsFirst; ++k) {
      GameObject& opponent = *s.Race().AICar[static_cast<size_t>(k)];
      s.Home(opponent);
      // Home only places the car; the zone notices it while frames run.
      s.host->Frames(3);
      EXPECT_FALSE(opponent.GetComponent<vehicle::CarController>()->canControl);
    }
    // An opponent over the line does not end the race.
    EXPECT_FALSE(s.Shown("YouFailPanel"));
    // The position is the number of cars already over the line. With two opponents home it reads 2
    // before the player arrives.
    EXPECT_EQ(line->position, c.opponentsFirst);
    s.Home(s.Player());
    s.host->Frames(3);
    const std::string n = std::to_string(c.level);
    EXPECT_FALSE(s.PlayerCar().canControl);
    EXPECT_FALSE(s.Shown("controlButtons"));
    // GameFinished marks a win, not merely the end of a race: after a loss it stays false although
    // the controls are gone.
    EXPECT_EQ(s.Race().GameFinished, c.wins);
    if (c.wins) {
      EXPECT_EQ(s.Reported("race" + n + "_clear_overall"), 1);
      EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
      EXPECT_TRUE(s.Active("LevelFinishCam"));
      // Slow motion comes first and the panel and the pay later, so the checks on points and
      // unlocks have to follow this wait.
      s.host->Wait(3.5f);
      EXPECT_TRUE(s.Shown("CongratulationPanel"));
      EXPECT_EQ(s.Int("TotalPoints"), c.award);
      EXPECT_EQ(s.Label("currentPoints"), std::to_string(c.award));
      EXPECT_EQ(s.Label("TotalPoints"), std::to_string(c.award));
      // The saved value is the index of the highest open level, so winning level 3 stores 4.
      EXPECT_EQ(s.Int("UnlockedRaceLevels"), c.level + 1);
      // Held at 0 after every frame, whatever sets it during one.
      engine::Time::SetTimeScale(1);
      s.host->Frames(1);
      EXPECT_EQ(engine::Time::timeScale(), 0);
      // A second crossing pays nothing more.
      s.Home(s.Player());
      s.host->Frames(3);
      EXPECT_EQ(s.Int("TotalPoints"), c.award);
      EXPECT_EQ(s.Reported("race" + n + "_clear_overall"), 1);
    } else {
      // A loss has no slow motion to sit through: the panel is up within the three frames, and
      // time stops later, by the end of the 1.2 s wait.
      EXPECT_TRUE(s.Shown("YouFailPanel"));
      EXPECT_EQ(s.Label("LevelFailInfo"), "Opponent Wins...");
      EXPECT_EQ(s.Reported("race" + n + "_fail_overall"), 1);
      EXPECT_EQ(s.Int("TotalPoints"), 0);
      EXPECT_EQ(s.Int("UnlockedRaceLevels"), 0);
      s.host->Wait(1.2f);
      EXPECT_EQ(engine::Time::timeScale(), 0);
    }
  }
}

// Takes a race already started with Race and drives it to the reward panel. The assertion at the
// end returns from this helper only, so a calling test goes on to its own checks even when the win
// did not come through.
void Win(RaceHost& s) {
  s.ToGreen();
  s.Home(s.Player());
  s.host->Frames(3);
  s.host->Wait(3.5f);
  ASSERT_TRUE(s.Shown("CongratulationPanel"));
}

TEST(RaceMode, WinsUnlockTheNextLevelTheBikeModeOnceAndTheRaceModesOnTheLast) {
  {
    // Each block has its own host, gone before the next is made, so saved values and unlocks do
    // not carry over from one case to another.
    RaceHost s;
    s.Race(6);
    Win(s);
    EXPECT_EQ(s.Int("modelockbike"), 1);
    EXPECT_TRUE(s.Shown("modeDialogue"));
    EXPECT_EQ(s.Int("UnlockedRaceLevels"), 7);
  }
  {
    RaceHost s;
    // Saved only queues the values. Race writes them to the store just before the scene starts, so
    // they must be queued before that call. With the bike mode already open, the dialogue must
    // stay away.
    s.Saved("modelockbike", 1).Saved("UnlockedRaceLevels", 9);
    s.Race(9);
    Win(s);
    EXPECT_FALSE(s.Shown("modeDialogue"));
    EXPECT_EQ(s.Int("NightRaceLock"), 0);
    EXPECT_EQ(s.Int("DayRaceLock"), 0);
    EXPECT_EQ(s.Int("UnlockedRaceLevels"), 10);
    EXPECT_EQ(s.Int("TotalPoints"), 3000);
  }
  {
    RaceHost s;
    s.Saved("modelockbike", 1).Saved("UnlockedRaceLevels", 10);
    s.Race(10);
    Win(s);
    // These two were still 0 after the win on level 9, so it takes the last level to set them.
    EXPECT_EQ(s.Int("NightRaceLock"), 1);
    EXPECT_EQ(s.Int("DayRaceLock"), 1);
    EXPECT_EQ(s.Int("UnlockedRaceLevels"), 10);  // no level past the last
  }
}

TEST(RaceMode, TheDoubledRewardComesOnceThroughTheAdsNetwork) {
  RaceHost s;
  // The second argument boots through the start-up scene and waits until the ads network is ready,
  // which the reward button depends on here.
  s.Race(3, true);
  Win(s);
  // The interstitial after the slow motion plays out first.
  s.host->Wait(7);
  // At least one rather than exactly one, since the count also covers whatever was shown during
  // the boot.
  EXPECT_GE(s.Shows(adnet::AdKind::Interstitial), 1);
  s.Press("DoubleRewardBtn");
  s.host->Wait(7);
  EXPECT_EQ(s.Shows(adnet::AdKind::Rewarded), 1);
  EXPECT_EQ(s.Race().points, 4000);
  // The doubled award is added to what the win already paid: 2000 from the finish plus 2 x 2000
  // makes 6000.
  EXPECT_EQ(s.Int("TotalPoints"), 2000 + 4000);
  EXPECT_EQ(s.Label("currentPoints"), "4000");
  EXPECT_EQ(s.Label("TotalPoints"), "6000");
  // With the button gone the reward cannot be claimed a second time from this panel.
  EXPECT_FALSE(s.Shown("DoubleRewardBtn"));
  EXPECT_TRUE(s.Shown("CongratulationPanel"));
}

TEST(RaceMode, TimeOverFreezesThePlayer) {
  RaceHost s;
  s.Race(0);
  s.ToGreen();
  EXPECT_TRUE(s.Race().useTimer);
  // Cutting the remaining time to 0.5 s lets a wait of 1 s cross zero without sitting out the
  // whole level.
  s.Race().timer = 0.5f;
  s.host->Wait(1);
  EXPECT_TRUE(s.Shown("timeFinishedPanel"));
  EXPECT_FALSE(s.Race().useTimer);
  EXPECT_FALSE(s.Shown("OptionalItems"));
  EXPECT_TRUE(s.Player().GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(s.Reported("race0_time"), 1);
  EXPECT_EQ(s.Label("TimeShow"), "00:00");
}

TEST(RaceMode, PauseHoldsTimeAtZeroUntilResumed) {
  RaceHost s;
  s.Race(1);
  s.ToGreen();
  s.Press("PauseBtn");
  EXPECT_TRUE(s.Shown("PausePanel"));
  EXPECT_FALSE(s.Shown("controlButtons"));
  EXPECT_EQ(s.Reported("race1_pause"), 1);
  // Tries to restart time behind the pause; the next frames must force it back to 0.
  engine::Time::SetTimeScale(1);
  s.host->Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  s.Press("ResumeBtn");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(s.Shown("PausePanel"));
  EXPECT_TRUE(s.Shown("controlButtons"));
  EXPECT_TRUE(s.Shown("OptionalItems"));
  EXPECT_EQ(s.Reported("race1_resume"), 1);
}

TEST(RaceMode, NextLevelMovesOnAndPastTheLastReturnsToTheMenu) {
  struct Case {
    int level, next;
    const char* scene;
  };
  // From level 0 the race scene loads again with level 1. From 10, the last, the saved level wraps
  // to 0 and the menu opens.
  for (const Case c : {Case{0, 1, "SecondMode"}, Case{10, 0, "MainMenu"}}) {
    SCOPED_TRACE(c.level);
    // The flag is static and outlives the host, so it is cleared before each case and again after
    // the loop, or an earlier case could satisfy the check.
    game::RaceModeIGM::LevelCompleteboolad = false;
    RaceHost s;
    // A small device keeps the flag: its interstitial is skipped.
    s.Memory(1024);
    s.Race(c.level);
    s.Call("NextLevel");
    s.host->Wait(4);
    EXPECT_EQ(s.Scene(), c.scene);
    EXPECT_EQ(s.Int("CurrentLevel"), c.next);
    // The load event carries the level number plus one even past the end: leaving level 10 reports
    // race11_load, while CurrentLevel becomes 0. The Next event carries the level being left.
    EXPECT_EQ(s.Reported("race" + std::to_string(c.level + 1) + "_load"), 1);
    EXPECT_EQ(s.Reported("Race" + std::to_string(c.level) + "_Next"), 1);
    EXPECT_TRUE(game::RaceModeIGM::LevelCompleteboolad);
  }
  game::RaceModeIGM::LevelCompleteboolad = false;
}

TEST(RaceMode, RestartReloadsTheRaceAndModeSelectionOpensTheMenusModes) {
  RaceHost s;
  s.Race(5);
  s.Call("RestartLevel");
  s.host->Wait(4);
  EXPECT_EQ(s.Reported("race5_restart"), 1);
  EXPECT_EQ(s.Scene(), "SecondMode");
  // One start comes from Race and the second from the reload.
  EXPECT_EQ(s.Reported("race5_startOverall"), 2);
  s.Call("modeSelectionClick");
  // Checked before any further frame runs: the choice is saved ahead of the scene change, so the
  // menu can find it when it loads.
  EXPECT_EQ(s.Int("modeselection"), 1);
  s.host->Frames(2);
  EXPECT_EQ(s.Scene(), "MainMenu");
}

}  // namespace

namespace {

// A person picks race 2 in the menu and lands on that track, ready to race.
TEST(RaceMode, TheMenusRaceButtonStartsThatLevel) {
  RaceHost s;
  app::GameHost& game = s.Make();
  // CurrentLevel is deliberately absent from these values, so the level found in the race can only
  // come from the button pressed in the menu.
  for (const auto& [key, value] :
       std::vector<std::pair<const char*, int>>{{"FirstTime", 1},
                                                {"mode", 7},
                                                {"RaceModeLock", 1},
                                                {"vehicle0bodycolor0", 1},
                                                {"UnlockedRaceLevels", 2}})
    game.SetInt(key, value);
  ASSERT_TRUE(game.Start("MainMenu").ok);
  game.Frames(2);
  s.Press("PlayBTN");
  s.Press("RaceButton");
  s.Press("RaceLevelBTNs2");
  game.Wait(4.5f);
  ASSERT_EQ(s.Scene(), "SecondMode");
  EXPECT_EQ(s.Race().currentLevel, 2);
  EXPECT_TRUE(s.Active("Level2"));
  ASSERT_TRUE(s.Race().Player);
  EXPECT_EQ(s.Reported("race2_startOverall"), 1);
}

}  // namespace
