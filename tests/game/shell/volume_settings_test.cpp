// The Sound and Music settings are two: each saves its own key and turns
// down only its own sounds.
#include <gtest/gtest.h>

#include <limits>

#include "app/harness/game_host.h"
#include "engine/audio/audio_listener.h"
#include "engine/store/player_prefs.h"
#include "game/shell/pause_controller.h"
#include "game/shell/volume_settings.h"

namespace {

TEST(VolumeSettingsTest, EachSliderSavesItsOwnKeyAndSetsOnlyItsOwnVolume) {
  app::GameHost host;
  game::ApplyMusicVolume(0);
  EXPECT_EQ(engine::AudioListener::musicVolume(), 0);
  EXPECT_EQ(engine::AudioListener::soundVolume(), 1);
  EXPECT_FALSE(engine::AudioListener::pause());  // the engines keep running
  game::ApplySoundVolume(0.3f);
  EXPECT_FLOAT_EQ(engine::AudioListener::soundVolume(), 0.3f);
  EXPECT_EQ(engine::AudioListener::musicVolume(), 0);
  EXPECT_FLOAT_EQ(host.store().GetFloat("SoundValue"), 0.3f);
  EXPECT_EQ(host.store().GetFloat("MusicValue", -1), 0);
  game::ApplySoundVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(host.store().GetFloat("SoundValue"), 0.3f);
}

TEST(VolumeSettingsTest, SavedVolumesComeBackAndOldSavesKeepTheirMusicLevel) {
  struct Case {
    float sound, music;  // saved; a negative value is not saved at all
    float heardSound, heardMusic;
  } const cases[] = {
      {-1, -1, 1, 1},          // a first run plays everything
      {0.4f, -1, 0.4f, 0.4f},  // a save from before music had a key of its own
      {0.4f, 0, 0.4f, 0},      // music off, sound on
      {0, 0.7f, 0, 0.7f},
  };
  for (const Case& c : cases) {
    app::GameHost host;
    if (c.sound >= 0) host.SetFloat("SoundValue", c.sound);
    if (c.music >= 0) host.SetFloat("MusicValue", c.music);
    game::ApplySavedVolumes();
    EXPECT_FLOAT_EQ(engine::AudioListener::soundVolume(), c.heardSound)
        << c.sound << "/" << c.music;
    EXPECT_FLOAT_EQ(engine::AudioListener::musicVolume(), c.heardMusic)
        << c.sound << "/" << c.music;
    EXPECT_FLOAT_EQ(game::SavedMusicVolume(), c.heardMusic);
  }
}

TEST(VolumeSettingsTest, ScenesStartWithTheSavedLevelsAndAPauseGivesThemBack) {
  for (const char* scene : {"MainMenu", "SecondMode", "DerbyMode", "CarFreeMode", "Game"}) {
    SCOPED_TRACE(scene);
    app::GameHost host;
    host.SetInt("FirstTime", 1);
    host.SetFloat("SoundValue", 0.8f);
    host.SetFloat("MusicValue", 0);
    ASSERT_TRUE(host.Start(scene).ok);
    host.Frames(3);
    // The sliders set at start leave the music where the player put it.
    EXPECT_EQ(host.store().GetFloat("MusicValue", -1), 0);
    EXPECT_EQ(engine::AudioListener::musicVolume(), 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::soundVolume(), 0.8f);
    host.engine().RunOutsideFrame([] {
      game::PauseController::Pause({});
      game::PauseController::Resume(nullptr, "", false);
    });
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::soundVolume(), 0.8f);
    EXPECT_EQ(engine::AudioListener::musicVolume(), 0);
  }
}

}  // namespace
