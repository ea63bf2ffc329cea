/*
 * Builds the puzzle's play screen for the pack and level that PuzzleProgress holds, plus a
 * self-playing version and the loading screen. The level sets the cell size, and every board layer
 * shares the resulting size and centre so that marks, runner and tiles line up. LevelLoader is the
 * hub: it receives the board, the dialogs and the result text, and most buttons call its methods
 * by name. The hint dialogs must exist before the hint path, because their reference is copied
 * from the loader to the button's Hint and from there to the path's.
 */
#include <algorithm>

#include "content/puzzle/puzzle_levels.h"
#include "content/puzzle/puzzle_scenes.h"
#include "content/puzzle/puzzle_widgets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/ads/hide_small_banner.h"
#include "game/modes/puzzle/earn_hint_text.h"
#include "game/modes/puzzle/hint.h"
#include "game/modes/puzzle/level_completed_dialog.h"
#include "game/modes/puzzle/level_loader.h"
#include "game/modes/puzzle/move_hint.h"
#include "game/modes/puzzle/slide_counter.h"
#include "kits/slidepuzzle/falling_tiles.h"
#include "kits/slidepuzzle/puzzle_autoplay.h"
#include "kits/slidepuzzle/puzzle_board.h"
#include "kits/slidepuzzle/puzzle_dialog.h"
#include "kits/slidepuzzle/puzzle_progress.h"
#include "kits/slidepuzzle/star_burst.h"
#include "kits/slidepuzzle/tile_art.h"

namespace content {

using namespace content::menu;
using namespace content::puzzle;
using engine::GameObject;

namespace {

// The room the grid may fill. Cells stay square, so usually only one of the two limits is reached.
constexpr float kBoardWidth = 680;
constexpr float kBoardHeight = 760;
constexpr float kBoardY = -40;  // from the centre of the screen

struct BoardParts {
  slidepuzzle::PuzzleBoard* board = nullptr;
  GameObject* hintLayer = nullptr;
  engine::Vector2 size{0, 0};
};

// Pack and level numbers count from 1, hence the - 1 on each index. A number past the end of its
// list gives null, which the callers accept. The pointer leads into the shared pack list and is
// not owned by the caller.
const slidepuzzle::LevelData* CurrentLevel() {
  auto packs = PuzzlePacks();
  const int pack = slidepuzzle::PuzzleProgress::CurrentPack();
  const int level = slidepuzzle::PuzzleProgress::CurrentLevel();
  if (pack > static_cast<int>(packs->size())) return nullptr;
  const auto& levels = (*packs)[pack - 1].levels;
  return level <= static_cast<int>(levels.size()) ? &levels[level - 1] : nullptr;
}

GameObject& Layer(GameObject& canvas, const std::string& name, const engine::Vector2& size) {
  return GroupAt(canvas, name, kCentre, {0, kBoardY}, size);
}

// Fits square cells into the board's room and stacks the layers. Four columns by four rows give
// min(170, 190) = 170 and a 680 by 680 board; with five rows it is min(170, 152) = 152 and 608 by
// 760. Without a level it falls back to an empty-handed 4 by 4 size.
BoardParts MakeBoard(GameObject& canvas, const slidepuzzle::LevelData* level) {
  const int rows = level ? level->RowCount() : 4;
  const int columns = level ? level->ColumnCount() : 4;
  const float cell = std::min(kBoardWidth / columns, kBoardHeight / rows);
  const engine::Vector2 size{cell * columns, cell * rows};
  // The frame shows 12 units on each side of the grid and takes no pointer input.
  Box(canvas, "BoardFrame", kCentre, {0, kBoardY}, size + engine::Vector2{24, 24},
      {0.05f, 0.08f, 0.14f, 1})
      .GetComponent<engine::Image>()
      ->raycastTarget = false;
  GameObject& boardObject = Layer(canvas, "Board", size);
  auto& board = boardObject.AddComponent<slidepuzzle::PuzzleBoard>();
  board.packs = PuzzlePacks();
  board.cellSize = cell;
  board.falling =
      engine::Ref<slidepuzzle::FallingTiles>(boardObject.AddComponent<slidepuzzle::FallingTiles>());
  // Siblings made later are drawn over earlier ones, so the order of these calls is the stacking
  // order: board, hint path, runner, falling tiles.
  GameObject& hintLayer = Layer(canvas, "HintPath", size);
  GameObject& runnerLayer = Layer(canvas, "RunnerLayer", size);
  engine::Image& runner = engine::MakeImage(runnerLayer, "Runner", slidepuzzle::kRunnerPicture);
  runner.raycastTarget = false;
  runner.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {cell * 0.62f,
                                                                          cell * 0.62f};
  board.runner = engine::Ref<slidepuzzle::PuzzleRunner>(
      runner.gameObject().AddComponent<slidepuzzle::PuzzleRunner>());
  // Size and speed both follow the cell, so the runner covers cells at the same pace on any grid:
  // a cell of 170 gives a speed of 374.
  board.runner->speed = cell * 2.2f;
  board.fallLayer = engine::Ref<GameObject>(Layer(canvas, "FallLayer", size));
  return {&board, &hintLayer, size};
}

// The route of a solution, as faint marks over the cells; the Hint created
// last is the scene's hint path.
void MakeHintPath(GameObject& layer, const slidepuzzle::PuzzleBoard& board,
                  const slidepuzzle::LevelData* level, game::Hint& button) {
  auto& path = layer.AddComponent<game::Hint>();
  // Copied by value, so the button's Hint must already have its dialog when this runs.
  path.earnHintsDialog = button.earnHintsDialog;
  // The Hint component is still added without a level, only with no marks.
  if (!level) return;
  const int rows = level->RowCount(), columns = level->ColumnCount();
  for (size_t i = 0; i < level->hint.size(); ++i) {
    const auto c = level->hint[i];
    // Cells are placed from the grid's centre, with row 0 at the top, so rows count down while y
    // counts up. In a 4 by 4 grid with cells of 170, row 0, column 0 lies at {-255, 255}.
    const engine::Vector2 at{(c.column - (columns - 1) * 0.5f) * board.cellSize,
                             ((rows - 1) * 0.5f - c.row) * board.cellSize};
    // Created with zero alpha, so the route is invisible at first. The marks are stored in route
    // order.
    engine::Image& mark =
        engine::MakePanel(layer, "HintSegment" + std::to_string(i + 1), {1, 1, 1, 0});
    mark.raycastTarget = false;
    mark.gameObject().GetComponent<engine::RectTransform>()->SetPointAnchor(
        kCentre, at, {board.cellSize * 0.36f, board.cellSize * 0.36f});
    path.hints.emplace_back(mark);
  }
}

// Makes one mark each for the tile, the way and the target and hands them to MoveHint. No position
// or size is set here, and the marks take no pointer input, so touches reach the board beneath.
void MakeMoveHint(GameObject& layer, slidepuzzle::PuzzleBoard& board) {
  auto& hint = layer.AddComponent<game::MoveHint>();
  hint.board = engine::Ref<slidepuzzle::PuzzleBoard>(board);
  const auto mark = [&](const char* name) {
    engine::Image& image = engine::MakePanel(layer, name, game::MoveHint::kColor);
    image.raycastTarget = false;
    return engine::Ref<engine::Image>(image);
  };
  hint.tileMark = mark("MoveHintTile");
  hint.wayMark = mark("MoveHintWay");
  hint.targetMark = mark("MoveHintTarget");
}

// The dialog component sits on the shade, with the box as its child, so switching the shade hides
// or shows both. It starts hidden. The box's name is built from the dialog's, which DialogBox
// depends on.
slidepuzzle::PuzzleDialog& Dialog(GameObject& canvas, const std::string& name, float height) {
  GameObject& shade = Screen(canvas, name, puzzle::palette::kShade);
  Box(shade, name + "Box", kCentre, {0, 0}, {620, height}, puzzle::palette::kDialog);
  auto& dialog = shade.AddComponent<slidepuzzle::PuzzleDialog>();
  shade.SetActive(false);
  return dialog;
}

// Finds the box by the name Dialog gave it, for example "EarnHintsDialogBox". The result is used
// without a null check, so the shade must keep its name until this has run.
GameObject& DialogBox(slidepuzzle::PuzzleDialog& dialog) {
  return *dialog.gameObject().FindChild(dialog.gameObject().name + "Box");
}

void MakeCompletionDialog(GameObject& canvas, game::LevelLoader& loader, const std::string& title) {
  auto& dialog = Dialog(canvas, "LevelCompletedDialog", 620);
  GameObject& box = DialogBox(dialog);
  Label(box, "CompletedTitle", "Level complete!", 50, kTop, {0, -60}, {560, 70});
  Label(box, "CompletedLevel", title, 30, kTop, {0, -120}, {560, 50}, menu::palette::kDimText);
  // Left empty here; the loader holds the reference through which the result is written.
  loader.slidesResult = engine::Ref<engine::Text>(
      Label(box, "CompletedSlides", "", 30, kCentre, {0, -110}, {560, 50}));
  auto& stars = dialog.gameObject().AddComponent<game::LevelCompletedDialog>();
  stars.star = slidepuzzle::kStarPicture;
  stars.emptyStar = slidepuzzle::kEmptyStarPicture;
  for (int i = 0; i < 3; ++i) {
    // Gives x of -170, 0 and 170, with the middle star 30 higher than its neighbours.
    const engine::Vector2 at{(i - 1) * 170.0f, i == 1 ? 40.0f : 10.0f};
    // Each burst is made before its star, so it lies behind it, and is slightly larger at 150
    // against 140. It stays inactive until the dialog's display uses it.
    engine::Image& burst =
        Picture(box, "StarBurst" + std::to_string(i + 1), slidepuzzle::kStarPicture, kCentre, at,
                {150, 150}, {1, 0.95f, 0.6f, 0.8f});
    burst.raycastTarget = false;
    stars.particles[i] = engine::Ref<slidepuzzle::StarBurst>(
        burst.gameObject().AddComponent<slidepuzzle::StarBurst>());
    burst.gameObject().SetActive(false);
    engine::Image& star = Picture(box, "CompletedStar" + std::to_string(i + 1),
                                  slidepuzzle::kEmptyStarPicture, kCentre, at, {140, 140});
    star.raycastTarget = false;
    star.gameObject().tag = "ui-star-" + std::to_string(i + 1);
    stars.stars[i] = engine::Ref<engine::Image>(star);
  }
  engine::Ref<game::LevelCompletedDialog> display(stars);
  // The callback holds a checked reference, so it does nothing once the display is gone. Reset
  // comes before ShowStars because the same dialog can open again with a different number of
  // stars.
  dialog.onOpened.push_back([display](int n) {
    if (!display) return;
    display->Reset();
    display->ShowStars(n);
  });
  // Handlers are bound by their name as a string, so renaming a LevelLoader method means changing
  // the string here as well.
  Bind(ButtonAt(box, "NextButton", "Next", kBottom, {0, 190}, {400, 90}, menu::palette::kGo, 36),
       loader, "Next");
  Bind(ButtonAt(box, "CompletedRestartButton", "Again", kBottom, {-150, 70}, {200, 80}), loader,
       "Restart");
  Bind(ButtonAt(box, "RateButton", "Rate us", kBottom, {150, 70}, {200, 80}), loader, "Rate");
  loader.completionDialog = engine::Ref<slidepuzzle::PuzzleDialog>(dialog);
}

void MakeHintDialogs(GameObject& canvas, game::LevelLoader& loader) {
  auto& earn = Dialog(canvas, "EarnHintsDialog", 460);
  GameObject& box = DialogBox(earn);
  Label(box, "EarnHintsTitle", "Out of hints", 46, kTop, {0, -60}, {560, 70});
  // The {0} is put into the label unformatted; EarnHintText is attached to the same object as the
  // text.
  Label(box, "EarnHintsText", "Watch a video to earn {0} hints", 32, kCentre, {0, 40}, {560, 90})
      .gameObject()
      .AddComponent<game::EarnHintText>();
  Bind(ButtonAt(box, "EarnHintsConfirm", "Watch video", kBottom, {-140, 80}, {260, 90},
                menu::palette::kVideo),
       loader, "ConfirmEarnHints");
  // Closing goes to the dialog itself, while confirming above goes to the loader.
  Bind(ButtonAt(box, "EarnHintsClose", "No thanks", kBottom, {140, 80}, {240, 90}), earn, "Close");
  auto& offline = Dialog(canvas, "InternetErrorDialog", 360);
  GameObject& offlineBox = DialogBox(offline);
  Label(offlineBox, "InternetErrorText", "No internet connection.\nTry again later.", 34, kCentre,
        {0, 50}, {560, 120});
  Bind(ButtonAt(offlineBox, "InternetErrorClose", "OK", kBottom, {0, 70}, {220, 90}), offline,
       "Close");
  loader.earnHintsDialog = engine::Ref<slidepuzzle::PuzzleDialog>(earn);
  loader.internetErrorDialog = engine::Ref<slidepuzzle::PuzzleDialog>(offline);
}

// Gives "Beginner - level 3" for a pack of that name. A pack number past the list leaves the name
// empty but still shows the level.
std::string LevelTitle() {
  auto packs = PuzzlePacks();
  const int pack = slidepuzzle::PuzzleProgress::CurrentPack();
  const std::string name = pack <= static_cast<int>(packs->size()) ? (*packs)[pack - 1].name : "";
  return fmt::format("{} - level {}", name, slidepuzzle::PuzzleProgress::CurrentLevel());
}

}  // namespace

// Still builds a full screen when the level is null: the goal line is empty, the grid size is the
// default and the hint path has no marks.
void BuildPuzzleBoardScene(engine::Scene& scene) {
  // Runs before the board and dialogs below ask for the runner and star pictures.
  slidepuzzle::RegisterTileArt();
  PuzzleServices(scene);
  const slidepuzzle::LevelData* level = CurrentLevel();
  GameObject& canvas = PortraitCanvas(scene, "BoardCanvas");
  const std::string title = LevelTitle();
  Label(canvas, "LevelTitle", title, 40, kTop, {0, kTitleY}, {680, 60});
  Label(canvas, "LevelGoal",
        level ? fmt::format("Link start to goal - all stars in {} slides", level->slides) : "", 26,
        kTop, {0, kTitleY - 56}, {680, 40}, menu::palette::kDimText);

  auto& loader = scene.CreateObject("LevelLoader").AddComponent<game::LevelLoader>();
  GameObject& bar = BottomBar(canvas);
  engine::Button& hintButton =
      ButtonAt(bar, "Hint-Button", "Hint", kCentre, {0, 0}, {180, 84}, menu::palette::kAccent);
  hintButton.gameObject().GetComponentInChildren<engine::Text>()->color = menu::palette::kDarkText;
  // Its dialog does not exist yet and is filled in further down, after MakeHintDialogs.
  auto& hint = hintButton.gameObject().AddComponent<game::Hint>();
  Bind(hintButton, hint, "ShowHint");
  engine::Button& restart =
      ButtonAt(canvas, "RestartButton", "Restart", kTopRight, {-100, kTitleY - 120}, {170, 70});
  Bind(restart, loader, "Restart");
  engine::Text& slides = Label(canvas, "SlideCount", "", 30, kTop, {0, kTitleY - 120}, {320, 60});

  BoardParts parts = MakeBoard(canvas, level);
  // Set before the slide counter copies it from the loader.
  loader.board = engine::Ref<slidepuzzle::PuzzleBoard>(parts.board);
  auto& counter = slides.gameObject().AddComponent<game::SlideCounter>();
  counter.board = loader.board;
  counter.label = engine::Ref<engine::Text>(slides);
  Bind(ButtonAt(canvas, "UndoButton", "Undo", kTopLeft, {100, kTitleY - 120}, {170, 70}),
       *parts.board, "Undo");
  // These three calls depend on their order: the dialogs are made, the button's Hint takes the
  // reference, then the path's Hint copies it.
  MakeHintDialogs(canvas, loader);
  hint.earnHintsDialog = loader.earnHintsDialog;
  MakeHintPath(*parts.hintLayer, *parts.board, level, hint);
  MakeMoveHint(Layer(canvas, "MoveHintLayer", parts.size), *parts.board);
  // Made last, so its shade covers everything else on the canvas.
  MakeCompletionDialog(canvas, loader, title);
}

// The same scene as the playable board, with the autoplay object added once the board is in place.
void BuildPuzzleDemoScene(engine::Scene& scene) {
  BuildPuzzleBoardScene(scene);
  scene.CreateObject("PuzzleAutoplay").AddComponent<slidepuzzle::PuzzleAutoplay>();
}

void BuildPuzzleLoadingScene(engine::Scene& scene) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "LoadingCanvas");
  // Draws the loading screen over canvases with a lower order.
  canvas.sortingOrder = 100;
  // The puzzle's portrait banner must not follow the player into landscape,
  // even when its load finishes while this shows.
  canvas.gameObject().AddComponent<game::HideSmallBanner>();
  engine::MakePanel(canvas.gameObject(), "LoadingBackdrop", {0.05f, 0.06f, 0.1f, 1});
  Label(canvas.gameObject(), "LoadingText", "Loading...", 56, kCentre, {0, 0}, {800, 100});
}

}  // namespace content
