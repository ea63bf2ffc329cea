#pragma once

#include <string_view>

#include "engine/core/engine.h"

namespace game {

// The level's own pieces (its data, its preview path) are shared by the stunt
// and bike modes and hand over to whichever mode's level controller runs
// them. They reach it by type and operation name, as a button does, so they
// depend on no mode.
inline constexpr std::string_view kStuntLevelController = "IngameManager";
inline constexpr std::string_view kBikeLevelController = "BikeModeManager";

// The live controller of that type: its published single instance when it
// has one, else the first active one; null when the scenes hold none.
engine::Component* FindLevelController(std::string_view typeName);

// Calls `op` on that controller; false, quietly, when there is none, and
// false with a logged error when it lacks the operation.
bool CallLevelController(std::string_view typeName, std::string_view op);

}  // namespace game
