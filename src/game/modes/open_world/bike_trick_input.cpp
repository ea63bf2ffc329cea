/*
 * Turns the two trick inputs into plain throttle and brake. Each frame it refreshes the button
 * labels from the current key bindings, then holds the shared gas or brake button for as long as
 * its trick is held.
 */
#include "game/modes/open_world/bike_trick_input.h"

#include <fmt/format.h>

#include "engine/input/input_actions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace game {

using engine::InputAction;
using engine::InputActions;

namespace {

void Relabel(engine::Selectable* button, const char* trick, InputAction action) {
  if (!button) return;
  engine::GameObject* text = button->gameObject().FindChild("Text");
  auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
  if (!label) return;
  const std::string words = BikeTrickInput::ButtonLabel(trick, action);
  // Runs every frame, so the text is set only when the words differ.
  if (label->text != words) label->SetText(words);
}

}  // namespace

TR_DEFINE_COMPONENT(BikeTrickInput) {}

std::string BikeTrickInput::ButtonLabel(const char* trick, InputAction action) {
  const engine::KeyCode key = InputActions::Current().Binding(action).key;
  // With no key bound the label is the bare trick name, without brackets.
  if (key == engine::KeyCode::None) return trick;
  return fmt::format("{} ({})", trick, engine::KeyCodeLabel(key));
}

bool BikeTrickInput::wheelieHeld() const {
  return (wheelieButton && wheelieButton->pressed()) || InputActions::Held(InputAction::Wheelie);
}

bool BikeTrickInput::stoppieHeld() const {
  return (stoppieButton && stoppieButton->pressed()) || InputActions::Held(InputAction::Stoppie);
}

void BikeTrickInput::Update() {
  // A rebinding made in the pause panel shows on the buttons at once.
  Relabel(wheelieButton.Get(), "WHEELIE", InputAction::Wheelie);
  Relabel(stoppieButton.Get(), "STOPPIE", InputAction::Stoppie);
  vehicle::VehicleButtons* buttons = vehicle::VehicleButtons::Current();
  if (!buttons) return;
  // Hold is repeated on every frame of the press. The two tests are independent, so holding both
  // tricks holds gas and brake together.
  if (wheelieHeld()) buttons->gas.Hold(1);
  if (stoppieHeld()) buttons->brake.Hold(1);
}

}  // namespace game
