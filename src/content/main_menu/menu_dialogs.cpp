/*
 * Fills the menu's dialogues and loading screens with their texts and buttons. The panels already
 * exist in MenuBuild, and each builder dereferences its own, stores it where a controller needs it
 * and binds the buttons to the manager or to plain show and hide actions. None of the builders
 * changes whether its panel is showing, so that state is left as it was handed in. The manager's
 * mainmenupanel must be set first, since several buttons take it as their target.
 */
#include <string>

#include "content/main_menu/menu_data.h"
#include "content/main_menu/menu_parts.h"
#include "content/main_menu/menu_widgets.h"
#include "content/settings/links.h"
#include "engine/ui/image.h"
#include "game/menu/games_links.h"
#include "game/menu/hiding_objects_after_activating_true.h"
#include "game/menu/menu_customization.h"
#include "game/menu/menu_garage.h"
#include "game/menu/menu_modes.h"

namespace content::menu {

using engine::Button;
using engine::GameObject;
using engine::Vector2;
namespace pal = palette;

namespace {

// The dialogues that open over the garage let the car show through, dimmed,
// so the garage never looks empty behind them.
constexpr float kOverGarageAlpha = 0.75f;

GameObject& GarageDialogBox(GameObject& parent, const std::string& name, const Vector2& size,
                            const std::string& title) {
  GameObject& box = DialogBox(parent, name, size, title);
  // Only the box's own image is made translucent here; the title and buttons keep their colours. A
  // box without an image is left as it is.
  if (auto* image = box.GetComponent<engine::Image>()) image->SetAlpha(kOverGarageAlpha);
  return box;
}

void BuildCarReady(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  GameObject& panel = *b.panels.newMode;
  m.PanelController<game::MenuModes>().newModepanel = &panel;
  GameObject& box = GarageDialogBox(panel, "Dialog", {640, 300}, "CAR SELECTED");
  Label(box, "Message", "Your car is ready. Pick a mode and hit the road!", 24, kCentre, {0, 20},
        {580, 70});
  Button& play =
      ButtonAt(box, "NewModePlayButton", "PLAY", kBottom, {-140, 50}, {240, 60}, pal::kGo, 30);
  Bind(play, m, "playButtonSound");
  Bind(play, m, "PlayButtonClicked", 0);
  // PLAY closes this dialogue, shows the main menu panel and hides the home panel. GARAGE below
  // does the first two but leaves home alone, which is the difference between the two buttons.
  BindShow(play, m, panel, false);
  BindShow(play, m, *m.mainmenupanel, true);
  BindShow(play, m, *b.panels.home, false);
  Button& garage = ButtonAt(box, "NewModeGarageButton", "GARAGE", kBottom, {140, 50}, {240, 60},
                            pal::kButton, 26);
  BindShow(garage, m, panel, false);
  BindShow(garage, m, *m.mainmenupanel, true);
}

void BuildGetReady(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  GameObject& panel = *b.panels.mode;
  m.PanelController<game::MenuModes>().modepanel = &panel;
  // The texts go straight on the panel, with no dialogue box around them.
  Label(panel, "Title", "GET READY!", 64, kCentre, {0, 40}, {900, 100}, pal::kAccent);
  Button& back = BackKey(ButtonAt(panel, "ModePanelBackButton", "BACK", kCentre, {0, -120},
                                  {200, 56}, pal::kButton, 24));
  BindShow(back, m, panel, false);
  BindShow(back, m, *m.mainmenupanel, true);
}

void BuildFreeRideChoice(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  GameObject& panel = *b.panels.selectFromStart;
  m.PanelController<game::MenuModes>().SelectfromStart = &panel;
  GameObject& box = GarageDialogBox(panel, "Dialog", {700, 320}, "FREE RIDE");
  Label(box, "Message", "Start again from the beginning, or carry on riding in the city?", 24,
        kCentre, {0, 25}, {640, 80});
  // The two choices are bound to one manager call each and to nothing that hides the panel. Just
  // the X, which also answers the back key, hides it directly.
  Button& start = ButtonAt(box, "YesPlayFromStartButton", "FROM THE START", kBottom, {-160, 50},
                           {280, 60}, pal::kButton, 24);
  Bind(start, m, "YesPlayFromStart");
  Button& city = ButtonAt(box, "NoPlayFromStartButton", "CONTINUE IN CITY", kBottom, {160, 50},
                          {280, 60}, pal::kGo, 24);
  Bind(city, m, "NoPlayFromStart");
  Button& close = BackKey(
      ButtonAt(box, "FreeRideCloseButton", "X", kTopRight, {-26, -26}, {44, 44}, pal::kDanger, 22));
  BindShow(close, m, panel, false);
}

void BuildWantToBuyColor(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  GameObject& panel = *b.panels.wantToBuyColor;
  m.PanelController<game::MenuCustomization>().WantToBuyColorPanel = &panel;
  GameObject& box = GarageDialogBox(panel, "Dialog", {660, 300}, "NEW PAINT");
  Label(box, "Message", "This paint is not yours yet. Buy it, or drive in your own colours.", 24,
        kCentre, {0, 20}, {600, 80});
  Button& buy = ButtonAt(box, "WantToBuyColorButton", BuyItemLabel(), kBottom, {-150, 50},
                         {250, 60}, pal::kAccent, 26);
  // The same operation as the buy button of the paint panel, so both ways of buying run through
  // BuyColor. Here the dialogue is hidden as well, whatever the purchase gives.
  Bind(buy, m, "BuyColor");
  BindShow(buy, m, panel, false);
  Button& keep = ButtonAt(box, "KeepColorButton", "KEEP MINE", kBottom, {150, 50}, {250, 60},
                          pal::kButton, 26);
  Bind(keep, m, "No_BuyColor");
  BindShow(keep, m, panel, false);
}

// A message that vanishes by itself.
void BuildPurchaseMessage(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  GameObject& panel = *b.panels.purchaseMessage;
  garage.insufficeintCoinsPanel = &panel;
  // The text starts empty. MenuGarage holds both the panel and this text, so one panel can serve
  // for different messages.
  garage.VehiclePurchasingInfoText =
      RefTo(Label(panel, "VehiclePurchasingInfoText", "", 32, kCentre, {0, 0}, {560, 100}));
  panel.AddComponent<game::HidingObjectsAfterActivatingTrue>();
}

void BuildExit(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  GameObject& panel = *b.panels.exit;
  GameObject& box = GarageDialogBox(panel, "Dialog", {760, 370}, "LEAVE TURBO RAMP?");
  // YES and NO sit in the upper half to leave the lower half for the row of games. In a box 370
  // high they end 150 from the top, and the games' heading starts at about 195.
  Button& yes =
      ButtonAt(box, "ExitYesButton", "YES", kTop, {-130, -120}, {220, 60}, pal::kDanger, 28);
  Bind(yes, m, "ExitYesClick");
  Button& no = ButtonAt(box, "ExitNoButton", "NO", kTop, {130, -120}, {220, 60}, pal::kGo, 28);
  Bind(no, m, "playButtonBackSound");
  // ExitNoClick is given the home panel as it stands at build time; the next binding then hides
  // this dialogue.
  Bind(no, m, "ExitNoClick", engine::Arg(b.panels.home));
  BindShow(no, m, panel, false);

  // The links get an object of their own in the scene instead of a place on the exit panel, so
  // hiding the panel does not switch the component off.
  engine::GameObject& linksObject = b.scene.CreateObject("GAMES_LINKS");
  auto& links = linksObject.AddComponent<game::GAMES_LINKS>();
  links.exitpanel = &panel;
  links.exitNoButton = engine::Ref<engine::Button>(no);
  const auto& games = Links().games;
  // Copies the list, so the component keeps its own entries.
  links.gameLinks.assign(games.begin(), games.end());
  Label(box, "AlsoLike", "YOU MAY ALSO LIKE", 22, kCentre, {0, -25}, {500, 30}, pal::kDimText);
  const char* const titles[] = {"MEGA RAMP", "BUS DRIVER", "TRACTOR", "DERBY CRASH"};
  for (int i = 0; i < 4; ++i) {
    // Centres are 180 apart for buttons 165 wide, from -270 to 270, which fits the half width of
    // 380. Object and operation names count from 1: i = 2 gives Game3 at x 90.
    Button& game = ButtonAt(box, "Game" + std::to_string(i + 1), titles[i], kBottom,
                            {-270.0f + 180.0f * i, 60}, {165, 60}, pal::kButton, 18);
    Bind(game, links, "Game" + std::to_string(i + 1));
  }
}

// Shared by the two full loading screens, which differ in the text. The short loading panel has
// its own layout and a close button.
GameObject& LoadingScreen(GameObject& panel, const std::string& text) {
  Label(panel, "Logo", "TURBO RAMP", 80, kCentre, {0, 110}, {900, 120}, pal::kAccent);
  Label(panel, "LoadingText", text, 30, kCentre, {0, -150}, {700, 44}, pal::kDimText);
  return panel;
}

void BuildLoading(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  MenuPanels& p = b.panels;
  auto& modes = m.PanelController<game::MenuModes>();
  // The three loading panels have different holders: MenuModes keeps this one, the puzzle one and
  // the progress bar, while the manager itself keeps the main one.
  modes.normalLoading = p.normalLoading;
  Label(*p.normalLoading, "LoadingText", "Loading...", 40, kCentre, {0, 0}, {600, 60});
  Button& close = BackKey(ButtonAt(*p.normalLoading, "NormalLoadingCloseButton", "X", kTopRight,
                                   {-40, kBelowBanner}, {50, 50}, pal::kDanger, 24));
  Bind(close, m, "HideNormalLoading");

  m.LoadingPanel = p.loading;
  LoadingScreen(*p.loading, "Loading...");
  engine::Slider& bar = SliderAt(*p.loading, "LoadingBar", kCentre, {0, -220}, {700, 24}, 0);
  // The bar only displays progress, so the player must not be able to drag it.
  bar.interactable = false;
  modes.LoadingBar = RefTo(bar);

  modes.puzzleLoad = p.puzzleLoad;
  LoadingScreen(*p.puzzleLoad, "Loading the puzzle...");
}

}  // namespace

// Also used by the comfort panel, so a change to the offset or the title reaches beyond these
// dialogues. The title is 40 narrower than the box: a box 640 wide gets a title 600 wide.
GameObject& DialogBox(GameObject& parent, const std::string& name, const Vector2& size,
                      const std::string& title) {
  // Below the top banner, which covers the top of the screen.
  GameObject& box = Box(parent, name, kCentre, {0, -40}, size, pal::kDialog);
  Label(box, "Title", title, 36, kTop, {0, -40}, {size.x - 40, 50}, pal::kAccent);
  return box;
}

void BuildDialogs(MenuBuild& b) {
  BuildCarReady(b);
  BuildGetReady(b);
  BuildFreeRideChoice(b);
  BuildWantToBuyColor(b);
  BuildPurchaseMessage(b);
  BuildExit(b);
  BuildLoading(b);
}

}  // namespace content::menu
