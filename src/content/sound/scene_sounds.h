#pragma once

// The sounds of each scene: every sound field its controller has, filled
// with a fitting clip (a source the builder already made keeps its object
// and takes the clip and the music setting), the music of the mode, and a
// click on every button that has none. Called by each scene builder once,
// after its buttons exist and before EndBuild.

namespace engine {
class Scene;
}

namespace game {
class MainMenuManager;
class IngameManager;
class DerbyModeIGM;
class RaceModeIGM;
class BikeModeManager;
class CarFreeModeManager;
class SoundManager;
}  // namespace game

namespace content::sound {

void WireMenuSounds(engine::Scene& scene, game::MainMenuManager& menu);
void WireStuntSounds(engine::Scene& scene, game::IngameManager& gm);
void WireDerbySounds(engine::Scene& scene, game::DerbyModeIGM& igm);
void WireRaceSounds(engine::Scene& scene, game::RaceModeIGM& race);
void WireOpenWorldSounds(engine::Scene& scene);
void WireOpenWorldRaceSounds(engine::Scene& scene, bool night);
void WireBikeSounds(engine::Scene& scene, game::BikeModeManager& bike);
void WireBikeFreeSounds(engine::Scene& scene);
void WireCarFreeSounds(engine::Scene& scene, game::CarFreeModeManager& free);
void WirePuzzleSounds(game::SoundManager& sounds);

}  // namespace content::sound
