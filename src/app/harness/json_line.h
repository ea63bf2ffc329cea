#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace app {

// Keys in the order they were written, so a dump reads in a fixed order.
using Json = nlohmann::ordered_json;

// The text with every byte that is not part of valid UTF-8 written as "\xNN".
std::string ValidUtf8(std::string_view text);

// A number JSON can hold as it is; NaN and the infinities as the strings
// "nan", "inf" and "-inf".
Json FloatJson(double value);

// The value as one line of JSON; keys and strings that are not valid UTF-8
// are escaped as ValidUtf8 does, so the line always parses.
std::string JsonLine(const Json& value);

}  // namespace app
