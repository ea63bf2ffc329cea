/*
 * Pins down the names under which the game stores its values. Keys built from numbers are compared
 * with their full spelling, the fixed keys are compared with each other, and a negative number
 * must leave a line in the log. The tests need no engine or saved data: keys are plain text, and
 * the log is the only state they share.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "engine/core/log.h"
#include "game/shell/saved_keys.h"

namespace keys = game::keys;

namespace {

// The wanted names are written out in full because a stored value is found only by its exact name:
// a changed letter, even "Tyre" to "tyre", would leave players' earlier values unread. With one
// number the key ends at the literal; a second number is added after it, so (1) gives
// "vehicle1Tyre" and (1, 0) gives "vehicle1Tyre0". Zero is written like any other number and does
// not count as left out.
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
  // EXPECT and not ASSERT, so one wrong name does not hide the others.
  for (const auto& [built, want] : cases) EXPECT_EQ(built, want);
}

// Two names spelt alike would share one saved value.
TEST(SavedKeys, EveryLiteralKeyIsItsOwn) {
  // The list is kept by hand: a new key is checked against the rest only once it is added here.
  const std::string_view all[] = {keys::kTotalPoints,
                                  keys::kTotalPointsAdded,
                                  keys::kSelectedVehicle,
                                  keys::kSelectedCharacter,
                                  keys::kCurrentLevel,
                                  keys::kMode,
                                  keys::kModeSelection,
                                  keys::kMoveToCity,
                                  keys::kUnlockedLevels,
                                  keys::kUnlockedHudelLevels,
                                  keys::kUnlockedRaceLevels,
                                  keys::kUnlockedDerbyLevels,
                                  keys::kUnlockedBikeModes,
                                  keys::kRaceModeLock,
                                  keys::kMegaRampModeLock,
                                  keys::kModeLocks,
                                  keys::kModeLocksDerby,
                                  keys::kNightRaceLock,
                                  keys::kDayRaceLock,
                                  keys::kModeLockBike,
                                  keys::kRaceLevelNu,
                                  keys::kRaceLevelNu2,
                                  keys::kDriftLevelNu,
                                  keys::kParkingLevelNu,
                                  keys::kSkinBuy,
                                  keys::kWindowColorBuy,
                                  keys::kNeonBuy,
                                  keys::kTyreBuy,
                                  keys::kControls,
                                  keys::kSoundControl,
                                  keys::kSoundValue,
                                  keys::kMusicValue,
                                  keys::kTorchLight,
                                  keys::kFloorNu,
                                  keys::kFirstTime,
                                  keys::kFirstTimeGamePlay,
                                  keys::kFirstTimePolicy,
                                  keys::kPlaybtnAd,
                                  keys::kSetGDPRonce,
                                  keys::kNpa,
                                  keys::kPolicyShow,
                                  keys::kTutoShow,
                                  keys::kRateUs,
                                  keys::kRateUsDone,
                                  keys::kStartFirstTimerace,
                                  keys::kRewardKey,
                                  keys::kHints,
                                  keys::kSoundSettings,
                                  keys::kPuzzleComplete,
                                  keys::kRewardAdCallDB,
                                  keys::kLvlFailedAdCallDB,
                                  keys::kLvlCompleteAdCallDB,
                                  keys::kHintReward,
                                  keys::kRewardWacthed,
                                  keys::kRewardWacthedForFuel};
  // The set compares the text and not the address, so two constants with the same spelling
  // collide.
  std::set<std::string_view> distinct;
  for (std::string_view key : all) {
    // Needed beside the set, which would accept a single empty key as distinct.
    EXPECT_FALSE(key.empty());
    // insert reports false in second when the text is already there, and the message then names
    // the repeated key.
    EXPECT_TRUE(distinct.insert(key).second) << key << " is spelt like another key";
  }
}

// The log is cleared first, then a valid index shows that ordinary keys log nothing. Only after
// that can the line be put down to the negative number.
TEST(SavedKeys, ANegativeIndexIsReported) {
  engine::Log::Clear();
  keys::Car(2);
  EXPECT_FALSE(engine::Log::ContainsPrefix("Saved key"));
  // The built key is dropped, as only the log matters here. The first number, 1, is fine; the
  // message names the literal in front of the bad one, 'Tyre', and the number itself.
  keys::VehicleTyre(1, -2);
  EXPECT_TRUE(engine::Log::ContainsPrefix("Saved key 'Tyre' built with a negative number -2"));
}

}  // namespace
