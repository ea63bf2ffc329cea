/*
 * Builds the puzzle's two menus, one to choose a pack and one to choose a level. Each builder
 * registers the tile art, sets up the shared services and the canvas, adds a screen component and
 * then creates one card per entry. The cards report taps to the component by operation name with a
 * number counted from 1, and are appended to its lists in index order, so entry i in a list
 * belongs to number i + 1. The level menu also adds a callback that refreshes a card's stars and
 * best count.
 */
#include "content/puzzle/puzzle_levels.h"
#include "content/puzzle/puzzle_scenes.h"
#include "content/puzzle/puzzle_widgets.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/puzzle/level_button_script.h"
#include "game/modes/puzzle/slide_counter.h"
#include "kits/slidepuzzle/pack_screen.h"
#include "kits/slidepuzzle/puzzle_progress.h"
#include "kits/slidepuzzle/tile_art.h"

namespace content {

using namespace content::menu;
using namespace content::puzzle;
using engine::GameObject;

namespace {

constexpr engine::Vector2 kPackCard{600, 220};
// Measured from card centre to card centre: with cards 220 tall, 30 units stay free between two of
// them.
constexpr float kPackGap = 250;
constexpr float kLevelCard = 190;
constexpr int kLevelColumns = 3;

void PackCard(GameObject& canvas, slidepuzzle::PackScreen& screen, int index,
              const slidepuzzle::PackData& pack, float y) {
  const std::string n = std::to_string(index + 1);
  engine::Button& card =
      ButtonAt(canvas, "Pack" + n, "", kCentre, {0, y}, kPackCard, puzzle::palette::kCard, 40);
  // The pack is sent counted from 1, so the card at index 0 sends 1, the same number its name
  // carries.
  Bind(card, screen, "SelectPack", engine::Arg(index + 1));
  Label(card.gameObject(), "PackName" + n, pack.name, 44, kCentre, {0, 40}, {540, 60});
  engine::Text& stars = Label(card.gameObject(), "PackStars" + n, "", 30, kCentre, {30, -40},
                              {420, 50}, menu::palette::kAccent);
  engine::Image& starIcon = Picture(card.gameObject(), "PackStarIcon" + n,
                                    slidepuzzle::kStarPicture, kCentre, {-200, -40}, {50, 50});
  // The icon lies over the card's button, so it must not catch taps meant for the card. The lock
  // below is treated the same way.
  starIcon.raycastTarget = false;
  engine::Image& lock = Picture(card.gameObject(), "PackLock" + n, slidepuzzle::kLockPicture,
                                kRight, {-60, 40}, {70, 70});
  lock.raycastTarget = false;
  // These three lists run in parallel and have to grow together, or the stars and locks would end
  // up on another pack's card.
  screen.packButtons.emplace_back(card);
  screen.packStars.emplace_back(stars);
  screen.packLocks.emplace_back(lock.gameObject());
}

void LevelCard(GameObject& grid, slidepuzzle::LevelScreen& screen, int index) {
  const std::string n = std::to_string(index + 1);
  // The column, 0 to 2, is shifted to -1, 0 or 1 so the grid is centred. Index 4 is column 1 of
  // row 1, giving x = 0 and y = -210.
  const float x = (index % kLevelColumns - 1) * (kLevelCard + 20);
  const float y = -(index / kLevelColumns) * (kLevelCard + 20);
  // The card is placed by its centre, so half its height is taken off to bring the first row's
  // upper edge level with the top of the grid.
  engine::Button& card = ButtonAt(grid, "Level" + n, "", kTop, {x, y - kLevelCard / 2},
                                  {kLevelCard, kLevelCard}, puzzle::palette::kCard, 30);
  Bind(card, screen, "SelectLevel", engine::Arg(index + 1));
  Label(card.gameObject(), "LevelNumber" + n, n, 64, kCentre, {0, 22}, {160, 90});
  // The callback in BuildSelectLevelScene finds this label by name, so the two spellings must stay
  // the same.
  Label(card.gameObject(), "LevelBest" + n, "", 20, kTopLeft, {62, -20}, {110, 30},
        menu::palette::kDimText);
  auto& stars = card.gameObject().AddComponent<game::LevelButtonScript>();
  stars.star = slidepuzzle::kStarPicture;
  for (int s = 0; s < 3; ++s) {
    engine::Image& star =
        Picture(card.gameObject(), "LevelStar" + n + "_" + std::to_string(s + 1),
                slidepuzzle::kEmptyStarPicture, kBottom, {(s - 1) * 50.0f, 38}, {44, 44});
    star.raycastTarget = false;
    stars.stars.emplace_back(star);
  }
  engine::Image& lock = Picture(card.gameObject(), "LevelLock" + n, slidepuzzle::kLockPicture,
                                kTopRight, {-34, -34}, {56, 56});
  lock.raycastTarget = false;
  screen.levelButtons.emplace_back(card);
  screen.levelLocks.emplace_back(lock.gameObject());
}

}  // namespace

void BuildSelectPackScene(engine::Scene& scene) {
  slidepuzzle::RegisterTileArt();
  PuzzleServices(scene);
  GameObject& canvas = PortraitCanvas(scene, "PackCanvas");
  Title(canvas, "TILE PUZZLE", kTitleY);
  Label(canvas, "Subtitle", "Choose a pack", 32, kTop, {0, kTitleY - 70}, {600, 50},
        menu::palette::kDimText);
  auto packs = PuzzlePacks();
  auto& screen = canvas.AddComponent<slidepuzzle::PackScreen>();
  screen.packs = packs;
  // Centres the column of cards on the screen: three packs give 250, 0 and -250. The size becomes
  // a float before 1 is subtracted, so an empty list does not wrap round to a huge number.
  const float top = (static_cast<float>(packs->size()) - 1) * kPackGap * 0.5f;
  for (size_t i = 0; i < packs->size(); ++i)
    PackCard(canvas, screen, static_cast<int>(i), (*packs)[i], top - i * kPackGap);
  BottomBar(canvas);
}

void BuildSelectLevelScene(engine::Scene& scene) {
  slidepuzzle::RegisterTileArt();
  PuzzleServices(scene);
  GameObject& canvas = PortraitCanvas(scene, "LevelCanvas");
  auto& screen = canvas.AddComponent<slidepuzzle::LevelScreen>();
  screen.packs = PuzzlePacks();
  screen.title = Label(canvas, "PackTitle", "", 50, kTop, {0, kTitleY}, {680, 70});
  // The grid is placed by its centre, so 420, half its height, is added to the 80 gap below the
  // title's centre. Its 840 units hold four rows of 210.
  GameObject& grid = GroupAt(canvas, "LevelGrid", kTop, {0, kTitleY - 80 - 420}, {kWidth, 840});
  size_t most = 0;
  // One set of cards serves whichever pack is open, so there must be enough for the pack with the
  // most levels.
  for (const auto& pack : *screen.packs) most = std::max(most, pack.levels.size());
  for (size_t i = 0; i < most; ++i) LevelCard(grid, screen, static_cast<int>(i));
  // The callback keeps a Ref and tests it on each call, instead of relying on a plain reference to
  // the screen.
  engine::Ref<slidepuzzle::LevelScreen> self(screen);
  screen.onLevelShown.push_back([self](int level, int stars, bool) {
    // Levels count from 1, so level 1 is entry 0. A level beyond the last card is ignored.
    if (!self || level > static_cast<int>(self->levelButtons.size())) return;
    if (auto& button = self->levelButtons[level - 1])
      if (auto* script = button->gameObject().GetComponent<game::LevelButtonScript>())
        script->SetStars(stars);
    if (auto& button = self->levelButtons[level - 1])
      if (auto* best = button->gameObject().FindChild("LevelBest" + std::to_string(level)))
        if (auto* text = best->GetComponent<engine::Text>()) {
          // The pack is looked up when the callback runs, so the count belongs to the pack current
          // at that moment. Zero or less leaves the label empty.
          const int fewest =
              game::SlideCounter::Best(slidepuzzle::PuzzleProgress::CurrentPack(), level);
          text->text = fewest > 0 ? fmt::format("Best {}", fewest) : "";
        }
  });
  engine::Button& back =
      ButtonAt(BottomBar(canvas), "BackButton", "Packs", kCentre, {0, 0}, {180, 84});
  Bind(back, screen, "Back");
}

}  // namespace content
