// The stunt level's flow through the real "Game" scene: intro, set-up, on
// foot, the car entry, the preview, the finish and the ways out.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/audio/audio_listener.h"
#include "kits/vehicle/vehicle_camera.h"
#include "stunt_host.h"

namespace {

// These tests play the opening of a stunt level through the real "Game" scene and check what is
// shown, saved and reported at each stage. StuntHost picks the saved values and the level, starts
// the scene, and then skips, presses or waits its way forward. The order is fixed: intro, set-up,
// driver on foot, car entry with its shot and preview, then driving. Many checks come in pairs
// just before and just after a moment is due, so a change to an intro, set-up or shot length means
// changing the waits here too.
TEST(StuntFlow, TheIntroSkipIsHiddenOnTheVeryFirstLevelStartOnly) {
  for (int firstTimeGamePlay : {0, 1}) {
    SCOPED_TRACE(firstTimeGamePlay);
    StuntHost s;
    s.Saved("FirstTime_GamePlay", firstTimeGamePlay).Hurdle(1).Start();
    s.host->Wait(1);
    EXPECT_EQ(s.Shown("HulkSkipButton0"), firstTimeGamePlay == 1);
    // Both runs end with 1 saved, so the button is hidden for one start only and the next one
    // shows it.
    EXPECT_EQ(s.Int("FirstTime_GamePlay"), 1);
    EXPECT_EQ(s.Int("FirstTime"), 2);
    EXPECT_EQ(s.Reported("Stunt1_start"), 1);
  }
}

TEST(StuntFlow, TheIntroRunsItsTimeThenTheDriverStandsOnFootWithTheClockRunning) {
  StuntHost s;
  // Set before Start, so that the indicator check and the "Stop activity" log line have a running
  // spinner to be about.
  s.spinnerRunning = true;
  app::GameHost& game = s.MegaRamp(1).Start();
  EXPECT_EQ(s.SceneName(), "Game");
  EXPECT_FALSE(game.device().ActivityIndicatorRunning());
  EXPECT_TRUE(engine::Log::Contains("Stop activity"));
  game.Wait(1);
  EXPECT_TRUE(s.Shown("levelStartAnimations0"));
  EXPECT_TRUE(s.HasScene("FirstModeLevel1"));
  game.Wait(25);  // 23.5 s intro and the 3 s set-up not yet over
  EXPECT_FALSE(s.Gm().Player);
  // The intro and set-up take 23.5 + 3 = 26.5 s. The waits so far add up to 26 s, and this one
  // makes 27 s, so the driver must appear in between.
  game.Wait(1);
  ASSERT_TRUE(s.Gm().Player);
  EXPECT_FALSE(s.Shown("levelStartAnimations0"));
  EXPECT_TRUE(s.Shown("CanvasMainPanel"));
  EXPECT_TRUE(s.Shown("players0"));
  EXPECT_TRUE(s.Shown("OptionalItems0"));
  // Group 0 belongs to the driver on foot and group 1 to driving, so they are not expected
  // together.
  EXPECT_FALSE(s.Shown("OptionalItems1"));
  EXPECT_TRUE(s.Gm().useTimer);
  // The clock starts from the level's allowance and counts up.
  EXPECT_GE(s.Gm().timer, s.Gm().levelscript->LevelTimer);
  const glm::vec3 spawn = s.Gm().levelscript->spawnPoint->transform.Position();
  EXPECT_LT(glm::distance(s.Gm().Player->transform.Position(), spawn), 1.0f);
}

TEST(StuntFlow, PauseFreezesTheIntroCountdownAndResumeContinuesIt) {
  StuntHost s;
  app::GameHost& game = s.Hurdle(1).Start();
  game.Wait(10);
  s.Gm().PauseButton(s.Object("PausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_EQ(s.Reported("stunt1_pause"), 1);
  // Longer than the whole 26.5 s of intro and set-up. A countdown that ignored the pause would
  // have produced the player by now.
  game.Wait(40);
  EXPECT_FALSE(s.Gm().Player);
  EXPECT_TRUE(s.Shown("levelStartAnimations0"));
  s.Press("ResumeBtn");
  EXPECT_EQ(s.Reported("stunt1_resume"), 1);
  EXPECT_FALSE(s.Shown("PausePanel"));
  // 10 s of the intro had run before the pause, which leaves 13.5 + 3 = 16.5 s. After 15 s there
  // is still no player, and after 17 s there is.
  game.Wait(15);  // 13.5 s left of the intro and 3 s of set-up
  EXPECT_FALSE(s.Gm().Player);
  game.Wait(2);
  EXPECT_TRUE(s.Gm().Player);
}

TEST(StuntFlow, TheFirstEntryPlaysTheShotAndThePreviewAndAReEntryNeither) {
  StuntHost s;
  app::GameHost& game = s.Hurdle(1).Start();
  s.SkipIntro();
  s.GetIn();
  EXPECT_TRUE(s.Gm().playerEnterbool);
  EXPECT_TRUE(s.Shown("cameraAnimation123"));
  EXPECT_FALSE(s.Shown("players0"));
  // Long enough for the entry shot to end by itself and hand over to the preview, which brings its
  // own skip button.
  game.Wait(6);
  EXPECT_FALSE(s.Shown("cameraAnimation123"));
  EXPECT_TRUE(s.Shown("CameraPosition"));
  EXPECT_TRUE(s.Shown("SkipButton"));
  s.Press("SkipButton");
  EXPECT_TRUE(s.Shown("VehicleCamera"));
  EXPECT_TRUE(s.Shown("OptionalItems1"));
  EXPECT_TRUE(s.Gm().SkipButtonPressed);

  s.GetOut();
  EXPECT_FALSE(s.Gm().playerEnterbool);
  EXPECT_TRUE(s.Shown("players0"));
  EXPECT_FALSE(s.Shown("VehicleCamera"));
  EXPECT_FALSE(s.Shown("OptionalItems1"));
  EXPECT_TRUE(s.Shown("OptionalItems0"));
  game.Wait(2.1f);
  s.GetIn();
  // Checked straight after getting in, with no wait: a re-entry goes directly to the driving view
  // and its controls.
  EXPECT_FALSE(s.Shown("cameraAnimation123"));
  EXPECT_FALSE(s.Shown("CameraPosition"));
  EXPECT_TRUE(s.Shown("VehicleCamera"));
  EXPECT_TRUE(s.Shown("OptionalItems1"));
}

TEST(StuntFlow, TheSecondHandOverOfThePreviewPathChangesNothing) {
  StuntHost s;
  app::GameHost& game = s.Hurdle(1).Start();
  s.SkipIntro();
  s.GetIn();
  game.Wait(6);  // the entry shot ends, the preview flies
  ASSERT_TRUE(s.Shown("CameraPosition"));
  auto* follow = s.Object("CameraPosition")->GetComponent<game::pathFollow>();
  ASSERT_NE(follow, nullptr);
  // The limit is 40 s at 60 frames a second. A preview that gets stuck then fails the assertion
  // below instead of hanging the test.
  for (int f = 0; f < 60 * 40 && !follow->LastPoint; ++f) game.Frames(1);
  ASSERT_TRUE(follow->LastPoint) << "the preview never reached its last point";
  // No button was pressed here. Reaching the last point sets the same flag as a skip and brings up
  // the vehicle camera, which is the first hand-over.
  EXPECT_TRUE(s.Gm().SkipButtonPressed);
  EXPECT_TRUE(s.Shown("VehicleCamera"));
  // Out of the car before the follower comes round to its restarting point.
  s.GetOut();
  // The follower flies on after its last point, and the camera object disappearing marks the
  // second hand-over. If that repeated the work of the first, the vehicle camera and driving items
  // would come on while the driver stands outside.
  for (int f = 0; f < 60 * 40 && s.Shown("CameraPosition"); ++f) game.Frames(1);
  EXPECT_FALSE(s.Shown("CameraPosition"));
  EXPECT_FALSE(s.Shown("VehicleCamera"));
  EXPECT_FALSE(s.Shown("OptionalItems1"));
  EXPECT_TRUE(s.Shown("players0"));
}

TEST(StuntFlow, AnIntroSkipWithinFiveSecondsKeepsTheNitroButtonHiddenAboveLevelFive) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    StuntHost s;
    // Level 6 is the first one above five, where the nitro button starts hidden.
    app::GameHost& game = s.MegaRamp(6).Start();
    game.Wait(0.5f);
    EXPECT_FALSE(s.Object("NOS")->activeSelf());
    if (skip) s.Press("HulkSkipButton0");
    // This makes 5.5 s since the start, past the five-second mark. The button appears if the intro
    // was left running, but a skip at 0.5 s keeps it hidden.
    game.Wait(5);
    EXPECT_EQ(s.Object("NOS")->activeSelf(), !skip);
  }
}

TEST(StuntFlow, AHurdleIntroSkipPassesThroughTheLevelsOwnOpeningShot) {
  for (bool skipShot : {false, true}) {
    SCOPED_TRACE(skipShot);
    StuntHost s;
    app::GameHost& game = s.Hurdle(2).Start();
    game.Wait(0.5f);
    s.Press("HulkSkipButton0");
    // The opening shot follows the skip within 1.1 s, and the player is not created until that
    // shot is over.
    game.Wait(1.1f);
    EXPECT_TRUE(s.Shown("AnimStartingLvl"));
    EXPECT_FALSE(s.Gm().Player);
    if (skipShot) {
      s.Press("SkipLvlAnimButton");
      game.Wait(0.6f);
    } else {
      game.Wait(15.5f);
      EXPECT_FALSE(s.Gm().Player);  // the shot runs its 16 s
      // The player is still missing 16.6 s after the intro skip and present at 17.7 s, which
      // brackets the 16 s shot and the short gap before it.
      game.Wait(1.1f);
    }
    EXPECT_FALSE(s.Shown("AnimStartingLvl"));
    EXPECT_TRUE(s.Gm().Player);
    EXPECT_TRUE(s.Shown("players0"));
  }
}

TEST(StuntFlow, EachSliderSavesAndSetsOnlyWhatItNames) {
  StuntHost s;
  app::GameHost& game = s.Hurdle(1).Start();
  s.SkipIntro();
  s.Press("PauseButton");
  ASSERT_TRUE(s.Shown("PausePanel"));
  ASSERT_TRUE(game.SetSlider("sound", 0).ok);
  EXPECT_EQ(engine::AudioListener::soundVolume(), 0);
  // Music still has its full volume, so the sound slider has not touched the other channel.
  EXPECT_EQ(engine::AudioListener::musicVolume(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("SoundValue"), 0);
  ASSERT_TRUE(game.SetSlider("music", 0.4f).ok);
  EXPECT_EQ(engine::AudioListener::soundVolume(), 0);
  EXPECT_FLOAT_EQ(engine::AudioListener::musicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicValue"), 0.4f);
  // Checked again after the music change, because saving one value must not overwrite the other.
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("SoundValue"), 0);
  // The next level's sliders show the two saved values.
  s.Press("ResumeBtn");
  // The scene is started afresh within the same host, so the sliders can only get 0 and 0.4 back
  // from the saved values.
  ASSERT_TRUE(game.Start("Game").ok);
  game.Frames(2);
  EXPECT_EQ(s.Gm().sound->value(), 0);
  EXPECT_FLOAT_EQ(s.Gm().music->value(), 0.4f);
  // The saved value must reach the listener as well as the slider.
  EXPECT_FLOAT_EQ(engine::AudioListener::musicVolume(), 0.4f);
}

}  // namespace
