// Every mode pauses through the one controller: a pause stops time and
// silences the game, and every way out of it brings both back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"
#include "shell_host.h"

namespace {

// One row per mode. The controller and operation names are joined with a dot into the call, as in
// "DerbyModeIGM.PauseButton".
struct Mode {
  const char* scene;
  const char* controller;
  const char* pause;
  const char* leave;  // restart, or home where a mode has no restart on its panel
  // Says whether the pause operation takes the panel to show as its argument. It also picks the
  // panel's name in the test: "PausePanel" when true, "pauseMenu" when false.
  bool panelArgument;
  float leaveWait;  // real seconds until the scene is loaded again
};

constexpr Mode kModes[] = {
    {"Game", "IngameManager", "PauseButton", "RestartLevel", true, 4},
    {"DerbyMode", "DerbyModeIGM", "PauseButton", "RestartLevel", true, 2},
    {"SecondMode", "RaceModeIGM", "PauseButton", "RestartLevel", true, 4},
    {"OpenWorld", "GameManagerOpenWorld", "PauseButton", "RestartLevel", true, 2},
    {"NightRaceTrack", "RaceGameManager_In_OpenWorld", "PauseButton", "RestartLevel", true, 2},
    {"BikeMode", "BikeModeManager", "PauseButton", "RestartLevel", true, 2},
    {"Scene Day Bike", "GameManagerSceneDayBike", "PauseButton", "RestartLevel", true, 2},
    {"CarFreeMode", "CarFreeModeManager", "Pause", "Restart", false, 2},
};

// Calls an operation by name and reports its error without ending the test, so one failed call
// still lets the later checks speak.
void Call(app::GameHost& host, const std::string& op, const engine::Arg& arg = {}) {
  const app::HostResult r = host.Call(op, arg);
  EXPECT_TRUE(r.ok) << op << ": " << r.error;
}

}  // namespace

// The same steps run for every row: start the scene, pause, check that time and sound are off,
// leave, wait for the reload, check that both are back. Time, the listener and the pause state are
// static, so one mode that fails to restore them could also disturb the next.
TEST(PauseController, EveryModesPauseStopsTimeAndSilencesAndARestartBringsTheSoundBack) {
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.scene);
    ShellHost shell;
    app::GameHost& host = shell.Make();
    host.SetInt(game::keys::kFirstTime, 1);
    // Saved before the scene starts, as a player's setting from an earlier session. It is read
    // back as soundVolume(), a level apart from volume(), which the pause turns to 0.
    host.SetFloat(game::keys::kSoundValue, 0.6f);
    ASSERT_TRUE(host.Start(m.scene).ok);
    host.Wait(1);
    // Gives volume() a known start, so the 0 during the pause can only come from the pause.
    engine::AudioListener::SetVolume(1);
    engine::GameObject* panel = shell.Object(m.panelArgument ? "PausePanel" : "pauseMenu");
    ASSERT_NE(panel, nullptr);
    const std::string type = m.controller;
    if (m.panelArgument)
      Call(host, type + "." + m.pause, engine::Arg(panel));
    else
      Call(host, type + "." + m.pause);
    host.Frames(2);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_TRUE(game::PauseController::paused());
    Call(host, type + "." + m.leave);
    // Counted in real seconds, because game time stands still when the wait begins.
    host.Wait(m.leaveWait);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::AudioListener::volume(), 1) << "the restart left the game silent";
    EXPECT_FLOAT_EQ(engine::AudioListener::soundVolume(), 0.6f);
    // The listener has a pause flag besides its volume, and either one could keep the game silent.
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_FALSE(game::PauseController::paused());
  }
}

// Sets the player's level to 0.3, pauses, asks for a car reset, resumes and asks again.
TEST(PauseController, ResumeGivesBackThePlayersOwnVolumeAndAResetWaitsForTheResume) {
  ShellHost shell;
  app::GameHost& host = shell.Make();
  host.SetInt(game::keys::kFirstTime, 1);
  ASSERT_TRUE(host.Start("DerbyMode").ok);
  host.Wait(9);  // past the countdown
  game::PauseController::SoundSlider(0.3f);
  engine::GameObject* panel = shell.Object("PausePanel");
  ASSERT_NE(panel, nullptr);
  Call(host, "DerbyModeIGM.PauseButton", engine::Arg(panel));
  int resets = 0;
  // The callback only counts, which shows whether the controller ran it. During the pause it must
  // not.
  game::PauseController::ResetCar([&] { ++resets; });
  EXPECT_EQ(resets, 0);
  Call(host, "DerbyModeIGM.ResumeButton", engine::Arg(panel));
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // The pause's silence is lifted and the player's own level is back.
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::soundVolume(), 0.3f);
  game::PauseController::ResetCar([&] { ++resets; });
  // One and not two: the reset asked for during the pause was not run as well.
  EXPECT_EQ(resets, 1);
}

// Each operation must store its own number. Touch buttons, 0, come last, so the 0 has to be
// written over the 2 and cannot pass as a value never set.
TEST(PauseController, TheControlSchemeIsSavedAndAnUnknownOneIsTouchButtons) {
  ShellHost shell;
  app::GameHost& host = shell.Make();
  ASSERT_TRUE(host.Start("CarFreeMode").ok);
  host.Frames(1);
  const struct {
    const char* op;
    int saved;
  } cases[] = {{"SetSteeringControls", 1}, {"SettiltControls", 2}, {"SetButtonControls", 0}};
  for (const auto& c : cases) {
    Call(host, std::string("CarFreeModeManager.") + c.op);
    EXPECT_EQ(host.store().GetInt(game::keys::kControls), c.saved) << c.op;
  }
  // The return value is the scheme really taken: 7 is unknown, so 0 comes back and 0 is what stays
  // in the store.
  EXPECT_EQ(game::PauseController::SetControlScheme(7), 0);
  EXPECT_EQ(host.store().GetInt(game::keys::kControls), 0);
  // Written straight to the store, past the controller, to show that the saved scheme is read from
  // there.
  host.SetInt(game::keys::kControls, 2);
  EXPECT_EQ(game::PauseController::ApplySavedControlScheme(), 2);
}

// One pause panel: its parts sit in the same places in every mode that
// shows it, Sound above Music.
TEST(PausePanelLayout, EveryModeShowsTheSamePanelWithSoundAboveMusic) {
  // The order of the parts carries meaning, since positions are compared by index: 0 to 2 are
  // resume, restart and home, and 3 is the modes button.
  struct Scene {
    const char* name;
    const char* screen;
    std::vector<const char*> parts;  // resume, restart, home, then modes where there is one
    bool sliders;
  };
  // The first row must have four buttons and both sliders. Its seven positions are the reference,
  // and with a shorter row first[5] and first[6] would lie past the end.
  const Scene scenes[] = {
      {"Game",
       "PausePanel",
       {"ResumeBtn", "PauseRestartBtn", "PauseHomeBtn", "PauseModesBtn"},
       true},
      {"DerbyMode", "PausePanel", {"ResumeBTN", "RestartBTN", "HomeBTN", "ModeSelectionBTN"}, true},
      {"SecondMode", "PausePanel", {"ResumeBtn", "RestartBtn", "HomeBtn", "ModesBtn"}, true},
      {"BikeMode",
       "PausePanel",
       {"ResumeButton", "RestartButton", "HomeButton", "ModesButton"},
       false},
      {"CarFreeMode", "pauseMenu", {"ResumeButton", "RestartButton", "MenuButton"}, true},
      {"OpenWorld", "PausePanel", {"ResumeButton", "PauseRestartButton", "PauseHomeButton"}, false},
      {"NightRaceTrack",
       "PausePanel",
       {"ResumeButton", "PauseRestartButton", "PauseHomeButton"},
       false},
      {"Scene Day Bike", "PausePanel", {"ResumeButton", "RestartButton", "HomeButton"}, false},
  };
  std::vector<engine::Vector2> first;
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    ShellHost shell;
    app::GameHost& host = shell.Make();
    ASSERT_TRUE(host.Start(s.name).ok);
    host.Frames(1);
    engine::GameObject* box = shell.Object(s.screen);
    ASSERT_NE(box, nullptr);
    // The parts are looked up inside the box, so only the panel's own buttons count.
    box = box->FindChild("Box");
    ASSERT_NE(box, nullptr);
    // A copy, so that the title and sliders can follow the buttons while s.parts.size() still
    // gives the number of buttons.
    std::vector<const char*> parts = s.parts;
    parts.push_back("Title");
    if (s.sliders) {
      parts.push_back("sound");
      parts.push_back("music");
    }
    std::vector<engine::Vector2> at;
    for (const char* part : parts) {
      engine::GameObject* g = box->FindChild(part);
      ASSERT_NE(g, nullptr) << part;
      at.push_back(g->GetComponent<engine::RectTransform>()->anchoredPosition);
    }
    if (first.empty()) first = at;
    // The three buttons every panel has, and the title, sit where the first
    // panel has them; the fourth button and the sliders too where present.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(at[i], first[i]) << parts[i];
    if (s.parts.size() == 4) {
      EXPECT_EQ(at[3], first[3]) << parts[3];
    }
    // The title comes right after the buttons, so its index is 3 or 4 here but always 4 in the
    // reference. CarFreeMode, for example, has its title at 3, sound at 4 and music at 5, compared
    // with 4, 5 and 6.
    EXPECT_EQ(at[s.parts.size()], first[4]) << "Title";
    if (s.sliders) {
      // Counted from the end, because the index from the front depends on whether there is a
      // fourth button.
      EXPECT_EQ(at[at.size() - 2], first[5]) << "sound";
      EXPECT_EQ(at[at.size() - 1], first[6]) << "music";
      // A larger y is higher on the screen.
      EXPECT_GT(at[at.size() - 2].y, at[at.size() - 1].y) << "Sound sits above Music";
    }
  }
}
