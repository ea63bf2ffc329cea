/*
 * Turns a JSON value into one printable line whatever bytes its text holds. JsonLine copies the
 * value through WithValidText, which passes strings and keys to ValidUtf8, and that walks the
 * bytes with SequenceLength. FloatJson stands apart: callers apply it while building the value.
 */
#include "app/harness/json_line.h"

#include <cmath>

#include <fmt/format.h>

namespace app {
namespace {

// Bytes in the UTF-8 sequence starting at `i`; 0 when none starts there.
size_t SequenceLength(std::string_view s, size_t i) {
  // Without the cast a signed char such as 0xC3 would be negative and pass for ASCII.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  // The size test comes first, so a sequence cut off by the end of the text is refused before its
  // missing bytes are read.
  if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

// Keys that become equal once escaped merge, the later one winning.
Json WithValidText(const Json& value) {
  if (value.is_string()) return ValidUtf8(value.get_ref<const std::string&>());
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& item : value) out.push_back(WithValidText(item));
    return out;
  }
  if (value.is_object()) {
    Json out = Json::object();
    for (const auto& [key, item] : value.items()) out[ValidUtf8(key)] = WithValidText(item);
    return out;
  }
  return value;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) {
      // Only one byte is skipped, so the next is tried afresh: E2 41 becomes "\xE2A".
      out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[i]));
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

// JSON has no NaN or infinity, so readers must accept text here too.
Json FloatJson(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

std::string JsonLine(const Json& value) {
  // Non-finite numbers left in a value are written as null by the library.
  return WithValidText(value).dump();
}

}  // namespace app
