#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace game {

// A north-up map of the city in a corner of the screen: the player's dot
// moves over it, and each mission marker has a dot that shows while the
// marker does.
class MiniMap : public engine::Component {
  TR_COMPONENT(MiniMap, engine::Component)
 public:
  struct Blip {
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::RectTransform> dot;
  };
  std::vector<Blip> blips;
  engine::Ref<engine::RectTransform> playerDot;
  engine::Vector2 worldCentre{0, 0};
  float worldSize = 1200;  // metres across the map
  float mapSize = 200;     // canvas units across the map

  void Update() override;
  engine::Vector2 MapPosition(const engine::Vector3& world) const;
};

}  // namespace game
