#pragma once

#include <string>

#include "kits/slidepuzzle/board_model.h"

namespace slidepuzzle {

// Pictures the kit draws itself, registered with the engine's textures by
// RegisterTileArt: road tiles that read at a glance, the runner, stars and
// locks. Road pictures open north (a curve north and east); PictureOf and
// TurnOf give the picture of a tile and its turn in degrees.
inline constexpr char kStraightPicture[] = "slidepuzzle/straight";
inline constexpr char kCurvePicture[] = "slidepuzzle/curve";
inline constexpr char kCrossPicture[] = "slidepuzzle/cross";
inline constexpr char kStartPicture[] = "slidepuzzle/start";
inline constexpr char kGoalPicture[] = "slidepuzzle/goal";
inline constexpr char kBlockedPicture[] = "slidepuzzle/blocked";
inline constexpr char kRunnerPicture[] = "slidepuzzle/runner";
inline constexpr char kStarPicture[] = "slidepuzzle/star";
inline constexpr char kEmptyStarPicture[] = "slidepuzzle/star-empty";
inline constexpr char kLockPicture[] = "slidepuzzle/lock";
inline constexpr char kSlotPicture[] = "slidepuzzle/slot";

// Safe to call again: pictures already there are kept.
void RegisterTileArt();
std::string PictureOf(const TileSpec& tile);
float TurnOf(const TileSpec& tile);

}  // namespace slidepuzzle
