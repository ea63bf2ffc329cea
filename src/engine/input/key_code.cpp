/*
 * Converts key codes to names and back through a table built from the same list as the enum, so a
 * code is also its name's index.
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
    // Counts on A to Z and Alpha0 to Alpha9 standing in unbroken order in the key list: 'c' is A +
    // 2. A single capital falls through to the table search.
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9')
      return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  // Starts past None, so the name "None" gives no key.
  for (int i = 1; i < kKeyCodeCount; ++i)
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::string KeyCodeLabel(KeyCode key) {
  if (key == KeyCode::None) return "-";
  std::string_view name = KeyCodeName(key);
  if (name.starts_with("Alpha")) return std::string(name.substr(5));
  // "LeftShift" -> "Left shift": a space before each later capital, lowered.
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool capital = c >= 'A' && c <= 'Z';
    // The first letter keeps its capital, and digits add no space: "KeypadEnter" becomes "Keypad
    // enter", while "F11" stays as it is.
    const bool word = capital && i > 0;
    if (word) out += ' ';
    out += word ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

}  // namespace engine
