// The stand of pre-placed cars in the real garage.
#include "game/menu/player_cars.h"

#include <gtest/gtest.h>

#include "content/cars/car_catalog.h"
#include "content/garage/garage_builder.h"
#include "engine/core/engine.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

using namespace engine;

namespace {

struct PlayerCarsTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("MainMenu");
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
  // The saved selection has to be written before this call: the stand reads it by the end of the
  // single frame run here.
  game::PlayerCars& Build() {
    content::GarageOptions options;
    options.playerCarsStand = true;
    auto refs = content::BuildGarage(scene, options);
    engine.Step();
    return *refs.playerCars;
  }
  // Lists the index of every active car, so comparing with {6} proves both that car 6 shows and
  // that the others are hidden.
  static std::vector<int> Shown(const game::PlayerCars& p) {
    std::vector<int> out;
    for (size_t i = 0; i < p.cars.size(); ++i)
      if (p.cars[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
};

TEST_F(PlayerCarsTest, ShowsTheSelectedCarOnly) {
  PlayerPrefs::SetInt(game::keys::kSelectedVehicle, 6);
  game::PlayerCars& stand = Build();
  ASSERT_EQ(stand.cars.size(), static_cast<size_t>(content::kCarCount));
  EXPECT_EQ(stand.cars[6]->name, "cars6");
  EXPECT_EQ(Shown(stand), (std::vector<int>{6}));
}

TEST_F(PlayerCarsTest, EnablingAgainShowsANewSelection) {
  game::PlayerCars& stand = Build();
  // Nothing is saved yet, so the selection falls back to car 0.
  EXPECT_EQ(Shown(stand), (std::vector<int>{0}));
  PlayerPrefs::SetInt(game::keys::kSelectedVehicle, 9);
  // Saving a new selection does not move the stand by itself; switching its object off and on
  // makes it read the saved value again.
  stand.gameObject().SetActive(false);
  stand.gameObject().SetActive(true);
  EXPECT_TRUE(stand.cars[9]->activeSelf());
}

TEST_F(PlayerCarsTest, ASelectionOutOfRangeShowsNoneAndIsLogged) {
  // The count is the first index past the end: with 12 cars the valid selections are 0 to 11.
  PlayerPrefs::SetInt(game::keys::kSelectedVehicle, content::kCarCount);
  game::PlayerCars& stand = Build();
  EXPECT_TRUE(Shown(stand).empty());
  EXPECT_TRUE(Log::ContainsPrefix("PlayerCars: selected vehicle 12"));
}

}  // namespace
