/*
 * Merges on-screen buttons, a dragged wheel and tilt with the bound keys and pad into one set of
 * vehicle controls. Update copies button presses into the inputs, and Read combines those with the
 * bindings when asked. OnEnable makes the newest component the shared current one, and the
 * settings choose which on-screen steering counts.
 */
#include "kits/vehicle/vehicle_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "kits/vehicle/vehicle_settings.h"

namespace vehicle {

using engine::Input;
using engine::InputAction;
using engine::InputActions;

namespace {
engine::Ref<VehicleButtons> g_current;
const engine::ResetWithEachEngine kResetCurrent([] { g_current.Reset(); });

uint64_t Frame() {
  return engine::Engine::HasCurrent() ? engine::Time::frameCount() : 0;
}
// An unassigned button reads as not pressed, so a scene may leave some out.
bool Pressed(const engine::Ref<engine::Selectable>& s) {
  const engine::Selectable* b = s.Get();
  return b && b->pressed() && b->IsInteractable();
}
}  // namespace

// ---- ButtonInput -----------------------------------------------------------------

float ButtonInput::input() const {
  // The strongest source wins. The frame limit is inclusive: a Hold in frame 10 still counts in 11
  // and lapses in 12.
  float v = std::max(value_, pressed_ ? 1.0f : 0.0f);
  if (heldUntil_ >= Frame()) v = std::max(v, held_);
  return v;
}

void ButtonInput::Hold(float value) {
  held_ = value;
  heldUntil_ = Frame() + 1;
}

// ---- SteeringWheel -----------------------------------------------------------------

TR_DEFINE_COMPONENT(SteeringWheel) {}

// A pointer above the centre gives 0 and one to its right gives 90. Without a rect the angle is
// taken about the screen's origin.
float SteeringWheel::PointerAngle(const engine::PointerEventData& e) const {
  engine::Vector2 centre{0, 0};
  if (auto* rect = GetComponent<engine::RectTransform>())
    if (auto r = rect->ScreenRect(e.screenSize)) centre = r->center();
  const engine::Vector2 d = e.position - centre;
  // Clockwise from straight up, as a wheel turns.
  return glm::degrees(std::atan2(d.x, d.y));
}

void SteeringWheel::OnPointerDown(const engine::PointerEventData& e) {
  held_ = true;
  // Remembers where on the wheel the finger landed so the wheel doesn't jump: grabbed at 90 and
  // dragged to 120, a centred wheel turns to 30.
  grab_ = PointerAngle(e) - angle_;
}

// With the wheel at 170, a raw angle of -170 becomes 190 and clamps to 180, where using it
// directly would throw the wheel to the opposite lock.
void SteeringWheel::OnDrag(const engine::PointerEventData& e) {
  if (!held_) return;
  float a = PointerAngle(e) - grab_;
  // Follow the shortest way round from where the wheel is.
  a = angle_ + std::remainder(a - angle_, 360.0f);
  angle_ = std::clamp(a, -maxAngle, maxAngle);
}

void SteeringWheel::OnPointerUp(const engine::PointerEventData&) {
  held_ = false;
}

// Lets go and centres the wheel, since no release may arrive while it is disabled.
void SteeringWheel::OnDisable() {
  held_ = false;
  angle_ = 0;
}

void SteeringWheel::Update() {
  if (!held_) angle_ = engine::MoveTowards(angle_, 0, returnSpeed * engine::Time::deltaTime());
  transform().localRotation = engine::Euler(0, 0, -angle_);
}

// ---- VehicleButtons ------------------------------------------------------------------

TR_DEFINE_COMPONENT(VehicleButtons) {}

// Gives null when the latest one is disabled or gone; no other is looked for.
VehicleButtons* VehicleButtons::Current() {
  VehicleButtons* b = g_current.Get();
  return b && b->isActiveAndEnabled() ? b : nullptr;
}

void VehicleButtons::OnEnable() {
  g_current = this;
}

void VehicleButtons::Update() {
  gas.pressed_ = Pressed(gasButton);
  brake.pressed_ = Pressed(brakeButton);
  left.pressed_ = Pressed(leftButton);
  right.pressed_ = Pressed(rightButton);
  handbrake.pressed_ = Pressed(handbrakeButton);
  nitro.pressed_ = Pressed(nitroButton);
}

float VehicleButtons::Steering() const {
  switch (VehicleSettings::Current().mobileController) {
    case MobileControlMode::SteeringWheel:
      return steeringWheel ? steeringWheel->value() : 0.0f;
    case MobileControlMode::Tilt:
      return std::clamp(Input::acceleration().x * tiltSensitivity, -1.0f, 1.0f);
    case MobileControlMode::TouchScreen:
      break;
  }
  // Both buttons together cancel out. Values set by the game can exceed 1, which Read clamps.
  return right.input() - left.input();
}

VehicleControls VehicleButtons::ReadBindings() {
  VehicleControls c;
  c.throttle = InputActions::Value(InputAction::Throttle);
  c.brake = InputActions::Value(InputAction::Brake);
  c.steer = InputActions::Steer();
  c.handbrake = InputActions::Value(InputAction::Handbrake);
  c.nitro = InputActions::Value(InputAction::Nitro);
  return c;
}

VehicleControls VehicleButtons::Read() const {
  VehicleControls bound = ReadBindings();
  VehicleControls c;
  c.throttle = std::max(gas.input(), bound.throttle);
  c.brake = std::max(brake.input(), bound.brake);
  // Any bound steering beats the screen, however slight: a stick at 0.1 overrides a full turn of
  // the wheel.
  c.steer = bound.steer != 0 ? bound.steer : std::clamp(Steering(), -1.0f, 1.0f);
  c.handbrake = std::max(handbrake.input(), bound.handbrake);
  c.nitro = std::max(nitro.input(), bound.nitro);
  return c;
}

bool VehicleButtons::SteersAnalogue() const {
  // Tests in the same order as Read, so the answer describes the source Read actually used.
  if (InputActions::Steer() != 0) return InputActions::SteerIsAnalogue();
  return VehicleSettings::Current().mobileController != MobileControlMode::TouchScreen;
}

}  // namespace vehicle
