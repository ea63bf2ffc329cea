#include "game/modes/open_world/level_data_race.h"

namespace game {

TR_DEFINE_COMPONENT(LevelDataRace) {}

void LevelDataRace::OnEnable() {
  engine::Engine::Current().Scenes().LoadScene("NightRaceTrack");
}

}  // namespace game
