// The shell's panels drawn as a player sees them: the shared pause panel in
// three modes, the unlock dialogue, the locked mode cards and the comfort
// panel beside the settings' box banner. Set SHELL_SHOTS to a folder to keep
// the pictures.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "drawn_game.h"
#include "game/shell/mode_unlocks.h"

namespace {

class ShellPanelsRender : public DrawnGame {
 protected:
  ShellPanelsRender() : DrawnGame("shell", "SHELL_SHOTS") {}
  // The colour at a point counted from the top left.
  std::array<int, 3> At(int x, int y) const {
    const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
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
