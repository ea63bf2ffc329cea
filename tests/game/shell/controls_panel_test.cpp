// The controls panel through the real scenes: rebinding from a pause panel
// drives the bike and the car, bindings survive a restart, conflicts are refused with a
// message, a pad that goes away leaves the keys driving, and saved values that
// make no sense fall back to the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/store/store.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/shell/controls_panel.h"
#include "kits/bike/bike_controller.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/driving_assists.h"
#include "shell_host.h"

namespace {

using engine::GamepadButton;
using engine::InputAction;
using engine::InputActions;
using engine::KeyCode;

// A shell host with a data directory of its own, kept for as long as this object lives. The host
// inside can therefore be destroyed and made again on the same saved files, which is how these
// tests stand in for a restart.
struct ControlsHost : ShellHost {
  std::filesystem::path dir;

  ControlsHost() {
    // The object's address keeps two hosts alive at once out of each other's files. An address can
    // come round again in a later run, so whatever an earlier one left there is removed first.
    dir = std::filesystem::temp_directory_path() /
          ("turboramp_controls_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    options.dataDir = dir;
  }
  ~ControlsHost() {
    // The host goes first, while its directory still exists. The removal then takes an error code,
    // because an exception thrown out of a destructor would end the test program.
    host.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // The game as it starts again on the same saved progress.
  app::GameHost& Relaunch() {
    // The old host must be gone before the new one is made, so that two never work on the same
    // directory and the new one starts from what the old one saved.
    host.reset();
    return Make();
  }
  engine::Input& In() { return host->engine().Get<engine::Input>(); }
  game::ControlsPanel& Panel() {
    auto* panel = host->engine().FindObjectOfType<game::ControlsPanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  std::string Label(std::string_view button) {
    engine::GameObject* g = Object(button);
    engine::GameObject* text = g ? g->FindChild("Text") : nullptr;
    return text ? text->GetComponent<engine::Text>()->text : "<none>";
  }
  std::string Focused() {
    const engine::Selectable* f = host->engine().Get<engine::UiSystem>().Focused();
    return f ? f->gameObject().name : "<none>";
  }
  bool TabTo(const std::string& name) {
    // The focus is checked before each press, so a button already focused costs no Tab. The limit
    // of 60 ends the search when the name is never reached, and the caller gets false.
    for (int i = 0; i < 60 && Focused() != name; ++i) host->Key(KeyCode::Tab);
    return Focused() == name;
  }
  void PadPress(GamepadButton b) {
    // Down and up each get a frame of their own; sent within one frame, the press might never be
    // seen as held.
    In().GamepadButtonDown(b);
    host->Frames(1);
    In().GamepadButtonUp(b);
    host->Frames(1);
  }
  bike::BikeController& Bike() {
    auto* b = host->engine().FindObjectOfType<bike::BikeController>();
    EXPECT_NE(b, nullptr);
    return *b;
  }
  // The player's speed, km/h, on the bike or in the car.
  float Speed() {
    // The car is looked for first and the bike is the fallback, so one helper serves scenes of
    // both kinds.
    if (auto* car = host->engine().FindObjectOfType<vehicle::CarController>()) return car->speed();
    return Bike().speed();
  }
  // A free ride, paused, the controls panel open.
  void OpenFromPause(const char* scene = "BikeFreeMode") {
    // This helper returns void because the ASSERT macros leave a function with a bare return.
    Make();
    ASSERT_TRUE(host->Start(scene).ok);
    host->Frames(2);
    ASSERT_TRUE(host->Press("PauseButton").ok);
    ASSERT_TRUE(host->Press("ControlsButton").ok);
    ASSERT_TRUE(Active("ControlsPanel"));
  }
  void CloseAndResume() {
    ASSERT_TRUE(host->Press("ControlsBackButton").ok);
    EXPECT_FALSE(Active("ControlsPanel"));
    ASSERT_TRUE(host->Press("ResumeButton").ok);
  }
  // Top speed reached holding the key for that long.
  float SpeedHolding(KeyCode key, float seconds) {
    In().KeyDown(key);
    float top = 0;
    // Counts 60 frames to the second: 2 seconds are 120 frames, 3 are 180. The highest speed is
    // kept, not the last, so a vehicle that slows down or hits something before the end still
    // shows what the key did.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      host->Frames(1);
      top = std::max(top, Speed());
    }
    In().KeyUp(key);
    host->Frames(1);
    return top;
  }
};

void ReboundThrottleDrives(const char* scene) {
  ControlsHost s;
  s.OpenFromPause(scene);
  EXPECT_EQ(s.Label("ThrottleKey"), "Up arrow");
  ASSERT_TRUE(s.host->Press("ThrottleKey").ok);
  EXPECT_TRUE(s.Panel().listening());
  EXPECT_EQ(s.Label("ThrottleKey"), "...");
  s.host->Key(KeyCode::I);
  EXPECT_FALSE(s.Panel().listening());
  EXPECT_EQ(s.Label("ThrottleKey"), "I");
  EXPECT_EQ(s.Panel().messageText(), "Throttle is now I");
  s.CloseAndResume();
  s.host->Wait(1);
  // The old key is tried first, while the vehicle is near rest. After the run on I, the speed left
  // over could pass the 3 km/h limit even though Up arrow does nothing.
  EXPECT_LT(s.SpeedHolding(KeyCode::UpArrow, 2), 3);
  EXPECT_GT(s.SpeedHolding(KeyCode::I, 3), 15);
}

TEST(ControlsPanel, AKeyReboundFromThePausePanelDrivesAndTheOldOneNoLonger) {
  for (const char* scene : {"BikeFreeMode", "CarFreeMode"}) {
    SCOPED_TRACE(scene);
    ReboundThrottleDrives(scene);
  }
}

// One host serves all the rows. That works because a refusal has to leave the slot's label as it
// was, so each row meets the same bindings.
TEST(ControlsPanel, ConflictsAndMenuKeysAreRefusedWithAMessageAndChangeNothing) {
  struct Case {
    const char* slot;
    KeyCode key;
    const char* message;
  } cases[] = {
      {"NitroKey", KeyCode::R, "R is already bound to Reset"},
      {"SteerLeftAltKey", KeyCode::D, "D is already bound to Steer right"},
      {"BrakeKey", KeyCode::Return, "Return is kept for the menus"},
  };
  ControlsHost s;
  s.OpenFromPause();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const std::string before = s.Label(c.slot);
    ASSERT_TRUE(s.host->Press(c.slot).ok);
    s.host->Key(c.key);
    EXPECT_EQ(s.Panel().messageText(), c.message);
    EXPECT_EQ(s.Label(c.slot), before);
    EXPECT_TRUE(s.Active("ControlsPanel"));
  }
  // The labels alone could hide a change underneath, so the bindings are read too: Nitro keeps N,
  // and Reset has not lost R to it.
  EXPECT_EQ(InputActions::Current().Binding(InputAction::Nitro).key, KeyCode::N);
  EXPECT_EQ(InputActions::Current().Binding(InputAction::Reset).key, KeyCode::R);
  // Esc while a slot waits only cancels it; the next Esc closes the panel.
  ASSERT_TRUE(s.host->Press("PauseKey").ok);
  s.host->Key(KeyCode::Escape);
  EXPECT_FALSE(s.Panel().listening());
  EXPECT_EQ(s.Label("PauseKey"), "P");
  EXPECT_TRUE(s.Active("ControlsPanel"));
  s.host->Key(KeyCode::Escape);
  EXPECT_FALSE(s.Active("ControlsPanel"));
  EXPECT_TRUE(s.Active("PausePanel"));
  // Leaving the scene while a slot waits leaves the menus their keys.
  ASSERT_TRUE(s.host->Press("ControlsButton").ok);
  // A waiting slot takes the keys away from the UI. Here the scene is replaced before any key
  // answers it, and keysCaptured must still be cleared, or the next scene's menus would get no
  // keys.
  ASSERT_TRUE(s.host->Press("CameraKey").ok);
  ASSERT_TRUE(s.host->Start("MainMenu").ok);
  s.host->Frames(2);
  EXPECT_FALSE(s.host->engine().Get<engine::UiSystem>().keysCaptured);
}

// Changes one key, one switch and one slider, then relaunches twice: once to see the changes come
// back, once to see that the reset was saved as well and did not just repaint the panel.
TEST(ControlsPanel, BindingsAndSettingsSurviveARestartAndResetBringsTheDefaults) {
  ControlsHost s;
  s.OpenFromPause();
  ASSERT_TRUE(s.host->Press("SteerLeftKey").ok);
  s.host->Key(KeyCode::J);
  ASSERT_TRUE(s.host->Press("AutoAccelerateButton").ok);
  ASSERT_TRUE(s.host->SetSlider("DeadZoneSlider", 0.3f).ok);
  s.host->Frames(2);

  s.Relaunch();
  // Read before the test starts a scene, so the saved values must be loaded along with the host
  // and not by opening the controls panel.
  EXPECT_EQ(InputActions::Current().Binding(InputAction::SteerLeft).key, KeyCode::J);
  EXPECT_TRUE(vehicle::DrivingAssists::Current().autoAccelerate());
  EXPECT_FLOAT_EQ(InputActions::Current().deadZone(), 0.3f);
  // The menu's panel shows what was saved.
  ASSERT_TRUE(s.host->Start("MainMenu").ok);
  s.host->Frames(2);
  ASSERT_TRUE(s.host->Press("SettingsButton").ok);
  ASSERT_TRUE(s.host->Press("ControlsButton").ok);
  EXPECT_EQ(s.Label("SteerLeftKey"), "J");
  EXPECT_EQ(s.Label("AutoAccelerateButton"), "ON");
  ASSERT_TRUE(s.host->Press("ResetControlsButton").ok);
  EXPECT_EQ(s.Label("SteerLeftKey"), "Left arrow");
  EXPECT_EQ(s.Label("AutoAccelerateButton"), "OFF");
  s.host->Frames(2);

  s.Relaunch();
  EXPECT_EQ(InputActions::Current().Binding(InputAction::SteerLeft).key, KeyCode::LeftArrow);
  EXPECT_FALSE(vehicle::DrivingAssists::Current().autoAccelerate());
}

TEST(ControlsPanel, APadInputIsBoundFromThePadAndAnUnpluggedPadLeavesTheKeysDriving) {
  ControlsHost s;
  s.OpenFromPause();
  // The pad is connected before its slot is opened, since the slot has to hear a pad button.
  s.In().GamepadConnected(true);
  s.host->Frames(1);
  ASSERT_TRUE(s.host->Press("ThrottlePad").ok);
  // A key does not go into a pad slot.
  s.host->Key(KeyCode::K);
  // Still waiting after K, so the shoulder button below is what fills the slot.
  EXPECT_TRUE(s.Panel().listening());
  s.In().GamepadButtonDown(GamepadButton::LeftShoulder);
  s.host->Frames(1);
  s.In().GamepadButtonUp(GamepadButton::LeftShoulder);
  s.host->Frames(1);
  EXPECT_EQ(s.Panel().messageText(), "Throttle is now L shoulder");
  s.CloseAndResume();
  s.host->Wait(1);

  s.In().GamepadButtonDown(GamepadButton::LeftShoulder);
  s.host->Wait(3);
  EXPECT_GT(s.Bike().speed(), 15);
  // Unplugged with the shoulder button still down and no release sent. The throttle must drop to 0
  // by itself, or the bike would keep accelerating with nothing held.
  s.In().GamepadConnected(false);
  s.host->Frames(1);
  EXPECT_EQ(InputActions::Value(InputAction::Throttle), 0);  // nothing held down any more
  s.host->Wait(4);
  // The bike may still be rolling after 4 seconds, so its speed here is the baseline. Gaining 5
  // km/h on it shows that the Up arrow drives, which a fixed limit could not tell from leftover
  // speed.
  const float coasting = s.Bike().speed();
  s.In().KeyDown(KeyCode::UpArrow);
  s.host->Wait(3);
  EXPECT_GT(s.Bike().speed(), coasting + 5);
  s.In().KeyUp(KeyCode::UpArrow);
  // Losing the pad does not lose its binding: it is there with the pad gone, and again after a
  // relaunch.
  EXPECT_EQ(InputActions::Current().Binding(InputAction::Throttle).pad,
            engine::PadBinding::Of(GamepadButton::LeftShoulder));
  s.host->Frames(2);
  s.Relaunch();
  EXPECT_EQ(InputActions::Current().Binding(InputAction::Throttle).pad,
            engine::PadBinding::Of(GamepadButton::LeftShoulder));
}

// Goes through the panel without the host's Press helper, using just Tab, Return and pad buttons,
// so a button the focus cannot reach fails the test.
TEST(ControlsPanel, TheMenuReachesThePanelAndRebindsByKeysAndPadAlone) {
  ControlsHost s;
  s.Make();
  s.host->SetInt("FirstTime", 1);
  ASSERT_TRUE(s.host->Start("MainMenu").ok);
  s.host->Frames(2);
  ASSERT_TRUE(s.TabTo("SettingsButton"));
  s.host->Key(KeyCode::Return);
  ASSERT_TRUE(s.TabTo("ControlsButton"));
  s.host->Key(KeyCode::Return);
  ASSERT_TRUE(s.Active("ControlsPanel"));
  ASSERT_TRUE(s.TabTo("NitroKey"));
  s.host->Key(KeyCode::Return);
  // Waiting, the arrows bind instead of moving the focus.
  s.host->Key(KeyCode::DownArrow);
  EXPECT_EQ(s.Panel().messageText(), "Down arrow is already bound to Brake");
  EXPECT_EQ(s.Focused(), "NitroKey");
  // The refusal ended the wait, so Return opens the slot again before M is offered.
  s.host->Key(KeyCode::Return);
  s.host->Key(KeyCode::M);
  EXPECT_EQ(s.Label("NitroKey"), "M");

  s.In().GamepadConnected(true);
  s.host->Frames(1);
  // Two steps to the right lead from NitroKey to NitroPad in the same row.
  s.PadPress(GamepadButton::DpadRight);
  s.PadPress(GamepadButton::DpadRight);
  EXPECT_EQ(s.Focused(), "NitroPad");
  s.PadPress(GamepadButton::A);
  // A opens the slot and is itself a button that could be bound. The panel must still be waiting
  // after its press and release, so the A that opened the slot is not taken as the answer.
  EXPECT_TRUE(s.Panel().listening());
  s.PadPress(GamepadButton::RightStick);
  EXPECT_EQ(s.Panel().messageText(), "Nitro is now R stick press");
  EXPECT_EQ(InputActions::Current().Binding(InputAction::Nitro).pad,
            engine::PadBinding::Of(GamepadButton::RightStick));
  // B backs out of the panel, back to the settings.
  s.PadPress(GamepadButton::B);
  EXPECT_FALSE(s.Active("ControlsPanel"));
  EXPECT_TRUE(s.Active("settingPanel"));
}

TEST(ControlsPanel, EveryModesPausePanelOpensItByKeysAndEscGoesBackToThePause) {
  struct Case {
    const char* scene;
    float untilPlay;             // seconds of intro, countdown or lights before the HUD
    const char* skip = nullptr;  // the opening's skip button, when it has one
  } cases[] = {
      {"Game", 30},           {"SecondMode", 14},
      {"DerbyMode", 10},      {"OpenWorld", 3},
      {"NightRaceTrack", 10}, {"Day TimeGreenLand", 10},
      {"BikeFreeMode", 1.1f}, {"Scene Day Bike", 1.1f},
      {"CarFreeMode", 1.1f},  {"BikeMode", 1.1f, "SkipButton"},
  };
  // A new host and data directory for each scene, so no pause, binding or progress carries over.
  // Where skip is null, the wait alone has to reach play; BikeMode needs its button pressed as
  // well.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ControlsHost s;
    s.Make();
    ASSERT_TRUE(s.host->Start(c.scene).ok);
    s.host->Wait(c.untilPlay);
    if (c.skip) {
      ASSERT_TRUE(s.host->Press(c.skip).ok);
    }
    s.host->Key(engine::kPauseKey);
    // Time scale 0 is the sign that the game is paused. It is asserted because the steps after it
    // mean nothing while the game still runs.
    ASSERT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(s.TabTo("ControlsButton"));
    s.host->Key(KeyCode::Return);
    EXPECT_EQ(s.Label("ThrottleKey"), "Up arrow");
    // Over the pause panel: the pause key does not resume under it.
    s.host->Key(engine::kPauseKey);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(s.Active("ControlsPanel"));
    s.host->Key(KeyCode::Escape);
    EXPECT_FALSE(s.Active("ControlsPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // With the controls panel closed, the same key that was ignored a moment ago resumes the game,
    // and the time scale returns to 1.
    s.host->Key(engine::kPauseKey);
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

TEST(ControlsPanel, SavedValuesThatMakeNoSenseFallBackToTheDefaultsWithALogLine) {
  ControlsHost s;
  s.Make();
  engine::Store& store = s.host->store();
  store.SetInt("Binding_Throttle", 99999);
  store.SetInt("Binding_Nitro_Pad", 7777);
  store.SetFloat("Binding_DeadZone", 5.0f);
  store.SetInt("Binding_Brake", static_cast<int>(KeyCode::I));
  s.host->Frames(1);
  // Cleared before the relaunch, so the lines checked below can come just from loading the saved
  // values.
  engine::Log::Clear();
  s.Relaunch();
  const InputActions& actions = InputActions::Current();
  EXPECT_EQ(actions.Binding(InputAction::Throttle).key, KeyCode::UpArrow);
  EXPECT_EQ(actions.Binding(InputAction::Nitro).pad, engine::PadBinding::Of(GamepadButton::A));
  EXPECT_FLOAT_EQ(actions.deadZone(), 0.15f);
  EXPECT_EQ(actions.Binding(InputAction::Brake).key, KeyCode::I);  // a sound one stays
  EXPECT_TRUE(engine::Log::Contains(
      "Controls: saved Binding_Throttle = 99999 is not a key; using UpArrow"));
  EXPECT_TRUE(engine::Log::Contains(
      "Controls: saved Binding_Nitro_Pad = 7777 is not a pad input; using A"));
  EXPECT_TRUE(engine::Log::ContainsPrefix("Controls: saved Binding_DeadZone = 5 is out of range"));
}

}  // namespace
