/*
 * Holds a parsed level to the rules of its mode. CheckLevel runs a Checker, which goes through
 * poses, chains, settings, pieces, zones and props in turn and gathers each problem as one line of
 * text. LoadLevelFile with rules parses the file first, then turns the first of those lines into a
 * LevelError and drops the level. StandsAboveTrack answers the one geometric question, using world
 * boxes worked out from the pieces.
 */
#include "content/levels/level_rules.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "content/levels/level_builder.h"
#include "engine/core/log.h"

namespace content::levels {

namespace {

// Starts inside out, with min at the largest float and max at the lowest, so the first corner
// replaces both.
struct Box {
  engine::Vector3 min{std::numeric_limits<float>::max()};
  engine::Vector3 max{std::numeric_limits<float>::lowest()};
};

// The world box around a piece's rotated unit primitive.
Box PieceBounds(const Piece& piece) {
  const engine::Quaternion turn = engine::Euler(piece.pose.rotation);
  Box box;
  // Each bit of the number picks a side of one axis: corner 5 is binary 101, so it takes +x, -y
  // and +z.
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vector3 local{(corner & 1 ? 0.5f : -0.5f) * piece.size.x,
                                (corner & 2 ? 0.5f : -0.5f) * piece.size.y,
                                (corner & 4 ? 0.5f : -0.5f) * piece.size.z};
    const engine::Vector3 world = piece.pose.position + turn * local;
    box.min = glm::min(box.min, world);
    box.max = glm::max(box.max, world);
  }
  // The box lies along the world axes, so it grows as the piece turns: a 10 by 10 slab turned 45
  // degrees about y fills about 14.1 by 14.1.
  return box;
}

class Checker {
 public:
  Checker(const LevelFile& level, const LevelRules& rules) : level_(level), rules_(rules) {}

  // The order of the checks matters, since LoadLevelFile reports only the first problem. The list
  // is moved out at the end, so a Checker is good for one run.
  std::vector<std::string> Run() {
    CheckPoses();
    CheckChains();
    CheckSettings();
    CheckPieces();
    CheckZones();
    CheckProps();
    return std::move(problems_);
  }

 private:
  // A message must start with its field and ": ", because LoadLevelFile splits it there.
  template <typename... A>
  void Problem(fmt::format_string<A...> f, A&&... a) {
    problems_.push_back(fmt::format(f, std::forward<A>(a)...));
  }

  void CheckPoses() {
    for (const auto& key : rules_.requiredPoses)
      if (!level_.FindPose(key)) Problem("poses.{}: missing", key);
    for (const auto& key : rules_.posesAboveTrack) {
      const Pose* pose = level_.FindPose(key);
      // A pose the level lacks is passed over here; it counts as a problem only if requiredPoses
      // lists it too.
      if (pose && !StandsAboveTrack(level_, pose->position, rules_.maxDropToTrack))
        Problem("poses.{}: not above the track", key);
    }
  }

  void CheckChains() {
    for (const auto& key : rules_.requiredChains)
      if (level_.Chain(key).size() < 2) Problem("chains.{}: needs at least two points", key);
  }

  void CheckSettings() {
    for (const auto& [key, range] : rules_.settingRanges) {
      // A setting the level leaves out is accepted, and so is one written as a text, as it is not
      // among the numbers. Both ends of the range are allowed.
      if (!level_.settings.numbers.contains(key)) continue;
      const float v = level_.settings.Number(key, 0);
      if (v < range.first || v > range.second)
        Problem("settings.{}: {} outside {}..{}", key, v, range.first, range.second);
    }
  }

  void CheckPieces() {
    const auto& palette = LevelLookNames();
    for (size_t i = 0; i < level_.pieces.size(); ++i) {
      const std::string& look = level_.pieces[i].look;
      const bool known = rules_.looks.empty()
                             ? std::find(palette.begin(), palette.end(), look) != palette.end()
                             : rules_.looks.contains(look);
      if (!known) Problem("pieces[{}].look: unknown look '{}'", i, look);
    }
  }

  // Unlike looks, an empty set of zone names has no fallback: it admits no zone at all.
  void CheckZones() {
    for (size_t i = 0; i < level_.zones.size(); ++i)
      if (!rules_.zoneNames.contains(level_.zones[i].name))
        Problem("zones[{}].name: '{}' is no zone the game reacts to", i, level_.zones[i].name);
  }

  void CheckProps() {
    for (size_t i = 0; i < level_.props.size(); ++i)
      if (!rules_.propComponents.contains(level_.props[i].component))
        Problem("props[{}].component: unknown component '{}'", i, level_.props[i].component);
  }

  const LevelFile& level_;
  const LevelRules& rules_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckLevel(const LevelFile& level, const LevelRules& rules) {
  return Checker(level, rules).Run();
}

LoadResult LoadLevelFile(const std::filesystem::path& path, const LevelRules& rules) {
  LoadResult result = LoadLevelFile(path);
  // The call above has already logged this refusal, so it is returned without a second line.
  if (!result) return result;
  const std::vector<std::string> problems = CheckLevel(*result.level, rules);
  if (problems.empty()) return result;
  const std::string& first = problems.front();
  // Splits "poses.start: missing" into the field "poses.start" and the reason "missing".
  const size_t colon = first.find(": ");
  result.error =
      LevelError{path.string(), first.substr(0, colon),
                 colon == std::string::npos ? "breaks its mode's rules" : first.substr(colon + 2)};
  // LoadResult counts as true while it holds a level, so the level must go for the caller to see a
  // refusal.
  result.level.reset();
  engine::Log::Error(result.error->Message());
  return result;
}

bool StandsAboveTrack(const LevelFile& level, const engine::Vector3& position, float maxDrop) {
  return std::any_of(level.pieces.begin(), level.pieces.end(), [&](const Piece& piece) {
    if (!piece.solid) return false;
    const Box box = PieceBounds(piece);
    const bool over = position.x >= box.min.x && position.x <= box.max.x &&
                      position.z >= box.min.z && position.z <= box.max.z;
    // The piece's top may be up to 0.5 above the position and maxDrop below it. For a position at
    // height 5 with a maxDrop of 6, tops from -1 to 5.5 pass.
    return over && box.max.y <= position.y + 0.5f && position.y - box.max.y <= maxDrop;
  });
}

}  // namespace content::levels
