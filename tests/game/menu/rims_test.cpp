// Rim variants on a real car template: every wheel shows the saved variant.
#include "game/menu/rims.h"

#include <gtest/gtest.h>

#include "content/cars/car_catalog.h"
#include "engine/core/engine.h"
#include "engine/store/player_prefs.h"
#include "game/menu/garage_car.h"
#include "game/shell/saved_keys.h"

using namespace engine;

namespace {

struct RimsTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("MainMenu");
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }

  // Save the car's tyre variant before spawning it: the rims have applied the saved value once
  // this frame has run.
  GameObject& SpawnCar(int v) {
    GameObject& car = Instantiate(*content::CarCatalog::Current().Template(v), scene);
    engine.Step();
    return car;
  }
  // Which variant each wheel shows, -1 for none; -2 when more than one shows.
  static std::vector<int> Shown(GameObject& car) {
    std::vector<int> out;
    for (const auto& rims : car.GetComponent<game::GarageCar>()->rimsScript) {
      int shown = -1;
      // The first active variant replaces -1 with its index; a second one turns that into -2, and
      // it stays -2 however many follow. With variants 1 and 3 active, shown goes -1, 1, -2.
      for (size_t i = 0; i < rims->rims.size(); ++i)
        if (rims->rims[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
      out.push_back(shown);
    }
    return out;
  }
};

TEST_F(RimsTest, EveryWheelShowsTheVariantSavedForItsCar) {
  // Two cars with different values show that the variant is kept per car and not shared.
  PlayerPrefs::SetInt(game::keys::VehicleTyre(4), 3);
  PlayerPrefs::SetInt(game::keys::VehicleTyre(5), 1);
  GameObject& car4 = SpawnCar(4);
  GameObject& car5 = SpawnCar(5);
  EXPECT_EQ(Shown(car4), (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(Shown(car5), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(RimsTest, SetNewRimFollowsANewSelectionAndEnablingReappliesIt) {
  GameObject& car = SpawnCar(2);
  EXPECT_EQ(Shown(car), (std::vector<int>{0, 0, 0, 0}));
  PlayerPrefs::SetInt(game::keys::VehicleTyre(2), 4);
  // Each wheel has its own script, so every one of them has to be told.
  for (const auto& rims : car.GetComponent<game::GarageCar>()->rimsScript) rims->SetNewRim();
  EXPECT_EQ(Shown(car), (std::vector<int>{4, 4, 4, 4}));
  // This time SetNewRim is not called; switching the car off and on must pick up the 2.
  PlayerPrefs::SetInt(game::keys::VehicleTyre(2), 2);
  car.SetActive(false);
  car.SetActive(true);
  EXPECT_EQ(Shown(car), (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(RimsTest, ASavedVariantOutOfRangeShowsNoRimAndIsLogged) {
  // 5 is the first index past the last variant, 4; -1 and 1000 cover a negative value and one far
  // outside.
  for (int bad : {5, -1, 1000}) {
    SCOPED_TRACE(bad);
    // Cleared on each pass, so a message left by the previous bad value can't satisfy the check
    // below.
    Log::Clear();
    PlayerPrefs::SetInt(game::keys::VehicleTyre(7), bad);
    GameObject& car = SpawnCar(7);
    EXPECT_EQ(Shown(car), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(Log::ContainsPrefix("Rims: car 7 has rim variant"));
    // The frame after Destroy lets the removal take effect before the next pass spawns car 7
    // again.
    Destroy(&car);
    engine.Step();
  }
}

}  // namespace
