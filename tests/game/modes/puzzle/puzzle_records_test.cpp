// The board's slide count, undo and next-move hint, the stars a route earns,
// and the fewest slides kept as each level's record, through the real scenes.
#include <gtest/gtest.h>

#include "game/modes/puzzle/move_hint.h"
#include "game/modes/puzzle/slide_counter.h"
#include "puzzle_test_support.h"

namespace {

using slidepuzzle::BoardModel;
using slidepuzzle::Cell;
using slidepuzzle::Move;

struct Records : PuzzleHost {
  bool Slide(Move m) {
    bool slid = false;
    host->engine().RunOutsideFrame([&] { slid = Board().SlideTile(m.from, m.direction); });
    host->Wait(0.2f);
    return slid;
  }
  // A slide and the slide that puts the tile back: two slides, same board.
  void WasteTwoSlides() {
    const auto first = slidepuzzle::Solve(Board().model(), slidepuzzle::kMaxStars).moves.front();
    ASSERT_TRUE(Slide(first));
    ASSERT_TRUE(Slide(
        {BoardModel::Step(first.from, first.direction), slidepuzzle::Opposite(first.direction)}));
  }
  // Plays a level to its result: `wasted` pairs of slides, then the fewest
  // slides to a route with at least `stars` stars.
  void Play(int pack, int level, int wasted, int stars = slidepuzzle::kMaxStars) {
    StartBoard(pack, level);
    for (int i = 0; i < wasted; ++i) WasteTwoSlides();
    const auto solution = slidepuzzle::Solve(Board().model(), stars);
    ASSERT_TRUE(solution.found);
    for (const auto& m : solution.moves) ASSERT_TRUE(Slide(m));
    ASSERT_TRUE(WaitForGoal());
    host->Wait(1.5f);
    ASSERT_TRUE(Active("LevelCompletedDialog"));
  }
  std::string Text(std::string_view name) {
    engine::GameObject* g = Object(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no text>";
  }
};

TEST(PuzzleRecordsTest, UndoPutsTheTilesBackAndTakesTheSlideOffTheCount) {
  Records s;
  s.StartBoard(1, 1);
  const std::string start = s.Board().model().Key();
  std::vector<engine::GameObject*> tiles;
  for (int i = 0; i < s.Board().model().rows() * s.Board().model().columns(); ++i)
    tiles.push_back(s.Board().TileAt(s.Board().model().CellOf(i)));
  EXPECT_EQ(s.Text("SlideCount"), "Slides 0");
  const auto solution = slidepuzzle::Solve(s.Board().model(), slidepuzzle::kMaxStars);
  ASSERT_GE(solution.moves.size(), 2u);
  ASSERT_TRUE(s.Slide(solution.moves[0]));
  ASSERT_TRUE(s.Slide(solution.moves[1]));
  EXPECT_EQ(s.Board().slides(), 2);
  EXPECT_EQ(s.Text("SlideCount"), "Slides 2");
  s.Press("UndoButton");
  s.host->Wait(0.2f);
  s.Press("UndoButton");
  s.host->Wait(0.2f);
  EXPECT_EQ(s.Board().model().Key(), start);
  EXPECT_EQ(s.Board().slides(), 0);
  EXPECT_EQ(s.Text("SlideCount"), "Slides 0");
  for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
    const Cell c = s.Board().model().CellOf(i);
    EXPECT_EQ(s.Board().TileAt(c), tiles[i]) << c.row << " " << c.column;
    if (tiles[i]) {
      EXPECT_EQ(tiles[i]->GetComponent<engine::RectTransform>()->anchoredPosition,
                s.Board().CellPosition(c));
    }
  }
  // Nothing left to take back.
  bool undone = true;
  s.host->engine().RunOutsideFrame([&] { undone = s.Board().Undo(); });
  EXPECT_FALSE(undone);
  // A finished route stays finished.
  s.Solve();
  s.host->engine().RunOutsideFrame([&] { undone = s.Board().Undo(); });
  EXPECT_FALSE(undone);
  EXPECT_TRUE(s.Board().pathCompleted());
}

// The result's stars are the pickups on the route the slides built, however
// many slides it took.
TEST(PuzzleRecordsTest, TheStarsAreThePickupsOnTheRouteTheSlidesBuilt) {
  Records s;
  s.Play(1, 1, 1);
  EXPECT_EQ(s.Board().slides(), 5);  // two more than the level's fewest
  EXPECT_EQ(s.Board().starsCollected(), 3);
  EXPECT_EQ(s.Int(slidepuzzle::PuzzleProgress::StarsKey(1, 1)), 3);

  // A level whose shortest finished route passes fewer pickups than its best.
  const auto packs = content::PuzzlePacks();
  int pack = 0, level = 0, fewer = 0;
  for (size_t p = 0; p < packs->size() && !level; ++p)
    for (size_t l = 0; l < (*packs)[p].levels.size() && !level; ++l) {
      const auto board = slidepuzzle::BuildBoard((*packs)[p].levels[l]).board;
      const auto quick = slidepuzzle::Solve(*board, 0);
      if (quick.found && quick.stars < slidepuzzle::kMaxStars) {
        pack = static_cast<int>(p) + 1;
        level = static_cast<int>(l) + 1;
        fewer = quick.stars;
      }
    }
  ASSERT_GT(level, 0) << "no shipped level can be finished past a pickup";
  Records t;
  t.Play(pack, level, 0, 0);
  EXPECT_EQ(t.Board().starsCollected(), fewer);
  EXPECT_EQ(t.Int(slidepuzzle::PuzzleProgress::StarsKey(pack, level)), fewer);
}

TEST(PuzzleRecordsTest, TheFewestSlidesAreKeptOnlyWhenBeaten) {
  Records s;
  struct Round {
    int wasted;
    int best;
    const char* line;
  } rounds[] = {{1, 5, "SLIDES 5   NEW RECORD!"},
                {0, 3, "SLIDES 3   NEW RECORD!"},
                {2, 3, "SLIDES 7   BEST 3"},
                {0, 3, "SLIDES 3   BEST 3"}};
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.line);
    s.Play(1, 1, r.wasted);
    EXPECT_EQ(s.Text("CompletedSlides"), r.line);
    EXPECT_EQ(game::SlideCounter::Best(1, 1), r.best);
  }
  EXPECT_EQ(game::SlideCounter::Best(1, 2), 0);  // each level keeps its own
  EXPECT_FLOAT_EQ(s.host->store().GetFloat("BestSlidesPuzzle1_1"), 3);
  s.StartBoard(1, 1);
  EXPECT_EQ(s.Text("SlideCount"), "Slides 0   Best 3");
  s.StartScreen("SelectLevel");
  EXPECT_EQ(s.Text("LevelBest1"), "Best 3");
  EXPECT_EQ(s.Text("LevelBest2"), "");
}

// Following the marks alone, from a board a player has muddled, finishes the
// level with every star.
TEST(PuzzleRecordsTest, TheHintMarksTheTileToSlideAndWhere) {
  Records s;
  s.Saved("Hints", 20);
  s.StartBoard(1, 4);
  s.WasteTwoSlides();
  ASSERT_TRUE(s.Slide(slidepuzzle::Solve(s.Board().model(), 3).moves.front()));
  for (int i = 0; i < 12 && !s.Board().pathCompleted(); ++i) {
    s.Press("Hint-Button");
    s.host->Frames(1);
    auto& hint = *game::MoveHint::instance;
    ASSERT_TRUE(hint.shown());
    const auto at = [](const engine::Ref<engine::Image>& mark) {
      return mark->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition;
    };
    ASSERT_TRUE(hint.tileMark->gameObject().activeInHierarchy());
    // The tile under the frame goes to the cell under the mark.
    Move marked{};
    bool found = false;
    for (int c = 0; c < s.Board().model().rows() * s.Board().model().columns(); ++c)
      for (int d = 0; d < 4; ++d) {
        const Cell from = s.Board().model().CellOf(c);
        if (s.Board().CellPosition(from) == at(hint.tileMark) &&
            s.Board().model().Inside(BoardModel::Step(from, d)) &&
            s.Board().CellPosition(BoardModel::Step(from, d)) == at(hint.targetMark)) {
          marked = {from, d};
          found = true;
        }
      }
    ASSERT_TRUE(found);
    ASSERT_TRUE(s.Slide(marked));
    EXPECT_FALSE(hint.shown());  // the slide takes the marks away
  }
  ASSERT_TRUE(s.Board().pathCompleted());
  ASSERT_TRUE(s.WaitForGoal());
  EXPECT_EQ(s.Board().starsCollected(), 3);
}

}  // namespace
