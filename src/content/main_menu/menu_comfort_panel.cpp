/*
 * Builds the comfort screen of the settings: ten rows, each with a button or a slider, placed by
 * one row formula. Choice and Range make a row, bind its control to a named operation of the
 * ComfortPanel component and hand back the references the panel keeps to its texts and sliders.
 * BuildComfort adds that component before the rows, because they bind to it, then wires the back
 * button and the caller's opener as opposites on the main menu manager. The screen is a child of
 * the settings and ends the build hidden.
 */
#include <string>

#include "content/main_menu/menu_parts.h"
#include "content/main_menu/menu_widgets.h"
#include "engine/graphics/comfort_settings.h"
#include "engine/graphics/graphics_quality.h"
#include "game/menu/comfort_panel.h"

namespace content::menu {

using engine::Button;
using engine::ComfortSettings;
using engine::GameObject;
using engine::Vector2;
namespace pal = palette;

namespace {

constexpr float kFirstRow = -95, kRowStep = 50;
constexpr Vector2 kChoiceSize{180, 44};
// Centres of the three columns. A label 370 wide at -165 ends at x 20, the buttons start at 50,
// and a value 100 wide at 300 ends at 350, inside the box's half width of 360.
constexpr float kLabelX = -165, kControlX = 140, kValueX = 300;

// Offsets run down from the box's top: row 0 lies at -95 and row 9 at -95 - 450 = -545. A further
// row at -595 would run into the back button, which sits 45 above the bottom of a box 660 high.
float Row(int i) {
  return kFirstRow - kRowStep * static_cast<float>(i);
}

void RowLabel(GameObject& box, const std::string& name, const std::string& text, int row) {
  Label(box, name + "Label", text, 24, kTop, {kLabelX, Row(row)}, {370, 40}, pal::kDimText,
        engine::TextAnchor::MiddleLeft);
}

// A switch or a choice: a button whose label shows the setting.
engine::Ref<engine::Text> Choice(GameObject& box, game::ComfortPanel& panel,
                                 const std::string& name, const std::string& text, int row,
                                 const std::string& op) {
  RowLabel(box, name, text, row);
  Button& button = ButtonAt(box, name + "Button", "", kTop, {kControlX, Row(row)}, kChoiceSize);
  Bind(button, panel, op);
  return RefTo(Label(button.gameObject(), name + "State", "", 24, kCentre, {0, 0}, {170, 40}));
}

engine::Slider& Range(GameObject& box, game::ComfortPanel& panel, const std::string& name,
                      const std::string& text, int row, float low, float high,
                      const std::string& op, engine::Ref<engine::Text>& value) {
  RowLabel(box, name, text, row);
  engine::Slider& slider =
      SliderAt(box, name + "Slider", kTop, {kControlX + 5, Row(row)}, {190, 28}, 0);
  slider.minValue = low;
  slider.maxValue = high;
  // The limits are set first so that low is within them, and the value goes in before Bind and
  // without notifying, so building a row does not run the panel's operation.
  slider.SetValueWithoutNotify(low);
  Bind(slider, panel, op);
  value =
      RefTo(Label(box, name + "Value", "", 24, kTop, {kValueX, Row(row)}, {100, 40}, pal::kText));
  return slider;
}

}  // namespace

void BuildComfort(MenuBuild& b, GameObject& settings, Button& opener) {
  game::MainMenuManager& m = b.menu;
  // Opaque: the settings' own box and title lie beside this one's on wide screens.
  constexpr engine::Color kOverSettings{pal::kBackdrop.r, pal::kBackdrop.g, pal::kBackdrop.b, 1};
  GameObject& screen = Screen(settings, "ComfortPanel", kOverSettings);
  const Vector2 size{720, 660};
  GameObject& box = DialogBox(screen, "ComfortDialog", size, "COMFORT");
  // DialogBox centres its boxes at y -40; this tall one is moved up by 15.
  Place(box, kCentre, {0, -25}, size);
  auto& panel = screen.AddComponent<game::ComfortPanel>();

  panel.CameraShakeState =
      Choice(box, panel, "CameraShake", "CAMERA SHAKE", 0, "ToggleCameraShake");
  panel.RadialBlurState = Choice(box, panel, "RadialBlur", "RADIAL BLUR", 1, "ToggleRadialBlur");
  panel.ReducedFlashesState =
      Choice(box, panel, "ReducedFlashes", "REDUCE FLASHES", 2, "ToggleReducedFlashes");
  panel.ColourBlindMarkersState = Choice(box, panel, "ColourBlindMarkers", "COLOUR-BLIND MARKERS",
                                         3, "ToggleColourBlindMarkers");
  panel.TextSizeState = Choice(box, panel, "TextSize", "TEXT SIZE", 4, "NextTextSize");
  engine::Slider& fov =
      Range(box, panel, "FieldOfView", "FIELD OF VIEW", 5, ComfortSettings::kMinFieldOfView,
            ComfortSettings::kMaxFieldOfView, "SetFieldOfView", panel.FieldOfViewValue);
  // Field of view and render scale move in whole steps, while the camera distance slider is left
  // without that setting.
  fov.wholeNumbers = true;
  panel.FieldOfViewSlider = RefTo(fov);
  panel.CameraDistanceSlider = RefTo(
      Range(box, panel, "CameraDistance", "CAMERA DISTANCE", 6, ComfortSettings::kMinCameraDistance,
            ComfortSettings::kMaxCameraDistance, "SetCameraDistance", panel.CameraDistanceValue));
  panel.GraphicsQualityState =
      Choice(box, panel, "GraphicsQuality", "GRAPHICS", 7, "NextGraphicsQuality");
  engine::Slider& scale =
      Range(box, panel, "RenderScale", "RENDER SCALE", 8, engine::kMinRenderScale,
            engine::kMaxRenderScale, "SetRenderScale", panel.RenderScaleValue);
  scale.wholeNumbers = true;
  panel.RenderScaleSlider = RefTo(scale);
  panel.TouchButtonsState =
      Choice(box, panel, "TouchButtons", "TOUCH BUTTONS", 9, "NextTouchButtons");

  Button& back = BackKey(
      ButtonAt(box, "ComfortBackButton", "BACK", kBottom, {0, 45}, {200, 54}, pal::kGo, 24));
  Bind(back, m, "playButtonBackSound");
  BindShow(back, m, screen, false);
  // The box banner of the settings would lie over the rows on every screen
  // shape; it steps aside while the panel shows, as for the controls panel.
  Bind(back, m, "ShowBoxbanner");
  Bind(opener, m, "playButtonSound");
  Bind(opener, m, "HideBoxBanner");
  BindShow(opener, m, screen, true);
  screen.SetActive(false);
}

}  // namespace content::menu
