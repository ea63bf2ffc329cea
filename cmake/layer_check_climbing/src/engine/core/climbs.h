#pragma once
// A planted fault for the layer check's own test: a relative path that climbs
// out of the engine reaches the game without naming it.
#include "../../game/shell/coins.h"
