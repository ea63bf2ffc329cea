#pragma once
// A planted fault for the layer check's own test: the engine may not know the game.
#include "engine/core/engine.h"
#include "game/shell/coins.h"
