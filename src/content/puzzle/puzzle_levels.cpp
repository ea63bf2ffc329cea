/*
 * Turns pack files into PackData and checks them on the way. The readers nest from pack to level
 * to cells and hand down a field path such as "levels[2].stars"; the first problem throws a
 * Refusal carrying that path, which LoadPuzzlePack turns into a logged error and an empty result.
 * PuzzlePacks runs this once for the whole folder and shares the immutable list with its callers.
 */
#include "content/puzzle/puzzle_levels.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/levels/level_file.h"
#include "engine/core/log.h"

namespace content {

using nlohmann::json;
using slidepuzzle::Cell;
using slidepuzzle::LevelData;
using slidepuzzle::PackData;

namespace {

// Thrown inside the reader only; LoadPuzzlePack logs it as one error.
struct Refusal {
  std::string field;
  std::string why;
};

[[noreturn]] void Refuse(std::string field, std::string why) {
  throw Refusal{std::move(field), std::move(why)};
}

// The path is built before the checks so a failure can name it: parent "levels[2]" and key "tiles"
// give "levels[2].tiles", and an empty parent gives the key alone. The returned reference points
// into `j`, which must outlive it.
const json& Field(const json& j, const std::string& parent, const char* key) {
  const std::string path = parent.empty() ? key : parent + "." + key;
  if (!j.is_object() || !j.contains(key)) Refuse(path, "missing");
  return j.at(key);
}

int ReadInt(const json& j, const std::string& field, int low, int high) {
  if (!j.is_number_integer()) Refuse(field, "expected a whole number");
  // Read as long long and range-checked before the cast, so a value too big for int is refused
  // instead of being cut down. A number written as 3.0 has already failed the integer test.
  const auto v = j.get<long long>();
  if (v < low || v > high) Refuse(field, fmt::format("{} is outside {} to {}", v, low, high));
  return static_cast<int>(v);
}

// Runs of white space count as one separator, so "S2  H ES" gives three tokens and a blank row
// gives none.
std::vector<std::string> Tokens(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

std::vector<Cell> ReadCells(const json& j, const std::string& field) {
  if (!j.is_array()) Refuse(field, "expected a list of [row, column]");
  std::vector<Cell> cells;
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string at = fmt::format("{}[{}]", field, i);
    if (!j[i].is_array() || j[i].size() != 2) Refuse(at, "expected [row, column]");
    // The 0 to 7 range is a first limit that does not depend on this level's own row and column
    // counts.
    cells.push_back({ReadInt(j[i][0], at + "[0]", 0, 7), ReadInt(j[i][1], at + "[1]", 0, 7)});
  }
  return cells;
}

LevelData ReadLevel(const json& j, const std::string& field) {
  LevelData level;
  const json& tiles = Field(j, field, "tiles");
  if (!tiles.is_array() || tiles.empty()) Refuse(field + ".tiles", "expected a list of rows");
  for (size_t r = 0; r < tiles.size(); ++r) {
    if (!tiles[r].is_string()) Refuse(fmt::format("{}.tiles[{}]", field, r), "expected a string");
    level.rows.push_back(Tokens(tiles[r].get<std::string>()));
  }
  level.stars = ReadCells(Field(j, field, "stars"), field + ".stars");
  if (level.stars.size() != slidepuzzle::kMaxStars)
    Refuse(field + ".stars", fmt::format("a level has {} stars", slidepuzzle::kMaxStars));
  level.hint = ReadCells(Field(j, field, "hint"), field + ".hint");
  level.slides = ReadInt(Field(j, field, "slides"), field + ".slides", 1, 200);
  // The board itself: tokens, sizes, start and goal, stars on track.
  const auto build = slidepuzzle::BuildBoard(level);
  if (!build.board) Refuse(field + ".tiles", build.error);
  return level;
}

PackData ReadPack(const json& j) {
  PackData pack;
  const json& name = Field(j, "", "name");
  if (!name.is_string() || name.get<std::string>().empty()) Refuse("name", "expected a text");
  pack.name = name.get<std::string>();
  pack.starsToUnlock = ReadInt(Field(j, "", "starsToUnlock"), "starsToUnlock", 0, 10000);
  const json& levels = Field(j, "", "levels");
  if (!levels.is_array() || levels.empty()) Refuse("levels", "expected a list of levels");
  // A Refusal from any level leaves this loop and rejects the whole pack; levels read before it
  // are not kept.
  for (size_t i = 0; i < levels.size(); ++i)
    pack.levels.push_back(ReadLevel(levels[i], fmt::format("levels[{}]", i)));
  return pack;
}

}  // namespace

std::filesystem::path PuzzleLevelsDir() {
  return levels::LevelsDir() / "puzzle";
}

std::optional<PackData> LoadPuzzlePack(const std::filesystem::path& file) {
  levels::LevelError error{file.filename().string(), "", ""};
  try {
    std::ifstream in(file);
    if (!in) Refuse("(file)", "cannot be read");
    json j;
    // Parse errors are rethrown as a Refusal, so the handler below covers unreadable files, bad
    // JSON and bad fields alike.
    try {
      j = json::parse(in);
    } catch (const json::parse_error& e) {
      Refuse("(file)", fmt::format("not JSON: {}", e.what()));
    }
    return ReadPack(j);
  } catch (const Refusal& r) {
    error.field = r.field;
    error.why = r.why;
  }
  engine::Log::Error(error.Message());
  return std::nullopt;
}

std::shared_ptr<const std::vector<PackData>> PuzzlePacks() {
  // The lambda runs on the first call only, so later edits to the files are not seen until a
  // restart. Pack numbers elsewhere are positions in this list, not file numbers: if the second
  // file fails to load, the third becomes pack 2.
  static std::shared_ptr<const std::vector<PackData>> packs = [] {
    auto all = std::make_shared<std::vector<PackData>>();
    for (const auto& file : levels::LevelFiles("puzzle"))
      if (auto pack = LoadPuzzlePack(file)) all->push_back(std::move(*pack));
    return std::shared_ptr<const std::vector<PackData>>(std::move(all));
  }();
  return packs;
}

}  // namespace content
