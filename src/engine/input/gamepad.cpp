/*
 * Converts pad buttons and axes to and from their names and tells valid values from stray ones.
 * Both name tables are built from the same lists as the enums, so an entry's index is its enum
 * value and the searches can cast an index straight back.
 */
#include "engine/input/gamepad.h"

#include <array>

namespace engine {
namespace {

#define TR_GAMEPAD_NAME_ENTRY(name) #name,
constexpr std::array<const char*, kGamepadButtonCount> kButtonNames{
    TR_GAMEPAD_BUTTONS(TR_GAMEPAD_NAME_ENTRY)};
constexpr std::array<const char*, kGamepadAxisCount> kAxisNames{
    TR_GAMEPAD_AXES(TR_GAMEPAD_NAME_ENTRY)};
#undef TR_GAMEPAD_NAME_ENTRY

}  // namespace

bool IsValidGamepadButton(GamepadButton b) {
  // An enum cast from a stray integer can lie outside the list, so both ends are checked before it
  // indexes a table.
  const int i = static_cast<int>(b);
  return i >= 0 && i < kGamepadButtonCount;
}

bool IsValidGamepadAxis(GamepadAxis a) {
  const int i = static_cast<int>(a);
  return i >= 0 && i < kGamepadAxisCount;
}

bool IsTrigger(GamepadAxis a) {
  return a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger;
}

const char* GamepadButtonName(GamepadButton b) {
  return IsValidGamepadButton(b) ? kButtonNames[static_cast<size_t>(b)] : "Invalid";
}

const char* GamepadAxisName(GamepadAxis a) {
  return IsValidGamepadAxis(a) ? kAxisNames[static_cast<size_t>(a)] : "Invalid";
}

// Case counts, and "Invalid" is in neither table, so the name given to an out-of-range value reads
// back as nullopt.
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
  for (int i = 0; i < kGamepadButtonCount; ++i)
    if (name == kButtonNames[static_cast<size_t>(i)]) return static_cast<GamepadButton>(i);
  return std::nullopt;
}

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
  for (int i = 0; i < kGamepadAxisCount; ++i)
    if (name == kAxisNames[static_cast<size_t>(i)]) return static_cast<GamepadAxis>(i);
  return std::nullopt;
}

}  // namespace engine
