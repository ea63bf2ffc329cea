/*
 * Plays the comfort panel in a hosted game and compares what each control leaves behind in the
 * label on the panel, the running engine::ComfortSettings and the saved store. The first test
 * checks that a tap reaches all three at once. The next two carry values across a start: one
 * through a data directory shared by two hosts, the other by writing bad values into the store
 * before boot. The last test steps the touch buttons' row, whose mode is read back through
 * game::SavedTouchButtonsMode. In each of them the saved values must be in place before the host
 * boots or opens the menu.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/graphics/comfort_settings.h"
#include "game/shell/touch_buttons.h"
#include "main_menu_test_support.h"

namespace {

engine::ComfortSettings& Comfort(app::GameHost& host) {
  return host.engine().Get<engine::ComfortSettings>();
}

struct TempDir {
  // The clock's tick count goes into the name, so a run does not pick up files left by an earlier
  // one. This initialiser runs before the constructor's body, which creates the directory.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("comfort-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  TempDir() { std::filesystem::create_directories(path); }
  // The error_code overload is used because an exception leaving a destructor would end the whole
  // test program.
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// Every control of the panel is tapped as a finger would: the change shows on
// the panel, applies to the running settings and is in the store.
TEST(ComfortPanel, EachControlAppliesAtOnceAndIsSaved) {
  MenuHost s;
  s.Returning();
  app::GameHost& host = s.StartMenu();
  s.Press("SettingsButton");
  s.Press("ComfortButton");
  ASSERT_TRUE(s.Active("ComfortPanel"));
  EXPECT_EQ(s.Label("CameraShakeState"), "ON");
  EXPECT_EQ(s.Label("TextSizeState"), "NORMAL");
  EXPECT_EQ(s.Label("FieldOfViewValue"), "60");

  struct Case {
    const char* button;
    const char* state;
    const char* key;
    // A pointer to member lets one loop read a different bool of the settings for each row.
    bool engine::ComfortSettings::*field;
    bool after;
  } toggles[] = {
      {"CameraShakeButton", "CameraShakeState", "ComfortCameraShake",
       &engine::ComfortSettings::cameraShake, false},
      {"RadialBlurButton", "RadialBlurState", "ComfortRadialBlur",
       &engine::ComfortSettings::radialBlur, false},
      {"ReducedFlashesButton", "ReducedFlashesState", "ComfortReducedFlashes",
       &engine::ComfortSettings::reducedFlashes, true},
      {"ColourBlindMarkersButton", "ColourBlindMarkersState", "ComfortColourBlindMarkers",
       &engine::ComfortSettings::colourBlindMarkers, true},
  };
  // Each button is pressed once, so `after` is the opposite of the starting value: camera shake
  // starts on and must end false, OFF and 0.
  for (const Case& c : toggles) {
    SCOPED_TRACE(c.button);
    s.Press(c.button);
    EXPECT_EQ(Comfort(host).*c.field, c.after);
    EXPECT_EQ(s.Label(c.state), c.after ? "ON" : "OFF");
    EXPECT_EQ(s.Int(c.key), c.after ? 1 : 0);
  }
  // A second press must undo the first, which shows that the button toggles and does not merely
  // switch off.
  s.Press("CameraShakeButton");
  EXPECT_TRUE(Comfort(host).cameraShake);
  EXPECT_EQ(s.Int("ComfortCameraShake"), 1);

  // The sizes go round: NORMAL, then LARGE, then past the end to SMALL, which is saved as 0.
  s.Press("TextSizeButton");
  EXPECT_EQ(s.Label("TextSizeState"), "LARGE");
  EXPECT_FLOAT_EQ(Comfort(host).TextScale(), 1.25f);
  auto* title = s.Object("TextSizeLabel")->GetComponent<engine::Text>();
  // The scale applies to the shown size only. The authored fontSize stays as it was, so repeated
  // changes do not multiply up.
  EXPECT_FLOAT_EQ(title->ShownFontSize(), title->fontSize * 1.25f);
  s.Press("TextSizeButton");
  EXPECT_EQ(s.Label("TextSizeState"), "SMALL");
  EXPECT_EQ(s.Int("ComfortTextSize"), 0);

  // The field of view is kept in whole degrees: 84.6 becomes 85, and the settings, the label and
  // the store all hold the rounded number.
  ASSERT_TRUE(host.SetSlider("FieldOfViewSlider", 84.6f).ok);
  EXPECT_FLOAT_EQ(Comfort(host).fieldOfView, 85);
  EXPECT_EQ(s.Label("FieldOfViewValue"), "85");
  EXPECT_FLOAT_EQ(s.Store().GetFloat("ComfortFieldOfView"), 85);
  ASSERT_TRUE(host.SetSlider("CameraDistanceSlider", 1.25f).ok);
  EXPECT_FLOAT_EQ(Comfort(host).cameraDistance, 1.25f);
  EXPECT_EQ(s.Label("CameraDistanceValue"), "1.25x");

  s.Press("ComfortBackButton");
  EXPECT_FALSE(s.Active("ComfortPanel"));
  EXPECT_TRUE(s.Active("ComfortButton"));  // the settings stay open beneath
}

TEST(ComfortPanel, TheSettingsSurviveARestartOfTheGame) {
  // Declared before both hosts, so it is destroyed after them and the directory outlives each host
  // that uses it.
  TempDir dir;
  {
    // The inner scope ends the first host before the second one opens the same directory.
    MenuHost s;
    s.options.dataDir = dir.path;
    s.Returning().StartMenu();
    s.Press("SettingsButton");
    s.Press("ComfortButton");
    s.Press("CameraShakeButton");
    s.Press("ColourBlindMarkersButton");
    s.Press("TextSizeButton");
    ASSERT_TRUE(s.host->SetSlider("FieldOfViewSlider", 78).ok);
    ASSERT_TRUE(s.host->SetSlider("CameraDistanceSlider", 0.75f).ok);
  }
  // Only the data directory links the two hosts, and no panel is opened here, so the values must
  // come from the load at boot.
  ShellHost again;
  again.options.dataDir = dir.path;
  app::GameHost& host = again.Boot();
  host.Frames(1);
  const engine::ComfortSettings& c = Comfort(host);
  EXPECT_FALSE(c.cameraShake);
  // This switch was not pressed, so it shows that saving the others leaves it at its default.
  EXPECT_TRUE(c.radialBlur);
  EXPECT_TRUE(c.colourBlindMarkers);
  // One press from NORMAL gives LARGE, which is stored as 2.
  EXPECT_EQ(c.textSize, 2);
  EXPECT_FLOAT_EQ(c.fieldOfView, 78);
  EXPECT_FLOAT_EQ(c.cameraDistance, 0.75f);
}

// A damaged or hand-edited save starts the game with the defaults, and says so.
TEST(ComfortPanel, BadSavedValuesFallBackToTheDefaultsWithALogLine) {
  // `isFloat` picks which of the two values is written; the other is just a filler. `logged` is
  // the start of the expected line, not the whole of it.
  struct Case {
    const char* key;
    bool isFloat;
    int intValue;
    float floatValue;
    const char* logged;
  } cases[] = {
      {"ComfortFieldOfView", true, 0, 150, "Comfort: field of view 150 is outside 60..90"},
      {"ComfortFieldOfView", true, 0, 59.5f, "Comfort: field of view 59.5 is outside"},
      {"ComfortFieldOfView", false, 80, 0, "Comfort: field of view nan"},  // saved as an int
      {"ComfortCameraDistance", true, 0, 9, "Comfort: camera distance 9 is outside"},
      {"ComfortTextSize", false, 7, 0, "Comfort: text size 7 is unknown"},
      {"ComfortTextSize", false, -1, 0, "Comfort: text size -1 is unknown"},
      {"ComfortCameraShake", false, 5, 0, "Comfort: saved ComfortCameraShake = 5 is not 0 or 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // Several cases expect similar lines, so the log is emptied to keep one case from passing on
    // the line of another.
    engine::Log::Clear();
    ShellHost s;
    // Make gives a host that has not booted yet. The bad value has to be stored between Make and
    // Boot, because the settings are read during the start.
    s.Make();
    if (c.isFloat)
      s.host->SetFloat(c.key, c.floatValue);
    else
      s.host->SetInt(c.key, c.intValue);
    s.host->Boot();
    s.host->Frames(1);
    const engine::ComfortSettings& got = Comfort(*s.host);
    const engine::ComfortSettings defaults;
    // The checks cover more than the damaged setting, so a bad value must not disturb its
    // neighbours either.
    EXPECT_EQ(got.fieldOfView, defaults.fieldOfView);
    EXPECT_EQ(got.cameraDistance, defaults.cameraDistance);
    EXPECT_EQ(got.textSize, defaults.textSize);
    EXPECT_EQ(got.cameraShake, defaults.cameraShake);
    EXPECT_TRUE(engine::Log::ContainsPrefix(c.logged)) << c.logged;
  }
}

}  // namespace

// The touch buttons' row steps AUTO, ON, OFF and back, saving each; every
// driving scene reads the saved value as it starts.
TEST(ComfortPanel, TheTouchButtonsRowStepsItsThreeModesAndSavesEach) {
  MenuHost s;
  s.Returning();
  s.StartMenu();
  s.Press("SettingsButton");
  s.Press("ComfortButton");
  ASSERT_TRUE(s.Active("ComfortPanel"));
  EXPECT_EQ(s.Label("TouchButtonsState"), "AUTO");
  const std::pair<game::TouchButtonsMode, const char*> steps[] = {
      {game::TouchButtonsMode::On, "ON"},
      {game::TouchButtonsMode::Off, "OFF"},
      {game::TouchButtonsMode::Auto, "AUTO"}};
  // Three presses from AUTO come back to AUTO. The store holds the enum's own number, so
  // renumbering the modes would change the meaning of existing saves.
  for (const auto& [mode, shown] : steps) {
    s.Press("TouchButtonsButton");
    EXPECT_EQ(s.Label("TouchButtonsState"), shown);
    EXPECT_EQ(s.Int("ComfortTouchButtons"), static_cast<int>(mode));
  }
  // A value no build wrote reads as AUTO.
  s.Store().SetInt("ComfortTouchButtons", 7);
  // The 7 went straight into the store, past the button, so the fallback has to happen in the
  // read.
  EXPECT_EQ(game::SavedTouchButtonsMode(), game::TouchButtonsMode::Auto);
}
