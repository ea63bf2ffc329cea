// The touch driving buttons of every driving scene fade out while keys or a
// pad drive and come back with the pointer, as the saved setting asks, and
// stay pressable and switchable by the mode all the while.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_system.h"
#include "game/shell/saved_keys.h"
#include "game/shell/touch_buttons.h"
#include "shell_host.h"

namespace {

// One row per scene: the name passed to Start and the exact object names looked up in it. Lookups
// go by these strings, so a button renamed in a scene fails here until its row is changed too.
struct DrivingScene {
  const char* scene;
  std::vector<const char*> buttons;
};

// The spelling differs from scene to scene (NOS, NitroButton, NOSButton, NosButton), so names
// can't be shared between rows. The saved-setting test picks rows 0 and 5, Game and BikeMode, by
// position; reordering the table changes which scenes it covers.
const DrivingScene kScenes[] = {
    {"Game", {"LeftButton", "RightButton", "GasButton", "BrakeButton", "HandbrakeButton", "NOS"}},
    {"DerbyMode", {"LeftButton", "RightButton", "GasButton", "BrakeButton", "NitroButton"}},
    {"SecondMode",
     {"LeftButton", "RightButton", "GasButton", "BrakeButton", "HandbrakeButton", "NitroButton"}},
    {"OpenWorld",
     {"LeftButton", "RightButton", "GasButton", "BrakeButton", "HandbrakeButton", "NOSButton"}},
    {"NightRaceTrack",
     {"LeftButton", "RightButton", "GasButton", "BrakeButton", "HandbrakeButton", "NosButton"}},
    {"BikeMode",
     {"LeftButton", "RightButton", "GasButton", "BrakeButton", "WheelieButton", "StoppieButton"}},
    {"Scene Day Bike", {"LeftButton", "RightButton", "GasButton", "BrakeButton"}},
    {"CarFreeMode", {"LeftButton", "RightButton", "GasButton", "BrakeButton", "NitroButton"}},
};

// How strongly the button is drawn: its fade, and where it is in the draw
// list (it shows), the alpha the renderer multiplies its colours by.
float DrawnAlpha(ShellHost& shell, const char* name) {
  engine::GameObject* g = shell.Object(name);
  // ADD_FAILURE doesn't leave the function, so a value must still be returned. Callers expect 0 or
  // 1, so -1 fails their comparison as well.
  if (!g) {
    ADD_FAILURE() << name << " is not in the scene";
    return -1;
  }
  const auto* group = g->GetComponent<engine::CanvasGroup>();
  if (!group) {
    ADD_FAILURE() << name << " has no fade: nothing hides it";
    return -1;
  }
  const auto& ui = shell.host->engine().Get<engine::UiSystem>();
  // The first element belonging to the button decides. A button with no entry in the list falls
  // through to its group's alpha, so its fade is still checked.
  for (const engine::UiElement& e : ui.DrawList(engine::UiSystem::ScreenSize()))
    if (e.object == g) {
      EXPECT_EQ(e.alpha, group->alpha) << name << ": the draw list disagrees with its fade";
      return e.alpha;
    }
  return group->alpha;
}

void ExpectAlpha(ShellHost& shell, const DrivingScene& s, float alpha, const char* why) {
  // The comparison is exact: a fade still at 0.9 after the frames a test has run counts as a
  // failure, not as nearly shown.
  for (const char* name : s.buttons) EXPECT_EQ(DrawnAlpha(shell, name), alpha) << name << why;
}

void Save(app::GameHost& host, game::TouchButtonsMode mode) {
  host.SetInt(game::keys::kComfortTouchButtons, static_cast<int>(mode));
}

void Start(ShellHost& shell, const char* scene) {
  app::GameHost& host = *shell.host;
  // ASSERT_TRUE below returns from this helper only, so after a failed start the calling test
  // still goes on to its own checks.
  host.SetInt(game::keys::kFirstTime, 1);
  ASSERT_TRUE(host.Start(scene).ok);
  host.Wait(1);
}

}  // namespace

TEST(TouchButtons, InEveryDrivingSceneKeysHideThemAndThePointerBringsThemBack) {
  for (const DrivingScene& s : kScenes) {
    SCOPED_TRACE(s.scene);
    ShellHost shell;
    shell.Make();
    Start(shell, s.scene);
    ExpectAlpha(shell, s, 1, ": shown before anything says how the player drives");
    // Each button's own switch is recorded before the key press, in the order of s.buttons, so the
    // loop after the fade can compare by index.
    std::vector<bool> active;
    for (const char* name : s.buttons) active.push_back(shell.Object(name)->activeSelf());
    shell.host->Key(engine::KeyCode::UpArrow);
    shell.host->Frames(2);
    ExpectAlpha(shell, s, 0, ": still drawn while the keys drive");
    for (size_t i = 0; i < s.buttons.size(); ++i)
      EXPECT_EQ(shell.Object(s.buttons[i])->activeSelf(), active[i])
          << s.buttons[i] << ": hiding must leave the object's own switch alone";
    // A tap on the faded pedal still reaches it, and shows them all again.
    if (shell.Active("GasButton")) {
      const app::HostResult press = shell.host->Press("GasButton");
      EXPECT_TRUE(press.ok) << press.error;
      shell.host->Frames(2);
      ExpectAlpha(shell, s, 1, ": hidden after a tap");
    }
    // Where the gas pedal was inactive, this is the first pointer use and must take the alpha from
    // 0 back to 1. Where it was pressed, the buttons must simply stay shown.
    shell.host->Tap(5, 5);
    shell.host->Frames(2);
    ExpectAlpha(shell, s, 1, ": hidden after the pointer was used");
  }
}

TEST(TouchButtons, TheSavedSettingKeepsThemOnOrOffWhateverDrives) {
  for (const DrivingScene& s : {kScenes[0], kScenes[5]}) {
    SCOPED_TRACE(s.scene);
    {
      ShellHost shell;
      // Make hands back the host before any scene runs, so the setting is already stored when
      // Start loads the scene.
      Save(shell.Make(), game::TouchButtonsMode::On);
      Start(shell, s.scene);
      shell.host->Key(engine::KeyCode::UpArrow);
      shell.host->Frames(2);
      ExpectAlpha(shell, s, 1, ": hidden by the keys though the setting is ON");
    }
    {
      ShellHost shell;
      Save(shell.Make(), game::TouchButtonsMode::Off);
      Start(shell, s.scene);
      // Checked before any input: with Off the buttons must be hidden from the start, not only
      // once a key is pressed.
      ExpectAlpha(shell, s, 0, ": drawn though the setting is OFF");
      shell.host->Tap(5, 5);
      shell.host->Frames(2);
      ExpectAlpha(shell, s, 0, ": the pointer showed them though the setting is OFF");
    }
  }
}
