/*
 * Builds a mode's pause panel from a spec: a dimmed screen, a box on it, and the buttons and
 * sliders whose operation is not empty. Each control is bound to an operation on the spec's
 * controller, and the pointers the mode needs later come back in a PausePanel. Helpers that must
 * work while the panel is hidden are added to the canvas, not to the screen. The screen is
 * switched off last.
 */
#include "content/main_menu/pause_panel.h"

#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_widgets.h"
#include "game/menu/rotate_camera.h"
#include "game/shell/controls_script.h"
#include "game/shell/mobile_disable_auto_switch_controls.h"
#include "game/shell/touch_buttons.h"

namespace content::menu {

namespace pal = palette;
using engine::GameObject;
using engine::Vector2;

namespace {
constexpr Vector2 kBoxSize{820, 600};
constexpr Vector2 kWide{300, 72};
// Three of these stand in a row with centres 250 apart, which leaves 20 units between neighbours.
constexpr Vector2 kSmall{230, 62};
constexpr float kResumeY = 140;
constexpr float kLeaveY = 60;
constexpr float kSoundY = -40;
constexpr float kMusicY = -100;
constexpr float kSchemeY = 50;  // above the box's bottom edge
// The box is opaque: nothing behind a pause panel shows through it.
constexpr engine::Color kPauseBox{0.1f, 0.12f, 0.18f, 1};

// Builds a caption and its slider at the same height. The slider starts at full, and its address
// goes out through the last parameter so the mode can set the saved level afterwards.
void SliderRow(GameObject& box, const std::string& caption, const std::string& name, float y,
               engine::Component& controller, const std::string& op, engine::Slider*& out) {
  Label(box, name + "Caption", caption, 24, kCentre, {-250, y}, {160, 36}, pal::kDimText);
  engine::Slider& slider = SliderAt(box, name, kCentre, {70, y}, {440, 34}, 1);
  Bind(slider, controller, op);
  out = &slider;
}
}  // namespace

PausePanel BuildPausePanel(GameObject& canvas, const PausePanelSpec& spec) {
  PausePanel panel;
  // Without a controller there is nothing to bind to: nothing is built and all four pointers stay
  // null, so callers must check them.
  if (!spec.controller) return panel;
  engine::Component& c = *spec.controller;
  GameObject& screen = Screen(canvas, spec.screenName, {0, 0, 0, 0.6f});
  GameObject& box = Box(screen, "Box", kCentre, {0, -20}, kBoxSize, kPauseBox);
  Label(box, "Title", spec.title, 46, kTop, {0, -50}, {760, 64}, pal::kAccent);
  panel.screen = &screen;
  panel.box = &box;
  if (!spec.resumeOp.empty()) {
    engine::Button& resume =
        ButtonAt(box, spec.resumeName, "RESUME", kCentre, {0, kResumeY}, kWide, pal::kGo, 30);
    // With resumeTakesPanel the operation receives the dimmed screen, not the box, so hiding its
    // argument removes both.
    Bind(resume, c, spec.resumeOp, spec.resumeTakesPanel ? engine::Arg(&screen) : engine::Arg());
    PauseKey(MainAction(resume));
  }
  // The rows refer to strings inside the spec rather than copying them, which holds because the
  // table does not outlive this call. Only the home button passes an argument.
  const struct {
    const std::string& name;
    const std::string& op;
    const char* label;
    float x;
    engine::Arg arg;
  } leave[] = {{spec.restartName, spec.restartOp, "RESTART", -250, {}},
               {spec.homeName, spec.homeOp, spec.homeLabel.c_str(), 0, spec.homeArg},
               {spec.modesName, spec.modesOp, "MODES", 250, {}}};
  // Each button has a fixed x, so leaving one out leaves a gap and does not shift the others.
  for (const auto& b : leave)
    if (!b.op.empty())
      Bind(ButtonAt(box, b.name, b.label, kCentre, {b.x, kLeaveY}, kSmall), c, b.op, b.arg);
  // A row left out keeps its pointer in the result null.
  if (!spec.soundOp.empty())
    SliderRow(box, "SOUND", "sound", kSoundY, c, spec.soundOp, panel.sound);
  if (!spec.musicOp.empty())
    SliderRow(box, "MUSIC", "music", kMusicY, c, spec.musicOp, panel.music);
  const struct {
    const std::string& name;
    const std::string& op;
    const char* label;
    float x;
  } schemes[] = {{spec.buttonsName, spec.buttonsOp, "BUTTONS", -250},
                 {spec.wheelName, spec.wheelOp, "WHEEL", 0},
                 {spec.tiltName, spec.tiltOp, "TILT", 250}};
  for (const auto& s : schemes)
    if (!s.op.empty())
      Bind(ButtonAt(box, s.name, s.label, kBottom, {s.x, kSchemeY}, kSmall), c, s.op);
  if (spec.controls) PauseControls(canvas, box);
  // Every driving scene has this panel, so the saved scheme reaches its car from here.
  canvas.AddChild("controls_script").AddComponent<game::controls_script>();
  // On a phone or tablet the touch buttons are how the player drives: they
  // must not fade out because a key or a pad stirred.
  if (game::RotateCamera::OnMobile())
    canvas.AddChild("MobileDisableAutoSwitchControls")
        .AddComponent<game::MobileDisableAutoSwitchControls>()
        .playerInput = engine::Ref<engine::Component>(game::TouchButtons::For(canvas));
  // Hiding the screen does not switch off the two helpers above, since they are children of the
  // canvas.
  screen.SetActive(false);
  return panel;
}

}  // namespace content::menu
