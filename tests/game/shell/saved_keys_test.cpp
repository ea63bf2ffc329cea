#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/shell/saved_keys.h"

namespace keys = game::keys;

namespace {

TEST(SavedKeys, BuiltKeysJoinLiteralsAndNumbersWithNothingBetween) {
  const std::pair<std::string, std::string> cases[] = {
      {keys::Car(3), "car3"},
      {keys::Car(0), "car0"},
      {keys::VehicleBodyColor(2), "vehicle2bodycolor"},
      {keys::VehicleBodyColor(2, 7), "vehicle2bodycolor7"},
      {keys::VehicleWindowColor(11), "vehicle11windowcolor"},
      {keys::VehicleTyre(1), "vehicle1Tyre"},
      {keys::VehicleTyre(1, 0), "vehicle1Tyre0"},
      {keys::VehicleNeon(4), "vehicle4Neon"},
      {keys::VehicleNeon(4, 10), "vehicle4Neon10"},
      {keys::Char(5), "Char5"},
      {keys::FirstAttempt(3), "FirstAttempt3"},
      {keys::FirstAttemptMegaRamp(12), "FirstAttempt_MegaRamp12"},
      {keys::FirstAttemptFail(1), "FirstAttempt_fail1"},
      {keys::DerbyFirstAttempt(20), "DerbyFirstAttempt20"},
      {keys::RaceFirstAttempt(9), "RaceFirstAttempt9"},
  };
  for (const auto& [built, want] : cases) EXPECT_EQ(built, want);
}

TEST(SavedKeys, LiteralKeysKeepTheirExactSpelling) {
  EXPECT_STREQ(keys::kUnlockedHudelLevels, "UnlockedHudelLevels");
  EXPECT_STREQ(keys::kRewardWacthed, "RewardWacthed");
  EXPECT_STREQ(keys::kRewardWacthedForFuel, "RewardWacthed_For_Fuel");
  EXPECT_STREQ(keys::kModeLocksDerby, "modelocksderby");
  EXPECT_STREQ(keys::kSetGDPRonce, "SetGDPRonce");
  EXPECT_STREQ(keys::kFirstTimeGamePlay, "FirstTime_GamePlay");
}

TEST(SavedKeys, ANegativeIndexIsReported) {
  engine::Log::Clear();
  keys::Car(2);
  EXPECT_FALSE(engine::Log::ContainsPrefix("Saved key"));
  keys::VehicleTyre(1, -2);
  EXPECT_TRUE(engine::Log::ContainsPrefix("Saved key 'Tyre' built with a negative number -2"));
}

}  // namespace
