/*
 * Drives the puzzle's board scene by answering the board's callbacks. New tiles get their Tile and
 * ConnectionPoint parts, and link changes become Enter or Exit on those points. Reaching the goal
 * records the slides and, after a delay, opens the completion dialog, whose opening updates the
 * completion count and reports the finish. Start wires the callbacks before setting the board up,
 * so tiles created during set-up get their parts too.
 */
#include "game/modes/puzzle/level_loader.h"

#include "engine/device/application.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/admanager.h"
#include "game/ads/reward_code.h"
#include "game/modes/puzzle/connection_point.h"
#include "game/modes/puzzle/game_config.h"
#include "game/modes/puzzle/prefs.h"
#include "game/modes/puzzle/slide_counter.h"
#include "game/modes/puzzle/sound_manager.h"
#include "game/modes/puzzle/tile.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/saved_keys.h"
#include "kits/slidepuzzle/puzzle_hooks.h"
#include "kits/slidepuzzle/puzzle_progress.h"
#include "kits/slidepuzzle/sliding_tile.h"

namespace game {

using engine::PlayerPrefs;
using slidepuzzle::PuzzleProgress;
using slidepuzzle::TileKind;
using slidepuzzle::TileSpec;

engine::Ref<LevelLoader> LevelLoader::instance;

TR_DEFINE_COMPONENT(LevelLoader) {
  ops.Add("Restart", &LevelLoader::Restart);
  ops.Add("Next", &LevelLoader::Next);
  ops.Add("ConfirmEarnHints", &LevelLoader::ConfirmEarnHints);
  ops.Add("Rate", &LevelLoader::Rate);
  ops.Add("GrantHints", &LevelLoader::GrantHints);
  ops.SetSingleInstance([] { return LevelLoader::instance.Get(); });
}

namespace {

// The number of the connection point on a tile's side: its open sides
// counted clockwise from north; start and goal tiles have only the first.
int PointNumber(const TileSpec& spec, int side) {
  // Zero stands for a closed side, and callers test for it. With only east and west open, east is
  // point 1 and west is point 2.
  if (!spec.Opens(side)) return 0;
  int n = 1;
  for (int d = 0; d < side; ++d)
    if (spec.Opens(d)) ++n;
  return n;
}

// Null when the tile has no SlidingTile, the side is closed or the child is absent. The child's
// name must be built just as in AddTileParts.
engine::GameObject* PointOn(engine::GameObject& tile, int side) {
  auto* handle = tile.GetComponent<slidepuzzle::SlidingTile>();
  const int n = handle ? PointNumber(handle->spec, side) : 0;
  return n ? tile.FindChild("connection_point_" + std::to_string(n)) : nullptr;
}

// Builds a tile's parts in one go, so their Awake sees their fields.
struct Build {
  Build() { engine::Engine::Current().BeginBuild(); }
  ~Build() { engine::Engine::Current().EndBuild(); }
  // A copy would end the same build a second time when destroyed.
  Build(const Build&) = delete;
  Build& operator=(const Build&) = delete;
};

}  // namespace

void LevelLoader::Awake() {
  instance = engine::Ref<LevelLoader>(this);
}

void LevelLoader::Start() {
  if (!board) {
    engine::Log::Error("LevelLoader: no board");
    return;
  }
  Wire();
  slidepuzzle::RequestInterstitial(GameConfig::instance ? GameConfig::instance->adPeriod : 0);
  // A board that can't be set up reports no start and plays no music.
  if (!board->SetUp()) return;
  Report("_Start");
  if (SoundManager::instance) SoundManager::instance->PlayMusic();
}

void LevelLoader::Update() {
  if (board) board->UpdateBoard();
}

void LevelLoader::Wire() {
  // The callbacks are kept by the board and the dialog, so each one that needs the loader checks
  // that it still exists.
  engine::Ref<LevelLoader> self(this);
  board->onTileCreated.push_back([self](engine::GameObject& tile, const TileSpec& spec) {
    if (self) self->AddTileParts(tile, spec);
  });
  board->onLinkChanged.push_back(
      [self](engine::GameObject& tile, int side, engine::GameObject* other) {
        if (self) self->LinkChanged(tile, side, other);
      });
  board->onSlide.push_back(
      [](engine::GameObject&) { PlayPuzzleSound(&SoundManager::moveTileSound); });
  board->onPathCompleted.push_back([] { PlayPuzzleSound(&SoundManager::pathCompletedSound); });
  board->onGoalReached.push_back([self](int stars) {
    if (!self) return;
    PlayPuzzleSound(&SoundManager::goalSound);
    // Recorded before the routine starts, so the dialog opens with its slides line already filled
    // in.
    self->RecordSlides();
    self->StartRoutine(self->OpenCompletion(stars));
  });
  if (board->runner)
    board->runner->onStarCollected.push_back(
        [](engine::GameObject&) { PlayPuzzleSound(&SoundManager::scoreSound); });
  if (completionDialog)
    completionDialog->onOpened.push_back([self](int) {
      if (self) self->CompletionOpened();
    });
}

void LevelLoader::AddTileParts(engine::GameObject& tile, const TileSpec& spec) {
  Build build;
  auto& t = tile.AddComponent<Tile>();
  t.type = slidepuzzle::TokenOf(spec);
  t.isStartTile = spec.kind == TileKind::Start;
  t.isGoalTile = spec.kind == TileKind::Goal;
  t.isSolid = spec.kind == TileKind::Blocked;
  t.isFixed = spec.fixed;
  t.board = board;
  if (auto* handle = tile.GetComponent<slidepuzzle::SlidingTile>()) {
    t.row = handle->cell.row;
    t.column = handle->cell.column;
  }
  // Points sit at the middle of the tile's edges, half a cell from its centre. The row step is
  // negated for the vertical offset: with a cell of 100, a row step of -1 gives 50 and a column
  // step of 1 gives 50 across.
  const float half = board->cellSize * 0.5f;
  for (int d = 0; d < 4; ++d) {
    const int n = PointNumber(spec, d);
    if (!n) continue;
    engine::GameObject& point = tile.AddChild("connection_point_" + std::to_string(n));
    point.tag = ConnectionPoint::kTag;
    point.AddComponent<engine::RectTransform>().SetPointAnchor(
        {0.5f, 0.5f}, {slidepuzzle::kColumnStep[d] * half, -slidepuzzle::kRowStep[d] * half},
        {8, 8});
    point.AddComponent<ConnectionPoint>();
  }
}

// A link on one tile's east side touches the neighbour's west point, hence the opposite side. No
// neighbour, or one without a point there, counts as touching nothing.
void LevelLoader::LinkChanged(engine::GameObject& tile, int side, engine::GameObject* other) {
  engine::GameObject* point = PointOn(tile, side);
  auto* connection = point ? point->GetComponent<ConnectionPoint>() : nullptr;
  if (!connection) return;
  engine::GameObject* touched = other ? PointOn(*other, slidepuzzle::Opposite(side)) : nullptr;
  if (touched)
    connection->Enter(*touched);
  else
    connection->Exit();
}

void LevelLoader::RecordSlides() {
  const LevelRecord r = SlideCounter::Record(board->pack(), board->level(), board->slides());
  if (slidesResult) slidesResult->text = CountLine("SLIDES", r);
}

engine::Routine LevelLoader::OpenCompletion(int stars) {
  co_await engine::Wait(kCompletionDelay);
  // Tested after the wait, so if the goal is reported twice within the delay only the first
  // routine goes on. The flag stays set for the rest of this loader's life.
  if (completionRequested_) co_return;
  completionRequested_ = true;
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
  if (completionDialog) completionDialog->OpenWith(stars);
}

// Every second completion sets the advert key. Starting from 0, the first opening stores 1; the
// next finds that 1, sets the key and goes back to 0.
void LevelLoader::CompletionOpened() {
  if (PlayerPrefs::GetInt(keys::kPuzzleComplete, 0) == 1) {
    PlayerPrefs::SetInt(keys::kLvlCompleteAdCallDB, 1);
    PlayerPrefs::SetInt(keys::kPuzzleComplete, 0);
  } else {
    PlayerPrefs::SetInt(keys::kPuzzleComplete, PlayerPrefs::GetInt(keys::kPuzzleComplete, 0) + 1);
  }
  Report("_Finish");
}

void LevelLoader::Restart() {
  Report("_Restart");
  engine::Engine::Current().Scenes().LoadScene(kBoardScene);
}

void LevelLoader::Next() {
  if (!board) return;
  const int next = board->level() + 1;
  // Levels count from 1, so in a pack of 20 the step from level 20 gives 21 and leads to the pack
  // screen.
  if (next > board->LevelCount()) {
    engine::Engine::Current().Scenes().LoadScene(kPackScene);
    Report("_Next");
    return;
  }
  // The same scene is loaded again, so the stored level is what carries the new number over.
  PuzzleProgress::SetCurrent(board->pack(), next);
  engine::Engine::Current().Scenes().LoadScene(kBoardScene);
  CustomAnalytics::eventMessage("Puzzle_" + std::to_string(next) + "_Next");
}

void LevelLoader::ConfirmEarnHints() {
  // Offline, only the error dialog opens: the offer stays up and the reward key is left alone.
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    if (internetErrorDialog) internetErrorDialog->Open();
    return;
  }
  if (earnHintsDialog) earnHintsDialog->Close();
  PlayerPrefs::SetInt(keys::kHintReward, 1);
  // The hints come with the watched advert, through the reward dispatch.
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::PuzzleHints);
}

// With the default amount of 3, a player holding 2 hints ends with 5. Without a GameConfig nothing
// is added, though the count is still written and its listener told.
void LevelLoader::GrantHints() {
  const int amount = GameConfig::instance ? GameConfig::instance->rewardedVideoAmount : 0;
  Prefs::SetHintCount(Prefs::hintCount() + amount);
}

void LevelLoader::Rate() {
  if (GameConfig::instance && !GameConfig::instance->storeLink.empty())
    engine::Application::OpenURL(GameConfig::instance->storeLink);
}

// Builds names such as Puzzle_7_Start; without a board the level reads 0.
void LevelLoader::Report(const std::string& what) const {
  CustomAnalytics::eventMessage("Puzzle_" + std::to_string(level()) + what);
}

}  // namespace game
