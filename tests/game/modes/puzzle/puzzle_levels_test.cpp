// Every puzzle level file: it loads, and each level can be finished with all
// its stars in the fewest slides the file states.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/levels/level_file.h"
#include "engine/core/log.h"
#include "puzzle_test_support.h"

namespace {

using slidepuzzle::Cell;

// The row and column distances must add up to 1. The same cell gives 0 and a diagonal neighbour
// gives 2, so both are refused.
bool Adjacent(Cell a, Cell b) {
  return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
}

TEST(PuzzleLevelsTest, EveryLevelIsSolvableWithAllItsStars) {
  const auto files = content::levels::LevelFiles("puzzle");
  // A minimum number of files, and of levels below, keeps the loops from passing over an empty or
  // half-filled folder.
  ASSERT_GE(files.size(), 3u);
  double previousPackSlides = 0;
  for (const auto& file : files) {
    const auto pack = content::LoadPuzzlePack(file);
    ASSERT_TRUE(pack) << file;
    ASSERT_GE(pack->levels.size(), 12u) << file;
    double packSlides = 0;
    for (size_t i = 0; i < pack->levels.size(); ++i) {
      const auto& level = pack->levels[i];
      const std::string where = file.filename().string() + " level " + std::to_string(i + 1);
      const auto board = slidepuzzle::BuildBoard(level).board;
      ASSERT_TRUE(board) << where;
      EXPECT_FALSE(board->Trace().complete) << where << " starts finished";
      // The solver looks for the shortest solution that earns all the stars, so its length must
      // equal the slides in the file. A tile changed in a level means working out that number
      // again.
      const auto best = slidepuzzle::Solve(*board, slidepuzzle::kMaxStars);
      ASSERT_TRUE(best.found) << where;
      EXPECT_GE(best.stars, slidepuzzle::kMaxStars) << where;
      EXPECT_EQ(static_cast<int>(best.moves.size()), level.slides) << where;
      // The hint path is a route from the start tile to the goal tile.
      ASSERT_GE(level.hint.size(), 2u) << where;
      EXPECT_EQ(level.hint.front(), *board->StartCell()) << where;
      EXPECT_EQ(board->At(level.hint.back()).kind, slidepuzzle::TileKind::Goal) << where;
      // Starting at 1 compares each cell of the hint with the one before it, so a gap or a
      // repeated cell anywhere in the path fails.
      for (size_t h = 1; h < level.hint.size(); ++h)
        EXPECT_TRUE(Adjacent(level.hint[h - 1], level.hint[h])) << where << " hint " << h;
      packSlides += level.slides;
    }
    packSlides /= pack->levels.size();
    // The packs are compared by their average slides, so their sizes do not matter: 12 levels with
    // 60 slides in all average 5. The average must rise strictly in the order the files are
    // listed.
    EXPECT_GT(packSlides, previousPackSlides) << file << ": each pack is harder than the last";
    previousPackSlides = packSlides;
  }
}

TEST(PuzzleLevelsTest, ABadFileIsRefusedWithOneErrorNamingTheFileAndTheField) {
  // This level is well formed. The cases that wrap it put their mistake in the fields around it,
  // so the error can only come from there.
  const std::string level =
      R"({"tiles": ["S2 . G4", "H H ."], "stars": [[1,0],[1,1],[1,0]], "hint": [[0,0],[0,1],[0,2]], "slides": 3})";
  struct Case {
    std::string text;
    std::string message;
  };
  // Each case expects the first error met. The one with both an unknown tile and no stars expects
  // the complaint about the stars, so the number of stars is checked before the tiles are read.
  const Case cases[] = {
      {"{", "level file bad.json: (file): not JSON"},
      {R"({"starsToUnlock": 0, "levels": [)" + level + "]}", "level file bad.json: name: missing"},
      {R"({"name": "P", "starsToUnlock": -1, "levels": [)" + level + "]}",
       "level file bad.json: starsToUnlock: -1 is outside 0 to 10000"},
      {R"({"name": "P", "starsToUnlock": 0, "levels": []})",
       "level file bad.json: levels: expected a list of levels"},
      {R"({"name": "P", "starsToUnlock": 0, "levels": [{"tiles": ["S2 . G4", "H Q ."], "stars": [], "hint": [], "slides": 1}]})",
       "level file bad.json: levels[0].stars: a level has 3 stars"},
      {R"({"name": "P", "starsToUnlock": 0, "levels": [{"tiles": ["S2 . G4", "H Q ."], "stars": [[1,0],[1,0],[1,0]], "hint": [], "slides": 1}]})",
       "level file bad.json: levels[0].tiles: row 1 column 1: unknown tile 'Q'"},
      {R"({"name": "P", "starsToUnlock": 0, "levels": [{"tiles": ["S2 . G4", "H H ."], "stars": [[1,0],[1,1],[9,0]], "hint": [], "slides": 1}]})",
       "level file bad.json: levels[0].stars[2][0]: 9 is outside 0 to 7"},
      {R"({"name": "P", "starsToUnlock": 0, "levels": [{"tiles": ["S2 . G4", "H H ."], "stars": [[1,0],[1,1],[1,0]], "hint": []}]})",
       "level file bad.json: levels[0].slides: missing"},
  };
  const auto dir = std::filesystem::temp_directory_path() / "puzzle_levels_test";
  std::filesystem::create_directories(dir);
  const auto path = dir / "bad.json";
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // loaded. Opening it again empties the file for the next case.
    std::ofstream(path) << c.text;
    // The log is cleared for every case, because exactly one line may be there after the load.
    engine::Log::Clear();
    EXPECT_FALSE(content::LoadPuzzlePack(path)) << c.message;
    ASSERT_EQ(engine::Log::Lines().size(), 1u) << c.message;
    EXPECT_TRUE(engine::Log::ContainsPrefix(c.message)) << engine::Log::Lines()[0].text;
  }
  engine::Log::Clear();
  EXPECT_FALSE(content::LoadPuzzlePack(dir / "missing.json"));
  EXPECT_TRUE(engine::Log::Contains("level file missing.json: (file): cannot be read"));
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The autopilot of the puzzle: each level played in the real board scene
// with the fewest slides, the runner reaching the goal with every star.
TEST(PuzzleLevelsTest, EveryLevelIsPlayedThroughToItsGoalWithAllStars) {
  const auto packs = content::PuzzlePacks();
  // One host plays every level, so the engine is made once and the saved stars build up from board
  // to board.
  PuzzleHost s;
  for (size_t p = 0; p < packs->size(); ++p)
    for (size_t l = 0; l < (*packs)[p].levels.size(); ++l) {
      const int pack = static_cast<int>(p) + 1, level = static_cast<int>(l) + 1;
      s.StartBoard(pack, level);
      s.Solve();
      // The runner gets 20 s here, more than the usual 15, since this has to cover the longest
      // route of any pack.
      ASSERT_TRUE(s.WaitForGoal(20)) << "pack " << pack << " level " << level;
      EXPECT_EQ(s.Board().starsCollected(), slidepuzzle::kMaxStars)
          << "pack " << pack << " level " << level;
      // The stars are read back from the saved progress too, which shows that the run was recorded
      // under its own pack and level.
      EXPECT_EQ(slidepuzzle::PuzzleProgress::Stars(pack, level), slidepuzzle::kMaxStars);
    }
}

}  // namespace
