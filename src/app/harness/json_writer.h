#pragma once

#include <string>
#include <string_view>

namespace app {

// Just enough JSON for one-line dumps: callers emit structure in order and the
// writer handles commas and escaping.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view value);
  JsonWriter& Int(long long value);
  JsonWriter& Number(double value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  // A value that is already JSON text.
  JsonWriter& Raw(std::string_view json);

  const std::string& str() const { return out_; }
  static std::string Escape(std::string_view text);

 private:
  void Separate();
  std::string out_;
  bool needComma_ = false;
};

}  // namespace app
