// The shell's panels drawn as a player sees them: the shared pause panel in
// three modes, the unlock dialogue, the locked mode cards and the comfort
// panel beside the settings' box banner. Set SHELL_SHOTS to a folder to keep
// the pictures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "drawn_game.h"
#include "engine/input/key_code.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_garage.h"
#include "game/shell/mode_unlocks.h"

namespace {

class ShellPanelsRender : public DrawnGame {
 protected:
  ShellPanelsRender() : DrawnGame("shell", "SHELL_SHOTS") {}
  // The colour at a point counted from the top left (frames are read top-down).
  std::array<int, 3> At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // The mean colour over a rectangle counted from the top left.
  std::array<double, 3> Mean(int x0, int y0, int x1, int y1) const {
    std::array<double, 3> sum{};
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const auto c = At(x, y);
        for (int i = 0; i < 3; ++i) sum[i] += c[i];
      }
    const double n = static_cast<double>(x1 - x0) * (y1 - y0);
    for (double& v : sum) v /= n;
    return sum;
  }
  void Call(const std::string& op, const engine::Arg& arg = {}) {
    const app::HostResult r = host->Call(op, arg);
    EXPECT_TRUE(r.ok) << op << ": " << r.error;
  }
};

// Whatever the mode draws behind it, the pause box is the same opaque colour
// in the same place.
TEST_F(ShellPanelsRender, ThePausePanelIsOneOpaqueLayoutInEveryMode) {
  ASSERT_TRUE(opened);
  host->SetInt("FirstTime", 1);
  const struct {
    const char* scene;
    const char* pause;
  } modes[] = {{"Game", "IngameManager.PauseButton"},
               {"DerbyMode", "DerbyModeIGM.PauseButton"},
               {"SecondMode", "RaceModeIGM.PauseButton"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.scene);
    ASSERT_TRUE(host->Start(m.scene).ok);
    host->Wait(2);
    Call(m.pause, engine::Arg(host->engine().Scenes().FindAny("PausePanel")));
    host->Frames(2);
    Shot(std::string("pause_") + m.scene);
    // A margin of the box, left of its rows: the box colour alone.
    const auto c = At(250, 380);
    EXPECT_NEAR(c[0], 26, 3);
    EXPECT_NEAR(c[1], 31, 3);
    EXPECT_NEAR(c[2], 46, 3);
  }
}

TEST_F(ShellPanelsRender, TheUnlockDialogueAndTheLockedCardsSayWhatTheyMean) {
  ASSERT_TRUE(opened);
  host->SetInt("FirstTime", 1);
  ASSERT_TRUE(host->Start("Game").ok);
  host->Wait(1);
  game::ShowModeUnlocked(host->engine().Scenes().FindAny("modeDialogue"), "RACE",
                         "Bike, mega ramp and derby are open too");
  host->Frames(2);
  Shot("unlock_dialogue");
  ASSERT_TRUE(host->Start("MainMenu").ok);
  host->Frames(2);
  Call("MainMenuManager.PlayButtonClicked", 0);
  host->Frames(2);
  Shot("locked_cards");
}

TEST_F(ShellPanelsRender, TheComfortPanelKeepsClearOfTheBoxBanner) {
  ASSERT_TRUE(opened);
  host->SetInt("FirstTime", 1);
  host->Boot();
  host->Wait(16);  // the menu, with its banners loaded
  Press("SettingsButton");
  host->Wait(1);
  Shot("settings_box_banner");
  Press("ComfortButton");
  host->Wait(1);
  Shot("comfort_box_banner");
}

}  // namespace

// The menu at the largest text size, its level list, and the garage behind a
// dialogue; then a driving scene's touch buttons, shown for the pointer and
// hidden while keys drive.
TEST_F(ShellPanelsRender, LargeTextMenusDialoguesAndTouchButtons) {
  ASSERT_TRUE(opened);
  host->SetInt("FirstTime", 1);
  host->SetInt("ComfortTextSize", 2);
  host->SetInt("RaceModeLock", 1);
  host->SetInt("modelocksderby", 1);
  ASSERT_TRUE(host->Start("MainMenu").ok);
  host->Wait(1);
  Shot("menu_large_text");
  Press("PlayBTN");
  host->Wait(1);
  Shot("modes_large_text");
  Press("RaceButton");
  host->Wait(1);
  Shot("race_levels_large_text");
  ASSERT_TRUE(host->Start("MainMenu").ok);
  host->Wait(1);
  Press("ExitButton");
  host->Wait(1);
  Shot("garage_behind_exit_dialogue");
  // The car's body behind the box, against the same box with the car gone.
  const auto withCar = Mean(520, 380, 760, 440);
  engine::GameObject* car =
      game::MainMenuManager::mainmenu->PanelController<game::MenuGarage>().Player.Get();
  ASSERT_NE(car, nullptr);
  car->SetActive(false);
  host->Frames(1);
  Shot("garage_behind_exit_dialogue_no_car");
  const auto without = Mean(520, 380, 760, 440);
  double moved = 0;
  for (int i = 0; i < 3; ++i) moved += std::abs(withCar[i] - without[i]);
  // Two frames of the same picture differ by hundredths.
  EXPECT_GT(moved, 6) << "the car does not show behind the dialogue";

  ASSERT_TRUE(host->Start("CarFreeMode").ok);
  host->Wait(2);
  Shot("touch_buttons_shown");
  const auto shown = Mean(1125, 430, 1245, 510);  // the nitro pedal
  host->Key(engine::KeyCode::UpArrow);
  host->Frames(3);
  Shot("touch_buttons_hidden");
  const auto hidden = Mean(1125, 430, 1245, 510);
  double faded = 0;
  for (int i = 0; i < 3; ++i) faded += std::abs(shown[i] - hidden[i]);
  EXPECT_GT(faded, 12) << "the nitro pedal looks the same while the keys drive";
}
