#pragma once

#include <string>
#include <vector>

#include "content/levels/level_rules.h"
#include "engine/core/scene_manager.h"

namespace content {

// Level files of the stunt scene, in assets/levels/stunt/: hurdle levels are
// "hurdle" + N, mega-ramp levels "megaramp" + N. Hurdle tracks load as the
// scenes "StuntNew" + N, mega-ramp tracks as "FirstModeLevel" + N. Every
// level number the game and the menu offer has its file
// (scripts/gen_stunt_levels.py writes them).
inline constexpr int kHurdleTracks = 13;
inline constexpr int kMegaRampTracks = 12;

std::string HurdleLevelStem(int n);
std::string MegaRampLevelStem(int n);

// What every stunt level file must hold.
const levels::LevelRules& StuntLevelRules();

// The stunts an "AIStuntControl" prop performs, picked by the prop's name.
const std::vector<std::string>& StuntVolumeKinds();
// Props the car meets by their object's name ("Window", "Wrecked", "AIPolice").
const std::vector<std::string>& NamedStuntProps();

// The track scene of one level file: the level's root object tagged "level"
// with its LevelDataScript, the pieces, zones, chains and the preview camera
// on its path. A file that cannot be read leaves the scene without level
// data, so the level does not start.
engine::SceneBuilder StuntLevelScene(std::string stem);

// The build-list entries of every stunt track.
std::vector<engine::BuildEntry> StuntTrackScenes();

}  // namespace content
