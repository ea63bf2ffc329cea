/*
 * Drops copies of a prefab at the target on a repeating timer. Each copy has a limited life, and a
 * cap removes the oldest early; live_ keeps them in order of creation and is pruned before it is
 * counted.
 */
#include "game/modes/stunt/controlling_assets.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingAssets) {
  ops.Add("Drop", &ControllingAssets::Drop);
}

void ControllingAssets::Start() {
  InvokeRepeating("Drop", kFirstDrop, kEvery);
}

void ControllingAssets::ForgetGone() {
  std::erase_if(live_,
                [](const engine::Ref<engine::GameObject>& g) { return !g || g->destroyPending(); });
}

int ControllingAssets::liveCount() {
  ForgetGone();
  return static_cast<int>(live_.size());
}

void ControllingAssets::Drop() {
  if (!Objects.build || !Target) return;
  ForgetGone();
  // Room is made before the new copy: with maxLive 3 and three alive, one goes and the total
  // returns to 3. Zero or less means no cap.
  while (maxLive > 0 && static_cast<int>(live_.size()) >= maxLive) {
    engine::Destroy(live_.front().Get());
    live_.pop_front();
  }
  engine::GameObject& copy = engine::Instantiate(Objects, *gameObject().scene(),
                                                 Target->transform.Position(), {1, 0, 0, 0});
  engine::Destroy(&copy, kLife);
  live_.emplace_back(&copy);
}

}  // namespace game
