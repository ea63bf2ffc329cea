#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/levels/level_file.h"
#include "engine/core/game_object.h"
#include "engine/graphics/material.h"

namespace content::levels {

using PropFactory = std::function<void(engine::GameObject& object, const Prop& prop)>;
// Dresses a zone or chain point object after the builder placed it (a visible
// booster arrow, a checkpoint gate...).
using ZoneDresser = std::function<void(engine::GameObject& object, const Zone& zone)>;
using PointDresser =
    std::function<void(engine::GameObject& object, const ChainPoint& point, int index)>;

// The shared materials of level scenery by look name ("road", "ramp", "kerb",
// "grass", "dirt", "sand", "concrete", "metal", "wood", "water", "rock",
// "barrier", "glass", "neon", "hazard"): one set per engine, so changing one
// changes every piece that wears it.
std::shared_ptr<engine::Material> LevelLook(std::string_view look);
const std::vector<std::string>& LevelLookNames();

struct LevelBuildKit {
  std::map<std::string, PropFactory, std::less<>> props;
  std::map<std::string, ZoneDresser, std::less<>> zones;    // by zone name
  std::map<std::string, PointDresser, std::less<>> chains;  // by chain name
  // Chain points get a trigger box of their size when their chain is listed.
  std::set<std::string, std::less<>> triggerChains;
};

// Places the level below `root`: pieces (with colliders when solid), zones
// as named trigger boxes, props through the kit's factories (an unknown
// component is logged and skipped), every pose as an empty object named
// after its key, every chain as a parent named after its key holding
// "<key><i>" children in order.
void BuildLevel(engine::GameObject& root, const LevelFile& level, const LevelBuildKit& kit);

}  // namespace content::levels
