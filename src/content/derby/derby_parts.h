#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/levels/level_file.h"
#include "engine/core/engine.h"
#include "engine/graphics/material.h"
#include "game/modes/derby_race/derby_mode_igm.h"

// The pieces the derby scene is built from.
namespace content::derby {

// Physics layers of the derby cars and of the pickups only the player meets.
inline constexpr int kPlayerLayer = 8;
inline constexpr int kOpponentLayer = 10;
inline constexpr int kPickupLayer = 11;

// Templates: every player car, the opponents, the marker and the pickup.
void FillTemplates(game::DerbyModeIGM& igm);
// One level's object (inactive) with its data, below `levels`.
void BuildArena(engine::GameObject& levels, int index, const levels::LevelFile& file,
                game::DerbyModeIGM& igm);
// The arena floors' alternative materials.
std::vector<std::shared_ptr<engine::Material>> FloorMaterials();
// The look of the sky and light for the arena kind ("bowl", "carpark", "platform").
void ApplySky(const std::string& sky);
// The HUD, the panels and their buttons.
void BuildHud(engine::Scene& scene, game::DerbyModeIGM& igm, std::vector<std::string> levelNames);

}  // namespace content::derby
