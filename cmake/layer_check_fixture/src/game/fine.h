#pragma once
// Allowed: the game may include the layers below it.
#include "engine/core/engine.h"
#include "kits/vehicle/car_controller.h"
