/*
 * Once switched on, it waits one frame and then starts loading the scene NightRaceTrack without
 * awaiting the end.
 */
#include "game/modes/open_world/level_data_race.h"

namespace game {

TR_DEFINE_COMPONENT(LevelDataRace) {}

void LevelDataRace::OnEnable() {
  StartRoutine(LoadRace());
}

engine::Routine LevelDataRace::LoadRace() {
  co_await engine::NextFrame();
  engine::Engine::Current().Scenes().LoadSceneAsync("NightRaceTrack");
}

}  // namespace game
