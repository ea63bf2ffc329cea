/*
 * Moves a slider along while a scene loads, one step a frame, and ends when the load is done or
 * was null.
 */
#include "game/shell/scene_loading.h"

#include "engine/core/math.h"

namespace game {

engine::Routine AdvanceLoadingBar(std::shared_ptr<engine::AsyncOperation> load,
                                  engine::Ref<engine::Slider> bar) {
  if (!load) co_return;
  while (!load->isDone()) {
    // Each step is added to the bar's present value: progress 0.45 adds 0.5 in that frame alone.
    if (bar) bar->SetValue(bar->value() + engine::Clamp01(load->progress() / 0.9f));
    co_await engine::NextFrame();
  }
}

}  // namespace game
