#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace game {
class ReplayDirector;
}

namespace content {

// How a driving scene is replayed: the panels that end a run (each gets a
// REPLAY button), how to find the player's car, and the store keys the
// scene is built from.
struct ReplaySetup {
  std::string scene;
  std::vector<std::string> panels;
  std::function<engine::GameObject*()> findPlayer;
  std::vector<std::string> settingKeys;
  std::function<std::vector<std::pair<std::string, int>>()> extraSettings;
  std::function<bool(engine::Component&)> keepOnCar;
  std::function<std::string()> worldScene;
  std::vector<std::string> covers;
};

// The scene's replay: its director, its camera, the HUD and the REPLAY
// buttons on the named panels.
game::ReplayDirector& PlaceReplay(engine::Scene& scene, ReplaySetup setup);

// Each driving scene's replay (its builder places one).
void PlaceStuntReplay(engine::Scene& scene);
void PlaceCarFreeReplay(engine::Scene& scene);
void PlaceRaceReplay(engine::Scene& scene);
void PlaceDerbyReplay(engine::Scene& scene);
void PlaceOpenWorldReplay(engine::Scene& scene);

// `turboramp --replay FILE`: the file's scene is loaded with its settings
// and the replay plays in it, then the menu opens. False (logged) when the
// file is refused; nothing is loaded then.
bool StartReplayFile(const std::filesystem::path& file);

}  // namespace content
