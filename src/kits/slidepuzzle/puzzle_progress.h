#pragma once

#include <string>
#include <vector>

#include "kits/slidepuzzle/puzzle_level.h"

namespace slidepuzzle {

// The kit's own saved keys: the chosen pack and level, and the best stars of
// every level ("SlidePuzzle.P.L.Stars", packs and levels counted from 1).
// Level 1 of an open pack is open; each further level opens once the one
// before has been finished; a pack opens once the player's stars over all
// packs reach its starsToUnlock.
class PuzzleProgress {
 public:
  static constexpr char kPackKey[] = "SlidePuzzle.Pack";
  static constexpr char kLevelKey[] = "SlidePuzzle.Level";
  static std::string StarsKey(int pack, int level);

  // Opens every pack and level (a testing switch of the game's settings).
  static bool unlockAll;

  static int CurrentPack();   // 1 when none was chosen
  static int CurrentLevel();  // 1 when none was chosen
  static void SetCurrent(int pack, int level);

  static int Stars(int pack, int level);
  // Keeps the best result; 0 to 3.
  static void RecordStars(int pack, int level, int stars);
  static int PackStars(int pack, int levels);
  static int TotalStars(const std::vector<PackData>& packs);

  static bool PackUnlocked(const std::vector<PackData>& packs, int pack);
  static bool LevelUnlocked(int pack, int level);
};

}  // namespace slidepuzzle
