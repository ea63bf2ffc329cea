/*
 * Answers questions about the player's progress straight from PlayerPrefs and keeps no copy of the
 * saved values. A level's star key does double duty: its value is the best result, and its
 * presence alone marks the level as finished. RecordStars writes that key, and both the star
 * totals and LevelUnlocked read it back.
 */
#include "kits/slidepuzzle/puzzle_progress.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/store/player_prefs.h"

namespace slidepuzzle {

using engine::PlayerPrefs;

bool PuzzleProgress::unlockAll = false;

std::string PuzzleProgress::StarsKey(int pack, int level) {
  return fmt::format("SlidePuzzle.{}.{}.Stars", pack, level);
}

int PuzzleProgress::CurrentPack() {
  return std::max(1, PlayerPrefs::GetInt(kPackKey, 1));
}

int PuzzleProgress::CurrentLevel() {
  return std::max(1, PlayerPrefs::GetInt(kLevelKey, 1));
}

void PuzzleProgress::SetCurrent(int pack, int level) {
  PlayerPrefs::SetInt(kPackKey, pack);
  PlayerPrefs::SetInt(kLevelKey, level);
}

int PuzzleProgress::Stars(int pack, int level) {
  return std::clamp(PlayerPrefs::GetInt(StarsKey(pack, level), 0), 0, kMaxStars);
}

void PuzzleProgress::RecordStars(int pack, int level, int stars) {
  stars = std::clamp(stars, 0, kMaxStars);
  // A finished level with no star still counts as finished.
  const int saved = PlayerPrefs::HasKey(StarsKey(pack, level)) ? Stars(pack, level) : -1;
  // Without a key saved is -1, so a first result of 0 is still written and opens the next level.
  // Later, only a better result is written.
  if (stars > saved) PlayerPrefs::SetInt(StarsKey(pack, level), stars);
}

int PuzzleProgress::PackStars(int pack, int levels) {
  int total = 0;
  for (int l = 1; l <= levels; ++l) total += Stars(pack, l);
  return total;
}

int PuzzleProgress::TotalStars(const std::vector<PackData>& packs) {
  int total = 0;
  for (size_t p = 0; p < packs.size(); ++p)
    total += PackStars(static_cast<int>(p) + 1, static_cast<int>(packs[p].levels.size()));
  return total;
}

bool PuzzleProgress::PackUnlocked(const std::vector<PackData>& packs, int pack) {
  // Packs count from 1, so pack 1 reads packs[0]. A number outside the list stays locked even with
  // unlockAll.
  if (pack < 1 || pack > static_cast<int>(packs.size())) return false;
  return unlockAll || TotalStars(packs) >= packs[pack - 1].starsToUnlock;
}

bool PuzzleProgress::LevelUnlocked(int pack, int level) {
  if (level < 1) return false;
  return unlockAll || level == 1 || PlayerPrefs::HasKey(StarsKey(pack, level - 1));
}

}  // namespace slidepuzzle
