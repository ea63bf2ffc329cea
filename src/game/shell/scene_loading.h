#pragma once

#include <memory>

#include "engine/core/async_operation.h"
#include "engine/core/engine.h"
#include "engine/ui/slider.h"

namespace game {

// The loading-bar rule of every asynchronous scene load: each frame until the
// load is done, the bar grows by Clamp01(progress / 0.9); its own maximum caps it.
engine::Routine AdvanceLoadingBar(std::shared_ptr<engine::AsyncOperation> load,
                                  engine::Ref<engine::Slider> bar);

}  // namespace game
