#pragma once

#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace game {

// A north-up map of the world in a corner of the screen. The scene draws the
// streets on it from the city's own layout; this moves the player's arrow
// and heading tick, the mission markers' dots (clamped to the edge as
// arrows when out of sight), and the route to the target: the nearest
// mission while roaming, the next drift gate, the parking bay. A beacon
// stands over the target in the world.
class MiniMap : public engine::Component {
  TR_COMPONENT(MiniMap, engine::Component)
 public:
  struct Blip {
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::RectTransform> dot;
  };
  std::vector<Blip> blips;
  engine::Ref<engine::RectTransform> playerDot, headingDot;
  std::vector<engine::Ref<engine::RectTransform>> routeDots;
  engine::Ref<engine::GameObject> beacon;
  // The rider or car shown; the open world's player car when unset.
  engine::Ref<engine::GameObject> player;
  engine::Vector2 worldCentre{0, 0};      // x and z
  engine::Vector2 worldSize{1200, 1200};  // metres across the map
  engine::Vector2 mapSize{200, 200};      // canvas units across the map
  float blipSize = 14;

  void Update() override;
  // Where a place is on the map, held inside it; `clamped` says it was outside.
  engine::Vector2 MapPosition(const engine::Vector3& world, bool* clamped = nullptr) const;
  // What the route leads to now, if anything.
  std::optional<engine::Vector3> RouteTarget() const;
  const std::vector<engine::Vector3>& Route() const { return route_; }

 private:
  engine::GameObject* Player() const;
  void MoveBlips();
  void MovePlayer();
  void UpdateRoute();
  void DrawRoute();

  std::vector<engine::Vector3> route_;
  float nextRouteAt_ = 0;
};

}  // namespace game
