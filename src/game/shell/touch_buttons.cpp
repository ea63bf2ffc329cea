/*
 * Keeps the alpha of registered on-screen buttons in step with the saved mode and the input device
 * used last. For finds or makes the scene's component, Add and AddVehicleButtons register canvas
 * groups with it, and LateUpdate works out each frame whether they should show and writes that to
 * every group. The mode is cached, so a newly saved one takes effect only through ApplySavedMode.
 */
#include "game/shell/touch_buttons.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/selectable.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace game {

using engine::PlayerPrefs;

TouchButtonsMode SavedTouchButtonsMode() {
  const int saved = PlayerPrefs::GetInt(keys::kComfortTouchButtons, 0);
  // Checked before the cast, since a saved 3 or -1 would become an enum value with no enumerator.
  if (saved < 0 || saved > 2) {
    engine::Log::Warningf("Comfort: saved {} = {} is not 0, 1 or 2; using AUTO",
                          keys::kComfortTouchButtons, saved);
    return TouchButtonsMode::Auto;
  }
  return static_cast<TouchButtonsMode>(saved);
}

void SaveTouchButtonsMode(TouchButtonsMode mode) {
  PlayerPrefs::SetInt(keys::kComfortTouchButtons, static_cast<int>(mode));
}

std::string_view TouchButtonsModeName(TouchButtonsMode mode) {
  switch (mode) {
    case TouchButtonsMode::On:
      return "ON";
    case TouchButtonsMode::Off:
      return "OFF";
    default:
      return "AUTO";
  }
}

TouchButtonsMode NextTouchButtonsMode(TouchButtonsMode mode) {
  switch (mode) {
    case TouchButtonsMode::Auto:
      return TouchButtonsMode::On;
    case TouchButtonsMode::On:
      return TouchButtonsMode::Off;
    default:
      return TouchButtonsMode::Auto;
  }
}

TR_DEFINE_COMPONENT(TouchButtons) {
  ops.Add("ApplySavedMode", &TouchButtons::ApplySavedMode);
}

TouchButtons& TouchButtons::For(engine::GameObject& inScene) {
  engine::Scene* scene = inScene.scene();
  if (!scene) {
    engine::Log::Errorf("TouchButtons: '{}' is in no scene; its buttons keep showing",
                        inScene.name);
    return inScene.AddComponent<TouchButtons>();
  }
  // Only root objects are searched, so a component moved under a parent would not be found and a
  // second would be made.
  for (const auto& root : scene->Roots())
    if (auto* existing = root->GetComponent<TouchButtons>()) return *existing;
  auto& made = scene->CreateObject(kObjectName).AddComponent<TouchButtons>();
  // Set here because Add may run before Start and takes a button's first alpha from shown_; with
  // OFF saved, buttons would otherwise begin visible.
  made.mode_ = SavedTouchButtonsMode();
  made.shown_ = made.WantShown();
  return made;
}

void TouchButtons::Add(engine::GameObject& button) {
  auto* group = button.GetComponent<engine::CanvasGroup>();
  if (!group) group = &button.AddComponent<engine::CanvasGroup>();
  group->alpha = shown_ ? 1 : 0;
  groups_.emplace_back(*group);
}

void TouchButtons::AddVehicleButtons(const vehicle::VehicleButtons& buttons) {
  // The pointers address members and are never null; the test on *b skips buttons that are not
  // assigned.
  for (const auto* b : {&buttons.gasButton, &buttons.brakeButton, &buttons.leftButton,
                        &buttons.rightButton, &buttons.handbrakeButton, &buttons.nitroButton})
    if (*b) Add((*b)->gameObject());
}

void TouchButtons::ApplySavedMode() {
  mode_ = SavedTouchButtonsMode();
  Show(WantShown());
}

void TouchButtons::Start() {
  ApplySavedMode();
}

void TouchButtons::LateUpdate() {
  Show(WantShown());
}

bool TouchButtons::WantShown() const {
  switch (mode_) {
    case TouchButtonsMode::On:
      return true;
    case TouchButtonsMode::Off:
      return false;
    default:
      break;
  }
  // Before the first press nothing says how the player drives: a newcomer
  // sees the buttons until a key or the pad takes over.
  const engine::InputDevice last = engine::Input::lastDevice();
  // In AUTO a key or pad press hides the buttons and the next pointer press brings them back.
  return last == engine::InputDevice::None || last == engine::InputDevice::Pointer;
}

void TouchButtons::Show(bool on) {
  shown_ = on;
  // Entries are never removed, so references that have gone empty are skipped here.
  for (const auto& group : groups_)
    if (group) group->alpha = on ? 1 : 0;
}

}  // namespace game
