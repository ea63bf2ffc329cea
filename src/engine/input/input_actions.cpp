/*
 * Turns keys and gamepad input into values for driving actions, using a table with one
 * ActionBinding per action. BindKey and BindPad change that table and refuse an input that is
 * already held elsewhere in it. The static readers fetch the running engine's map, try the
 * action's keys first, then send its pad input through PadValue and Shape. PressedKey and
 * PressedPad skip the table and ask Input directly, which lets a rebinding screen see inputs that
 * no action uses yet.
 */
#include "engine/input/input_actions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine {
namespace {

#define TR_INPUT_ACTION_NAME(name) #name,
constexpr std::array<const char*, kInputActionCount> kNames{TR_INPUT_ACTIONS(TR_INPUT_ACTION_NAME)};
#undef TR_INPUT_ACTION_NAME

// One label per action in the enum's order, since Index() looks them up by position. A new action
// needs its label at the same place: a list that is too short still compiles and leaves null
// pointers at the end.
constexpr std::array<const char*, kInputActionCount> kLabels{
    "Throttle", "Brake",  "Steer left",        "Steer right",    "Handbrake",      "Nitro",
    "Reset",    "Camera", "Enter / leave car", "Wheelie (bike)", "Stoppie (bike)", "Pause"};

// Button codes start at 1 and count up, so the number of buttons has to stay below this base.
// Moving the base would change what stored axis codes mean.
constexpr int kAxisCodeBase = 100;

size_t Index(InputAction a) {
  // There is no range check here. A value from outside has to pass IsValidAction first, since a
  // negative one would turn into a huge index.
  return static_cast<size_t>(a);
}

}  // namespace

bool IsValidAction(InputAction a) {
  const int i = static_cast<int>(a);
  return i >= 0 && i < kInputActionCount;
}

const char* InputActionName(InputAction a) {
  return IsValidAction(a) ? kNames[Index(a)] : "Invalid";
}

const char* InputActionLabel(InputAction a) {
  return IsValidAction(a) ? kLabels[Index(a)] : "Invalid";
}

// ---- PadBinding ------------------------------------------------------------------

bool PadBinding::operator==(const PadBinding& o) const {
  if (kind != o.kind) return false;
  // The kinds are equal by now, so only the field this kind uses is compared and the unused one
  // may differ. Both axis kinds land in default with their direction already matched.
  switch (kind) {
    case Kind::None:
      return true;
    case Kind::Button:
      return button == o.button;
    default:
      return axis == o.axis;
  }
}

int PadBinding::Code() const {
  switch (kind) {
    case Kind::Button:
      return 1 + static_cast<int>(button);
    case Kind::AxisPositive:
      return kAxisCodeBase + 2 * static_cast<int>(axis);
    case Kind::AxisNegative:
      return kAxisCodeBase + 2 * static_cast<int>(axis) + 1;
    default:
      return 0;
  }
}

std::optional<PadBinding> PadBinding::FromCode(int code) {
  if (code == 0) return PadBinding{};
  if (code >= 1 && code <= kGamepadButtonCount) return Of(static_cast<GamepadButton>(code - 1));
  // Undoes Code(): 103 is 3 past the base, 3 / 2 gives axis 1, and the odd remainder makes it
  // negative. The test against the base is needed as well, because 99 would give -1 / 2, which
  // rounds to axis 0.
  const int axis = (code - kAxisCodeBase) / 2;
  if (code < kAxisCodeBase || axis >= kGamepadAxisCount) return std::nullopt;
  const auto a = static_cast<GamepadAxis>(axis);
  if ((code - kAxisCodeBase) % 2 == 0) return Positive(a);
  if (IsTrigger(a)) return std::nullopt;  // a trigger never reads below 0
  return Negative(a);
}

std::string PadBinding::Name() const {
  switch (kind) {
    case Kind::Button:
      return GamepadButtonName(button);
    case Kind::AxisPositive:
      return IsTrigger(axis) ? std::string(GamepadAxisName(axis))
                             : fmt::format("{}+", GamepadAxisName(axis));
    case Kind::AxisNegative:
      return fmt::format("{}-", GamepadAxisName(axis));
    default:
      return "-";
  }
}

std::string PadBinding::Label() const {
  using B = GamepadButton;
  using A = GamepadAxis;
  if (kind == Kind::Button) {
    switch (button) {
      case B::LeftShoulder:
        return "L shoulder";
      case B::RightShoulder:
        return "R shoulder";
      case B::LeftStick:
        return "L stick press";
      case B::RightStick:
        return "R stick press";
      case B::DpadUp:
        return "D-pad up";
      case B::DpadDown:
        return "D-pad down";
      case B::DpadLeft:
        return "D-pad left";
      case B::DpadRight:
        return "D-pad right";
      default:
        return GamepadButtonName(button);
    }
  }
  if (!analogue()) return "-";
  const bool positive = kind == Kind::AxisPositive;
  switch (axis) {
    case A::LeftTrigger:
      return "L trigger";
    case A::RightTrigger:
      return "R trigger";
    case A::LeftX:
      return positive ? "L stick right" : "L stick left";
    case A::LeftY:
      return positive ? "L stick up" : "L stick down";
    case A::RightX:
      return positive ? "R stick right" : "R stick left";
    case A::RightY:
      return positive ? "R stick up" : "R stick down";
    default:
      return Name();
  }
}

// ---- InputActions: bindings --------------------------------------------------------

InputActions& InputActions::Current() {
  return Engine::Current().Get<InputActions>();
}

std::array<ActionBinding, kInputActionCount> InputActions::Defaults() {
  using K = KeyCode;
  using B = GamepadButton;
  using A = GamepadAxis;
  // Each key and pad input is used once here, and no key is a reserved one. The table is stored
  // without the checks of BindKey and BindPad, and ActionWithKey and ActionWithPad report only the
  // first holder, so a new default has to keep to this.
  std::array<ActionBinding, kInputActionCount> d;
  d[Index(InputAction::Throttle)] = {K::UpArrow, K::W, PadBinding::Positive(A::RightTrigger)};
  d[Index(InputAction::Brake)] = {K::DownArrow, K::S, PadBinding::Positive(A::LeftTrigger)};
  d[Index(InputAction::SteerLeft)] = {K::LeftArrow, K::A, PadBinding::Negative(A::LeftX)};
  d[Index(InputAction::SteerRight)] = {K::RightArrow, K::D, PadBinding::Positive(A::LeftX)};
  d[Index(InputAction::Handbrake)] = {K::Space, K::None, PadBinding::Of(B::X)};
  d[Index(InputAction::Nitro)] = {K::N, K::None, PadBinding::Of(B::A)};
  d[Index(InputAction::Reset)] = {K::R, K::None, PadBinding::Of(B::Y)};
  d[Index(InputAction::Camera)] = {K::C, K::None, PadBinding::Of(B::RightShoulder)};
  d[Index(InputAction::EnterExit)] = {K::E, K::None, PadBinding::Of(B::B)};
  // The bike's tricks: pull the right stick back to lift the front, push it to lift the rear.
  d[Index(InputAction::Wheelie)] = {K::Q, K::None, PadBinding::Negative(A::RightY)};
  d[Index(InputAction::Stoppie)] = {K::Z, K::None, PadBinding::Positive(A::RightY)};
  d[Index(InputAction::Pause)] = {K::P, K::None, PadBinding::Of(B::Start)};
  return d;
}

const ActionBinding& InputActions::Default(InputAction a) {
  // Built once on the first call, so the returned reference stays valid. An invalid action gets
  // Throttle's entry.
  static const std::array<ActionBinding, kInputActionCount> defaults = Defaults();
  return defaults[IsValidAction(a) ? Index(a) : 0];
}

bool InputActions::IsReserved(KeyCode key) {
  switch (key) {
    case kBackKey:
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
    case KeyCode::Tab:
    case KeyCode::F8:
    case KeyCode::F11:
      return true;
    default:
      return false;
  }
}

const ActionBinding& InputActions::Binding(InputAction a) const {
  if (!IsValidAction(a)) {
    Log::Errorf("InputActions: action {} does not exist; read as throttle", static_cast<int>(a));
    return bindings_[0];
  }
  return bindings_[Index(a)];
}

std::optional<InputAction> InputActions::ActionWithKey(KeyCode key) const {
  // None marks an empty slot, so it must not count as held by an action; BindKey relies on this
  // when it clears a slot.
  if (key == KeyCode::None) return std::nullopt;
  for (int i = 0; i < kInputActionCount; ++i)
    if (bindings_[static_cast<size_t>(i)].key == key ||
        bindings_[static_cast<size_t>(i)].altKey == key)
      return static_cast<InputAction>(i);
  return std::nullopt;
}

std::optional<InputAction> InputActions::ActionWithPad(const PadBinding& pad) const {
  if (!pad.bound()) return std::nullopt;
  for (int i = 0; i < kInputActionCount; ++i)
    if (bindings_[static_cast<size_t>(i)].pad == pad) return static_cast<InputAction>(i);
  return std::nullopt;
}

std::optional<std::string> InputActions::BindKey(InputAction a, Slot slot, KeyCode key) {
  if (!IsValidAction(a) || slot == Slot::Pad)
    return fmt::format("{} cannot take a key there", InputActionLabel(a));
  if (key != KeyCode::None && !IsValidKey(key)) return std::string("That is not a key");
  if (IsReserved(key)) return fmt::format("{} is kept for the menus", KeyCodeLabel(key));
  ActionBinding& b = bindings_[Index(a)];
  KeyCode& target = slot == Slot::Key ? b.key : b.altKey;
  // Comes before the search for a holder, which would otherwise find this very slot and refuse the
  // key it already has. The search also covers the action's other slot: with W as Throttle's
  // altKey, binding W as its main key is refused.
  if (target == key) return std::nullopt;
  if (auto holder = ActionWithKey(key))
    return fmt::format("{} is already bound to {}", KeyCodeLabel(key), InputActionLabel(*holder));
  target = key;
  ++revision_;
  return std::nullopt;
}

std::optional<std::string> InputActions::BindPad(InputAction a, const PadBinding& pad) {
  if (!IsValidAction(a)) return std::string("No such action");
  ActionBinding& b = bindings_[Index(a)];
  if (b.pad == pad) return std::nullopt;
  if (auto holder = ActionWithPad(pad))
    return fmt::format("{} is already bound to {}", pad.Name(), InputActionLabel(*holder));
  b.pad = pad;
  ++revision_;
  return std::nullopt;
}

void InputActions::ResetToDefaults() {
  bindings_ = Defaults();
  deadZone_ = 0.15f;
  sensitivity_ = 1.0f;
  ++revision_;
}

void InputActions::SetDeadZone(float value) {
  // NaN has to stop here: std::clamp would hand it back unchanged, and as NaN equals nothing, each
  // such call would then bump the revision.
  if (!std::isfinite(value)) return;
  const float v = std::clamp(value, 0.0f, kMaxDeadZone);
  if (v == deadZone_) return;
  deadZone_ = v;
  ++revision_;
}

void InputActions::SetSensitivity(float value) {
  if (!std::isfinite(value)) return;
  const float v = std::clamp(value, kMinSensitivity, kMaxSensitivity);
  if (v == sensitivity_) return;
  sensitivity_ = v;
  ++revision_;
}

// ---- InputActions: reading ---------------------------------------------------------

float InputActions::Shape(float raw) const {
  // The dead zone is never below 0, so negative input ends here as 0. What lies past the zone is
  // stretched back to 0..1: with a zone of 0.15, a raw 0.575 gives 0.425 / 0.85 = 0.5, and a
  // sensitivity of 2 makes that 1. kMaxDeadZone keeps the divisor away from 0.
  if (raw <= deadZone_) return 0.0f;
  const float past = (raw - deadZone_) / (1.0f - deadZone_);
  return std::clamp(past * sensitivity_, 0.0f, 1.0f);
}

float InputActions::PadValue(const PadBinding& pad, bool previous) const {
  if (!Input::gamepadConnected()) return 0.0f;
  switch (pad.kind) {
    case PadBinding::Kind::Button:
      // A button's previous state is only asked for edges, which buttons have their own of.
      return Input::GetGamepadButton(pad.button) ? 1.0f : 0.0f;
    case PadBinding::Kind::AxisPositive:
    case PadBinding::Kind::AxisNegative: {
      const float raw =
          previous ? Input::GetGamepadAxisPrevious(pad.axis) : Input::GetGamepadAxis(pad.axis);
      // Flipping the sign lets Shape() serve both directions: -0.575 on a negative binding shapes
      // like 0.575, while a positive binding of the same axis reads 0.
      return Shape(pad.kind == PadBinding::Kind::AxisPositive ? raw : -raw);
    }
    default:
      return 0.0f;
  }
}

bool InputActions::KeyHeld(KeyCode key) {
  return key != KeyCode::None && Input::GetKey(key);
}

bool InputActions::KeyDown(KeyCode key) {
  return key != KeyCode::None && Input::GetKeyDown(key);
}

float InputActions::Value(InputAction a) {
  // Asked before Current(), so reading with no engine running gives 0.
  if (!Engine::HasCurrent() || !IsValidAction(a)) return 0.0f;
  const InputActions& map = Current();
  const ActionBinding& b = map.bindings_[Index(a)];
  if (KeyHeld(b.key) || KeyHeld(b.altKey)) return 1.0f;
  return map.PadValue(b.pad, false);
}

bool InputActions::Down(InputAction a) {
  if (!Engine::HasCurrent() || !IsValidAction(a)) return false;
  const InputActions& map = Current();
  const ActionBinding& b = map.bindings_[Index(a)];
  if (KeyDown(b.key) || KeyDown(b.altKey)) return true;
  if (!Input::gamepadConnected()) return false;
  if (b.pad.kind == PadBinding::Kind::Button) return Input::GetGamepadButtonDown(b.pad.button);
  if (!b.pad.analogue()) return false;
  // Both frames are shaped with the present settings, against the same threshold as Held(). With a
  // dead zone of 0.15 and sensitivity 1, a raw move from 0.5 to 0.6 counts as a press (about 0.41,
  // then 0.53), and staying at 0.6 gives no second one.
  return map.PadValue(b.pad, true) < 0.5f && map.PadValue(b.pad, false) >= 0.5f;
}

float InputActions::Steer() {
  return std::clamp(Value(InputAction::SteerRight) - Value(InputAction::SteerLeft), -1.0f, 1.0f);
}

bool InputActions::SteerIsAnalogue() {
  if (!Engine::HasCurrent()) return false;
  const InputActions& map = Current();
  // The keys of both actions are checked before either pad input, so a held left key makes this
  // false even while the stick points right.
  for (InputAction a : {InputAction::SteerLeft, InputAction::SteerRight}) {
    const ActionBinding& b = map.bindings_[Index(a)];
    if (KeyHeld(b.key) || KeyHeld(b.altKey)) return false;
  }
  for (InputAction a : {InputAction::SteerLeft, InputAction::SteerRight}) {
    const PadBinding& pad = map.bindings_[Index(a)].pad;
    if (pad.analogue() && map.PadValue(pad, false) > 0) return true;
  }
  return false;
}

std::optional<KeyCode> InputActions::PressedKey() {
  // Starts at 1 to skip None; of several keys pressed in one frame, the lowest code wins. Reserved
  // keys are returned too, and it is BindKey that refuses them.
  for (int k = 1; k < kKeyCodeCount; ++k)
    if (Input::GetKeyDown(static_cast<KeyCode>(k))) return static_cast<KeyCode>(k);
  return std::nullopt;
}

std::optional<PadBinding> InputActions::PressedPad() {
  if (!Input::gamepadConnected()) return std::nullopt;
  for (int b = 0; b < kGamepadButtonCount; ++b)
    if (Input::GetGamepadButtonDown(static_cast<GamepadButton>(b)))
      return PadBinding::Of(static_cast<GamepadButton>(b));
  // An axis pushed most of the way this frame.
  constexpr float kPushed = 0.6f;
  for (int i = 0; i < kGamepadAxisCount; ++i) {
    const auto a = static_cast<GamepadAxis>(i);
    // These are raw values, so the player's dead zone and sensitivity do not affect what can be
    // picked. The previous frame must be short of the mark: going from -0.2 to -0.7 gives the
    // negative binding, and resting at -0.7 gives nothing more.
    const float now = Input::GetGamepadAxis(a), before = Input::GetGamepadAxisPrevious(a);
    if (now >= kPushed && before < kPushed) return PadBinding::Positive(a);
    if (now <= -kPushed && before > -kPushed) return PadBinding::Negative(a);
  }
  return std::nullopt;
}

}  // namespace engine
