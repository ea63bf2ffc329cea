/*
 * Builds the garage's four customization panels for paint, windows, rims and neon, with the
 * buttons that try, buy or leave an item. Each panel starts hidden and is stored in MenuGarage,
 * while the buy, video and back buttons that must be reached later are stored in MenuCustomization
 * or the neon controller. A choice button passes its index in the content list to the manager or
 * the neon controller. The tabs are bound last, because they read the stored panels, and the
 * garage's SkinPanel must be set before any of this runs.
 */
#include <string>

#include "content/customization/body_entries.h"
#include "content/customization/neon_colors.h"
#include "content/customization/rim_variants.h"
#include "content/customization/window_tints.h"
#include "content/main_menu/menu_data.h"
#include "content/main_menu/menu_icons.h"
#include "content/main_menu/menu_parts.h"
#include "content/main_menu/menu_widgets.h"
#include "engine/graphics/colors.h"
#include "game/menu/menu_customization.h"
#include "game/menu/menu_garage.h"

namespace content::menu {

using engine::Button;
using engine::GameObject;
using engine::Vector2;
namespace pal = palette;

namespace {

constexpr Vector2 kPanelPlace{-30, 190};
constexpr Vector2 kPanelSize{720, 200};
constexpr float kSwatch = 48;
// Leaves a gap of 6 between swatches 48 wide.
constexpr float kSwatchStep = 54;
// Buy and advert buttons on the right of every panel.
constexpr Vector2 kBuyPlace{280, 35};
// The two side buttons are 56 high and centred 70 apart, which leaves 14 between them. They start
// at x 280 - 65 = 215, and that is the right limit for the choices in a panel.
constexpr Vector2 kVideoPlace{280, -35};
constexpr Vector2 kSideButton{130, 56};

GameObject& ItemPanel(GameObject& hud, const std::string& name, const std::string& title) {
  GameObject& panel = Box(hud, name, kBottom, kPanelPlace, kPanelSize, pal::kDialog);
  Label(panel, "Title", title, 24, kTopLeft, {90, -20}, {160, 30}, pal::kAccent,
        engine::TextAnchor::MiddleLeft);
  panel.SetActive(false);
  return panel;
}

// Swatches in rows of `perRow`, left to right, from the panel's left side.
Vector2 SwatchPlace(int i, int perRow, float top) {
  const int row = i / perRow, column = i % perRow;
  // With 10 to a row and a top of 30, swatch 13 falls in row 1, column 3: x is -306 + 162 = -144
  // and y is 30 - 54 = -24. Column 9 ends at 204, just short of the side buttons at 215. A third
  // row from that top would end at -102, past the panel's lower edge at -100.
  return {-330 + kSwatch * 0.5f + kSwatchStep * column, top - kSwatchStep * row};
}

Button& Swatch(GameObject& parent, const std::string& name, const Vector2& place,
               const engine::Color& color) {
  Button& s = ButtonAt(parent, name, "", kCentre, place, {kSwatch, kSwatch}, color);
  return s;
}

Button& SideButton(GameObject& panel, const std::string& name, const std::string& label,
                   const Vector2& place, const engine::Color& color) {
  return ButtonAt(panel, name, label, kCentre, place, kSideButton, color, 20);
}

Button& CloseButton(GameObject& panel, const std::string& name) {
  return BackKey(ButtonAt(panel, name, "X", kTopRight, {-22, -22}, {40, 40}, pal::kDanger, 22));
}

void BuildPaint(MenuBuild& b, GameObject& hud) {
  game::MainMenuManager& m = b.menu;
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  GameObject& paint = ItemPanel(hud, "PaintPanel", "PAINT");
  garage.PaintPanel = &paint;
  GameObject& colors = Group(paint, "ColorSelectionPanel");
  GameObject& skins = Group(paint, "TextureSelectionPanel");
  // Only one of the two groups shows at a time. Colours come first, and each tab below shows its
  // own group and hides the other.
  skins.SetActive(false);
  garage.ColorSelectionPanel = &colors;
  garage.TextureSelectionPanel = &skins;

  Button& colorsTab =
      ButtonAt(paint, "ColorsTab", "COLOURS", kTopLeft, {245, -20}, {120, 30}, pal::kButton, 16);
  BindShow(colorsTab, m, colors, true);
  BindShow(colorsTab, m, skins, false);
  Button& skinsTab =
      ButtonAt(paint, "SkinsTab", "SKINS", kTopLeft, {375, -20}, {120, 30}, pal::kButton, 16);
  BindShow(skinsTab, m, skins, true);
  BindShow(skinsTab, m, colors, false);

  const auto& entries = BodyEntries();
  // Colours and skins share one list but fill separate grids, so each kind counts its own places.
  int plain = 0, skin = 0;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const BodyEntry& e = entries[static_cast<size_t>(i)];
    const bool isSkin = e.IsSkin();
    Button& s = Swatch(isSkin ? skins : colors, (isSkin ? "Skin" : "Color") + std::to_string(i),
                       SwatchPlace(isSkin ? skin++ : plain++, 10, 30),
                       isSkin ? engine::kWhite : e.bodyclor);
    // Only skins have their texture's name read, so IsSkin must imply that bodytexture is set.
    if (isSkin)
      if (auto* image = s.GetComponent<engine::Image>()) image->SetPicture(e.bodytexture->name);
    // Passes the position in the whole list, not the place in the grid. If entry 1 is a skin,
    // entry 2 takes the second colour place but still sends 2.
    Bind(s, m, "ChangeColor", i);
  }

  Button& buy = SideButton(paint, "BuySkinBtn", BuyItemLabel(), kBuyPlace, pal::kAccent);
  Bind(buy, m, "BuyColor");
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  // The paint panel's two purchase buttons are kept so that MenuCustomization can reach them after
  // the build.
  looks.BuySkinBtn = ObjectOf(buy);
  Button& video = SideButton(paint, "Reward_BuyColorBtn", "VIDEO", kVideoPlace, pal::kVideo);
  Bind(video, m, "RewardAD_For_BuyColor");
  looks.Reward_BuyColorBtn = ObjectOf(video);
  Button& close = CloseButton(paint, "PaintClose");
  // Closing calls the same No_BuyColor as the KEEP MINE button of the paint dialogue, then hides
  // the panel.
  Bind(close, m, "No_BuyColor");
  BindShow(close, m, paint, false);
  // SkinPanel is read now, at build time, and not when the button is pressed. Setting it later
  // would leave this button with the old target.
  Bind(close, m, "MovingCameraToColorPosition", engine::Arg(garage.SkinPanel.Get()));
}

void BuildWindows(MenuBuild& b, GameObject& hud) {
  game::MainMenuManager& m = b.menu;
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  GameObject& windows = ItemPanel(hud, "ColorWindowPanel", "WINDOWS");
  garage.ColorWindowPanel = &windows;
  const auto& tints = WindowTints();
  for (int i = 0; i < static_cast<int>(tints.size()); ++i) {
    // Shown solid, so a dark tint still reads as a colour.
    Button& s = Swatch(windows, "Window" + std::to_string(i), SwatchPlace(i, 10, 10),
                       engine::WithAlpha(tints[static_cast<size_t>(i)], 1));
    Bind(s, m, "WindowChangeColor", i);
  }
  Bind(SideButton(windows, "WindowApply", "APPLY", kBuyPlace, pal::kGo), m, "BuyWindow");
  Bind(SideButton(windows, "WindowVideo", "VIDEO", kVideoPlace, pal::kVideo), m,
       "RewardAD_For_BuyWindowColor");
  Button& close = CloseButton(windows, "WindowClose");
  // This is the close button's one action; unlike the paint panel's, it has no binding that hides
  // the panel directly.
  Bind(close, m, "MovingCameraToColorPosition", engine::Arg(garage.SkinPanel.Get()));
}

void BuildRims(MenuBuild& b, GameObject& hud) {
  game::MainMenuManager& m = b.menu;
  // The menu knows the tyre panel by this name.
  GameObject& rims = ItemPanel(hud, "CarTyresPanel", "RIMS");
  m.PanelController<game::MenuGarage>().TyrePanel = &rims;
  const auto& variants = RimVariants();
  for (int i = 0; i < static_cast<int>(variants.size()); ++i) {
    // Rims stand 106 apart and are 98 wide. The fifth is centred at -290 + 424 = 134 and ends at
    // 183; a sixth would end at 289 and cover the side buttons.
    Button& r = ButtonAt(rims, "Rim" + std::to_string(i), variants[static_cast<size_t>(i)].name,
                         kCentre, {-290.0f + 106.0f * i, 0}, {98, 70}, pal::kButton, 17);
    Bind(r, m, "ChangeTyreTexture", i);
  }
  Button& buy = SideButton(rims, "CarTyreBuyBtn", "", kBuyPlace, pal::kAccent);
  // The button's own label stays empty, and two labels share its width of 130. BUY takes 2 to 62
  // and the price 62 to 126, so CarTyrePrice can be rewritten without touching the word.
  Label(buy.gameObject(), "BuyLabel", "BUY", 20, kLeft, {32, 0}, {60, 40}, pal::kDarkText);
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  looks.CarTyrePrice = RefTo(Label(buy.gameObject(), "CarTyrePrice", std::to_string(kItemPrice), 20,
                                   kRight, {-36, 0}, {64, 40}, pal::kDarkText));
  Bind(buy, m, "BuyTyreTextures");
  looks.CarTyreBuyBtn = ObjectOf(buy);
  Button& video = SideButton(rims, "Reward_BuyTyreBtn", "VIDEO", kVideoPlace, pal::kVideo);
  Bind(video, m, "RewardAD_For_BuyTyre");
  looks.Reward_BuyTyreBtn = ObjectOf(video);
}

void BuildNeon(MenuBuild& b, GameObject& hud) {
  game::MainMenuManager& m = b.menu;
  GameObject& neon = ItemPanel(hud, "NeonPanel", "NEON");
  m.PanelController<game::MenuGarage>().NeonPanel = &neon;
  const auto& colors = NeonColors();
  for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
    // Eight to a row here, so colour 8 starts the second row. The index sent to ChangeNeon is the
    // position in NeonColors.
    Button& s = Swatch(neon, "Neon" + std::to_string(i), SwatchPlace(i, 8, 30),
                       colors[static_cast<size_t>(i)]);
    Bind(s, b.neon, "ChangeNeon", i);
  }
  Button& buy = SideButton(neon, "NeonBuyBtn", BuyItemLabel(), kBuyPlace, pal::kAccent);
  Bind(buy, b.neon, "BuyNeon");
  b.neon.NeonBuyBtn = ObjectOf(buy);
  Button& video = SideButton(neon, "RewardAd_For_NeonBtn", "VIDEO", kVideoPlace, pal::kVideo);
  Bind(video, b.neon, "RewardAD_For_Neon");
  b.neon.RewardAd_For_NeonBtn = ObjectOf(video);
}

// The close-up panels' back buttons sit above them, by the title bar.
void BuildCloseUpBackButtons(MenuBuild& b, GameObject& hud) {
  game::MainMenuManager& m = b.menu;
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  // Both back buttons hang on the HUD rather than on their panels, so hiding a panel does not hide
  // its button. They share one place and start hidden; showing both would put one over the other.
  Button& tyreBack = BackKey(ButtonAt(hud, "TyrePanelbackBtn", "BACK", kTop,
                                      {-300, kBelowBanner - 64}, {150, 48}, pal::kDanger, 22));
  Bind(tyreBack, m, "No_BuyTyreTexture");
  Bind(tyreBack, m, "MovingCameraToColorPosition", engine::Arg(garage.SkinPanel.Get()));
  tyreBack.gameObject().SetActive(false);
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  // Kept by MenuCustomization, as the neon button is below, so that each can be shown and hidden
  // on its own.
  looks.TyrePanelbackBtn = ObjectOf(tyreBack);
  Button& neonBack = BackKey(ButtonAt(hud, "NeonPanelBackBtn", "BACK", kTop,
                                      {-300, kBelowBanner - 64}, {150, 48}, pal::kDanger, 22));
  Bind(neonBack, b.neon, "No_ChangeNeon");
  Bind(neonBack, m, "MovingCameraToColorPosition", engine::Arg(garage.SkinPanel.Get()));
  neonBack.gameObject().SetActive(false);
  looks.NeonPanelBackBtn = ObjectOf(neonBack);
}

// The tabs open one panel each; the paint panel, which the close-ups leave
// alone, closes when another opens.
void BindTabs(MenuBuild& b, GameObject& hud) {
  game::MainMenuManager& m = b.menu;
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  // The tab strip is looked up by name, so it has to be on the HUD before this runs. Without it no
  // tab is bound.
  GameObject* tabs = hud.FindChild("CustomizationPanel");
  if (!tabs) return;
  struct Tab {
    const char* name;
    GameObject* panel;
  };
  // The pointers are copied here, which is why the panels must already be built and stored.
  const Tab list[] = {{"PaintTab", garage.PaintPanel.Get()},
                      {"WindowTab", garage.ColorWindowPanel.Get()},
                      {"TyreTab", garage.TyrePanel.Get()},
                      {"NeonTab", garage.NeonPanel.Get()}};
  for (const Tab& tab : list) {
    GameObject* g = tabs->FindChild(tab.name);
    auto* button = g ? g->GetComponent<engine::Button>() : nullptr;
    // A tab with no button or no panel is skipped, and the others still work.
    if (!button || !tab.panel) continue;
    Bind(*button, m, "playButtonSound");
    // Leaving paint for another tab also drops the colour on trial through No_BuyColor. The paint
    // tab itself must not do this, or it would hide the panel it opens.
    if (tab.panel != garage.PaintPanel.Get()) {
      Bind(*button, m, "No_BuyColor");
      BindShow(*button, m, *garage.PaintPanel, false);
    }
    Bind(*button, m, "MovingCameraToColorPosition", engine::Arg(tab.panel));
  }
}

}  // namespace

// The four panel builders come before BindTabs, which needs their stored panels and dereferences
// PaintPanel.
void BuildCustomization(MenuBuild& b, GameObject& hud) {
  BuildPaint(b, hud);
  BuildWindows(b, hud);
  BuildRims(b, hud);
  BuildNeon(b, hud);
  BuildCloseUpBackButtons(b, hud);
  BindTabs(b, hud);
}

}  // namespace content::menu
