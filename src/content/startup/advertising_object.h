#pragma once

#include "engine/core/scene.h"

namespace content {

// The long-lived advertising object ("adsManager"): the ad service and the
// ad facade with its loading overlay, inactive until a start-up sequence
// wakes it.
engine::GameObject& BuildAdvertisingObject(engine::Scene& scene);

}  // namespace content
