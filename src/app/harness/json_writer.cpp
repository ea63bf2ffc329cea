/*
 * Builds JSON text by appending to one string, out_. An opening bracket, a key or a plain value
 * first calls Separate, which writes the comma owed after the previous sibling, and a finished
 * value sets needComma_ for the next one. Nesting is not tracked, so callers must pair begins with
 * ends and write a key before each object member.
 */
#include "app/harness/json_writer.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

namespace app {

void JsonWriter::Separate() {
  if (needComma_) out_ += ',';
  // Clearing the flag lets a value follow its key, or a first element its opening bracket, with no
  // comma: {"a":1,"b":2} gets just one, before "b".
  needComma_ = false;
}

JsonWriter& JsonWriter::BeginObject() {
  Separate();
  out_ += '{';
  return *this;
}
JsonWriter& JsonWriter::EndObject() {
  out_ += '}';
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::BeginArray() {
  Separate();
  out_ += '[';
  return *this;
}
JsonWriter& JsonWriter::EndArray() {
  out_ += ']';
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::Key(std::string_view key) {
  Separate();
  out_ += Escape(key);
  out_ += ':';
  return *this;
}
JsonWriter& JsonWriter::String(std::string_view value) {
  Separate();
  out_ += Escape(value);
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::Int(long long value) {
  Separate();
  out_ += std::to_string(value);
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::Number(double value) {
  Separate();
  // NaN and the infinities have no JSON form, so they become null.
  out_ += std::isfinite(value) ? fmt::format("{}", value) : "null";
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::Null() {
  Separate();
  out_ += "null";
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::Raw(std::string_view json) {
  Separate();
  out_ += json;
  needComma_ = true;
  return *this;
}

std::string JsonWriter::Escape(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace app
