// The city's missions drawn as a player sees them: the goal panel on top,
// the map with its route. Set CITY_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "drawn_game.h"
#include "engine/ui/selectable.h"
#include "game/menu/main_menu_manager.h"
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
  Shot("city_map_route");
  const int roaming = GoalText();

  host->SetInt("DriftLevelsWon", 8);
  game::ModeLaunchFlags::FromMainMenu = true;
  ASSERT_TRUE(host->Start("OpenWorld").ok);
  host->Frames(3);
  Shot("city_launcher");
  Press("DriftLevel2");
  host->Wait(12);  // past the start banner
  ASSERT_TRUE(host->Call("GameManagerOpenWorld.Nos_Pressed_For_Drift").ok);
  host->Wait(2);
  Shot("city_drift_mission");
  const int drift = GoalText();
  EXPECT_GT(drift, roaming + 300);

  ASSERT_TRUE(host->Start("OpenWorld").ok);
  host->Frames(3);
  Press("StartParkingModeButton");
  host->Wait(2);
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
  Shot("bike_wheelie");
  wheelie->OnPointerUp({});
}

}  // namespace
