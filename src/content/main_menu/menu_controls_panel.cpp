/*
 * Builds the panel that shows and changes the input bindings and driving settings, and the buttons
 * that open it. BuildControlsPanel puts a ControlsPanel component on a dimmed screen, then has
 * BindingRows fill the left side with a grid of actions by slots and Settings fill the right side
 * with sliders and toggles. Each control is bound to a named operation of that component, which in
 * turn receives references to the texts and sliders. PauseControls does the whole job for a pause
 * panel: it builds the controls panel and then its button.
 */
#include "content/main_menu/menu_controls_panel.h"

#include <string>

#include "content/main_menu/menu_widgets.h"
#include "engine/ui/ui_factory.h"
#include "game/shell/controls_panel.h"
#include "kits/vehicle/driving_assists.h"

namespace content::menu {

using engine::GameObject;
using engine::InputAction;
using engine::InputActions;
using engine::Vector2;
using Slot = InputActions::Slot;
namespace pal = palette;

namespace {

constexpr Vector2 kDialogSize{1200, 660};
constexpr float kFirstRow = -118;
// The twelfth row lies at -118 - 36 * 11 = -514 and ends near -531, while the message line starts
// at -542. A thirteenth, at -550, would cover the message.
constexpr float kRowStep = 36;  // twelve rows above the message line
constexpr Vector2 kCell{150, 33};
// Centres of the key, second key and pad columns from the dialog's left edge.
constexpr float kColumns[] = {330, 490, 650};

void BindingRows(GameObject& box, game::ControlsPanel& panel) {
  Label(box, "ActionHeader", "ACTION", 20, kTopLeft, {130, -82}, {200, 30}, pal::kDimText,
        engine::TextAnchor::MiddleLeft);
  const char* headers[] = {"KEY", "2ND KEY", "PAD"};
  for (int c = 0; c < 3; ++c)
    Label(box, std::string(headers[c]) + "Header", headers[c], 20, kTopLeft, {kColumns[c], -82},
          {150, 30}, pal::kDimText);
  // Sized before the loop because the cells are stored by index, not appended: three slots for
  // each action. SlotIndex has to stay below this size.
  panel.bindingTexts.resize(static_cast<size_t>(engine::kInputActionCount) * 3);
  for (int i = 0; i < engine::kInputActionCount; ++i) {
    const auto a = static_cast<InputAction>(i);
    const float y = kFirstRow - kRowStep * static_cast<float>(i);
    const std::string name = engine::InputActionName(a);
    Label(box, name + "Label", engine::InputActionLabel(a), 22, kTopLeft, {130, y}, {200, 40},
          pal::kText, engine::TextAnchor::MiddleLeft);
    for (int c = 0; c < 3; ++c) {
      // The column number is the slot number, so the headers, the name suffixes and kColumns must
      // all keep the order of the Slot values: 0 key, 1 second key, 2 pad.
      const auto slot = static_cast<Slot>(c);
      const char* suffix = c == 0 ? "Key" : c == 1 ? "AltKey" : "Pad";
      engine::Button& cell =
          ButtonAt(box, name + suffix, "-", kTopLeft, {kColumns[c], y}, kCell, pal::kButton, 20);
      const int index = game::ControlsPanel::SlotIndex(a, slot);
      // The same index names the cell in both directions: the button passes it to Listen, and the
      // cell's text is stored under it in bindingTexts.
      Bind(cell, panel, "Listen", index);
      // The label is the button's child object named Text. If there is none, the entry keeps the
      // empty reference that resize gave it.
      if (GameObject* text = cell.gameObject().FindChild("Text"))
        panel.bindingTexts[static_cast<size_t>(index)] =
            engine::Ref<engine::Text>(text->GetComponent<engine::Text>());
    }
  }
}

// One label with its slider 32 below it, starting at the low limit. Settings calls this at steps
// of 76, for example -96 and -172, so a slider centred at -128 clears the next label.
engine::Ref<engine::Slider> SettingSlider(GameObject& box, game::ControlsPanel& panel,
                                          const std::string& name, const char* label, float y,
                                          float lo, float hi, const char* op) {
  Label(box, name + "Label", label, 20, kTopRight, {-210, y}, {380, 28}, pal::kDimText,
        engine::TextAnchor::MiddleLeft);
  engine::Slider& s = engine::MakeSlider(box, name, lo, hi, lo);
  s.fillColor = pal::kAccent;
  Place(s.gameObject(), kTopRight, {-210, y - 32}, {360, 28});
  Bind(s, panel, op);
  return engine::Ref<engine::Slider>(s);
}

// Returns the text inside the button, not the button itself, so that the panel can rewrite the OFF
// placeholder. The reference is empty when the button has no Text child.
engine::Ref<engine::Text> Toggle(GameObject& box, game::ControlsPanel& panel,
                                 const std::string& name, const char* label, float y,
                                 const char* op) {
  Label(box, name + "Label", label, 20, kTopRight, {-270, y}, {260, 40}, pal::kDimText,
        engine::TextAnchor::MiddleLeft);
  engine::Button& b = ButtonAt(box, name, "OFF", kTopRight, {-90, y}, {110, 40}, pal::kButton, 20);
  Bind(b, panel, op);
  GameObject* text = b.gameObject().FindChild("Text");
  return text ? engine::Ref<engine::Text>(text->GetComponent<engine::Text>())
              : engine::Ref<engine::Text>();
}

void Settings(GameObject& box, game::ControlsPanel& panel) {
  using vehicle::DrivingAssists;
  // The backing strip is made before the controls so that it is drawn beneath them. It spans -66
  // to -534 from the top, and the last toggle, centred at -480 and 40 high, ends at -500.
  Box(box, "SettingsColumn", kTopRight, {-210, -300}, {400, 468}, pal::kStrip);
  panel.deadZone = SettingSlider(box, panel, "DeadZoneSlider", "PAD DEAD ZONE", -96, 0,
                                 InputActions::kMaxDeadZone, "SetDeadZone");
  panel.sensitivity =
      SettingSlider(box, panel, "SensitivitySlider", "PAD SENSITIVITY", -172,
                    InputActions::kMinSensitivity, InputActions::kMaxSensitivity, "SetSensitivity");
  // Both steering speeds share one range, with kInstantSteer as its top value.
  panel.steerSpeed =
      SettingSlider(box, panel, "SteerSpeedSlider", "KEY STEERING SPEED", -248,
                    DrivingAssists::kMinSteerRate, DrivingAssists::kInstantSteer, "SetSteerSpeed");
  panel.returnSpeed =
      SettingSlider(box, panel, "ReturnSpeedSlider", "STEERING RETURN SPEED", -324,
                    DrivingAssists::kMinSteerRate, DrivingAssists::kInstantSteer, "SetReturnSpeed");
  panel.autoAccelerateText =
      Toggle(box, panel, "AutoAccelerateButton", "AUTO-ACCELERATE", -420, "ToggleAutoAccelerate");
  panel.edgeBrakeText =
      Toggle(box, panel, "EdgeBrakeButton", "EDGE BRAKE", -480, "ToggleEdgeBrake");
}

}  // namespace

game::ControlsPanel& BuildControlsPanel(GameObject& canvas) {
  GameObject& screen = Screen(canvas, "ControlsPanel", {0, 0, 0, 0.6f});
  // The component comes before the rows and buttons, since they all bind to it. It lives on the
  // screen object, so the returned reference lasts no longer than that object.
  auto& panel = screen.AddComponent<game::ControlsPanel>();
  GameObject& box = Box(screen, "Dialog", kCentre, {0, -25}, kDialogSize, pal::kDialog);
  Label(box, "Title", "CONTROLS", 34, kTop, {0, -38}, {400, 50}, pal::kAccent);
  BindingRows(box, panel);
  Settings(box, panel);
  panel.message = engine::Ref<engine::Text>(
      Label(box, "ControlsMessage", "", 22, kBottom, {0, 100}, {1140, 36}, pal::kDimText));
  Bind(ButtonAt(box, "ResetControlsButton", "RESET DEFAULTS", kBottom, {-180, 42}, {280, 56},
                pal::kDanger, 22),
       panel, "ResetDefaults");
  Bind(ButtonAt(box, "ControlsBackButton", "BACK", kBottom, {180, 42}, {220, 56}, pal::kGo, 24),
       panel, "Back");
  screen.SetActive(false);
  return panel;
}

engine::Button& ControlsButton(GameObject& parent, game::ControlsPanel& panel,
                               const Vector2& anchor, const Vector2& position, const Vector2& size,
                               const std::string& label) {
  engine::Button& b =
      ButtonAt(parent, "ControlsButton", label, anchor, position, size, pal::kButton, 24);
  Bind(b, panel, "Open");
  return b;
}

// The controls panel is a child of the canvas and not of the pause panel, so hiding the pause
// panel does not hide it. Each call builds another controls panel, so call it once per canvas.
engine::Button& PauseControls(GameObject& canvas, GameObject& pause, const Vector2& anchor,
                              const Vector2& position, const Vector2& size) {
  return ControlsButton(pause, BuildControlsPanel(canvas), anchor, position, size);
}

}  // namespace content::menu
