#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/subsystem.h"
#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"

namespace engine {

// The driving actions a player can bind, listed once for the enum and its names.
// clang-format off
#define TR_INPUT_ACTIONS(E) \
  E(Throttle) E(Brake) E(SteerLeft) E(SteerRight) E(Handbrake) E(Nitro) E(Reset) E(Camera) \
  E(EnterExit) E(Wheelie) E(Stoppie) E(Pause)
// clang-format on

#define TR_INPUT_ACTION_ENTRY(name) name,
enum class InputAction { TR_INPUT_ACTIONS(TR_INPUT_ACTION_ENTRY) };
#undef TR_INPUT_ACTION_ENTRY

inline constexpr int kInputActionCount = static_cast<int>(InputAction::Pause) + 1;

bool IsValidAction(InputAction a);
// "Throttle", "SteerLeft"... as saved keys and logs spell them.
const char* InputActionName(InputAction a);
// "Throttle", "Steer left"... as a player reads them.
const char* InputActionLabel(InputAction a);

// A pad button, or one direction of an axis (a trigger's only direction is
// positive).
struct PadBinding {
  enum class Kind { None, Button, AxisPositive, AxisNegative };
  Kind kind = Kind::None;
  GamepadButton button = GamepadButton::A;
  GamepadAxis axis = GamepadAxis::LeftX;

  static PadBinding Of(GamepadButton b) { return {Kind::Button, b, GamepadAxis::LeftX}; }
  static PadBinding Positive(GamepadAxis a) { return {Kind::AxisPositive, GamepadButton::A, a}; }
  static PadBinding Negative(GamepadAxis a) { return {Kind::AxisNegative, GamepadButton::A, a}; }
  bool bound() const { return kind != Kind::None; }
  bool analogue() const { return kind == Kind::AxisPositive || kind == Kind::AxisNegative; }
  bool operator==(const PadBinding& o) const;

  // A whole number for the store: 0 unbound, 1 + button, 100 + 2 x axis (+1 negative).
  int Code() const;
  static std::optional<PadBinding> FromCode(int code);
  // "A", "RightTrigger", "LeftX-", "LeftX+", or "-" unbound.
  std::string Name() const;
  // As a player reads it: "A", "R trigger", "L stick left", "D-pad up".
  std::string Label() const;
};

struct ActionBinding {
  KeyCode key = KeyCode::None;
  KeyCode altKey = KeyCode::None;
  PadBinding pad;
};

// Which key and pad input does what: the one place every mode reads driving
// input from, so rebinding reaches them all. A kit reads values, the game's
// settings fill the bindings. Pad axes pass a dead zone, then a sensitivity
// that scales what is left (full deflection sooner above 1).
class InputActions : public Subsystem {
 public:
  enum class Slot { Key, AltKey, Pad };
  static constexpr float kMaxDeadZone = 0.9f;
  static constexpr float kMinSensitivity = 0.25f;
  static constexpr float kMaxSensitivity = 3.0f;

  // The running engine's map (created on first use).
  static InputActions& Current();
  static const ActionBinding& Default(InputAction a);
  // Keys the front end and the menus keep for themselves.
  static bool IsReserved(KeyCode key);

  const ActionBinding& Binding(InputAction a) const;
  // Empty when bound; otherwise the reason it was refused (another action
  // holds the key or pad input, or the key is kept for the menus), and
  // nothing changes. KeyCode::None and an unbound pad clear the slot.
  std::optional<std::string> BindKey(InputAction a, Slot slot, KeyCode key);
  std::optional<std::string> BindPad(InputAction a, const PadBinding& pad);
  void ResetToDefaults();
  std::optional<InputAction> ActionWithKey(KeyCode key) const;
  std::optional<InputAction> ActionWithPad(const PadBinding& pad) const;

  float deadZone() const { return deadZone_; }
  float sensitivity() const { return sensitivity_; }
  void SetDeadZone(float value);
  void SetSensitivity(float value);
  // Bumps with every change, so a keeper knows when to save.
  uint64_t revision() const { return revision_; }

  // ---- reading, on the running engine ----
  // 0..1: 1 while a bound key or pad button is held, the shaped axis otherwise.
  static float Value(InputAction a);
  static bool Held(InputAction a) { return Value(a) >= 0.5f; }
  // Pressed this frame (an axis binding: crossed half way this frame).
  static bool Down(InputAction a);
  // -1..1, right positive, from the two steering actions.
  static float Steer();
  // Whether this frame's steering came from an analogue input (a stick) rather than keys.
  static bool SteerIsAnalogue();
  // The first key / pad input pressed this frame, for rebinding.
  static std::optional<KeyCode> PressedKey();
  static std::optional<PadBinding> PressedPad();
  // A pad axis as the bindings read it: dead zone, then sensitivity. 0..1.
  float Shape(float raw) const;

 private:
  float PadValue(const PadBinding& pad, bool previous) const;
  static bool KeyHeld(KeyCode key);
  static bool KeyDown(KeyCode key);

  std::array<ActionBinding, kInputActionCount> bindings_ = Defaults();
  float deadZone_ = 0.15f;
  float sensitivity_ = 1.0f;
  uint64_t revision_ = 0;

  static std::array<ActionBinding, kInputActionCount> Defaults();
};

}  // namespace engine
