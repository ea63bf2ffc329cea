/*
 * Reads level JSON strictly into a LevelFile: the first unknown key, wrong type or out-of-range
 * value ends the parse, and no partial level comes back. LoadLevelFile fetches the bytes,
 * ParseLevel parses them and calls ReadLevel, which descends through one reader per kind of value.
 * Readers are handed the JSON path of their value, so a refusal thrown deep down can say where it
 * happened; ParseLevel catches it and returns it as an error. Lookups on the finished level answer
 * an absent key with a fallback, null or an empty list.
 */
#include "content/levels/level_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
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

// A key held as text counts as absent here, so "speed": "5" gives the fallback. Text() ignores
// numbers in the same way.
float Params::Number(std::string_view key, float fallback) const {
  const auto it = numbers.find(key);
  return it == numbers.end() ? fallback : it->second;
}

std::string Params::Text(std::string_view key, std::string_view fallback) const {
  const auto it = texts.find(key);
  return it == texts.end() ? std::string(fallback) : it->second;
}

// The pointer leads into the map, so it is valid only while the level and that entry live.
const Pose* LevelFile::FindPose(std::string_view key) const {
  const auto it = poses.find(key);
  return it == poses.end() ? nullptr : &it->second;
}

const std::vector<ChainPoint>& LevelFile::Chain(std::string_view key) const {
  // Static, so the returned reference stays valid after the call when the chain is absent.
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

// Marked noreturn so that a reader can end on a refusal without returning a value, as ReadShape
// does.
[[noreturn]] void Refuse(const std::string& field, std::string why) {
  throw Refusal{field, std::move(why)};
}

// Readers of objects with fixed keys run this before any lookup. It also proves that j is an
// object: find() and contains() on another type just find nothing, and a stray number would pass
// as an object full of defaults.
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
  const double v = j.get<double>();
  // Tested while still a double, before narrowing to float. The limit itself is allowed: 1000000
  // passes, 1000001 is refused.
  if (!std::isfinite(v) || std::abs(v) > 1e6) Refuse(field, "number out of range");
  return static_cast<float>(v);
}

std::string ReadText(const json& j, const std::string& field) {
  if (!j.is_string()) Refuse(field, "expected a string");
  return j.get<std::string>();
}

engine::Vector3 ReadVector(const json& j, const std::string& field) {
  if (!j.is_array() || j.size() != 3) Refuse(field, "expected [x, y, z]");
  return {ReadFloat(j[0], field + "[0]"), ReadFloat(j[1], field + "[1]"),
          ReadFloat(j[2], field + "[2]")};
}

engine::Vector3 ReadSize(const json& j, const std::string& field) {
  const engine::Vector3 size = ReadVector(j, field);
  // Sizes end up as object scale or trigger extent, where a zero side would flatten the shape.
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) Refuse(field, "every side must be above 0");
  return size;
}

Params ReadParams(const json& j, const std::string& field) {
  if (!j.is_object()) Refuse(field, "expected an object");
  Params p;
  for (const auto& [key, value] : j.items()) {
    const std::string at = field + "." + key;
    // Booleans need their own branch because is_number() is false for them; true is stored as 1
    // and false as 0. Null, lists and nested objects fall through to ReadFloat, which refuses
    // them.
    if (value.is_string())
      p.texts[key] = value.get<std::string>();
    else if (value.is_boolean())
      p.numbers[key] = value.get<bool>() ? 1.0f : 0.0f;
    else
      p.numbers[key] = ReadFloat(value, at);
  }
  return p;
}

// Only an absent key gives the fallback; an explicit null goes to the reader and is refused there.
// Callers pass the field's current value as fallback, which keeps the defaults in the structs. The
// path grows here too: "pieces[3]" and "size" become "pieces[3].size".
template <typename T>
T Optional(const json& j, std::string_view key, const std::string& field, T fallback,
           T (*read)(const json&, const std::string&)) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  return read(*it, field.empty() ? std::string(key) : field + "." + std::string(key));
}

// Leaves the key check to the caller, since pieces, zones, props and points mix the pose keys with
// their own.
Pose ReadPoseFields(const json& j, const std::string& field) {
  Pose pose;
  pose.position = Optional(j, "position", field, pose.position, ReadVector);
  pose.rotation = Optional(j, "rotation", field, pose.rotation, ReadVector);
  return pose;
}

Pose ReadPose(const json& j, const std::string& field) {
  OnlyKeys(j, field, {"position", "rotation"});
  return ReadPoseFields(j, field);
}

// A missing name keeps what is already in out.name, so callers with a default must set it first.
// Zones require a name because dressers and level rules find them by it; elsewhere even an empty
// name is accepted.
void ReadPlaced(const json& j, const std::string& field, Placed& out, bool nameRequired) {
  if (nameRequired && !j.contains("name")) Refuse(field + ".name", "missing");
  out.name = Optional<std::string>(j, "name", field, out.name, ReadText);
  if (nameRequired && out.name.empty()) Refuse(field + ".name", "must not be empty");
  out.pose = ReadPoseFields(j, field);
  out.size = Optional(j, "size", field, out.size, ReadSize);
  out.tag = Optional<std::string>(j, "tag", field, out.tag, ReadText);
}

engine::PrimitiveType ReadShape(const json& j, const std::string& field) {
  static const std::pair<std::string_view, engine::PrimitiveType> kShapes[] = {
      {"box", engine::PrimitiveType::Cube},          {"wedge", engine::PrimitiveType::Wedge},
      {"cylinder", engine::PrimitiveType::Cylinder}, {"sphere", engine::PrimitiveType::Sphere},
      {"plane", engine::PrimitiveType::Plane},       {"torus", engine::PrimitiveType::Torus},
      {"tube", engine::PrimitiveType::Tube},
  };
  const std::string name = ReadText(j, field);
  // The match is exact, including case: "box" gives a Cube, "Box" is refused.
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
  // Must come before the read below: operator[] on a const json with an absent key is undefined
  // behaviour, not an exception.
  if (!j.contains("component")) Refuse(field + ".component", "missing");
  prop.component = ReadText(j["component"], field + ".component");
  // Set before ReadPlaced, so a prop without a name is called after its component.
  prop.name = prop.component;
  ReadPlaced(j, field, prop, false);
  prop.params = Optional(j, "params", field, prop.params, ReadParams);
  return prop;
}

ChainPoint ReadPoint(const json& j, const std::string& field) {
  OnlyKeys(j, field, {"position", "rotation", "size", "speed", "params"});
  ChainPoint point;
  point.pose = ReadPoseFields(j, field);
  point.size = Optional(j, "size", field, point.size, ReadSize);
  // Stays unset when absent, which keeps "no target speed" apart from a target of 0.
  if (j.contains("speed")) {
    const float speed = ReadFloat(j["speed"], field + ".speed");
    if (speed < 0) Refuse(field + ".speed", "must not be negative");
    point.speed = speed;
  }
  point.params = Optional(j, "params", field, point.params, ReadParams);
  return point;
}

template <typename T>
std::vector<T> ReadList(const json& j, const std::string& field,
                        T (*read)(const json&, const std::string&)) {
  if (!j.is_array()) Refuse(field, "expected a list");
  std::vector<T> out;
  out.reserve(j.size());
  // Elements are read in order, so the lowest bad index is the one reported, for example
  // "props[2]".
  for (size_t i = 0; i < j.size(); ++i) out.push_back(read(j[i], fmt::format("{}[{}]", field, i)));
  return out;
}

LevelFile ReadLevel(const json& j, std::string file) {
  // The order of reads decides which problem is reported when there are several: an unknown
  // top-level key comes before a missing name, and a bad piece before a bad zone. Only the name is
  // required; the other sections stay empty when absent.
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

std::filesystem::path AssetsDir() {
  return engine::AssetsFolder();
}

}  // namespace

LoadResult ParseLevel(std::string_view jsonText, std::string file) {
  LoadResult result;
  json j;
  try {
    j = json::parse(jsonText);
  } catch (const json::parse_error& e) {
    result.error = LevelError{file, "(file)", fmt::format("not valid JSON: {}", e.what())};
    return result;
  }
  try {
    // The file name is copied, not moved, because the handler below still needs it. Either the
    // level or the error is set on return, not both.
    result.level = ReadLevel(j, file);
  } catch (const Refusal& r) {
    result.error = LevelError{file, r.field.empty() ? "(top)" : r.field, r.why};
  }
  return result;
}

LoadResult LoadLevelFile(const std::filesystem::path& path) {
  LoadResult result;
  // Binary mode hands the parser the bytes as stored, without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = LevelError{path.string(), "(file)", "cannot be read"};
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    result = ParseLevel(text.str(), path.string());
  }
  // Covers both unreadable and refused files; ParseLevel itself logs nothing.
  if (result.error) engine::Log::Error(result.error->Message());
  return result;
}

std::filesystem::path LevelsDir() {
  return AssetsDir() / "levels";
}

std::vector<std::filesystem::path> LevelFiles(std::string_view mode) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With an error code passed in, a missing mode folder gives an empty list and no exception.
  // Subfolders are not entered, and the extension must be lower case.
  for (const auto& entry : std::filesystem::directory_iterator(LevelsDir() / mode, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  // Directory order is unspecified, so sorting is what keeps the level order the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// Only composes the path; whether the file exists shows when it is loaded.
std::filesystem::path LevelPath(std::string_view mode, std::string_view stem) {
  return LevelsDir() / mode / (std::string(stem) + ".json");
}

}  // namespace content::levels
