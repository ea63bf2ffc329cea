// The board scene "Main": sliding, the route, the runner, the result, hints
// and sounds, through the real scene.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/modes/puzzle/hint.h"
#include "game/modes/puzzle/level_completed_dialog.h"
#include "game/modes/puzzle/tile.h"
#include "game/shell/saved_keys.h"
#include "kits/slidepuzzle/tile_art.h"
#include "puzzle_test_support.h"

namespace {

using slidepuzzle::Cell;

// The run is followed from the first frame to the saved result: the last slide completes the route
// and starts the runner, and only the runner's arrival at the goal brings the stars, the goal
// sound and, later, the dialog.
TEST(PuzzleBoardTest, AFinishedRouteSendsTheRunnerWhoCollectsTheStarsAndEarnsTheResult) {
  PuzzleHost s;
  s.StartBoard(1, 1);
  EXPECT_TRUE(s.Reported("Puzzle_1_Start"));
  EXPECT_FALSE(s.Board().pathCompleted());
  s.Solve();
  EXPECT_TRUE(s.Board().pathCompleted());
  EXPECT_TRUE(s.Board().runner->running());
  // Slides are refused once the route is finished.
  EXPECT_FALSE(s.Board().SlideTile({0, 0}, slidepuzzle::kEast));
  ASSERT_TRUE(s.WaitForGoal());
  EXPECT_EQ(s.Board().starsCollected(), 3);
  EXPECT_EQ(s.Int(slidepuzzle::PuzzleProgress::StarsKey(1, 1)), 3);
  EXPECT_TRUE(s.Playing(&game::SoundManager::goalSound));
  // The result comes 1.2 s after the goal.
  s.host->Wait(1.0f);
  // WaitForGoal looks every 0.1 s, so the goal may already be 0.1 s old when it returns. This
  // check then falls at 1.0 to 1.1 s, before the 1.2 s mark, and the next one at 1.3 s or later,
  // after it.
  EXPECT_FALSE(s.Active("LevelCompletedDialog"));
  s.host->Wait(0.3f);
  ASSERT_TRUE(s.Active("LevelCompletedDialog"));
  EXPECT_TRUE(s.Reported("Puzzle_1_Finish"));
  EXPECT_EQ(s.Int(game::keys::kPuzzleComplete), 1);
}

TEST(PuzzleBoardTest, CompletionStarsFillHalfASecondApartEachWithItsOwnSound) {
  PuzzleHost s;
  s.StartBoard(1, 1);
  auto* dialog = s.host->engine().FindObjectOfType<game::LevelCompletedDialog>(true);
  ASSERT_NE(dialog, nullptr);
  using Sound = engine::Ref<engine::AudioSource> game::SoundManager::*;
  // Pointers to members let the loop pick the sound of star i by index and hand it to Playing,
  // which takes the same kind of pointer.
  const Sound sounds[] = {&game::SoundManager::star1Sound, &game::SoundManager::star2Sound,
                          &game::SoundManager::star3Sound};
  auto* completion = dialog->GetComponent<slidepuzzle::PuzzleDialog>();
  // The completion dialog opens with three stars earned.
  s.host->engine().RunOutsideFrame([&] { completion->OpenWith(3); });
  // The small offset puts the checks on both sides of each half second: star 0 is empty at 0.45 s
  // and filled at 0.55 s, star 1 at 0.95 and 1.05 s, star 2 at 1.45 and 1.55 s.
  s.host->Wait(0.05f);
  for (int i = 0; i < 3; ++i) {
    s.host->Wait(0.4f);
    EXPECT_EQ(dialog->stars[i]->picture, slidepuzzle::kEmptyStarPicture) << i;
    s.host->Wait(0.1f);
    EXPECT_EQ(dialog->stars[i]->picture, slidepuzzle::kStarPicture) << i;
    EXPECT_TRUE(s.Playing(sounds[i])) << i;
    s.host->engine().RunOutsideFrame([&] { (*game::SoundManager::instance.*sounds[i])->Stop(); });
  }
  // The same dialog reopens with no stars, so the three pictures filled above must be emptied
  // again. The 2 s wait outlasts the 1.5 s at which a third star would have filled.
  s.host->engine().RunOutsideFrame([&] {
    completion->Close();
    completion->OpenWith(0);
  });
  s.host->Wait(2);
  for (auto& star : dialog->stars) EXPECT_EQ(star->picture, slidepuzzle::kEmptyStarPicture);
}

// One host plays all three rounds, so the saved values carry over. The completion key reads 1, 0,
// 1 after rounds 1, 2 and 3, while the advert flag reads 0, 1, 1: round 2 sets it and nothing here
// clears it.
TEST(PuzzleBoardTest, EverySecondCompletionSetsTheAdvertFlag) {
  PuzzleHost s;
  for (int round = 1; round <= 3; ++round) {
    s.StartBoard(1, 1);
    s.Solve();
    ASSERT_TRUE(s.WaitForGoal());
    // The completion is counted with the result dialog, 1.2 s after the goal, so the wait has to
    // be longer than that.
    s.host->Wait(1.5f);
    EXPECT_EQ(s.Int(game::keys::kPuzzleComplete), round % 2) << round;
    EXPECT_EQ(s.Int(game::keys::kLvlCompleteAdCallDB), round >= 2 ? 1 : 0) << round;
    // The open dialog does not count again.
    s.host->Wait(2);
    EXPECT_EQ(s.Int(game::keys::kPuzzleComplete), round % 2) << round;
  }
}

TEST(PuzzleBoardTest, AfterTheGoalTheLooseTilesFallAndTheRouteStays) {
  PuzzleHost s;
  s.StartBoard(1, 9);
  s.Solve();
  // The route is traced before the runner arrives, while every tile is still in its cell. The
  // tiles are sorted by it now and looked at again after the fall.
  const auto route = s.Board().model().Trace();
  std::vector<engine::GameObject*> onRoute, loose;
  for (int i = 0; i < s.Board().model().rows() * s.Board().model().columns(); ++i) {
    const Cell c = s.Board().model().CellOf(i);
    engine::GameObject* tile = s.Board().TileAt(c);
    if (!tile) continue;
    const bool on = std::find(route.cells.begin(), route.cells.end(), c) != route.cells.end();
    (on ? onRoute : loose).push_back(tile);
  }
  // Without a loose tile the last loop would check nothing and the test would pass for no reason.
  ASSERT_FALSE(loose.empty());
  ASSERT_TRUE(s.WaitForGoal());
  s.host->Wait(4);
  const float cell = s.Board().cellSize;
  for (auto* tile : onRoute) {
    EXPECT_TRUE(tile->GetComponent<game::Tile>()->IsConnected() ||
                tile->GetComponent<game::Tile>()->isStartTile ||
                tile->GetComponent<game::Tile>()->isGoalTile)
        << tile->name;
    // Falling lowers y, and a fallen tile ends about 20 cells down. Staying above -4 cells
    // therefore tells a tile that kept its place from one that dropped.
    EXPECT_GT(tile->GetComponent<engine::RectTransform>()->anchoredPosition.y, -cell * 4)
        << tile->name;
  }
  for (auto* tile : loose) {
    const auto* t = tile->GetComponent<game::Tile>();
    // A tile can be connected without lying on the traced route. Such a tile is not expected to
    // fall, so it is left out.
    if (t->IsConnected()) continue;
    // A fallen tile comes to rest at -20 cells, within one unit, and by then the falling no longer
    // holds a body for it.
    EXPECT_NEAR(tile->GetComponent<engine::RectTransform>()->anchoredPosition.y, -20 * cell, 1)
        << tile->name;
    EXPECT_FALSE(s.Board().falling->HasBody(*tile)) << tile->name;
  }
}

TEST(PuzzleBoardTest, HintsShowThePathCostOneAndNoneLeftOffersMore) {
  PuzzleHost s;
  s.Saved(game::keys::kHints, 1);
  s.StartBoard(1, 2);
  EXPECT_EQ(s.Label("Hint-Button"), "Hint (1)");
  auto& path = *game::Hint::instance;
  // With more than two segments the path is long enough to show that all of them appear, not just
  // the first.
  ASSERT_GT(path.numHints, 2);
  EXPECT_EQ(path.hints[0]->color.a, 0);
  s.Press("Hint-Button");
  EXPECT_EQ(s.Int(game::keys::kHints), 0);
  EXPECT_EQ(s.Label("Hint-Button"), "Hint (0)");
  EXPECT_TRUE(s.Playing(&game::SoundManager::hintSound));
  // The segments appear one after another, 0.12 s each, with 0.2 s to spare: a path of 5 segments
  // gets 0.8 s. Shown segments stop at an alpha of 0.65, hidden ones have 0.
  s.host->Wait(0.12f * path.numHints + 0.2f);
  for (auto& segment : path.hints) EXPECT_FLOAT_EQ(segment->color.a, 0.65f);
  // A tap anywhere hides the shown path.
  s.host->Tap(360, 640);
  s.host->Frames(1);
  for (auto& segment : path.hints) EXPECT_EQ(segment->color.a, 0);
  // Hiding the path also puts its counter back to 1, so that a later hint starts from the
  // beginning.
  EXPECT_EQ(path.counter, 1);
  // None left: the offer instead of the path.
  s.Press("Hint-Button");
  EXPECT_TRUE(s.Active("EarnHintsDialog"));
  EXPECT_EQ(s.Int(game::keys::kHints), 0);
  // A full second is far more than the 0.12 s of one segment, so a path started by mistake would
  // be visible by now.
  s.host->Wait(1);
  EXPECT_EQ(path.hints[0]->color.a, 0);
  EXPECT_EQ(s.Label("EarnHintsText"), "Watch a video to earn 3 hints");
}

// No hint count is saved here, so the label shows the starting amount. Spending the last hint does
// not open the offer: that takes another press with none left.
TEST(PuzzleBoardTest, AFreshPlayerHasTwoHints) {
  PuzzleHost s;
  s.StartBoard(1, 1);
  EXPECT_EQ(s.Label("Hint-Button"), "Hint (2)");
  s.Press("Hint-Button");
  s.Press("Hint-Button");
  EXPECT_EQ(s.Int(game::keys::kHints), 0);
  EXPECT_FALSE(s.Active("EarnHintsDialog"));
}

TEST(PuzzleBoardTest, TheOfferNeedsTheInternet) {
  struct Case {
    engine::NetworkReachability network;
    bool offline;
  };
  for (const Case c : {Case{engine::NetworkReachability::NotReachable, true},
                       Case{engine::NetworkReachability::ReachableViaCarrierDataNetwork, false}}) {
    PuzzleHost s;
    s.options.network = c.network;
    s.Saved(game::keys::kHints, 0);
    s.StartBoard(1, 1);
    s.Press("Hint-Button");
    s.Press("EarnHintsConfirm");
    // Offline, the error opens over the offer, which stays open, and no reward is marked. Online,
    // the offer closes and the reward key becomes 1.
    EXPECT_EQ(s.Active("InternetErrorDialog"), c.offline);
    EXPECT_EQ(s.Active("EarnHintsDialog"), c.offline);
    EXPECT_EQ(s.Int(game::keys::kHintReward), c.offline ? 0 : 1);
  }
}

TEST(PuzzleBoardTest, SoundOffSilencesEveryPuzzleSound) {
  for (const bool on : {true, false}) {
    PuzzleHost s;
    s.Saved(game::keys::kSoundSettings, on ? 1 : 0);
    s.StartBoard(1, 1);
    EXPECT_EQ(s.Playing(&game::SoundManager::music), on);
    s.Solve();
    // Solve ends 0.2 s after the last slide, so the sound of the completed path is caught while it
    // still plays.
    EXPECT_EQ(s.Playing(&game::SoundManager::pathCompletedSound), on);
    ASSERT_TRUE(s.WaitForGoal());
    EXPECT_EQ(s.Playing(&game::SoundManager::goalSound), on);
  }
  // The sound button turns them back on, music at once.
  PuzzleHost s;
  s.Saved(game::keys::kSoundSettings, 0);
  s.StartBoard(1, 1);
  EXPECT_EQ(s.Label("SoundButton"), "Sound: off");
  s.Press("SoundButton");
  EXPECT_EQ(s.Int(game::keys::kSoundSettings), 1);
  EXPECT_TRUE(s.Playing(&game::SoundManager::music));
  EXPECT_EQ(s.Label("SoundButton"), "Sound: on");
}

// The first level of the packs whose start tile has that type.
std::pair<int, int> LevelStartingWith(const std::string& type) {
  const auto packs = content::PuzzlePacks();
  for (size_t p = 0; p < packs->size(); ++p)
    for (size_t l = 0; l < (*packs)[p].levels.size(); ++l) {
      const auto board = slidepuzzle::BuildBoard((*packs)[p].levels[l]).board;
      if (slidepuzzle::TokenOf(board->At(*board->StartCell())) == type)
        return {static_cast<int>(p) + 1, static_cast<int>(l) + 1};
    }
  // Packs and levels count from 1, so a pack of 0 can only mean that no level starts with that
  // type. The caller checks for it.
  return {0, 0};
}

TEST(PuzzleBoardTest, StartTilesTurnTheWaitingRunnerOppositeWays) {
  for (const auto& [type, turn] : {std::pair<std::string, float>{"S2", 270}, {"S4", 90}}) {
    const auto [pack, level] = LevelStartingWith(type);
    ASSERT_GT(pack, 0) << type;
    PuzzleHost s;
    s.StartBoard(pack, level);
    // Nothing has been slid, so the runner is still waiting at the start and its turn comes from
    // the start tile alone. The two types lie 180 degrees apart.
    EXPECT_NEAR(s.Board().runner->Turn(), turn, 0.1f) << type;
  }
}

TEST(PuzzleBoardTest, SwipesTapsAndArrowKeysSlideTiles) {
  PuzzleHost s;
  s.StartBoard(1, 1);
  auto& board = s.Board();
  // A movable tile beside the empty cell.
  Cell from{}, hole{};
  // A way of -1 means that nothing has been found yet. It also keeps both loops going, so the
  // first movable tile ends the search.
  int way = -1;
  for (int i = 0; i < board.model().rows() * board.model().columns() && way < 0; ++i)
    for (int d = 0; d < 4 && way < 0; ++d)
      if (board.model().CanSlide(board.model().CellOf(i), d)) {
        from = board.model().CellOf(i);
        way = d;
        hole = slidepuzzle::BoardModel::Step(from, d);
      }
  ASSERT_GE(way, 0);
  engine::GameObject* tile = board.TileAt(from);
  const engine::Vector2 at = s.ScreenCentre(*tile);
  // Rows count downwards but the pointer's y counts upwards, hence the minus: a slide one row down
  // is a push of (0, -80), one column right a push of (80, 0).
  const engine::Vector2 push{slidepuzzle::kColumnStep[way] * 80.0f,
                             -slidepuzzle::kRowStep[way] * 80.0f};
  auto& input = s.host->engine().Get<engine::Input>();
  // Press, move and release each get a frame of their own, so the board sees a drag and not one
  // merged event. The 0.3 s afterwards let the slide finish.
  input.PointerDown(at.x, at.y);
  s.host->Frames(1);
  input.PointerMove(at.x + push.x, at.y + push.y);
  s.host->Frames(1);
  input.PointerUp(at.x + push.x, at.y + push.y);
  s.host->Wait(0.3f);
  EXPECT_EQ(board.TileAt(hole), tile);
  // A tap on it sends it back into the cell it left.
  const engine::Vector2 now = s.ScreenCentre(*tile);
  s.host->Tap(now.x, now.y);
  s.host->Wait(0.3f);
  EXPECT_EQ(board.TileAt(from), tile);
  // The arrow key for that direction moves it again.
  const engine::KeyCode arrows[] = {engine::KeyCode::UpArrow, engine::KeyCode::RightArrow,
                                    engine::KeyCode::DownArrow, engine::KeyCode::LeftArrow};
  // The tap has put the tile back at its first cell with the same gap beside it, so the same
  // direction is open again. The array above is ordered by direction number.
  input.KeyDown(arrows[way]);
  s.host->Frames(1);
  input.KeyUp(arrows[way]);
  s.host->Wait(0.3f);
  EXPECT_EQ(board.TileAt(hole), tile);
  EXPECT_TRUE(s.Playing(&game::SoundManager::moveTileSound));
}

TEST(PuzzleBoardTest, NextAdvancesTheLevelAndTheLastOneReturnsToThePacks) {
  PuzzleHost s;
  s.StartBoard(1, 3);
  s.Press("RestartButton");
  s.host->Frames(2);
  EXPECT_TRUE(s.Reported("Puzzle_3_Restart"));
  EXPECT_EQ(s.Scene(), "Main");
  // Next is called directly, without solving the board. In the middle of a pack the event names
  // the level that opens, so leaving level 3 reports level 4.
  s.host->Call("LevelLoader.Next");
  s.host->Frames(2);
  EXPECT_EQ(s.Int(slidepuzzle::PuzzleProgress::kLevelKey), 4);
  EXPECT_TRUE(s.Reported("Puzzle_4_Next"));
  EXPECT_EQ(s.Board().level(), 4);
  // Level 12 ends the pack. There is no level to open, so the event names the one just left and
  // the pack screen follows.
  s.StartBoard(1, 12);
  s.host->Call("LevelLoader.Next");
  s.host->Frames(2);
  EXPECT_EQ(s.Scene(), "SelectPack");
  EXPECT_TRUE(s.Reported("Puzzle_12_Next"));
}

}  // namespace

namespace {

// A saved pack or level that no file has leaves an empty board and a way out.
TEST(PuzzleBoardTest, ASavedLevelThatDoesNotExistIsLoggedAndLeavesAWayHome) {
  // The first pair names a pack that does not exist, the second a level beyond the end of a pack
  // that does.
  for (const auto& [pack, level] : {std::pair{9, 1}, std::pair{1, 40}}) {
    PuzzleHost s;
    s.StartBoard(pack, level);
    EXPECT_TRUE(
        engine::Log::Contains(fmt::format("Puzzle board: pack {} has no level {}", pack, level)));
    EXPECT_TRUE(s.Board().Tiles().empty());
    s.Press("HomeButton");
    s.host->Wait(4.5f);
    EXPECT_EQ(s.Scene(), "MainMenu");
  }
}

}  // namespace
