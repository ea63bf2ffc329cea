#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The usual pad layout, named after the face positions of the common pads
// (A bottom, B right, X left, Y top).
// clang-format off
#define TR_GAMEPAD_BUTTONS(E) \
  E(A) E(B) E(X) E(Y) E(Back) E(Start) E(LeftShoulder) E(RightShoulder) E(LeftStick) \
  E(RightStick) E(DpadUp) E(DpadDown) E(DpadLeft) E(DpadRight)
#define TR_GAMEPAD_AXES(E) E(LeftX) E(LeftY) E(RightX) E(RightY) E(LeftTrigger) E(RightTrigger)
// clang-format on

#define TR_GAMEPAD_ENUM_ENTRY(name) name,
enum class GamepadButton { TR_GAMEPAD_BUTTONS(TR_GAMEPAD_ENUM_ENTRY) };
// Sticks read -1..1 with y up positive, triggers 0..1.
enum class GamepadAxis { TR_GAMEPAD_AXES(TR_GAMEPAD_ENUM_ENTRY) };
#undef TR_GAMEPAD_ENUM_ENTRY

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::DpadRight) + 1;
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::RightTrigger) + 1;

bool IsValidGamepadButton(GamepadButton b);
bool IsValidGamepadAxis(GamepadAxis a);
bool IsTrigger(GamepadAxis a);
// "A", "Start", "DpadUp"... as saved bindings and logs spell them; "Invalid" out of range.
const char* GamepadButtonName(GamepadButton b);
const char* GamepadAxisName(GamepadAxis a);
// Exact names only.
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);

// What the game asks the pad's motors to do; the front end plays it where the
// pad has motors. Strengths 0..1.
struct RumbleRequest {
  float low = 0;
  float high = 0;
  float seconds = 0;
};

}  // namespace engine
