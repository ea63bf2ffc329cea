/*
 * Fills both mode selections, the level lists and the choice panels for open world and bike.
 * BuildModes hands the panels to the menu and its controllers and calls a filler for each. A mode
 * card either starts its mode directly or opens a further panel without hiding the selection, so
 * closing that panel uncovers the selection again. Level buttons pass their number to Setvalues
 * and then call the launch operations given for their list. MenuModes keeps level buttons and
 * locks under the level number, while each selection has its own ModesLocksHandler for the
 * overlays on its cards.
 */
#include <string>
#include <vector>

#include "content/main_menu/menu_data.h"
#include "content/main_menu/menu_icons.h"
#include "content/main_menu/menu_parts.h"
#include "content/main_menu/menu_widgets.h"
#include "content/stunt/stunt_levels.h"
#include "game/menu/menu_garage.h"
#include "game/menu/menu_modes.h"
#include "game/menu/modes_locks_handler.h"
#include "game/shell/mode_unlocks.h"
#include "game/shell/pause_controller.h"

namespace content::menu {

using engine::Button;
using engine::GameObject;
using engine::Vector2;
namespace pal = palette;

namespace {

// CardPlace steps by 390 and 160, so this size leaves gaps of 30 across and 20 down. The lock
// overlays use it too and must match their cards.
constexpr Vector2 kCardSize{360, 140};

// One mode of the selection: where it sits, what it says, and which lock
// overlay covers it (0: none; entries 1 to 5 of modeLocks; -1 the free-ride lock).
struct ModeCard {
  const char* name;
  const char* title;
  const char* subtitle;
  // A positive number serves both as index into modeLocks and, after a cast, as a
  // game::unlocks::ModeLock, so it has to agree with the values of that enum.
  int lock;
};

// The order decides the place in the grid, and the name decides the action: a name without a
// branch in BindCard gives a card that just plays the click sound. Nine entries fill the grid; a
// tenth would land at y -320, below its lower edge at -230.
constexpr ModeCard kCards[] = {
    {"MegaRampButton", "MEGA RAMP", "Huge jumps, one shot", 5},
    {"HurdleLevelsButton", "HURDLE LEVELS", "", 0},  // counted from the shipped files
    {"HurdleModeButton", "HURDLE MODE", "Non-stop obstacles", 0},
    {"RaceButton", "RACE", "Beat the pack", 1},
    {"DerbyButton", "DERBY", "Last car standing", 2},
    {"OpenWorldButton", "OPEN WORLD", "Drift, park and race", 3},
    {"BikeButton", "BIKE", "Levels and free ride", 4},
    {"CarFreeButton", "FREE DRIVE", "Your car, no rules", -1},
    {"PuzzleButton", "PUZZLE", "Slide the road", 0},
};

// Column is i % 3 and row is i / 3, from the top left. Card 5 is in column 2 of row 1: x = -390 +
// 780 = 390, y = 160 - 160 = 0.
Vector2 CardPlace(int i) {
  return {-390.0f + 390.0f * (i % 3), 160.0f - 160.0f * (i / 3)};
}

// Hides its own panel and nothing else, which is enough for panels opened over a mode selection. A
// caller that must bring something back binds that to the returned button.
Button& BackButton(MenuBuild& b, GameObject& panel, const std::string& name) {
  Button& back = BackKey(
      ButtonAt(panel, name, "BACK", kTopLeft, {100, kBelowBanner}, {160, 54}, pal::kDanger, 24));
  Bind(back, b.menu, "playButtonBackSound");
  BindShow(back, b.menu, panel, false);
  return back;
}

void Title(GameObject& panel, const std::string& text) {
  Label(panel, "Title", text, 44, kTop, {0, kBelowBanner}, {800, 60}, pal::kAccent);
}

void BindCard(MenuBuild& b, Button& card, const ModeCard& c) {
  game::MainMenuManager& m = b.menu;
  MenuPanels& p = b.panels;
  Bind(card, m, "playButtonSound");
  // Copied into a std::string so that the comparisons below look at the text and not at pointers.
  const std::string name = c.name;
  if (name == "MegaRampButton") {
    // There is no level list for this mode, so the card itself sets level 1 and then follows the
    // same steps as a hurdle level button, with another scene name.
    Bind(card, m, "Setvalues", 1);
    Bind(card, m, "LevelName", "Stunt");
    Bind(card, m, "CheckColor_For_SelectButton_In_LastPanel");
  } else if (name == "HurdleLevelsButton" || name == "HurdleModeButton") {
    // Hurdle mode is the hurdle levels themselves: their list, never an empty scene.
    BindShow(card, m, *p.hurdleLevels, true);
  } else if (name == "RaceButton") {
    BindShow(card, m, *p.raceLevels, true);
  } else if (name == "DerbyButton") {
    BindShow(card, m, *p.derbyLevels, true);
  } else if (name == "OpenWorldButton") {
    BindShow(card, m, *p.openWorld, true);
  } else if (name == "BikeButton") {
    BindShow(card, m, *p.bike, true);
  } else if (name == "CarFreeButton") {
    Bind(card, m, "FreeStuntMode");
  } else if (name == "PuzzleButton") {
    Bind(card, m, "Load_PuzzleScene");
  }
}

// A lock overlay is a sibling laid over its card, so it catches the pointer
// instead of passing it on to the card. It keeps the card's title readable and
// covers the card's subtitle with what opens the mode.
GameObject& LockOverlay(GameObject& grid, const std::string& name, const Vector2& place,
                        game::unlocks::ModeLock lock) {
  GameObject& over = Box(grid, name, kCentre, place, kCardSize, {0.02f, 0.02f, 0.05f, 0.55f});
  Picture(over, "LockIcon", icons::kLock, kTopRight, {-34, -34}, {48, 48});
  // Opaque, unlike the overlay around it, so the subtitle does not shine through: the subtitle
  // takes up 25 to 55 above the card's bottom edge, the strip 20 to 60.
  GameObject& strip = Box(over, "LockStrip", kBottom, {0, 40}, {352, 40}, {0.05f, 0.05f, 0.1f, 1});
  Label(strip, "LockHint", game::unlocks::LockHint(lock), 20, kCentre, {0, 0}, {340, 36},
        pal::kAccent);
  return over;
}

// Both mode selections show the same cards, each with its own lock handler.
void FillModeSelection(MenuBuild& b, GameObject& panel, engine::Ref<engine::Text>* coinLabel) {
  game::MainMenuManager& m = b.menu;
  Title(panel, "SELECT MODE");
  Button& back = BackButton(b, panel, "ModeBackButton");
  // The play button hid home and called DisableCameraScript, so going back has to undo both.
  BindShow(back, m, *b.panels.home, true);
  Bind(back, m, "EnableCameraScript");
  GameObject& coins =
      Box(panel, "CoinBox", kTopRight, {-130, kBelowBanner}, {200, 50}, {0, 0, 0, 0.5f});
  Picture(coins, "CoinIcon", icons::kCoin, kLeft, {26, 0}, {38, 38});
  *coinLabel = RefTo(Label(coins, "TotalCoins2", "0", 28, kCentre, {18, 0}, {140, 44}));
  GameObject& grid = GroupAt(panel, "ModeGrid", kCentre, {0, -70}, {1180, 460});
  auto& handler = panel.AddComponent<game::ModesLocksHandler>();
  // Must come before the second loop, which writes by index. The count has to exceed the highest
  // lock number, 5; entry 0 stays empty, since lock 0 means no overlay.
  handler.modeLocks.resize(game::ModesLocksHandler::kModeLockCount);
  // Overlays are collected here and made after the last card, so that they come later among the
  // siblings and lie on top. The pointers stay valid because kCards is a constant at namespace
  // scope.
  std::vector<std::pair<const ModeCard*, Vector2>> locked;
  for (int i = 0; i < static_cast<int>(std::size(kCards)); ++i) {
    const ModeCard& c = kCards[i];
    Button& card =
        ButtonAt(grid, c.name, c.title, kCentre, CardPlace(i), kCardSize, pal::kButton, 32);
    if (GameObject* text = card.gameObject().FindChild("Text"))
      Place(*text, kTop, {0, -45}, {340, 50});
    const std::string subtitle = std::string(c.name) == "HurdleLevelsButton"
                                     ? std::to_string(ShippedHurdleTracks()) + " stunt tracks"
                                     : c.subtitle;
    Label(card.gameObject(), "Subtitle", subtitle, 20, kBottom, {0, 40}, {340, 30}, pal::kDimText);
    BindCard(b, card, c);
    if (c.lock != 0) locked.emplace_back(&c, CardPlace(i));
  }
  for (const auto& [c, place] : locked) {
    if (c->lock < 0) {
      handler.freeModeLock =
          RefTo(LockOverlay(grid, "freeModeLock", place, game::unlocks::ModeLock::FreeDrive));
    } else {
      // The number gives slot, object name and hint alike: the BIKE card with lock 4 gets
      // "modeLocks4" in entry 4.
      handler.modeLocks[static_cast<size_t>(c->lock)] =
          RefTo(LockOverlay(grid, "modeLocks" + std::to_string(c->lock), place,
                            static_cast<game::unlocks::ModeLock>(c->lock)));
    }
  }
}

// Levels in rows; level 1 is always open, the others start locked.
void FillLevelList(MenuBuild& b, GameObject& panel, const std::string& title, int levels,
                   int perRow, const std::string& buttonName, const std::string& lockName,
                   std::vector<engine::Ref<Button>>& buttons,
                   std::vector<engine::Ref<GameObject>>& locks,
                   const std::vector<std::pair<std::string, engine::Arg>>& launch) {
  game::MainMenuManager& m = b.menu;
  Title(panel, title);
  BackButton(b, panel, "LevelsBackButton");
  GameObject& grid = GroupAt(panel, "LevelGrid", kCentre, {0, -60}, {1100, 420});
  // One entry more than there are levels, so that the level number is the index; entry 0 stays
  // null.
  buttons.assign(static_cast<size_t>(levels + 1), nullptr);
  locks.assign(static_cast<size_t>(levels + 1), nullptr);
  // Rounds up, so a part-filled last row counts: 11 levels at 5 per row give 15 / 5 = 3 rows.
  // perRow must not be zero.
  const int rows = (levels + perRow - 1) / perRow;
  for (int level = 1; level <= levels; ++level) {
    const int i = level - 1;
    // Centres the full grid on the origin. With 10 levels at 5 per row, level 7 has i = 6, so
    // column 1 and row 1: x = (1 - 2) * 170 = -170 and y = (0.5 - 1) * 150 = -75. A part-filled
    // last row starts at the left.
    const Vector2 place{(static_cast<float>(i % perRow) - (perRow - 1) * 0.5f) * 170.0f,
                        ((rows - 1) * 0.5f - static_cast<float>(i / perRow)) * 150.0f};
    Button& button = ButtonAt(grid, buttonName + std::to_string(level), std::to_string(level),
                              kCentre, place, {150, 120}, pal::kButton, 48);
    // The level number is bound ahead of the launch operations, which pass no level themselves.
    Bind(button, m, "Setvalues", level);
    for (const auto& [op, arg] : launch) Bind(button, m, op, arg);
    buttons[static_cast<size_t>(level)] = RefTo(button);
    // Level 1 stays clickable and gets no lock picture, so locks[1] is null just like locks[0];
    // code that walks the list must allow for that.
    if (level == 1) continue;
    button.interactable = false;
    // The lock is a sibling of the button, not a child, so its place is the button's centre moved
    // 45 right and 35 down, into the lower right corner.
    locks[static_cast<size_t>(level)] =
        ObjectOf(Picture(grid, lockName + std::to_string(level), icons::kLock, kCentre,
                         place + Vector2{45, -35}, {48, 48}));
  }
}

// Returns the button so that a panel can pass one of its choices to MainAction.
Button& ChoiceButton(MenuBuild& b, GameObject& panel, const std::string& name,
                     const std::string& label, const Vector2& place, const std::string& op) {
  Button& button = ButtonAt(panel, name, label, kCentre, place, {440, 120}, pal::kButton, 34);
  Bind(button, b.menu, "playButtonSound");
  Bind(button, b.menu, op);
  return button;
}

void FillOpenWorld(MenuBuild& b, GameObject& panel) {
  Title(panel, "OPEN WORLD");
  BackButton(b, panel, "OpenWorldBackButton");
  // The four choices form a two by two block: centres at 240 and 80 either side of the middle
  // leave gaps of 40 between buttons of 440 by 120.
  MainAction(ChoiceButton(b, panel, "FreeRoamButton", "FREE ROAM", {-240, 80}, "OpenWorld_Mode"));
  ChoiceButton(b, panel, "DriftButton", "DRIFT & PARKING", {240, 80}, "ShowDrift_Mode");
  ChoiceButton(b, panel, "DayRaceButton", "DAY RACE", {-240, -80}, "Showing_Day_Race_Enviornment");
  ChoiceButton(b, panel, "NightRaceButton", "NIGHT RACE", {240, -80},
               "Showing_Night_Race_Enviornment");
}

void FillBike(MenuBuild& b, GameObject& panel) {
  Title(panel, "BIKE");
  BackButton(b, panel, "BikeBackButton");
  MainAction(ChoiceButton(b, panel, "BikeLevelsButton", "BIKE LEVELS", {-240, 0}, "LoadBikeScene"));
  ChoiceButton(b, panel, "BikeFreeRideButton", "FREE RIDE", {240, 0}, "LoadBikeFreeModeScene");
}

}  // namespace

void BuildModes(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  MenuPanels& p = b.panels;
  auto& modes = m.PanelController<game::MenuModes>();
  modes.modeSelectionCarer = p.modeSelectionCarer;
  m.modeSelection = p.modeSelection;
  FillModeSelection(b, *p.modeSelectionCarer, &garage.TotalCoins2);
  // The one a mode's MODES or HOME opens shows the balance too.
  garage.extraCoinLabels.emplace_back();
  // The label is written through this pointer during the call, so nothing may add to
  // extraCoinLabels until it returns; growth could move the entry.
  FillModeSelection(b, *p.modeSelection, &garage.extraCoinLabels.back());
  // MenuList::Modes serves as the size, so the values registered below must be smaller than it.
  // Entries that get no panel stay null.
  m.returnLists.assign(static_cast<size_t>(game::MenuList::Modes), {});
  const auto list = [&m](game::MenuList l, GameObject* panel) {
    m.returnLists[static_cast<size_t>(l)] = engine::Ref<GameObject>(panel);
  };
  list(game::MenuList::Hurdle, p.hurdleLevels);
  list(game::MenuList::Race, p.raceLevels);
  list(game::MenuList::Derby, p.derbyLevels);
  list(game::MenuList::Bike, p.bike);
  list(game::MenuList::OpenWorld, p.openWorld);

  // MenuModes' own vectors are passed by reference and overwritten. LevelName is listed before the
  // check so that the scene name is given first.
  FillLevelList(b, *p.hurdleLevels, "HURDLE LEVELS", kHurdleLevels, 6, "HurdelLevels",
                "HurdelLocks", modes.HurdelLevels, modes.HurdelLocks,
                {{"LevelName", engine::Arg("StuntHurdel")},
                 {"CheckColor_For_SelectButton_In_LastPanel", {}}});
  FillLevelList(b, *p.raceLevels, "RACE", kRaceLevels, 5, "RaceLevelBTNs", "RaceLocks",
                modes.RaceLevelBTNs, modes.RaceLocks, {{"LoadRacingScene", {}}});
  FillLevelList(b, *p.derbyLevels, "DERBY", kDerbyLevels, 5, "DerbyLevelBTNs", "DerbyLocks",
                modes.DerbyLevelBTNs, modes.DerbyLocks, {{"LoadDerbygScene", {}}});
  modes.currentLevel = icons::kLevelMarker;
  modes.Day_Racing_Levels_Nu = kDayRaceLevels;
  modes.Night_Racing_Levels_Nu = kNightRaceLevels;

  FillOpenWorld(b, *p.openWorld);
  FillBike(b, *p.bike);
}

}  // namespace content::menu
