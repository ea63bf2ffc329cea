/*
 * Fills the drivers panel and the settings panel. BuildCharacters lays out browsing, choosing and
 * buying of drivers and adds the prompt for too few coins; BuildSettings builds the dialog for
 * control scheme, sound, graphics quality and links to further panels. Clicks and slider changes
 * go to the menu by operation name, while widgets whose look depends on state are stored in
 * MenuDrivers, MenuSettings or MenuGarage. The settings panel shares the screen with a box banner,
 * so opening and closing it, or the key panel over it, has to keep that banner in step.
 */
#include <string>

#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_icons.h"
#include "content/main_menu/menu_parts.h"
#include "content/main_menu/menu_widgets.h"
#include "game/ads/show_banner.h"
#include "game/ads/showbaneer.h"
#include "game/menu/menu_drivers.h"
#include "game/menu/menu_garage.h"
#include "game/menu/menu_settings.h"
#include "game/shell/controls_panel.h"

namespace content::menu {

using engine::Button;
using engine::GameObject;
using engine::Vector2;
namespace pal = palette;

namespace {

void BuildNotEnoughCash(MenuBuild& b, GameObject& panel) {
  game::MainMenuManager& m = b.menu;
  // A child of the drivers panel that dims it and lies over it, so closing the prompt returns to
  // the drivers without showing any other panel.
  GameObject& cash = Screen(panel, "notEnoughcashChar", {0, 0, 0, 0.6f});
  GameObject& box = DialogBox(cash, "Dialog", {620, 300}, "NOT ENOUGH COINS");
  // The price here and the "1000" on the buy button in BuildCharacters are fixed texts; a change
  // to one has to be made in the other as well.
  Label(box, "Message", "A driver costs 1000 coins. Watch a video for 1000 free coins?", 24,
        kCentre, {0, 20}, {560, 80}, pal::kText);
  Button& free = ButtonAt(box, "CoinNewButton", "GET 1000 FREE", kBottom, {-140, 50}, {250, 56},
                          pal::kVideo, 22);
  Bind(free, m, "RewardAd_For_CoinNew");
  Button& close = BackKey(
      ButtonAt(box, "CashCloseButton", "CLOSE", kBottom, {150, 50}, {200, 56}, pal::kButton, 22));
  BindShow(close, m, cash, false);
  // Built hidden; MenuDrivers receives the object so that it can be shown when coins run short.
  cash.SetActive(false);
  m.PanelController<game::MenuDrivers>().notEnoughcashChar = &cash;
}

}  // namespace

void BuildCharacters(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  auto& drivers = m.PanelController<game::MenuDrivers>();
  GameObject& panel = *b.panels.characters;
  // Added before the other widgets so that they lie on top of it. Without a character spot in the
  // garage the panel simply has no turntable.
  if (b.garage.CharacterSpot) BuildDriverTurntable(panel, *b.garage.CharacterSpot);
  Box(panel, "CharacterTopBar", kTop, {0, kBelowBanner}, {1600, 72}, pal::kStrip);
  Label(panel, "Title", "DRIVERS", 40, kTop, {0, kBelowBanner}, {400, 60}, pal::kAccent);
  GameObject& coins =
      Box(panel, "CoinBox", kTopRight, {-130, kBelowBanner}, {200, 50}, {0, 0, 0, 0.5f});
  Picture(coins, "CoinIcon", icons::kCoin, kLeft, {26, 0}, {38, 38});
  // This balance label belongs to MenuGarage, like TotalCoins on the home panel, and not to the
  // drivers controller.
  m.PanelController<game::MenuGarage>().TotalCoins3 =
      RefTo(Label(coins, "TotalCoins3", "0", 28, kCentre, {18, 0}, {140, 44}));

  Button& back = BackKey(ButtonAt(panel, "CharacterBackButton", "BACK", kTopLeft,
                                  {100, kBelowBanner}, {160, 50}, pal::kDanger, 24));
  Bind(back, m, "playButtonBackSound");
  // The drivers button hid home when it opened this panel, so both ways out, back and select, must
  // show home again.
  BindShow(back, m, panel, false);
  BindShow(back, m, *b.panels.home, true);

  // The drivers stand beside the car; the browsing bar sits below them.
  Box(panel, "CharacterBar", kBottom, {0, 58}, {460, 76}, pal::kStrip);
  Label(panel, "CharacterCaption", "CHOOSE YOUR DRIVER", 24, kBottom, {0, 58}, {300, 40});
  Button& previous =
      ButtonAt(panel, "CharPrevious", "<", kBottom, {-190, 58}, {70, 70}, pal::kButton, 44);
  Bind(previous, m, "PreviousCharacter");
  Bind(previous, m, "CharacterPlayNextSound");
  Button& next = ButtonAt(panel, "CharNext", ">", kBottom, {190, 58}, {70, 70}, pal::kButton, 44);
  Bind(next, m, "NextCharacter");
  Bind(next, m, "CharacterPlayNextSound");

  Button& select =
      ButtonAt(panel, "charPlayBtn", "SELECT", kBottomRight, {-150, 58}, {250, 76}, pal::kGo, 32);
  Bind(select, m, "playButtonSound");
  // Back and select leave by the same panel switch; this call is what makes select keep the driver
  // on show.
  Bind(select, m, "SelectChar");
  BindShow(select, m, panel, false);
  BindShow(select, m, *b.panels.home, true);
  drivers.charPlayBtn = ObjectOf(select);
  // The button's own caption is empty because three parts share its width of 250: "BUY" covers 5
  // to 95, the coin 121 to 149 and the price 155 to 245.
  Button& buy =
      ButtonAt(panel, "charBuyBtn", "", kBottomRight, {-150, 58}, {250, 76}, pal::kAccent);
  Label(buy.gameObject(), "BuyLabel", "BUY", 26, kLeft, {50, 0}, {90, 40}, pal::kDarkText);
  Picture(buy.gameObject(), "PriceCoin", icons::kCoin, kCentre, {10, 0}, {28, 28});
  Label(buy.gameObject(), "Price", "1000", 26, kRight, {-50, 0}, {90, 40}, pal::kDarkText);
  Bind(buy, m, "playButtonSound");
  Bind(buy, m, "BuyCharacter");
  // Has the same place and size as the select button, which starts visible; showing both would
  // stack them. MenuDrivers holds both to exchange them.
  buy.gameObject().SetActive(false);
  drivers.charBuyBtn = ObjectOf(buy);
  Button& video = ButtonAt(panel, "charWatchVideobutton", "FREE BY VIDEO", kBottomRight,
                           {-150, 128}, {250, 50}, pal::kVideo, 22);
  Bind(video, m, "WatchVideoChar");
  // Sits above the buy button and, like it, stays hidden until a driver has to be bought.
  video.gameObject().SetActive(false);
  drivers.charWatchVideobutton = ObjectOf(video);

  // Comes after the panel's other widgets so that the prompt covers them.
  BuildNotEnoughCash(b, panel);
  drivers.characters = b.garage.characters;
}

// The settings panel must exist before this call. The starting look set here, with buttons ticked,
// sound on and quality "HIGH", is fixed and not read from saved settings.
void BuildSettings(MenuBuild& b) {
  game::MainMenuManager& m = b.menu;
  auto& settings = m.PanelController<game::MenuSettings>();
  GameObject& panel = *b.panels.settings;
  m.settingPanel = &panel;
  panel.AddComponent<game::ShowBanner>();
  // On the right: the box banner that shows with this panel takes the lower left.
  const Vector2 size{620, 640};
  GameObject& box = DialogBox(panel, "Dialog", size, "SETTINGS");
  // Moves the dialog from where DialogBox put it to the right edge: x = -20 - 620 / 2 = -330 is
  // its centre, which leaves a margin of 20.
  Place(box, kRight, {-20 - size.x / 2, -20}, size);

  Label(box, "ControlsLabel", "CONTROLS", 24, kTop, {0, -95}, {400, 30}, pal::kDimText);
  struct Scheme {
    const char* button;
    const char* image;
    const char* tick;
    const char* label;
    const char* op;
    const char* picture;
  };
  // The first row starts with its selected picture and the others with unselected ones, matching
  // the tick set in the loop. Changing the scheme shown first means changing both.
  const Scheme schemes[] = {
      {"ButtonsControl", "ButtonsControlIMG", "arrowtick", "BUTTONS", "SetButtonControls",
       icons::kButtonsSelected},
      {"SteeringControls", "SteeringControlsIMG", "steeringTick", "STEERING", "SetSteeringControls",
       icons::kSteeringUnselected},
      {"TiltControls", "TiltControlsIMG", "tiltTick", "TILT", "SettiltControls",
       icons::kTiltUnselected},
  };
  // Pointers to the MenuSettings fields, so that one loop can fill them. Both arrays must keep the
  // order of schemes, or a click would change the picture or tick of another scheme.
  engine::Ref<engine::Image>* images[] = {&settings.ButtonsControlIMG,
                                          &settings.SteeringControlsIMG, &settings.TiltControlsIMG};
  engine::Ref<GameObject>* ticks[] = {&settings.arrowtick, &settings.steeringTick,
                                      &settings.tiltTick};
  for (int i = 0; i < 3; ++i) {
    const Scheme& s = schemes[i];
    // The three buttons stand at x -190, 0 and 190; at 150 wide that leaves gaps of 40.
    Button& button = ButtonAt(box, s.button, "", kTop, {-190.0f + 190.0f * i, -185}, {150, 120});
    button.gameObject().GetComponent<engine::Image>()->color = pal::kButton;
    *images[i] =
        RefTo(Picture(button.gameObject(), s.image, s.picture, kCentre, {0, 12}, {80, 80}));
    Label(button.gameObject(), "Name", s.label, 18, kBottom, {0, 14}, {150, 24}, pal::kText);
    engine::Image& tick =
        Picture(button.gameObject(), s.tick, icons::kTick, kTopRight, {-18, -18}, {34, 34});
    // Just the first tick is visible at the start; the others exist already, so switching schemes
    // needs no new objects.
    tick.gameObject().SetActive(i == 0);
    *ticks[i] = ObjectOf(tick);
    Bind(button, m, "playButtonSound");
    Bind(button, m, s.op);
  }
  // Both picture names of each scheme are handed over, so that the controller can swap a picture
  // without knowing the icon table.
  settings.ButtonsSelected = icons::kButtonsSelected;
  settings.ButtonsUnselected = icons::kButtonsUnselected;
  settings.SteeringSelected = icons::kSteeringSelected;
  settings.SteeringUnselected = icons::kSteeringUnselected;
  settings.TiltSelected = icons::kTiltSelected;
  settings.TiltUnselected = icons::kTiltUnselected;

  Button& soundSwitch = ButtonAt(box, "SoundButton", "", kTop, {-240, -335}, {96, 80});
  settings.soundIMG = RefTo(
      Picture(soundSwitch.gameObject(), "soundIMG", icons::kSoundOn, kCentre, {0, 0}, {60, 60}));
  Bind(soundSwitch, m, "ControlSound");
  settings.SoundOn = icons::kSoundOn;
  settings.SoundOff = icons::kSoundOff;
  Label(box, "MusicLabel", "MUSIC", 22, kTop, {-120, -300}, {120, 30}, pal::kDimText,
        engine::TextAnchor::MiddleLeft);
  engine::Slider& music = SliderAt(box, "music", kTop, {140, -300}, {300, 28}, 1);
  Bind(music, m, "Musicvalue");
  settings.music = RefTo(music);
  Label(box, "VolumeLabel", "VOLUME", 22, kTop, {-120, -370}, {120, 30}, pal::kDimText,
        engine::TextAnchor::MiddleLeft);
  engine::Slider& sound = SliderAt(box, "sound", kTop, {140, -370}, {300, 28}, 1);
  Bind(sound, m, "SoundValue");
  settings.sound = RefTo(sound);

  Label(box, "QualityLabel", "GRAPHICS", 22, kTop, {-200, -450}, {160, 30}, pal::kDimText);
  Bind(ButtonAt(box, "PrevQualityButton", "<", kTop, {-60, -450}, {60, 50}), m, "PrevQuality");
  settings.quailtyText = RefTo(Label(box, "quailtyText", "HIGH", 28, kTop, {55, -450}, {160, 40}));
  // Operations are bound as text that the compiler does not check, so this spelling must stay the
  // same as the name the menu knows.
  Bind(ButtonAt(box, "NextQualityButton", ">", kTop, {170, -450}, {60, 50}), m, "NextQuaity");

  // The comfort panel hangs on the settings panel and not on the dialog box, and the button made
  // here is passed in as its opener.
  BuildComfort(
      b, panel,
      ButtonAt(box, "ComfortButton", "COMFORT", kTop, {-150, -525}, {240, 50}, pal::kButton, 22));

  Bind(ButtonAt(box, "APromo1", "OFFROAD JEEP", kBottom, {-200, 45}, {180, 50}, pal::kButton, 17),
       m, "APromo", 1);
  Bind(ButtonAt(box, "APromo2", "POLICE CHASE", kBottom, {0, 45}, {180, 50}, pal::kButton, 17), m,
       "APromo", 2);
  Button& close = BackKey(
      ButtonAt(box, "SettingsCloseButton", "CLOSE", kBottom, {200, 45}, {180, 54}, pal::kGo, 24));
  Bind(close, m, "playButtonBackSound");
  BindShow(close, m, panel, false);
  // The counterpart to the ShowBanner component added to the panel above: hiding the panel alone
  // should not leave the box banner standing over the menu.
  Bind(close, m, "HideBoxBanner");

  // Rebinding keys and pad, over the settings dialog and without its box banner.
  game::ControlsPanel& controls = BuildControlsPanel(panel);
  controls.gameObject().AddComponent<game::Showbaneer>();
  // The settings dialog is still open underneath when this panel closes, so its box banner is
  // asked for again.
  controls.onClose.push_back({engine::Ref<engine::Component>(m), "ShowBoxbanner", {}});
  ControlsButton(box, controls, kTop, {215, -95}, {170, 40}, "KEYS & PAD");
}

}  // namespace content::menu
