#pragma once

// The clip of every sound the scenes wire, by name: assets/sounds/NAME.wav
// when shipped, else made by the front end from the words in the name.
namespace content::sound::clips {

// Buttons.
inline constexpr char kClick[] = "button_click";
inline constexpr char kBack[] = "button_back";
inline constexpr char kArrow[] = "arrow_click";

// Pickups and effects.
inline constexpr char kCoin[] = "coin_pickup";
inline constexpr char kBooster[] = "booster_whoosh";
inline constexpr char kStuntSpins[3][16] = {"stunt_whoosh_a", "stunt_whoosh_b", "stunt_whoosh_c"};

// The puzzle.
inline constexpr char kTileMove[] = "tile_move";
inline constexpr char kStar1[] = "star_1";
inline constexpr char kStar2[] = "star_2";
inline constexpr char kStar3[] = "star_3";
inline constexpr char kPathComplete[] = "path_complete";
inline constexpr char kHint[] = "hint_chime";
inline constexpr char kScore[] = "score_coin";
inline constexpr char kGoal[] = "goal_win";

// Music, one tune a mode; every one loops.
inline constexpr char kMenuMusic[] = "music_menu";
inline constexpr char kStuntMusic[] = "music_stunt";
inline constexpr char kDerbyMusic[] = "music_derby";
inline constexpr char kRaceMusic[] = "music_race";
inline constexpr char kCityMusic[] = "music_city";
inline constexpr char kNightRaceMusic[] = "music_night";
inline constexpr char kDayRaceMusic[] = "music_race_day";
inline constexpr char kBikeMusic[] = "music_bike";
inline constexpr char kFreeMusic[] = "music_free";
inline constexpr char kPuzzleMusic[] = "music_puzzle";

}  // namespace content::sound::clips
