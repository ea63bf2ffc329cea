// The finish, the result panel and the ways out of a level.
#include <gtest/gtest.h>

#include "stunt_host.h"

namespace {

// Finishes the level through its controller as the car's finish trigger
// does, and waits for the result panel.
void FinishAndWaitForResult(StuntHost& s) {
  s.SkipIntro();
  s.Gm().LevelFinished();
  s.host->Wait(3.2f);
  ASSERT_TRUE(s.Shown("MissionCompletePanel"));
}

TEST(StuntFinish, OneFinishOneResultHoweverOftenTheLineIsCrossed) {
  StuntHost s;
  app::GameHost& game = s.Hurdle(2).Start();
  s.SkipIntro();
  s.Gm().LevelFinished();
  game.Wait(1);
  s.Gm().LevelFinished();  // during the finish delay
  game.Wait(2.5f);
  s.Gm().LevelFinished();  // behind the result panel
  game.Wait(1);
  EXPECT_EQ(s.Reported("stunt2_clear_overall"), 1);
  EXPECT_EQ(s.Reported("stunt2_clear_1stattempt"), 1);
  EXPECT_EQ(s.Int("FirstAttempt2"), 1);
  EXPECT_TRUE(s.Shown("MissionCompletePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The track made way for the finishing scene.
  EXPECT_FALSE(s.HasScene("StuntNew2"));
  EXPECT_TRUE(s.HasScene("FirstModeLevelFinishAnim"));
  EXPECT_FALSE(s.Gm().Player->activeSelf());
}

TEST(StuntFinish, ASecondClearIsNoFirstAttempt) {
  StuntHost s;
  s.Saved("FirstAttempt_MegaRamp1", 1).MegaRamp(1).Start();
  FinishAndWaitForResult(s);
  EXPECT_EQ(s.Reported("MegaRamp1_clear_1stattempt"), 0);
  EXPECT_EQ(s.Reported("MegaRamp1_clear_overall"), 1);
}

TEST(StuntFinish, NextWaitsInRealTimeBehindTheFrozenResultThenLoadsTheNextLevel) {
  struct Case {
    int memoryMB;
    float wait;
  };
  for (const Case c : {Case{4096, 2.5f}, Case{2048, 0.1f}}) {
    SCOPED_TRACE(c.memoryMB);
    StuntHost s;
    app::GameHost& game = s.Memory(c.memoryMB).Hurdle(1).Start();
    FinishAndWaitForResult(s);
    s.Press("NextBtn");
    EXPECT_TRUE(s.Shown("loadingScreen"));
    game.Wait(c.wait - 0.05f);
    EXPECT_EQ(engine::Time::timeScale(), 0);  // still frozen
    EXPECT_EQ(s.Int("CurrentLevel"), 1);
    game.Wait(0.5f);
    EXPECT_EQ(s.Int("CurrentLevel"), 2);
    EXPECT_EQ(s.SceneName(), "Game");
    EXPECT_TRUE(s.HasScene("StuntNew2"));
    EXPECT_EQ(s.Reported("stunt1_Next"), 1);
  }
}

TEST(StuntFinish, NextAfterTheLastHurdleLevelReturnsToTheMenuWithTheFamilyCleared) {
  StuntHost s;
  app::GameHost& game = s.Hurdle(13).Start();
  FinishAndWaitForResult(s);
  // The first clear this far up opens new modes; their notice comes first.
  s.Press("modeDialogueOkBtn");
  s.Press("NextBtn");
  game.Wait(3);
  EXPECT_EQ(s.SceneName(), "MainMenu");
  EXPECT_EQ(s.Int("CurrentLevel"), 1);
  EXPECT_FALSE(game::IngameManager::StuntMode_New_Bool);
  EXPECT_EQ(s.Reported("MegaRamp1_Next"), 1);
}

TEST(StuntFinish, NextAfterTheLastMegaRampLevelLoadsTheRace) {
  StuntHost s;
  app::GameHost& game = s.MegaRamp(content::kMegaRampTracks).Start();
  FinishAndWaitForResult(s);
  // A first clear of the last track opens new modes; their notice comes first.
  s.Press("modeDialogueOkBtn");
  s.Press("NextBtn");
  game.Wait(3);
  EXPECT_EQ(s.SceneName(), "SecondMode");
  EXPECT_EQ(s.Int("CurrentLevel"), 1);
}

TEST(StuntFinish, RestartHomeAndModeSelectionLeaveByTheirOwnRoads) {
  {
    StuntHost s;
    app::GameHost& game = s.Hurdle(1).Start();
    s.SkipIntro();
    s.Press("PauseButton");
    s.Press("PauseRestartBtn");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    game.Wait(3);
    EXPECT_EQ(s.Reported("stunt1_restart"), 1);
    EXPECT_EQ(s.SceneName(), "Game");
    EXPECT_EQ(s.Int("CurrentLevel"), 1);
  }
  {
    StuntHost s;
    app::GameHost& game = s.Hurdle(2).Start();
    FinishAndWaitForResult(s);
    s.Press("HomeBtn");
    game.Wait(3.9f);
    EXPECT_EQ(s.SceneName(), "Game");  // home waits 4 s of real time
    game.Wait(0.4f);
    EXPECT_EQ(s.SceneName(), "MainMenu");
    EXPECT_EQ(s.Int("CurrentLevel"), 2);
  }
  {
    StuntHost s;
    app::GameHost& game = s.Hurdle(1).Start();
    s.SkipIntro();
    s.Gm().modeSelectionClick();
    game.Frames(2);
    EXPECT_EQ(s.SceneName(), "MainMenu");
    // The menu opens on its mode selection.
    EXPECT_TRUE(s.Shown("modeSelection"));
  }
}

TEST(StuntFinish, ALevelWithoutATrackSendsThePlayerBackToTheMenuTouchingNothing) {
  StuntHost s;
  app::GameHost& game = s.Hurdle(14).Start();  // no such track is built
  game.Wait(1);
  EXPECT_EQ(s.SceneName(), "MainMenu");
  EXPECT_EQ(s.Int("CurrentLevel"), 14);
  EXPECT_TRUE(engine::Log::ContainsPrefix("IngameManager: level 14 cannot start"));
}

TEST(StuntFinish, ARefusedLevelFileNamesTheFieldAndTheGameGoesBackToTheMenu) {
  LevelFixture fixture([](nlohmann::json& j) { j["pieces"][2]["size"] = "wide"; });
  StuntHost s;
  s.Saved("TotalPoints", 700);
  app::GameHost& game = s.Hurdle(1).Start();
  game.Wait(1);
  EXPECT_EQ(s.SceneName(), "MainMenu");
  EXPECT_TRUE(engine::Log::ContainsPrefix("level file "));
  bool named = false;
  for (const auto& line : engine::Log::Lines())
    named |= line.text.find("hurdle1.json") != std::string::npos &&
             line.text.find("pieces[2].size") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_EQ(s.Int("CurrentLevel"), 1);
  EXPECT_EQ(s.Int("TotalPoints"), 700);
}

}  // namespace
