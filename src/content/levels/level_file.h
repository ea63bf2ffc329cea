#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/mesh.h"

namespace content::levels {

// Named numbers and texts: a level's settings (allowances, arena look), a
// prop's tuning, a route point's hints.
struct Params {
  std::map<std::string, float, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> texts;

  bool Has(std::string_view key) const;
  float Number(std::string_view key, float fallback) const;
  std::string Text(std::string_view key, std::string_view fallback) const;
};

// Rotation is Euler degrees, as the engine's Euler() reads them.
struct Pose {
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 rotation{0, 0, 0};
};

struct Placed {
  std::string name;
  Pose pose;
  engine::Vector3 size{1, 1, 1};
  std::string tag = "Untagged";
};

// Scenery the car drives on or hits: a primitive with a look from the
// palette; solid pieces get a collider.
struct Piece : Placed {
  engine::PrimitiveType shape = engine::PrimitiveType::Cube;
  std::string look = "road";
  bool solid = true;
};

// A trigger box the game reacts to by its name ("Booster", "Finish", ...).
struct Zone : Placed {};

// An object carrying one of the game's components, built by the mode's
// factory for that component name.
struct Prop : Placed {
  std::string component;
  Params params;
};

// A point of a chain: checkpoints, preview path, autopilot route (with a
// target speed in km/h), opponent routes.
struct ChainPoint {
  Pose pose;
  engine::Vector3 size{8, 6, 2};
  std::optional<float> speed;
  Params params;
};

struct LevelFile {
  std::string file;  // where it was read from, for messages
  std::string name;
  Params settings;
  std::map<std::string, Pose, std::less<>> poses;
  std::map<std::string, std::vector<ChainPoint>, std::less<>> chains;
  std::vector<Piece> pieces;
  std::vector<Zone> zones;
  std::vector<Prop> props;

  const Pose* FindPose(std::string_view key) const;
  // Empty when the level has no chain of that name.
  const std::vector<ChainPoint>& Chain(std::string_view key) const;
};

struct LevelError {
  std::string file;
  std::string field;  // JSON path of the offending value, e.g. "pieces[3].size"
  std::string why;
  std::string Message() const;  // "level file F: field: why"
};

struct LoadResult {
  std::optional<LevelFile> level;
  std::optional<LevelError> error;
  explicit operator bool() const { return level.has_value(); }
};

// What one level file may hold: far above any shipped level, low enough that
// a bad file is refused instead of stalling a scene load.
inline constexpr size_t kMaxFileBytes = 8u << 20;
inline constexpr size_t kMaxListItems = 20000;

// Parses one level. A bad file is refused whole with the first problem found:
// not JSON, a key given twice, a number out of range, a list too long, or a
// field of the wrong kind.
LoadResult ParseLevel(std::string_view jsonText, std::string file);
// Reads and parses; a refusal is also logged as one error line.
LoadResult LoadLevelFile(const std::filesystem::path& path);

// assets/levels (TURBO_ASSETS_DIR overrides the assets folder).
std::filesystem::path LevelsDir();
// The level files of one mode folder (assets/levels/<mode>/*.json), by name.
std::vector<std::filesystem::path> LevelFiles(std::string_view mode);
// assets/levels/<mode>/<stem>.json
std::filesystem::path LevelPath(std::string_view mode, std::string_view stem);

}  // namespace content::levels
