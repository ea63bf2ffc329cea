/*
 * Checks the path from the saved control scheme to the vehicle settings. controls_script reads the
 * saved number each frame and sets the mobile control mode from it, while its buttons write that
 * number and change the icons at once. A new scheme therefore reaches the vehicles on the next
 * step, and the tests step the engine between saving and reading the mode. The first tests build a
 * small scene by hand; the later ones run the real driving scenes through the game host.
 */
#include "game/shell/controls_script.h"

#include <gtest/gtest.h>

#include "app/harness/game_host.h"
#include "content/build_list.h"
#include "engine/core/engine.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/image.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/vehicle_settings.h"

using namespace engine;
using vehicle::MobileControlMode;

namespace {

// Declaration order matters here: scene is made from engine, so engine has to come first. The raw
// pointers are filled by SetUp and point to components the scene owns.
struct ControlsScriptTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Game");
  game::controls_script* controls = nullptr;
  Image* buttons = nullptr;
  Image* steering = nullptr;
  Image* tilt = nullptr;

  void SetUp() override {
    engine.BeginBuild();
    controls = &scene.CreateObject("controls_script").AddComponent<game::controls_script>();
    buttons = &scene.CreateObject("ButtonsControlIMG").AddComponent<Image>();
    steering = &scene.CreateObject("SteeringControlsIMG").AddComponent<Image>();
    tilt = &scene.CreateObject("TiltControlsIMG").AddComponent<Image>();
    // The script and the fixture point to the same three images, so a picture the script changes
    // can be read here. The picture names are made up, one for each state, which lets a test tell
    // them apart.
    controls->ButtonsControlIMG = buttons;
    controls->SteeringControlsIMG = steering;
    controls->TiltControlsIMG = tilt;
    controls->ButtonsSelected = "buttons_on";
    controls->ButtonsUnselected = "buttons_off";
    controls->SteeringSelected = "wheel_on";
    controls->SteeringUnselected = "wheel_off";
    controls->TiltSelected = "tilt_on";
    controls->TiltUnselected = "tilt_off";
    engine.EndBuild();
  }
  static MobileControlMode Mode() { return vehicle::VehicleSettings::Current().mobileController; }
  // Joins the names in the order buttons, steering, tilt, so one comparison shows that the chosen
  // icon is lit and the other two are not.
  std::string Icons() const {
    return buttons->picture + " " + steering->picture + " " + tilt->picture;
  }
};

// The saved key and the kit number the schemes differently.
TEST_F(ControlsScriptTest, EveryFrameTheSavedSchemeDrivesTheVehicleControls) {
  // Saved 1 is the wheel, 2 is tilt and 0 is touch; numbers outside these, such as 7 and -1, give
  // touch. The wheel comes again before 7, so touch there has to be set anew and cannot be left
  // from the 0 row.
  const std::pair<int, MobileControlMode> cases[] = {
      {1, MobileControlMode::SteeringWheel}, {2, MobileControlMode::Tilt},
      {0, MobileControlMode::TouchScreen},   {1, MobileControlMode::SteeringWheel},
      {7, MobileControlMode::TouchScreen},   {-1, MobileControlMode::TouchScreen}};
  for (const auto& [saved, mode] : cases) {
    SCOPED_TRACE(saved);
    PlayerPrefs::SetInt(game::keys::kControls, saved);
    engine.Step();
    EXPECT_EQ(Mode(), mode);
  }
}

// Calls the methods by name, as a scene's button would. The saved number and the icons are right
// straight after the call, and the mode is read once a step has run.
TEST_F(ControlsScriptTest, ItsButtonsSaveTheSchemeAndShowItSelected) {
  engine.Step();
  controls->Call("SetSteeringControls");
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kControls), 1);
  EXPECT_EQ(Icons(), "buttons_off wheel_on tilt_off");
  engine.Step();
  EXPECT_EQ(Mode(), MobileControlMode::SteeringWheel);

  controls->Call("SettiltControls");
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kControls), 2);
  EXPECT_EQ(Icons(), "buttons_off wheel_off tilt_on");
  engine.Step();
  EXPECT_EQ(Mode(), MobileControlMode::Tilt);

  controls->Call("SetButtonControls");
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kControls), 0);
  EXPECT_EQ(Icons(), "buttons_on wheel_off tilt_off");
  engine.Step();
  EXPECT_EQ(Mode(), MobileControlMode::TouchScreen);
}

// Two of the three image references are emptied, one of them the icon to be lit. The scheme must
// still be saved as 2, and the steering icon that remains must still go to its unselected picture.
TEST_F(ControlsScriptTest, MissingIconsAreSkipped) {
  controls->ButtonsControlIMG.Reset();
  controls->TiltControlsIMG.Reset();
  controls->SettiltControls();
  EXPECT_EQ(steering->picture, "wheel_off");
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kControls), 2);
}

}  // namespace

namespace {

// Every driving scene carries one controls_script, and it is what keeps the
// car on the saved scheme: a scheme saved while the scene runs is on the
// car the next frame.
TEST(ControlsScriptInTheScenes, EveryDrivingSceneAppliesTheSavedSchemeEachFrame) {
  for (const char* name : {"Game", "SecondMode", "DerbyMode", "OpenWorld", "Day TimeGreenLand",
                           "NightRaceTrack", "BikeMode", "BikeFreeMode", "CarFreeMode"}) {
    SCOPED_TRACE(name);
    app::HostOptions options;
    options.buildList = content::BuildList();
    app::GameHost game(options);
    game.SetInt("tutoshow", 1);
    ASSERT_TRUE(game.Start(name).ok);
    game.Frames(2);
    int placed = 0;
    game.engine().Scenes().ForEachObject([&](GameObject& g) {
      // Adds 1 for an active object that carries the script and 0 otherwise. The total must be
      // exactly 1: with none, the saved scheme would never reach the vehicle.
      placed += g.activeInHierarchy() && g.GetComponent<game::controls_script>();
    });
    EXPECT_EQ(placed, 1);
    // Neighbouring rows hold different schemes, so a mode left from the row before fails the
    // check.
    for (const auto& [saved, mode] :
         {std::pair{2, MobileControlMode::Tilt}, std::pair{1, MobileControlMode::SteeringWheel},
          std::pair{0, MobileControlMode::TouchScreen}}) {
      PlayerPrefs::SetInt(game::keys::kControls, saved);
      game.Frames(1);
      EXPECT_EQ(vehicle::VehicleSettings::Current().mobileController, mode) << saved;
    }
  }
}

// The pause panel's scheme buttons save through the same place.
TEST(ControlsScriptInTheScenes, ThePausePanelsWheelButtonSavesAndAppliesTheWheel) {
  app::HostOptions options;
  options.buildList = content::BuildList();
  app::GameHost game(options);
  ASSERT_TRUE(game.Start("DerbyMode").ok);
  game.Wait(8);  // past the level's loading screen
  // Tilt is saved first, so the 1 read after the press must come from the wheel button and not
  // from an earlier value.
  PlayerPrefs::SetInt(game::keys::kControls, 2);
  GameObject* pause = game.engine().Scenes().FindAny("PausePanel");
  ASSERT_NE(pause, nullptr);
  // The panel is switched on directly, without going through the pause button, so that its wheel
  // button can be pressed.
  pause->SetActive(true);
  const app::HostResult pressed = game.Press("WheelBTN");
  ASSERT_TRUE(pressed.ok) << pressed.error;
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kControls), 1);
  game.Frames(1);
  EXPECT_EQ(vehicle::VehicleSettings::Current().mobileController, MobileControlMode::SteeringWheel);
}

}  // namespace
