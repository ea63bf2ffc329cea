/*
 * Starts the real main menu headless through MenuHost and compares its panels, labels, lights and
 * audio with what the saved store holds. Tests queue saved values first, because StartMenu writes
 * them to the store just before the scene starts and then runs two frames. Returning() marks the
 * first run as done, so the seeding of defaults cannot disturb the values under test. Restart runs
 * the menu scene again on the same store, which separates what happens once from what happens at
 * every start. The banner tests use BootMenu instead, since only the path through the start-up
 * scene brings the advertising object to life.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/quality_settings.h"
#include "game/menu/menu_customization.h"
#include "game/menu/menu_garage_light.h"
#include "game/menu/menu_modes.h"
#include "game/menu/menu_settings.h"
#include "game/menu/rotate_camera.h"
#include "main_menu_test_support.h"

namespace {

// The seeded keys are checked for vehicle0 to vehicle11.
constexpr int kCars = 12;

// Two games in one process share nothing: the menu's statics start afresh.
TEST(MainMenuStartup, ANewGameStartsWithNoRewardLaunchOrDragLeftOver) {
  using game::MainMenuManager;
  using game::ModeLaunchFlags;
  // These are statics that outlive a scene, so their addresses stay good across both hosts and one
  // loop can raise them and another read them.
  bool* const flags[] = {&MainMenuManager::CarBuyRewardAd,
                         &MainMenuManager::SkinColorBuy_RewardAd,
                         &MainMenuManager::WindowColorBuy_RewardAd,
                         &MainMenuManager::TyreBuy_RewardAd,
                         &MainMenuManager::NEON_RewardAd,
                         &ModeLaunchFlags::StuntMode_New_Bool,
                         &ModeLaunchFlags::FromMainMenu,
                         &ModeLaunchFlags::bannershowbool,
                         &game::RotateCamera::isDrag,
                         &game::RotateCamera::isMousePressed};
  {
    // The inner scope ends the first game before the second is made. The flags are raised after
    // the menu has started, so nothing in the first game's start can clear them again.
    MenuHost first;
    first.StartMenu();
    for (bool* flag : flags) *flag = true;
  }
  MenuHost second;
  // Only Make runs here, not StartMenu: the flags must be clear as soon as the new game exists,
  // before any menu code could reset them.
  second.Make();
  for (size_t i = 0; i < std::size(flags); ++i) EXPECT_FALSE(*flags[i]) << "flag " << i;
}

TEST(MainMenuStartup, TheFirstRunSeedsCoinsPaintTyresNeonLightAndDrivers) {
  MenuHost s;
  s.StartMenu();
  EXPECT_EQ(s.Int("FirstTime"), 1);
  EXPECT_EQ(s.Int("SoundControl"), 1);
  EXPECT_EQ(s.Coins(), 700);
  for (const char* label : {"TotalCoins", "TotalCoins2", "TotalCoins3"})
    EXPECT_EQ(s.Label(label), "700") << label;
  EXPECT_FLOAT_EQ(s.Store().GetFloat("TorchLight"), 0.5f);
  for (int v = 0; v < kCars; ++v) {
    SCOPED_TRACE(v);
    // Entries 0 to 6 are the free ones that each car owns from the start; the key joins car and
    // entry, as in vehicle3bodycolor6.
    for (int c = 0; c <= 6; ++c)
      EXPECT_EQ(s.Int("vehicle" + std::to_string(v) + "bodycolor" + std::to_string(c)), 1);
    EXPECT_EQ(s.Int("vehicle" + std::to_string(v) + "Tyre0"), 1);
    EXPECT_EQ(s.Int("vehicle" + std::to_string(v) + "Neon0"), 1);
  }
  // Each default body entry, owned for cars 0 to 4 where it lies past the free ones.
  const int defaults[] = {30, 8, 31, 32, 29, 0, 1, 2, 0, 1, 2};
  // Without a trailing number the key holds the chosen entry, with one it holds ownership: for car
  // 0, vehicle0bodycolor is 30 and vehicle0bodycolor30 is 1. The table has eleven entries, so car
  // 11 is left out.
  for (int v = 0; v < 11; ++v) {
    const std::string car = "vehicle" + std::to_string(v) + "bodycolor";
    EXPECT_EQ(s.Int(car), defaults[v]) << v;
    EXPECT_EQ(s.Int(car + std::to_string(defaults[v])), 1) << v;
  }
  // Entry 8 is car 1's default and is past the free ones, so another car must not own it.
  EXPECT_EQ(s.Int("vehicle5bodycolor8"), 0);
  EXPECT_EQ(s.Int("Char0"), 1);
  for (int m = 1; m < 4; ++m) EXPECT_EQ(s.Int("Char" + std::to_string(m)), 0);
  // The key itself is checked as well as the value, because a read that falls back on a default
  // could also give 1.
  EXPECT_TRUE(s.Store().HasKey("SoundValue"));
  EXPECT_FLOAT_EQ(s.Store().GetFloat("SoundValue"), 1.0f);
}

TEST(MainMenuStartup, TheDefaultsAreWrittenOnlyOnce) {
  MenuHost s;
  s.StartMenu();
  // Both values differ from the seeded ones, 700 coins and an owned paint, so a second seeding
  // would show.
  s.Store().SetInt("TotalPoints", 40);
  s.Store().SetInt("vehicle0bodycolor3", 0);
  s.Restart();
  EXPECT_EQ(s.Coins(), 40);
  EXPECT_EQ(s.Label("TotalCoins"), "40");
  EXPECT_EQ(s.Int("vehicle0bodycolor3"), 0);
}

TEST(MainMenuStartup, ComingBackFromALevelOpensTheModeSelectionOnce) {
  MenuHost s;
  // With firsttimepolicy already 1, the very first start's own switching off of touch is ruled
  // out, and the mode selection alone accounts for EnableTouch being false below.
  s.Returning().Saved("modeselection", 1).Saved("firsttimepolicy", 1);
  s.StartMenu();
  EXPECT_TRUE(s.Shown("modeSelection"));
  EXPECT_FALSE(s.Shown("MainMenuPanel"));
  EXPECT_EQ(s.Int("modeselection"), 0);
  EXPECT_FALSE(s.Garage().CameraScript->EnableTouch);

  // The first start set modeselection back to 0, so this one opens the main panel and gives touch
  // back.
  s.Restart();
  EXPECT_TRUE(s.Shown("MainMenuPanel"));
  EXPECT_FALSE(s.Shown("modeSelection"));
  EXPECT_TRUE(s.Garage().CameraScript->EnableTouch);
}

TEST(MainMenuStartup, TheVeryFirstStartTurnsTouchOrbitingOffOnce) {
  MenuHost s;
  s.StartMenu();
  EXPECT_EQ(s.Int("firsttimepolicy"), 1);
  EXPECT_FALSE(s.Garage().CameraScript->EnableTouch);
  s.Restart();
  EXPECT_TRUE(s.Garage().CameraScript->EnableTouch);
}

TEST(MainMenuStartup, DeviceMemoryDecidesTheRewardButtonAndTheQualityLevel) {
  struct Case {
    int memoryMB;
    bool rewardButton;
    int quality;
  };
  // The values sit on both sides of each limit: 2048 to 2049 moves the quality from 0 to 1, 3072
  // to 3073 brings the button, and 4000 to 4001 moves the quality from 1 to 4.
  for (const Case c : {Case{2048, false, 0}, Case{2049, false, 1}, Case{3072, false, 1},
                       Case{3073, true, 1}, Case{4000, true, 1}, Case{4001, true, 4}}) {
    SCOPED_TRACE(c.memoryMB);
    MenuHost s;
    s.Memory(c.memoryMB).StartMenu();
    EXPECT_EQ(s.Shown("RewardAd_MainMenu_Btn"), c.rewardButton);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.quality);
    EXPECT_EQ(s.Label("quailtyText"), "HIGH");  // the label and its index stay
  }
}

TEST(MainMenuStartup, TheSavedVolumesSetTheirSlidersAndNothingPausesTheAudio) {
  struct Case {
    bool saved;
    float value;  // "SoundValue"
    float music;  // "MusicValue"; negative: never saved, it follows the sound
    float heardMusic;
  };
  // In the first case nothing is saved and the menu itself must store 1. In the third the music
  // follows the sound at 0.4, while in the fourth its own saved 0.9 wins.
  for (const Case c : {Case{false, 1.0f, -1, 1.0f}, Case{true, 0.0f, -1, 0.0f},
                       Case{true, 0.4f, -1, 0.4f}, Case{true, 0.4f, 0.9f, 0.9f}}) {
    SCOPED_TRACE(c.value);
    MenuHost s;
    if (c.saved) s.SavedFloat("SoundValue", c.value);
    if (c.music >= 0) s.SavedFloat("MusicValue", c.music);
    app::GameHost& game = s.StartMenu();
    EXPECT_FLOAT_EQ(s.Store().GetFloat("SoundValue"), c.value);
    EXPECT_FLOAT_EQ(s.Menu().PanelController<game::MenuSettings>().sound->value(), c.value);
    EXPECT_FLOAT_EQ(s.Menu().PanelController<game::MenuSettings>().music->value(), c.heardMusic);
    EXPECT_FALSE(engine::AudioListener::pause());
    // The overall volume stays at 1 even when the saved sound is 0; the saved levels act through
    // the separate sound and music volumes.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::soundVolume(), c.value);
    EXPECT_FLOAT_EQ(engine::AudioListener::musicVolume(), c.heardMusic);
    (void)game;
  }
}

TEST(MainMenuStartup, TheSoundSwitchOffMutesMusicAndButtonsButNotTheListener) {
  MenuHost s;
  s.Returning().Saved("SoundControl", 0);
  s.StartMenu();
  game::MainMenuManager& m = s.Menu();
  game::MenuSettings& settings = m.PanelController<game::MenuSettings>();
  EXPECT_FALSE(settings.CheckSound);
  EXPECT_EQ(settings.soundIMG->picture, settings.SoundOff);
  EXPECT_EQ(m.BackGroundMusic->volume, 0);
  EXPECT_EQ(m.ButtonClickSound->volume, 0);
  EXPECT_EQ(m.ButtonBackSound->volume, 0);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);

  // The switch toggles, so one call from off turns it on, saves that, and brings the sources back
  // to their own levels: 0.8 for the music and 1 for the button click.
  settings.ControlSound();
  EXPECT_TRUE(settings.CheckSound);
  EXPECT_EQ(s.Int("SoundControl"), 1);
  EXPECT_EQ(settings.soundIMG->picture, settings.SoundOn);
  EXPECT_FLOAT_EQ(m.BackGroundMusic->volume, 0.8f);
  EXPECT_FLOAT_EQ(m.ButtonClickSound->volume, 1.0f);
}

TEST(MainMenuStartup, TheSavedControlSchemeSelectsItsIconAndAnyOtherValueTheButtons) {
  struct Case {
    int controls;
    int selected;  // 0 buttons, 1 steering, 2 tilt
  };
  // 7 and -1 name no scheme and fall back to the buttons.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{7, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.controls);
    MenuHost s;
    s.Returning().Saved("Controls", c.controls);
    s.StartMenu();
    game::MainMenuManager& m = s.Menu();
    game::MenuSettings& settings = m.PanelController<game::MenuSettings>();
    EXPECT_EQ(settings.ButtonsControlIMG->picture,
              c.selected == 0 ? settings.ButtonsSelected : settings.ButtonsUnselected);
    EXPECT_EQ(settings.SteeringControlsIMG->picture,
              c.selected == 1 ? settings.SteeringSelected : settings.SteeringUnselected);
    EXPECT_EQ(settings.TiltControlsIMG->picture,
              c.selected == 2 ? settings.TiltSelected : settings.TiltUnselected);
  }
}

TEST(MainMenuStartup, TheSavedLightLevelSetsTheGarageLightAndOtherValuesLeaveIt) {
  // Level 0 switches the light off and leaves its intensity at 0.3; 0.5 keeps 0.3 with a
  // half-transparent icon; 1 doubles the intensity to 0.6. 0.25 matches none of these, so the
  // scene's own values remain.
  struct Case {
    float level;
    bool on;
    float intensity;
    float alpha;
  };
  // The scene's light is on at 0.3 and its icon fully opaque.
  for (const Case c : {Case{0, false, 0.3f, 0}, Case{0.5f, true, 0.3f, 0.5f},
                       Case{1, true, 0.6f, 1}, Case{0.25f, true, 0.3f, 1}}) {
    SCOPED_TRACE(c.level);
    MenuHost s;
    s.Returning().SavedFloat("TorchLight", c.level);
    s.StartMenu();
    game::MainMenuManager& m = s.Menu();
    const auto& light = m.PanelController<game::MenuGarageLight>();
    EXPECT_EQ(light.directionlight->enabled(), c.on);
    EXPECT_FLOAT_EQ(light.directionlight->intensity, c.intensity);
    EXPECT_FLOAT_EQ(light.TorchLight->color.a, c.alpha);
    // Starting the menu does not rewrite the saved level, not even the unmatched 0.25.
    EXPECT_FLOAT_EQ(s.Store().GetFloat("TorchLight"), c.level);
  }
}

// Saved values that index the menu's lists can be anything a save file holds.
TEST(MainMenuStartup, SavedIndicesBeyondTheListsAreLoggedAndSkipped) {
  MenuHost s;
  s.Returning()
      .Saved("SelectedVehicle", 40)
      .Saved("vehicle0bodycolor", 99)
      .Saved("vehicle0Tyre", 12)
      .Saved("vehicle0Neon", 50)
      .Saved("vehicle0Neon0", 1)
      .Saved("UnlockedHudelLevels", 60)
      .Saved("UnlockedRaceLevels", 11)
      .Saved("UnlockedDerbyLevels", 30);
  app::GameHost& game = s.StartMenu();
  game.Wait(0.5f);
  game::MainMenuManager& m = s.Menu();
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  // A selection of 40 falls back to car 0, and a car must still stand in the garage for the later
  // steps to mean anything.
  EXPECT_EQ(m.currentVehicle(), 0);
  ASSERT_TRUE(garage.Player);
  const game::MenuModes& modes = m.PanelController<game::MenuModes>();
  EXPECT_EQ(modes.HurdelLevels.size(), 14u);  // 13 levels after the unused slot 0
  // An unlocked count of 60, far past the end, still opens the levels that do exist.
  for (size_t level = 2; level < modes.HurdelLevels.size(); ++level)
    EXPECT_TRUE(modes.HurdelLevels[level]->interactable) << level;
  for (size_t level = 2; level < modes.DerbyLevelBTNs.size(); ++level)
    EXPECT_TRUE(modes.DerbyLevelBTNs[level]->interactable) << level;
  EXPECT_TRUE(engine::Log::ContainsPrefix("MainMenuManager: selected vehicle 40 does not exist"));
  EXPECT_TRUE(engine::Log::ContainsPrefix("MainMenuManager: body entry 99 does not exist"));
  EXPECT_TRUE(engine::Log::ContainsPrefix("MainMenuManager: derby level button 30 does not exist"));
  // Buttons can be wired to entries that do not exist, too.
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  // The tint is read first, to show that the refused entry 9 changes neither the material nor the
  // saved choice.
  const engine::Color tint = looks.WindowCarsMAterial[0]->color();
  looks.WindowChangeColor(9);
  EXPECT_TRUE(engine::Log::ContainsPrefix("MainMenuManager: window tint 9 does not exist"));
  EXPECT_EQ(looks.WindowCarsMAterial[0]->color(), tint);
  EXPECT_EQ(s.Int("vehicle0windowcolor"), 0);
  // The menu goes on working.
  garage.NextCar();
  EXPECT_EQ(m.currentVehicle(), 1);
}

TEST(MainMenuStartup, TheBoxBannerStaysUpOnlyUnderALoadingOrSettingsPanel) {
  MenuHost s;
  app::GameHost& game = s.BootMenu();
  const std::string box = content::Startup().ads.mediumRectangleBannerID;
  s.Menu().ShowBoxbanner();
  EXPECT_TRUE(s.BannerVisible(box));
  // Long enough for the repeating check to run and find neither a loading nor a settings panel.
  game.Wait(2.1f);
  EXPECT_FALSE(s.BannerVisible(box));

  // The settings bring the box banner up, and it stays while they show.
  s.Press("SettingsButton");
  EXPECT_TRUE(s.BannerVisible(box));
  EXPECT_TRUE(s.Reported("settingsBtn_click"));
  // Nearly twice the wait that took the banner down above, so it is the open panel that keeps it
  // up.
  game.Wait(4.1f);
  EXPECT_TRUE(s.BannerVisible(box));
  // Closing the settings hides the banner at once, without waiting for the repeating check.
  s.Press("SettingsCloseButton");
  EXPECT_FALSE(s.BannerVisible(box));
  // Shown without a panel, the repeating check takes it down.
  s.Menu().ShowBoxbanner();
  game.Wait(2.1f);
  EXPECT_FALSE(s.BannerVisible(box));
}

TEST(MainMenuStartup, TheMenuShowsTheTopBannerAndHidesThePortraitOne) {
  MenuHost s;
  s.BootMenu();
  EXPECT_TRUE(s.BannerVisible(content::Startup().ads.topCenterBannerID));
  // BannerVisible is also false for a unit that was never created, so this holds whether the
  // portrait banner is hidden or absent.
  EXPECT_FALSE(s.BannerVisible(content::Startup().ads.topCenterBannerIDPotrait));
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Device::kNeverSleep);
}

}  // namespace
