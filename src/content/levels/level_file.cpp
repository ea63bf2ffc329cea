/*
 * Turns the JSON text of a level into a LevelFile, or into a LevelError that names the problem by
 * its JSON path. ParseLevel goes over the text twice: StructureCheck streams through it first,
 * then ReadLevel walks the built document with a small reader for each kind of value. A reader
 * reports a bad value by throwing a Refusal, which passes through its callers up to ParseLevel, so
 * none of them tests for failure. LoadLevelFile adds the disk read and the log line around
 * ParseLevel, and the path helpers name and list files below the levels folder.
 */
#include "content/levels/level_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/assets_folder.h"

namespace content::levels {

using nlohmann::json;

bool Params::Has(std::string_view key) const {
  return numbers.contains(key) || texts.contains(key);
}

// Looks among the numbers only. ReadParams files each value by its JSON type, so a setting written
// as "5" in quotes is a text, and asking for it here gives the fallback.
float Params::Number(std::string_view key, float fallback) const {
  const auto it = numbers.find(key);
  return it == numbers.end() ? fallback : it->second;
}

std::string Params::Text(std::string_view key, std::string_view fallback) const {
  const auto it = texts.find(key);
  return it == texts.end() ? std::string(fallback) : it->second;
}

const Pose* LevelFile::FindPose(std::string_view key) const {
  const auto it = poses.find(key);
  return it == poses.end() ? nullptr : &it->second;
}

const std::vector<ChainPoint>& LevelFile::Chain(std::string_view key) const {
  // Static, so the reference handed out for a missing chain stays valid after the call. A caller
  // cannot tell a missing chain from one written as an empty list.
  static const std::vector<ChainPoint> kNone;
  const auto it = chains.find(key);
  return it == chains.end() ? kNone : it->second;
}

std::string LevelError::Message() const {
  return fmt::format("level file {}: {}: {}", file, field, why);
}

namespace {

// Thrown inside the parser only; ParseLevel turns it into a LevelError.
struct Refusal {
  std::string field;
  std::string why;
};

// Being noreturn lets a reader such as ReadShape end on a refusal without a return value after it.
[[noreturn]] void Refuse(const std::string& field, std::string why) {
  throw Refusal{field, std::move(why)};
}

// Refuses a misspelt key, which would otherwise leave a default in place unnoticed. It also proves
// that j is an object, which the readers rely on when they look up keys right after it.
void OnlyKeys(const json& j, const std::string& field,
              std::initializer_list<std::string_view> keys) {
  if (!j.is_object()) Refuse(field, "expected an object");
  for (const auto& [key, value] : j.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      Refuse(field.empty() ? key : field + "." + key, "unknown key");
  }
}

float ReadFloat(const json& j, const std::string& field) {
  if (!j.is_number()) Refuse(field, "expected a number");
  // Checked as a double, before the narrowing to float. The limit itself passes: 1000000 is
  // accepted and 1000001 is refused.
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::abs(v) > 1e6) Refuse(field, "number out of range");
  return static_cast<float>(v);
}

std::string ReadText(const json& j, const std::string& field) {
  if (!j.is_string()) Refuse(field, "expected a string");
  return j.get<std::string>();
}

engine::Vector3 ReadVector(const json& j, const std::string& field) {
  if (!j.is_array() || j.size() != 3) Refuse(field, "expected [x, y, z]");
  // Braces evaluate from left to right, so with two bad numbers the path names the lower index.
  return {ReadFloat(j[0], field + "[0]"), ReadFloat(j[1], field + "[1]"),
          ReadFloat(j[2], field + "[2]")};
}

engine::Vector3 ReadSize(const json& j, const std::string& field) {
  const engine::Vector3 size = ReadVector(j, field);
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) Refuse(field, "every side must be above 0");
  return size;
}

// Sorts each value into one of the two maps: strings into texts, true and false into numbers as 1
// and 0. What is left goes to ReadFloat, which refuses null, lists and nested objects.
Params ReadParams(const json& j, const std::string& field) {
  if (!j.is_object()) Refuse(field, "expected an object");
  Params p;
  for (const auto& [key, value] : j.items()) {
    const std::string at = field + "." + key;
    if (value.is_string())
      p.texts[key] = value.get<std::string>();
    else if (value.is_boolean())
      p.numbers[key] = value.get<bool>() ? 1.0f : 0.0f;
    else
      p.numbers[key] = ReadFloat(value, at);
  }
  return p;
}

// Only an absent key gives the fallback. A key written with null is present, so it goes to the
// reader, and the readers used here refuse it as the wrong kind.
template <typename T>
T Optional(const json& j, std::string_view key, const std::string& field, T fallback,
           T (*read)(const json&, const std::string&)) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  return read(*it, field.empty() ? std::string(key) : field + "." + std::string(key));
}

Pose ReadPoseFields(const json& j, const std::string& field) {
  Pose pose;
  pose.position = Optional(j, "position", field, pose.position, ReadVector);
  pose.rotation = Optional(j, "rotation", field, pose.rotation, ReadVector);
  return pose;
}

// A value a level cannot do without: a default would put it at the origin.
void Required(const json& j, std::string_view key, const std::string& field) {
  if (!j.contains(key)) Refuse(field + "." + std::string(key), "missing");
}

// Stricter than the placed objects and chain points, where a missing rotation means none: a named
// pose must state both.
Pose ReadPose(const json& j, const std::string& field) {
  OnlyKeys(j, field, {"position", "rotation"});
  Required(j, "position", field);
  Required(j, "rotation", field);
  return ReadPoseFields(j, field);
}

// Whatever `out` already holds is the default for a missing key, so a caller sets its own
// defaults, such as the name, before calling. An empty name is refused only where a name is
// required; a piece or prop may have one.
void ReadPlaced(const json& j, const std::string& field, Placed& out, bool nameRequired) {
  if (nameRequired) Required(j, "name", field);
  Required(j, "position", field);
  out.name = Optional<std::string>(j, "name", field, out.name, ReadText);
  if (nameRequired && out.name.empty()) Refuse(field + ".name", "must not be empty");
  out.pose = ReadPoseFields(j, field);
  out.size = Optional(j, "size", field, out.size, ReadSize);
  out.tag = Optional<std::string>(j, "tag", field, out.tag, ReadText);
}

engine::PrimitiveType ReadShape(const json& j, const std::string& field) {
  // The words a file may use, which are not the engine's names: "box" gives a Cube, while "cube"
  // is refused as unknown.
  static const std::pair<std::string_view, engine::PrimitiveType> kShapes[] = {
      {"box", engine::PrimitiveType::Cube},          {"wedge", engine::PrimitiveType::Wedge},
      {"cylinder", engine::PrimitiveType::Cylinder}, {"sphere", engine::PrimitiveType::Sphere},
      {"plane", engine::PrimitiveType::Plane},       {"torus", engine::PrimitiveType::Torus},
      {"tube", engine::PrimitiveType::Tube},
  };
  const std::string name = ReadText(j, field);
  for (const auto& [text, shape] : kShapes)
    if (text == name) return shape;
  Refuse(field, fmt::format("unknown shape '{}'", name));
}

bool ReadBool(const json& j, const std::string& field) {
  if (!j.is_boolean()) Refuse(field, "expected true or false");
  return j.get<bool>();
}

Piece ReadPiece(const json& j, const std::string& field) {
  OnlyKeys(j, field, {"shape", "name", "position", "rotation", "size", "look", "solid", "tag"});
  Piece piece;
  piece.name = "Piece";
  ReadPlaced(j, field, piece, false);
  piece.shape = Optional(j, "shape", field, piece.shape, ReadShape);
  piece.look = Optional<std::string>(j, "look", field, piece.look, ReadText);
  piece.solid = Optional(j, "solid", field, piece.solid, ReadBool);
  return piece;
}

Zone ReadZone(const json& j, const std::string& field) {
  OnlyKeys(j, field, {"name", "position", "rotation", "size", "tag"});
  Zone zone;
  ReadPlaced(j, field, zone, true);
  return zone;
}

Prop ReadProp(const json& j, const std::string& field) {
  OnlyKeys(j, field, {"component", "name", "position", "rotation", "size", "tag", "params"});
  Prop prop;
  Required(j, "component", field);
  prop.component = ReadText(j["component"], field + ".component");
  // Must come before ReadPlaced, which keeps this name when the file gives none.
  prop.name = prop.component;
  ReadPlaced(j, field, prop, false);
  prop.params = Optional(j, "params", field, prop.params, ReadParams);
  return prop;
}

ChainPoint ReadPoint(const json& j, const std::string& field) {
  OnlyKeys(j, field, {"position", "rotation", "size", "speed", "params"});
  ChainPoint point;
  Required(j, "position", field);
  point.pose = ReadPoseFields(j, field);
  point.size = Optional(j, "size", field, point.size, ReadSize);
  // Without the key the speed stays unset, which differs from a speed of 0; both are accepted.
  if (j.contains("speed")) {
    const float speed = ReadFloat(j["speed"], field + ".speed");
    if (speed < 0) Refuse(field + ".speed", "must not be negative");
    point.speed = speed;
  }
  point.params = Optional(j, "params", field, point.params, ReadParams);
  return point;
}

// Hands each item its own path, which the reader then extends: a bad second number in the size of
// the fourth piece is reported as "pieces[3].size[1]".
template <typename T>
std::vector<T> ReadList(const json& j, const std::string& field,
                        T (*read)(const json&, const std::string&)) {
  if (!j.is_array()) Refuse(field, "expected a list");
  std::vector<T> out;
  out.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) out.push_back(read(j[i], fmt::format("{}[{}]", field, i)));
  return out;
}

// Only the name is required; a section left out gives an empty container. Sections are read in the
// order below, not in the order of the text, so a bad pose is reported ahead of a bad piece even
// when the piece stands first in the file.
LevelFile ReadLevel(const json& j, std::string file) {
  OnlyKeys(j, "", {"name", "settings", "poses", "chains", "pieces", "zones", "props"});
  LevelFile level;
  level.file = std::move(file);
  if (!j.contains("name")) Refuse("name", "missing");
  level.name = ReadText(j["name"], "name");
  level.settings = Optional(j, "settings", "", level.settings, ReadParams);
  if (const auto it = j.find("poses"); it != j.end()) {
    if (!it->is_object()) Refuse("poses", "expected an object");
    for (const auto& [key, value] : it->items()) level.poses[key] = ReadPose(value, "poses." + key);
  }
  if (const auto it = j.find("chains"); it != j.end()) {
    if (!it->is_object()) Refuse("chains", "expected an object");
    for (const auto& [key, value] : it->items())
      level.chains[key] = ReadList(value, "chains." + key, ReadPoint);
  }
  if (j.contains("pieces")) level.pieces = ReadList(j["pieces"], "pieces", ReadPiece);
  if (j.contains("zones")) level.zones = ReadList(j["zones"], "zones", ReadZone);
  if (j.contains("props")) level.props = ReadList(j["props"], "props", ReadProp);
  return level;
}

// Reads the text once before it becomes a document, for what the document
// would hide: a key given twice (the document keeps one silently), a number
// too large for a double, and lists longer than a level may hold. Each
// problem is named by its JSON path.
class StructureCheck : public json::json_sax_t {
 public:
  // Set by Fail and read by ParseLevel once the pass has ended. The first problem is kept.
  std::optional<Refusal> refusal;

  // A callback that returns false makes sax_parse stop, so each one passes on the result of Value
  // or Fail.
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t v, const string_t&) override {
    return Value() && (std::isfinite(v) || Fail(Path(), "number out of range"));
  }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    // Counted before the new frame is pushed, because the object is an item of the list around it
    // and not of itself.
    if (!Value()) return false;
    frames_.push_back({false});
    return true;
  }
  bool key(string_t& key) override {
    Frame& f = frames_.back();
    // Stored before the insert, so that the path of a repeated key ends in that key.
    f.key = key;
    return f.keys.insert(key).second || Fail(Path(), "key given twice");
  }
  bool end_object() override { return Pop(); }
  bool start_array(std::size_t) override {
    if (!Value()) return false;
    frames_.push_back({true});
    return true;
  }
  bool end_array() override { return Pop(); }
  // A syntax error names its line and column; a number too large for a
  // double is a value in its place, named by its path.
  bool parse_error(std::size_t, const std::string& token, const json::exception& e) override {
    // The parser reports a number too large for a double as out_of_range; its other errors are
    // syntax errors, for which a path would mean little.
    if (dynamic_cast<const json::out_of_range*>(&e) == nullptr)
      return Fail("(file)", fmt::format("not valid JSON: {}", e.what()));
    // Such a number never reached Value, so it is counted here. If it is the third item of a list,
    // items goes from 2 to 3 and Path ends in [2]; without this the item before it would be named.
    if (!frames_.empty() && frames_.back().array) ++frames_.back().items;
    return Fail(Path(), fmt::format("number {} out of range", token));
  }

 private:
  // One open object or list. Lists use items, objects use key and keys.
  struct Frame {
    bool array;
    size_t items = 0;
    std::string key;
    std::set<std::string, std::less<>> keys;
  };
  // Counts an item of the list it is in; a list too long is refused.
  bool Value() {
    // Values outside a list are not counted. The count goes up before the test, so item 20000
    // passes and the next one is refused at index 20000.
    if (frames_.empty() || !frames_.back().array) return true;
    return ++frames_.back().items <= kMaxListItems ||
           Fail(Path(), fmt::format("more than {} items", kMaxListItems));
  }
  bool Pop() {
    frames_.pop_back();
    return true;
  }
  bool Fail(std::string field, std::string why) {
    if (!refusal) refusal = Refusal{std::move(field), std::move(why)};
    return false;
  }
  // Joins the open frames from the outermost inwards. Inside the second piece, at its size, the
  // frames are the top object with key "pieces", a list with 2 items and an object with key
  // "size", which gives "pieces[1].size". An object that has had no key yet adds nothing.
  std::string Path() const {
    std::string path;
    for (const Frame& f : frames_) {
      if (f.array)
        path += fmt::format("[{}]", f.items - 1);
      else if (!f.key.empty())
        path += (path.empty() ? "" : ".") + f.key;
    }
    return path;
  }
  std::vector<Frame> frames_;
};

std::filesystem::path AssetsDir() {
  return engine::AssetsFolder();
}

}  // namespace

// Sets either level or error in the result. The size is tested before any parsing, and a text of
// exactly kMaxFileBytes still passes.
LoadResult ParseLevel(std::string_view jsonText, std::string file) {
  LoadResult result;
  if (jsonText.size() > kMaxFileBytes) {
    result.error = LevelError{
        file, "(file)",
        fmt::format("{} bytes, more than the {} a level may have", jsonText.size(), kMaxFileBytes)};
    return result;
  }
  StructureCheck check;
  // Has to run ahead of json::parse, since a repeated key can no longer be seen in the finished
  // document. The fallback refusal covers a parser that stops without one having been recorded.
  if (!json::sax_parse(jsonText, &check) || check.refusal) {
    const Refusal r = check.refusal.value_or(Refusal{"(file)", "not valid JSON"});
    // An empty path means that the problem lies in the outermost value itself.
    result.error = LevelError{file, r.field.empty() ? "(top)" : r.field, r.why};
    return result;
  }
  json j;
  try {
    j = json::parse(jsonText);
  } catch (const json::exception& e) {
    result.error = LevelError{file, "(file)", fmt::format("not valid JSON: {}", e.what())};
    return result;
  }
  // A refusal halfway leaves result.level unset, because ReadLevel returns its level only when it
  // is complete.
  try {
    result.level = ReadLevel(j, file);
  } catch (const Refusal& r) {
    result.error = LevelError{file, r.field.empty() ? "(top)" : r.field, r.why};
  }
  return result;
}

LoadResult LoadLevelFile(const std::filesystem::path& path) {
  LoadResult result;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = LevelError{path.string(), "(file)", "cannot be read"};
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    result = ParseLevel(text.str(), path.string());
  }
  if (result.error) engine::Log::Error(result.error->Message());
  return result;
}

std::filesystem::path LevelsDir() {
  return AssetsDir() / "levels";
}

std::vector<std::filesystem::path> LevelFiles(std::string_view mode) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With an error code the iterator does not throw when the folder cannot be opened; it starts at
  // its end, so a mode without a folder gives an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(LevelsDir() / mode, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  // Directory order is unspecified, so the list is sorted to be the same on every run. The order
  // is that of text: "10.json" comes before "2.json".
  std::sort(files.begin(), files.end());
  return files;
}

// Builds the path without looking whether the file exists. The extension is appended, not
// replaced, so a stem of "a.b" gives "a.b.json".
std::filesystem::path LevelPath(std::string_view mode, std::string_view stem) {
  return LevelsDir() / mode / (std::string(stem) + ".json");
}

}  // namespace content::levels
