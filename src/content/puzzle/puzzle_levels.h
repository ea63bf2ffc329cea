#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "kits/slidepuzzle/puzzle_level.h"

namespace content {

// The puzzle's packs: assets/levels/puzzle/pack_1.json, pack_2.json, ...
// Each file names its pack, the stars that open it and its levels:
//   {"name": "...", "starsToUnlock": 0,
//    "levels": [{"tiles": ["S2 H ES", ...], "stars": [[row, column], ...],
//                "hint": [[row, column], ...], "slides": 3}, ...]}
// "tiles" holds one string a row, cell tokens apart by spaces (see
// slidepuzzle::ParseTile); "stars" the tiles carrying a star at the start;
// "hint" the route of a solution; "slides" the fewest slides that earn all
// three stars.
std::filesystem::path PuzzleLevelsDir();

// A pack file, or nothing with one logged error naming the file and the field.
std::optional<slidepuzzle::PackData> LoadPuzzlePack(const std::filesystem::path& file);

// Every pack file, read once; a file that fails to load is left out (its error logged).
std::shared_ptr<const std::vector<slidepuzzle::PackData>> PuzzlePacks();

}  // namespace content
