/*
 * Registers the derby level's data component, which adds no behaviour here.
 */
#include "game/modes/derby_race/level_data_derby_mode_script.h"

namespace game {

TR_DEFINE_COMPONENT(LevelDataDerbyModeScript) {}

}  // namespace game
