#pragma once

// Pieces of the race scene's builder, shared by its files.
#include <vector>

#include "engine/core/engine.h"
#include "game/modes/derby_race/race_mode_igm.h"

namespace content::race {

// The player's cars by vehicle index, and the opponents' cars by entry.
std::vector<engine::Prefab> PlayerRaceCars();
std::vector<engine::Prefab> OpponentRaceCars();

// The race's on-screen controls, panels and labels, wired to the controller.
void BuildRaceHud(engine::Scene& scene, game::RaceModeIGM& race);

}  // namespace content::race
