#pragma once
// A planted fault for the layer check's own test: a layer's header in angle
// brackets, which the upward check would not read.
#include <game/shell/coins.h>
