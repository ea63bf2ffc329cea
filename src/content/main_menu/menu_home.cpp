/*
 * Builds the home panel of the menu: coin bar, navigation column, promoted titles and garage
 * controls. BuildHome runs the section builders in turn on one MenuBuild, which supplies the
 * panels to show or hide and the menu object whose operations the buttons call by name. Widgets
 * that must be updated or toggled later are stored as references in the menu or in panel
 * controllers such as MenuGarage. The garage controls form a group inside the home panel, so
 * hiding home hides them as well. Where two buttons take turns in one place, such as buy and play,
 * one starts inactive.
 */
#include <string>

#include "content/main_menu/menu_icons.h"
#include "content/main_menu/menu_parts.h"
#include "content/main_menu/menu_widgets.h"
#include "engine/ui/event_trigger.h"
#include "game/menu/controlling_cross_promotion_icon.h"
#include "game/menu/menu_customization.h"
#include "game/menu/menu_garage.h"
#include "game/menu/menu_garage_light.h"

namespace content::menu {

using engine::Button;
using engine::GameObject;
using engine::Vector2;
namespace pal = palette;

namespace {

// The navigation rows step by 52 units, so a height of 46 leaves 6 between them; a taller button
// needs a wider step in BuildNavigation.
constexpr Vector2 kNavSize{220, 46};
constexpr Vector2 kToolSize{76, 42};
// The buy and play buttons share one place at the bottom right.
constexpr Vector2 kPlayPlace{-150, 58};
constexpr Vector2 kPlaySize{250, 76};
// Sits just above the play button: that one reaches up to 58 + 38 = 96 and this one starts at 128
// - 25 = 103.
constexpr Vector2 kSelectPlace{-150, 128};
constexpr Vector2 kSelectSize{250, 50};

// Read with the same index as icons::kPromo and the operations Promotion1 to Promotion3, so the
// order must agree in all three.
const char* const kPromoTitles[] = {"Monster Truck", "City Bike", "Drift Master"};

// The click sound is bound here, ahead of whatever action the caller binds to the returned button.
// A button that needs another sound has to be made with ButtonAt directly.
Button& NavButton(MenuBuild& b, GameObject& parent, const std::string& name,
                  const std::string& label, float y, const engine::Color& color = pal::kButton) {
  Button& button = ButtonAt(parent, name, label, kLeft, {135, y}, kNavSize, color, 24);
  Bind(button, b.menu, "playButtonSound");
  return button;
}

void BuildTopBar(MenuBuild& b, GameObject& home) {
  game::MainMenuManager& m = b.menu;
  // Wider than any screen, so the bar spans ultra-wide ones too.
  Box(home, "TopBar", kTop, {0, kBelowBanner}, {4000, 72}, pal::kStrip);
  Label(home, "Logo", "TURBO RAMP", 38, kTopLeft, {180, kBelowBanner}, {340, 60}, pal::kAccent);
  GameObject& coins =
      Box(home, "CoinBox", kTopRight, {-255, kBelowBanner}, {200, 50}, {0, 0, 0, 0.5f});
  Picture(coins, "CoinIcon", icons::kCoin, kLeft, {26, 0}, {38, 38});
  // The "0" is a placeholder; MenuGarage gets the reference so that the balance can be written
  // into this label.
  m.PanelController<game::MenuGarage>().TotalCoins =
      RefTo(Label(coins, "TotalCoins", "0", 28, kCentre, {18, 0}, {140, 44}));
  Button& reward = ButtonAt(home, "RewardAd_MainMenu_Btn", "+1000", kTopRight, {-75, kBelowBanner},
                            {130, 50}, pal::kVideo, 24);
  Bind(reward, m, "playButtonSound");
  Bind(reward, m, "RewardAd_For_Coin");
  m.RewardAd_MainMenu_Btn = ObjectOf(reward);
}

void BuildNavigation(MenuBuild& b, GameObject& home) {
  game::MainMenuManager& m = b.menu;
  MenuPanels& p = b.panels;
  Button& drivers = NavButton(b, home, "DriversButton", "DRIVERS", 150);
  // Unlike settings and exit, this button leaves the home panel: home is hidden, the drivers panel
  // shown, and CheckCharacters is bound after the switch.
  BindShow(drivers, m, *p.home, false);
  BindShow(drivers, m, *p.characters, true);
  Bind(drivers, m, "CheckCharacters");
  Bind(drivers, m, "EventMessage", "driversBtn_click");
  // The settings show the box banner; the menu takes it down after.
  Button& settings = NavButton(b, home, "SettingsButton", "SETTINGS", 98);
  BindShow(settings, m, *p.settings, true);
  Bind(settings, m, "EventMessage", "settingsBtn_click");
  Bind(NavButton(b, home, "RateUsButton", "RATE US", 46), m, "RateUs");
  Bind(NavButton(b, home, "MoreGamesButton", "MORE GAMES", -6), m, "MoreGames");
  Bind(NavButton(b, home, "FacebookButton", "FOLLOW US", -58), m, "FBBTN");
  Bind(NavButton(b, home, "PrivacyButton", "PRIVACY", -110), m, "privacypolicylink");
  // Not made with NavButton, because that would add the ordinary click sound to the back sound
  // bound below. Its y of -162 continues the 52-unit step from the privacy button at -110.
  Button& exit =
      ButtonAt(home, "ExitButton", "EXIT", kLeft, {135, -162}, kNavSize, pal::kDanger, 24);
  Bind(exit, m, "playButtonBackSound");
  Bind(exit, m, "ExitBtnClick", engine::Arg(p.home));
  BindShow(exit, m, *p.exit, true);
}

void BuildCrossPromotion(MenuBuild& b, GameObject& home) {
  GameObject& strip = GroupAt(home, "CrossPromotion", kBottomLeft, {135, 52}, {220, 90});
  auto& rotation = strip.AddComponent<game::ControllingCrossPromotionIcon>();
  Label(strip, "CrossPromotionTitle", "PLAY MORE", 18, kTop, {0, 12}, {220, 24}, pal::kDimText);
  for (int i = 0; i < 3; ++i) {
    // The three buttons have the same place and the full size of the strip, so they cover one
    // another; the component receives them in index order.
    Button& icon = ButtonAt(strip, "CrossPromtionGameIcons" + std::to_string(i), kPromoTitles[i],
                            kCentre, {0, 0}, {220, 90}, {1, 1, 1, 1}, 20);
    if (auto* image = icon.GetComponent<engine::Image>()) image->SetPicture(icons::kPromo[i]);
    // The title moves from the middle to the bottom edge, where it leaves the centre of the
    // picture free.
    if (GameObject* text = icon.gameObject().FindChild("Text")) {
      Place(*text, kBottom, {0, 16}, {220, 30});
      text->GetComponent<engine::Text>()->color = pal::kText;
    }
    // Operation names count from 1: icon 0 calls Promotion1 and icon 2 calls Promotion3.
    Bind(icon, b.menu, "Promotion" + std::to_string(i + 1));
    rotation.CrossPromtionGameIcons.emplace_back(icon.gameObject());
  }
}

// Tools of the garage on the right edge: light, rev, floor and the view switch.
void BuildGarageTools(MenuBuild& b, GameObject& hud) {
  game::MainMenuManager& m = b.menu;
  Button& light = ButtonAt(hud, "LightButton", "", kRight, {-60, 150}, {76, 76});
  // The lit bulb fades with the light level over an unlit one, so the button
  // never goes blank when the light is off.
  Picture(light.gameObject(), "LightBulbOff", icons::kBulb, kCentre, {0, 0}, {56, 56},
          {0.35f, 0.35f, 0.4f, 1});
  m.PanelController<game::MenuGarageLight>().TorchLight =
      RefTo(Picture(light.gameObject(), "TorchLight", icons::kBulb, kCentre, {0, 0}, {56, 56}));
  Bind(light, m, "Controlling_Light");

  // Held down, the engine revs.
  GameObject& rev = Box(hud, "RevButton", kRight, {-60, 75}, {76, 56}, pal::kDanger);
  Label(rev, "Text", "REV", 22, kCentre, {0, 0}, {76, 56});
  // A button click cannot tell press from release, so a plain box with an EventTrigger is used:
  // PerformRev on pointer down, StopRev on pointer up. Keep the two paired, or the revving is
  // never told to end.
  auto& hold = rev.AddComponent<engine::EventTrigger>();
  hold.onPointerDown.push_back({engine::Ref<engine::Component>(m), "PerformRev", {}});
  hold.onPointerUp.push_back({engine::Ref<engine::Component>(m), "StopRev", {}});

  Label(hud, "FloorLabel", "FLOOR", 18, kRight, {-60, 30}, {90, 24}, pal::kDimText);
  for (int floor = 0; floor < 3; ++floor) {
    // The label counts from 1 but SetGarageFloor gets the index from 0: the button marked "3" sits
    // at y -96 and passes 2.
    Button& f = ButtonAt(hud, "FloorButton" + std::to_string(floor), std::to_string(floor + 1),
                         kRight, {-60, 0.0f - 48.0f * floor}, kToolSize);
    // Without garage settings the floor buttons are still drawn, but carry no action.
    if (b.garage.garageSettings) Bind(f, *b.garage.garageSettings, "SetGarageFloor", floor);
  }

  Button& stage =
      ButtonAt(hud, "StageButton", "STAGE", kRight, {-60, -150}, {90, 50}, pal::kButton, 18);
  Bind(stage, m, "Changing_Car_Select_button_And_Back_Button_of_Car_Select_False");
  // Stage and back share one place and swap: a click on either hides it and shows the other. Both
  // halves of the swap are needed, or the place ends up empty or doubly filled.
  BindShow(stage, m, stage.gameObject(), false);
  Button& back = ButtonAt(hud, "backbutton_of_CarSelect", "GARAGE", kRight, {-60, -150}, {90, 50},
                          pal::kButton, 18);
  Bind(back, m, "Hiding_GarageEnviornment");
  BindShow(back, m, back.gameObject(), false);
  BindShow(back, m, stage.gameObject(), true);
  // Starts hidden so that just the stage button shows at first.
  back.gameObject().SetActive(false);
  m.PanelController<game::MenuGarage>().backbutton_of_CarSelect = ObjectOf(back);
}

void BuildCarActions(MenuBuild& b, GameObject& hud) {
  game::MainMenuManager& m = b.menu;
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  Button& left = ButtonAt(hud, "Leftarrows", "<", kCentre, {-270, 0}, {72, 110}, pal::kStrip, 52);
  Bind(left, m, "PreviousCar");
  Bind(left, m, "CarPlayNextButtonSound");
  garage.Leftarrows = ObjectOf(left);
  Button& right = ButtonAt(hud, "RightArrows", ">", kCentre, {270, 0}, {72, 110}, pal::kStrip, 52);
  Bind(right, m, "NextCar");
  Bind(right, m, "CarPlayNextButtonSound");
  garage.RightArrows = ObjectOf(right);

  // Locked cars: buy with coins or unlock by an advert.
  Button& buy =
      ButtonAt(hud, "BuyBTN", "BUY CAR", kBottomRight, kPlayPlace, kPlaySize, pal::kAccent, 26);
  // The caption goes to the upper half to make room for the price: in a button 76 high it is
  // centred 20 below the top, and the coin and price 20 above the bottom.
  if (GameObject* text = buy.gameObject().FindChild("Text")) {
    Place(*text, kTop, {0, -20}, {250, 34});
    text->GetComponent<engine::Text>()->color = pal::kDarkText;
  }
  Picture(buy.gameObject(), "PriceCoin", icons::kCoin, kBottom, {-50, 20}, {26, 26});
  garage.vehiclePrice = RefTo(Label(buy.gameObject(), "vehiclePrice", "0", 24, kBottom, {20, 20},
                                    {130, 30}, pal::kDarkText));
  Bind(buy, m, "playButtonSound");
  Bind(buy, m, "BuyVehicle");
  // The play button lies in this same place and starts visible, so this one must start hidden.
  // MenuGarage holds both and can exchange them.
  buy.gameObject().SetActive(false);
  garage.BuyBTN = ObjectOf(buy);
  Button& video = ButtonAt(hud, "VideoBtn", "FREE BY VIDEO", kBottomRight, kSelectPlace,
                           kSelectSize, pal::kVideo, 22);
  Bind(video, m, "Car_Buy_Video_Ad");
  // Shares kSelectPlace with the select buttons, hence hidden at the start too.
  video.gameObject().SetActive(false);
  garage.VideoBtn = ObjectOf(video);

  // Owned cars: play, or select with the car-ready advert. The two select
  // buttons share a place: one goes with the play button, the other is the
  // car-select panel's, which the menu hides for locked cars on its own.
  Button& play =
      ButtonAt(hud, "PlayBTN", "PLAY", kBottomRight, kPlayPlace, kPlaySize, pal::kGo, 36);
  Bind(play, m, "playButtonSound");
  // SelectCar is bound ahead of PlayButtonClicked so that the car on show is selected first;
  // hiding home comes last.
  Bind(play, m, "SelectCar");
  Bind(play, m, "PlayButtonClicked", 0);
  Bind(play, m, "PlayBtn_clickOn");
  Bind(play, m, "DisableCameraScript");
  BindShow(play, m, *b.panels.home, false);
  garage.PlayBTN = ObjectOf(play);
  // Gives both select buttons the same three operations; they differ in parent, and so in what
  // hides them.
  auto selectButton = [&](GameObject& parent, const std::string& name, const Vector2& anchor,
                          const Vector2& place) -> Button& {
    Button& s = ButtonAt(parent, name, "SELECT", anchor, place, kSelectSize, pal::kButton, 24);
    Bind(s, m, "playButtonSound");
    Bind(s, m, "SelectCar");
    Bind(s, m, "CheckColor_For_SelectButton");
    return s;
  };
  // As a child of the play button it appears and disappears with it. Its place counts from the
  // parent's top edge, so the panel position is converted: (128 - 58) - 76 * 0.5 = 32 above that
  // edge, which is y 128 again. The x of 0 is right because both places have x -150.
  garage.SelectButton =
      ObjectOf(selectButton(play.gameObject(), "SelectButton", kTop,
                            {0, (kSelectPlace.y - kPlayPlace.y) - kPlaySize.y * 0.5f}));
  // The car-select panel's own button waits for the menu to show it.
  Button& carSelect =
      selectButton(hud, "CarSelect_button_of_CarSelectPanel", kBottomRight, kSelectPlace);
  carSelect.gameObject().SetActive(false);
  garage.CarSelect_button_of_CarSelectPanel = ObjectOf(carSelect);
}

void BuildGarageHud(MenuBuild& b, GameObject& home) {
  game::MainMenuManager& m = b.menu;
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  GameObject& hud = Group(home, "mainmenupanel");
  m.mainmenupanel = &hud;

  // Lies 64 below the centre of the top bar: the bar's half height of 36 and this panel's 20 leave
  // a gap of 8.
  GameObject& skin = GroupAt(hud, "SkinPanel", kTop, {0, kBelowBanner - 64}, {440, 40});
  Label(skin, "SkinHint", "SHOWROOM  -  drag to look around", 22, kCentre, {0, 0}, {440, 40},
        pal::kDimText);
  garage.SkinPanel = &skin;

  BuildCarActions(b, hud);
  BuildGarageTools(b, hud);

  GameObject& tabs = GroupAt(hud, "CustomizationPanel", kBottom, {-30, 40}, {560, 56});
  garage.CustomizationPanel = &tabs;
  const char* const labels[] = {"PAINT", "WINDOWS", "RIMS", "NEON"};
  const char* const names[] = {"PaintTab", "WindowTab", "TyreTab", "NeonTab"};
  // Tab centres fall at -210, -70, 70 and 210; steps of 140 with tabs 130 wide leave gaps of 10
  // and fill the group's 560.
  for (int i = 0; i < 4; ++i)
    ButtonAt(tabs, names[i], labels[i], kCentre, {-210.0f + 140.0f * i, 0}, {130, 52}, pal::kButton,
             22);

  Button& coins = ButtonAt(hud, "RewardAdShow_Btn", "+1000 COINS", kTopRight,
                           {-275, kBelowBanner - 64}, {250, 46}, pal::kVideo, 20);
  Bind(coins, m, "RewardAd_For_Coin");
  coins.gameObject().SetActive(false);
  m.PanelController<game::MenuCustomization>().RewardAdShow_Btn = ObjectOf(coins);

  // Runs last, when the tabs and the coin button are already in the hud.
  BuildCustomization(b, hud);
}

}  // namespace

// The home, characters, settings and exit panels must exist before this call, since they are
// dereferenced while the buttons are being bound.
void BuildHome(MenuBuild& b) {
  GameObject& home = *b.panels.home;
  b.menu.MainMenuPanel = &home;
  BuildTopBar(b, home);
  BuildNavigation(b, home);
  BuildCrossPromotion(b, home);
  BuildGarageHud(b, home);
}

}  // namespace content::menu
