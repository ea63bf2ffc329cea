// The city's missions drawn as a player sees them: the goal panel on top,
// the map with its route. Set CITY_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "content/autopilot/autopilot_switch.h"
#include "drawn_game.h"
#include "engine/ui/selectable.h"
#include "game/menu/main_menu_manager.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "kits/bike/bike_controller.h"

namespace {

class CityMissionsRender : public DrawnGame {
 protected:
  CityMissionsRender() : DrawnGame("city", "CITY_SHOTS") {}
  // Light pixels (text) in the band at the top centre where the goal stands.
  int GoalText() const {
    int n = 0;
    for (int y = 142; y < 222; ++y)
      for (int x = 380; x < 900; ++x) {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        n += pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200;
      }
    return n;
  }
};

TEST_F(CityMissionsRender, TheGoalStaysOnScreenInEachMission) {
  ASSERT_TRUE(opened);
  ASSERT_TRUE(host->Start("OpenWorld").ok);
  host->Wait(2);
  // From the city's far corner, where the way to the nearest mission is long.
  engine::GameObject& car = *game::GameManagerOpenWorld::Instance->Player;
  host->engine().RunOutsideFrame([&] { car.transform.SetPosition({480, 1, 480}); });
  ASSERT_TRUE(host->Call("GameManagerOpenWorld.ResetCar").ok);
  host->Wait(1.5f);
  Shot("city_map_route");
  const int roaming = GoalText();

  host->SetInt("DriftLevelsWon", 8);
  game::ModeLaunchFlags::FromMainMenu = true;
  ASSERT_TRUE(host->Start("OpenWorld").ok);
  host->Frames(3);
  Shot("city_launcher");
  Press("DriftLevel2");
  // The target and the par as the controls come, then past the start sequence.
  host->Wait(6);
  Shot("city_drift_start");
  host->Wait(6);
  // Well into the course: points drifted, a gate or two passed.
  ASSERT_TRUE(content::SetAutopilot(true));
  host->Wait(14);
  const game::GameManagerOpenWorld& gm = *game::GameManagerOpenWorld::Instance;
  EXPECT_GT(gm.TotalDriftScore, 0);
  EXPECT_FALSE(gm.GameFinished);
  Shot("city_drift_mission");
  const int drift = GoalText();
  EXPECT_GT(drift, roaming + 300);

  ASSERT_TRUE(host->Start("OpenWorld").ok);
  host->Frames(3);
  Press("StartParkingModeButton");
  host->Wait(1);
  ASSERT_TRUE(content::SetAutopilot(true));
  host->Wait(4);
  EXPECT_FALSE(game::GameManagerOpenWorld::Instance->GameFinished);
  Shot("city_parking_mission");
  EXPECT_GT(GoalText(), roaming + 300);
}

}  // namespace

namespace {

class BikeRender : public DrawnGame {
 protected:
  BikeRender() : DrawnGame("bike", "CITY_SHOTS") {}
};

// The bike pulled up on its back wheel by the wheelie button, as drawn.
TEST_F(BikeRender, AWheelieIsDrawnWithTheFrontUp) {
  ASSERT_TRUE(opened);
  ASSERT_TRUE(host->Start("BikeMode").ok);
  host->Frames(2);
  ASSERT_TRUE(host->Call("BikeModeManager.SkipBtn").ok);
  host->Frames(2);
  engine::GameObject* button = host->engine().Scenes().Find("WheelieButton");
  ASSERT_NE(button, nullptr);
  auto* wheelie = button->GetComponent<engine::Selectable>();
  wheelie->OnPointerDown({});
  host->Wait(1.3f);
  auto* bike = host->engine().FindObjectOfType<bike::BikeController>();
  ASSERT_NE(bike, nullptr);
  EXPECT_GT(bike->wheelie(), 10);
  // From the side, where the lifted front shows: the chase camera is held off
  // for the picture.
  auto* m = game::BikeModeManager::instance.Get();
  ASSERT_NE(m, nullptr);
  m->bikeCamera->SetEnabled(false);
  engine::Transform& bikeAt = bike->transform();
  const engine::Vector3 right = bikeAt.Rotation() * engine::Vector3{1, 0, 0};
  engine::Transform& cam = m->cameraObject->gameObject().transform;
  cam.SetPosition(bikeAt.Position() + right * 6.0f + engine::Vector3{0, 1.2f, 0});
  cam.LookAt(bikeAt.Position() + engine::Vector3{0, 0.8f, 0});
  EXPECT_GT(bike->wheelie(), 10);
  Shot("bike_wheelie");
  wheelie->OnPointerUp({});
}

// The bike's level select with what each level pays, and the controls panel
// with the bike's two tricks among the bindings.
TEST_F(BikeRender, TheLevelSelectShowsThePayAndTheControlsListTheTricks) {
  ASSERT_TRUE(opened);
  host->SetInt("UnlockedBikeModes", 6);
  host->SetInt("BikeLevelCleared2", 1);
  ASSERT_TRUE(host->Start("BikeMode").ok);
  host->Wait(1.2f);
  Press("IntroLevelsButton");
  Shot("bike_level_select");
  Press("LevelSelectClose");
  ASSERT_TRUE(host->Call("BikeModeManager.SkipBtn").ok);
  host->Frames(2);
  Press("PauseButton");
  Press("ControlsButton");
  Shot("bike_controls");
  EXPECT_NE(host->engine().Scenes().Find("StoppieKey"), nullptr);
}

}  // namespace

namespace {

// The town ride's HUD: the city's map under the pause button, the ride's
// line, and the tricks above the gas and brake.
TEST_F(BikeRender, TheTownRideShowsTheMapAndTheTricks) {
  ASSERT_TRUE(opened);
  ASSERT_TRUE(host->Start("Scene Day Bike").ok);
  host->Wait(1.5f);
  Shot("bike_town_ride");
  EXPECT_NE(host->engine().Scenes().Find("WheelieButton"), nullptr);
}

}  // namespace
