/*
 * Turns world positions into map positions, then each frame moves the dots of active targets and
 * the player's dot, hiding a dot whose target is missing or inactive.
 */
#include "game/modes/open_world/mini_map.h"

#include <algorithm>

#include "game/modes/open_world/game_manager_open_world.h"

namespace game {

TR_DEFINE_COMPONENT(MiniMap) {}

engine::Vector2 MiniMap::MapPosition(const engine::Vector3& world) const {
  const float half = mapSize / 2;
  // With the defaults the scale is 200 / 1200, so a target 300 m from the centre lands 50 units
  // out, and one 900 m away is held at the edge, 100. The y of worldCentre is compared with world
  // z.
  const float scale = mapSize / worldSize;
  return {std::clamp((world.x - worldCentre.x) * scale, -half, half),
          std::clamp((world.z - worldCentre.y) * scale, -half, half)};
}

void MiniMap::Update() {
  for (Blip& b : blips) {
    if (!b.dot) continue;
    const bool shown = b.target && b.target->activeInHierarchy();
    b.dot->gameObject().SetActive(shown);
    if (shown) b.dot->anchoredPosition = MapPosition(b.target->transform.Position());
  }
  GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  if (playerDot && gm && gm->Player)
    playerDot->anchoredPosition = MapPosition(gm->Player->transform.Position());
}

}  // namespace game
