// The garage floor through the real garage.
#include "game/menu/garage_settings.h"

#include <gtest/gtest.h>

#include "content/garage/garage_builder.h"
#include "engine/core/engine.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

using namespace engine;

namespace {

struct GarageSettingsTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("MainMenu");
  content::GarageRefs garage;
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
  // Kept apart from SetUp so that a test can save a floor number first; the Step in here is the
  // frame that reads it.
  void Build() {
    garage = content::BuildGarage(scene);
    engine.Step();
  }
  // Floor and Choice return bare pointers, so the tests ask whether the floor wears that very
  // material and not one that looks alike.
  const Material* Floor() const { return garage.GarageFloor->material().get(); }
  const Material* Choice(size_t i) const {
    return garage.garageSettings->GarageFloorMaterials[i].get();
  }
};

TEST_F(GarageSettingsTest, TheSavedFloorIsLaidOnTheFirstFrame) {
  PlayerPrefs::SetInt(game::keys::kFloorNu, 2);
  Build();
  // Asserted before Choice(2) indexes the list; three materials make 0 to 2 the valid numbers.
  ASSERT_EQ(garage.garageSettings->GarageFloorMaterials.size(), 3u);
  EXPECT_EQ(Floor(), Choice(2));
}

TEST_F(GarageSettingsTest, ChoosingAFloorLaysAndSavesIt) {
  Build();
  // With nothing saved, the floor is number 0.
  EXPECT_EQ(Floor(), Choice(0));
  garage.garageSettings->Call("SetGarageFloor", 1);
  EXPECT_EQ(Floor(), Choice(1));
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kFloorNu), 1);
}

TEST_F(GarageSettingsTest, AFloorNumberOutOfRangeChangesNothing) {
  PlayerPrefs::SetInt(game::keys::kFloorNu, 7);
  Build();
  EXPECT_EQ(Floor(), Choice(0));
  EXPECT_TRUE(Log::ContainsPrefix("GarageSettings: no floor material 7"));
  // A valid choice goes first, so the refused -1 has something to leave alone: both the floor and
  // the saved number must still be 1.
  garage.garageSettings->SetGarageFloor(1);
  garage.garageSettings->SetGarageFloor(-1);
  EXPECT_EQ(Floor(), Choice(1));
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kFloorNu), 1);
}

}  // namespace
