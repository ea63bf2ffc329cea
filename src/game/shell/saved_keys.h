#pragma once

#include <string>

// Every key of the saved progress store, spelled once. Built keys join a
// literal and decimal numbers with nothing between them ("car3",
// "vehicle2bodycolor7").
namespace game::keys {

// Economy and selection.
inline constexpr char kTotalPoints[] = "TotalPoints";
inline constexpr char kTotalPointsAdded[] = "TotalPointsAdded";
inline constexpr char kSelectedVehicle[] = "SelectedVehicle";
inline constexpr char kSelectedCharacter[] = "SelectedCharacter";
inline constexpr char kCurrentLevel[] = "CurrentLevel";
inline constexpr char kMode[] = "mode";
inline constexpr char kModeSelection[] = "modeselection";
// Which level list HOME from a mode opens the menu on (game::MenuList).
inline constexpr char kMenuReturnList[] = "MenuReturnList";
inline constexpr char kMoveToCity[] = "MoveToCity";

// Progress and unlocks.
inline constexpr char kUnlockedLevels[] = "UnlockedLevels";
inline constexpr char kUnlockedHudelLevels[] = "UnlockedHudelLevels";
inline constexpr char kUnlockedRaceLevels[] = "UnlockedRaceLevels";
inline constexpr char kUnlockedDerbyLevels[] = "UnlockedDerbyLevels";
inline constexpr char kUnlockedBikeModes[] = "UnlockedBikeModes";
inline constexpr char kRaceModeLock[] = "RaceModeLock";
inline constexpr char kMegaRampModeLock[] = "MegaRampModeLock";
inline constexpr char kModeLocks[] = "modelocks";
inline constexpr char kModeLocksDerby[] = "modelocksderby";
inline constexpr char kNightRaceLock[] = "NightRaceLock";
inline constexpr char kDayRaceLock[] = "DayRaceLock";
inline constexpr char kModeLockBike[] = "modelockbike";
inline constexpr char kRaceLevelNu[] = "RaceLevelNu";
// A fixed key of its own, not a number joined on by a function. Joining 2 to "RaceLevelNu" would
// land on this same value.
inline constexpr char kRaceLevelNu2[] = "RaceLevelNu2";
inline constexpr char kDriftLevelNu[] = "DriftLevelNu";
inline constexpr char kParkingLevelNu[] = "ParkingLevelNu";

// Customization grants, consumed by the garage.
inline constexpr char kSkinBuy[] = "SkinBuy";
inline constexpr char kWindowColorBuy[] = "WindowColorBuy";
inline constexpr char kNeonBuy[] = "NeonBuy";
inline constexpr char kTyreBuy[] = "TyreBuy";

// Settings.
inline constexpr char kControls[] = "Controls";
inline constexpr char kSoundControl[] = "SoundControl";
inline constexpr char kSoundValue[] = "SoundValue";
inline constexpr char kMusicValue[] = "MusicValue";
inline constexpr char kComfortCameraShake[] = "ComfortCameraShake";
inline constexpr char kComfortRadialBlur[] = "ComfortRadialBlur";
inline constexpr char kComfortReducedFlashes[] = "ComfortReducedFlashes";
inline constexpr char kComfortColourBlindMarkers[] = "ComfortColourBlindMarkers";
inline constexpr char kComfortFieldOfView[] = "ComfortFieldOfView";
inline constexpr char kComfortCameraDistance[] = "ComfortCameraDistance";
inline constexpr char kComfortTextSize[] = "ComfortTextSize";
inline constexpr char kComfortGraphicsQuality[] = "ComfortGraphicsQuality";
inline constexpr char kComfortRenderScale[] = "ComfortRenderScale";
inline constexpr char kComfortTouchButtons[] = "ComfortTouchButtons";
inline constexpr char kTorchLight[] = "TorchLight";
inline constexpr char kFloorNu[] = "FloorNu";

// One-time flags and counters.
inline constexpr char kFirstTime[] = "FirstTime";
inline constexpr char kFirstTimeGamePlay[] = "FirstTime_GamePlay";
inline constexpr char kFirstTimePolicy[] = "firsttimepolicy";
inline constexpr char kPlaybtnAd[] = "PlaybtnAd";
inline constexpr char kSetGDPRonce[] = "SetGDPRonce";
inline constexpr char kNpa[] = "npa";
inline constexpr char kPolicyShow[] = "policyshow";
inline constexpr char kTutoShow[] = "tutoshow";
// CountRatePrompt raises this by one a call up to 5, then sets it back to 0.
inline constexpr char kRateUs[] = "rateus";
// Zero lets the rating panel show; RateTheGame writes 1, and any value other than 0 hides it.
inline constexpr char kRateUsDone[] = "rateusdone";
inline constexpr char kStartFirstTimerace[] = "StartFirstTimerace";
inline constexpr char kRewardKey[] = "RewardKey";

// Puzzle mode.
inline constexpr char kHints[] = "Hints";
inline constexpr char kSoundSettings[] = "SoundSettings";
inline constexpr char kPuzzleComplete[] = "PuzzleComplete";

// Requests and results of rewarded extras.
inline constexpr char kRewardAdCallDB[] = "RewardAdCallDB";
inline constexpr char kLvlFailedAdCallDB[] = "LvlFailedAdCallDB";
inline constexpr char kLvlCompleteAdCallDB[] = "LvlCompleteAdCallDB";
inline constexpr char kHintReward[] = "HintReward";
// The stored text has the same spelling as the identifier; respelling the text would point to a
// different saved value.
inline constexpr char kRewardWacthed[] = "RewardWacthed";
inline constexpr char kRewardWacthedForFuel[] = "RewardWacthed_For_Fuel";

// Built keys. V vehicle, C body entry, T tyre variant, E neon colour,
// M character, N level number.
std::string Car(int v);
std::string VehicleBodyColor(int v);
std::string VehicleBodyColor(int v, int c);
std::string VehicleWindowColor(int v);
std::string VehicleTyre(int v);
std::string VehicleTyre(int v, int t);
std::string VehicleNeon(int v);
std::string VehicleNeon(int v, int e);
std::string Char(int m);
std::string FirstAttempt(int n);
std::string FirstAttemptMegaRamp(int n);
std::string FirstAttemptFail(int n);
std::string DerbyFirstAttempt(int n);
std::string RaceFirstAttempt(int n);
// A level's record, kept beside the game's own keys: "Best" + what is
// recorded + the mode + the level ("BestTimeDerby3", "BestScoreDrift2").
std::string Best(const char* what, const char* mode, int n);

}  // namespace game::keys
