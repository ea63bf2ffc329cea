/*
 * Converts between key codes and their names through one table built from the enum's own list, so
 * a code's integer value is also its index in the table.
 */
#include "engine/input/key_code.h"

#include <array>

namespace engine {
namespace {

#define TR_KEY_NAME_ENTRY(name) #name,
constexpr std::array<const char*, kKeyCodeCount> kNames{TR_KEY_CODES(TR_KEY_NAME_ENTRY)};
#undef TR_KEY_NAME_ENTRY

}  // namespace

bool IsValidKey(KeyCode key) {
  const int i = static_cast<int>(key);
  return i > 0 && i < kKeyCodeCount;
}

const char* KeyCodeName(KeyCode key) {
  const int i = static_cast<int>(key);
  return (i >= 0 && i < kKeyCodeCount) ? kNames[i] : "Invalid";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    // Relies on A to Z being listed in sequence, as Alpha0 to Alpha9 are: 'c' gives A + 2, which
    // is C.
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9')
      return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  // Starts at 1, so "None" is not accepted as a key name.
  for (int i = 1; i < kKeyCodeCount; ++i)
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  return std::nullopt;
}

}  // namespace engine
