// The slide-puzzle kit's board: tiles, slides, the route and the solver.
#include <gtest/gtest.h>

#include "kits/slidepuzzle/board_model.h"
#include "kits/slidepuzzle/board_solver.h"
#include "kits/slidepuzzle/puzzle_level.h"

using namespace slidepuzzle;

namespace {

BoardModel Board(std::vector<std::vector<std::string>> rows, std::vector<Cell> stars = {}) {
  LevelData level;
  level.rows = std::move(rows);
  level.stars = std::move(stars);
  auto build = BuildBoard(level);
  EXPECT_TRUE(build.board) << build.error;
  return build.board ? *build.board : BoardModel{};
}

TEST(BoardModelTest, TokensReadAsTheirSides) {
  struct Case {
    const char* token;
    TileKind kind;
    int openings;
    bool fixed;
  };
  const Case cases[] = {
      {".", TileKind::Empty, 0, false},
      {"H", TileKind::Track, Bit(kEast) | Bit(kWest), false},
      {"V*", TileKind::Track, Bit(kNorth) | Bit(kSouth), true},
      {"SW", TileKind::Track, Bit(kSouth) | Bit(kWest), false},
      {"NW", TileKind::Track, Bit(kNorth) | Bit(kWest), false},
      {"X", TileKind::Cross, 0x0f, false},
      {"S2", TileKind::Start, Bit(kEast), true},
      {"G4", TileKind::Goal, Bit(kWest), true},
      {"B", TileKind::Blocked, 0, true},
  };
  for (const Case& c : cases) {
    auto t = ParseTile(c.token);
    ASSERT_TRUE(t) << c.token;
    EXPECT_EQ(t->kind, c.kind) << c.token;
    EXPECT_EQ(t->openings, c.openings) << c.token;
    EXPECT_EQ(t->fixed, c.fixed) << c.token;
    std::string bare = c.token;
    if (bare.size() > 1 && bare.back() == '*') bare.pop_back();
    EXPECT_EQ(TokenOf(*t), bare);
  }
  for (const char* bad : {"", "Q", "S5", "S", "G0", "NS", "*", "HH"})
    EXPECT_FALSE(ParseTile(bad)) << bad;
}

TEST(BoardModelTest, RouteRunsFromStartToGoalThroughMatchingSides) {
  // Start east, a curve down, a cross passed straight through, a curve to the goal.
  BoardModel b = Board({{"S2", "SW", "."}, {"B", "X", "."}, {"G2", "NW", "."}}, {{0, 1}, {1, 1}});
  PathTrace path = b.Trace();
  EXPECT_TRUE(path.complete);
  EXPECT_EQ(path.stars, 2);
  ASSERT_EQ(path.cells.size(), 5u);
  EXPECT_EQ(path.cells.back(), (Cell{2, 0}));

  // A tile facing the wrong way breaks the route there.
  b.At({1, 1}) = *ParseTile("H");
  path = b.Trace();
  EXPECT_FALSE(path.complete);
  EXPECT_EQ(path.cells.size(), 2u);
}

TEST(BoardModelTest, OnlyMovableTilesSlideAndOnlyIntoEmptyCells) {
  BoardModel b = Board({{"S2", "H", "."}, {"V*", ".", "G4"}});
  EXPECT_TRUE(b.CanSlide({0, 1}, kEast));
  EXPECT_TRUE(b.CanSlide({0, 1}, kSouth));
  EXPECT_FALSE(b.CanSlide({0, 1}, kWest));   // the start tile is there
  EXPECT_FALSE(b.CanSlide({0, 1}, kNorth));  // off the board
  EXPECT_FALSE(b.CanSlide({1, 0}, kEast));   // fixed
  EXPECT_FALSE(b.CanSlide({0, 0}, kEast));   // start tiles never move
  EXPECT_FALSE(b.CanSlide({0, 1}, 7));
  EXPECT_FALSE(b.Slide({1, 0}, kEast));
  ASSERT_TRUE(b.Slide({0, 1}, kEast));
  EXPECT_TRUE(b.At({0, 1}).empty());
  EXPECT_EQ(TokenOf(b.At({0, 2})), "H");
  // The arrow west moves the tile east of an empty cell.
  EXPECT_EQ(b.TileToSlide(kWest), (Cell{0, 2}));
  EXPECT_FALSE(b.TileToSlide(kNorth));
}

TEST(BoardModelTest, BadBoardsAreRefusedWithTheReason) {
  struct Case {
    std::vector<std::vector<std::string>> rows;
    std::vector<Cell> stars;
    const char* why;
  };
  const Case cases[] = {
      {{{"S2", "G4"}}, {}, "board of 1x2"},
      {{{"S2", "H"}, {"G4"}}, {}, "row 1 has 1 cells"},
      {{{"S2", "Z"}, {".", "G4"}}, {}, "unknown tile 'Z'"},
      {{{"S2", "H"}, {".", "H"}}, {}, "exactly one start tile and one goal tile"},
      {{{"S2", "H"}, {"H", "G4"}}, {}, "empty cell"},
      {{{"S2", "H"}, {".", "G4"}}, {{0, 0}}, "not on a track tile"},
      {{{"S2", "H"}, {".", "G4"}}, {{5, 0}}, "not on a track tile"},
  };
  for (const Case& c : cases) {
    LevelData level;
    level.rows = c.rows;
    level.stars = c.stars;
    const BoardBuild build = BuildBoard(level);
    EXPECT_FALSE(build.board);
    EXPECT_NE(build.error.find(c.why), std::string::npos) << build.error;
  }
}

TEST(BoardSolverTest, FindsTheFewestSlidesThatEarnTheStarsWanted) {
  // One slide finishes the route without the star; bringing the starred
  // tile up takes three.
  BoardModel b = Board({{"S2", ".", "G4"}, {"H", "H", "."}}, {{1, 0}});
  Solution quick = Solve(b, 0);
  ASSERT_TRUE(quick.found);
  EXPECT_EQ(quick.moves.size(), 1u);
  Solution starred = Solve(b, 1);
  ASSERT_TRUE(starred.found);
  EXPECT_EQ(starred.stars, 1);
  EXPECT_EQ(starred.moves.size(), 3u);
  // Replaying the moves finishes the board with the star.
  for (const Move& m : starred.moves) ASSERT_TRUE(b.Slide(m.from, m.direction));
  EXPECT_TRUE(b.Trace().complete);
  EXPECT_EQ(b.Trace().stars, 1);
}

TEST(BoardSolverTest, ABoardThatCannotBeFinishedIsNotFound) {
  BoardModel b = Board({{"S2", "V", "G4"}, {"B", ".", "B"}});
  const Solution s = Solve(b, 0);
  EXPECT_FALSE(s.found);
  EXPECT_GT(s.statesSeen, 1u);
  // Past the state limit the search gives up.
  BoardModel open = Board({{"S2", "V", "V", "G4"}, {"H", "H", "H", "."}, {"V", "V", "V", "V"}});
  EXPECT_TRUE(Solve(open, 0).found);
  EXPECT_FALSE(Solve(open, 0, 3).found);
}

}  // namespace
