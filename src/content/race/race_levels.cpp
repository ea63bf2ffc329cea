/*
 * Loads the race level files under a set of rules and turns a chosen level into scene objects plus
 * the data the race mode reads. RaceLevels reads the files once and keeps them. BuildRaceLevel has
 * the level builder create the objects, then finds them again by name to fill
 * LevelDataRaceModeScript. The rules, the build kit and these lookups share their names, so a name
 * has to change in all of them.
 */
#include "content/race/race_levels.h"

#include <fmt/format.h>

#include "content/levels/level_builder.h"
#include "content/parts/marker_shapes.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/modes/derby_race/finish_line.h"
#include "game/modes/derby_race/level_data_race_mode_script.h"
#include "kits/vehicle/waypoint.h"
#include "kits/vehicle/waypoints_container.h"

namespace content::race {

using engine::GameObject;
using levels::ChainPoint;
using levels::LevelFile;

namespace {
std::string OpponentChain(int i) {
  return fmt::format("opponent{}", i);
}

// A glowing arrow on the road shows where a booster is.
void DressBooster(GameObject& zone, const levels::Zone&) {
  GameObject& arrow = engine::CreatePrimitive(zone, engine::PrimitiveType::Wedge, "BoosterArrow",
                                              levels::LevelLook("neon"));
  // The zone is scaled to its size; the arrow lies flat on the road inside it.
  arrow.transform.localPosition = {0, -0.48f, 0};
  arrow.transform.localScale = {0.7f, 0.03f, 0.8f};
  // The arrow's scale is multiplied by the zone's, so in a zone 10 wide it is 7 wide. The chevrons
  // get that same width as a plain number.
  BoosterChevrons(zone, {0, -0.44f, 0}, zone.transform.localScale.x * 0.7f);
}

void DressFinish(GameObject& zone, const levels::Zone&) {
  // The player wins by crossing first.
  zone.AddComponent<game::FinishLine>().position = 0;
}

void DressRoutePoint(GameObject& point, const ChainPoint& p, int) {
  point.AddComponent<vehicle::Waypoint>().targetSpeed = p.speed.value_or(100);
}

levels::LevelBuildKit RaceKit() {
  levels::LevelBuildKit kit;
  kit.zones["Booster"] = DressBooster;
  kit.zones["Finish"] = DressFinish;
  for (int i = 0; i < kMaxOpponents; ++i) kit.chains[OpponentChain(i)] = DressRoutePoint;
  return kit;
}

// A missing object is logged and gives an empty reference, so the build carries on and users of
// the data must allow for empty entries.
engine::Ref<GameObject> Child(GameObject& parent, std::string_view name) {
  GameObject* g = parent.FindChild(name);
  if (!g) engine::Log::Errorf("race level '{}': no '{}'", parent.name, name);
  return g ? engine::Ref<GameObject>(*g) : engine::Ref<GameObject>();
}
}  // namespace

const levels::LevelRules& RaceLevelRules() {
  static const levels::LevelRules kRules = [] {
    levels::LevelRules r;
    r.zoneNames = {"Booster", "Finish", "OffTrack"};
    // One opponent is the least a level may have, which takes two spawn points: one more than the
    // number of opponents.
    r.requiredPoses = {"spawnPoint0", "spawnPoint1", "finishCamera"};
    r.requiredChains = {"checkpoints", "autopilot", "preview", "opponent0"};
    r.settingRanges["LevelTimer"] = {30, 600};
    r.settingRanges["laps"] = {1, 5};
    r.posesAboveTrack = {"spawnPoint0", "spawnPoint1"};
    r.maxDropToTrack = 2;
    return r;
  }();
  return kRules;
}

const std::vector<std::optional<LevelFile>>& RaceLevels() {
  static const std::vector<std::optional<LevelFile>> kLevels = [] {
    // The index is the level number. A file that fails to load leaves its slot empty, so the later
    // levels keep their numbers.
    std::vector<std::optional<LevelFile>> out(kRaceLevelCount);
    for (int n = 1; n < kRaceLevelCount; ++n) {
      auto result = levels::LoadLevelFile(levels::LevelPath(kRaceFolder, fmt::format("race{}", n)),
                                          RaceLevelRules());
      if (result) out[static_cast<size_t>(n)] = std::move(*result.level);
    }
    // No file exists for number 0, so it repeats level 1. This has to follow the loop, and stays
    // empty if level 1 did not load.
    out[0] = out[1];
    return out;
  }();
  return kLevels;
}

int OpponentCount(const LevelFile& level) {
  // Counts up to the first chain with fewer than two points, so opponents must be numbered without
  // gaps: with chains 0, 1 and 3 the result is 2.
  int n = 0;
  while (n < kMaxOpponents && level.Chain(OpponentChain(n)).size() >= 2) ++n;
  return n;
}

std::vector<vehicle::AutopilotPoint> RacingLine(const LevelFile& level) {
  std::vector<vehicle::AutopilotPoint> line;
  // A point without settings gets speed 100, no handbrake and nitro allowed. Nitro has to be
  // switched off with a value of 0.
  for (const ChainPoint& p : level.Chain("autopilot"))
    line.push_back({p.pose.position, p.speed.value_or(100), p.params.Number("handbrake", 0) > 0,
                    p.params.Number("nitro", 1) > 0});
  return line;
}

void BuildRaceLevel(GameObject& levelObject, const LevelFile& level,
                    game::LevelDataRaceModeScript& data) {
  // Must come first, as the lookups below search for the objects it creates.
  levels::BuildLevel(levelObject, level, RaceKit());
  const int opponents = OpponentCount(level);
  data.totalAICars = opponents;
  data.LevelTimer = level.settings.Number("LevelTimer", 120);
  data.laps = static_cast<int>(level.settings.Number("laps", 1));
  // The loop includes the opponent count itself, because the player needs a place too: three
  // opponents use spawnPoint0 to spawnPoint3.
  for (int i = 0; i <= opponents; ++i)
    data.spawnPoint.push_back(Child(levelObject, fmt::format("spawnPoint{}", i)));
  for (int i = 0; i < opponents; ++i) {
    GameObject* route = levelObject.FindChild(OpponentChain(i));
    // A missing route still adds an empty entry, so waypoints[i] stays matched to opponent i.
    data.waypoints.emplace_back(route ? &route->AddComponent<vehicle::WaypointsContainer>()
                                      : nullptr);
  }
  data.checkpoints = Child(levelObject, "checkpoints");
  data.finishCameraTargetPosition = Child(levelObject, "finishCamera");
  data.racingLine = RacingLine(level);
  // A line of several laps goes round again; one lap ends at the finish.
  data.racingLineClosed = data.laps > 1 && level.settings.Number("closed", 0) > 0;
  // The route containers and chains only guide; nothing of them is drawn.
  if (GameObject* line = levelObject.FindChild("autopilot")) line->SetActive(false);
}

}  // namespace content::race
