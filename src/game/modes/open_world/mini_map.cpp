/*
 * Projects world positions onto a flat map and keeps markers, the player's arrow and a dotted
 * route in step with them. Markers and arrow move each frame, while the route's target and path
 * are searched again only every half second. Between searches the stored path is still redrawn
 * each frame from the player's present position. Everything drawn goes through the same
 * projection, which holds points inside the map's edges.
 */
#include "game/modes/open_world/mini_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "game/modes/open_world/city_roads.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/parking_spot_finish.h"

namespace game {

namespace {

constexpr float kRouteEvery = 0.5f;  // seconds between route searches
constexpr float kRouteSpacing = 7;   // canvas units between the route's dots
constexpr float kHeadingReach = 9;   // canvas units ahead of the player's arrow
constexpr float kBeaconHeight = 60;

// The angle is counted from the map's x axis: (1, 0) gives 0 and (0, 1) gives 90, so shapes turned
// by it must be drawn pointing right.
float MapAngle(const engine::Vector2& d) {
  // Degrees the map turns a shape by so its length lies along d.
  return glm::degrees(std::atan2(d.y, d.x));
}

}  // namespace

TR_DEFINE_COMPONENT(MiniMap) {}

engine::GameObject* MiniMap::Player() const {
  if (player) return player.Get();
  const GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  return gm ? gm->Player.Get() : nullptr;
}

engine::Vector2 MiniMap::MapPosition(const engine::Vector3& world, bool* clamped) const {
  const engine::Vector2 half = mapSize / 2.0f;
  // World z becomes map y. With 1200 metres over 200 units, x 300 from the centre lands at 50,
  // while x 900 gives 150 and is held at 100.
  const engine::Vector2 at{(world.x - worldCentre.x) * mapSize.x / worldSize.x,
                           (world.z - worldCentre.y) * mapSize.y / worldSize.y};
  const engine::Vector2 held{std::clamp(at.x, -half.x, half.x), std::clamp(at.y, -half.y, half.y)};
  if (clamped) *clamped = held != at;
  return held;
}

void MiniMap::Update() {
  MoveBlips();
  MovePlayer();
  // The next time starts at 0, so the first update already searches for a route.
  if (engine::Time::time() >= nextRouteAt_) {
    nextRouteAt_ = engine::Time::time() + kRouteEvery;
    UpdateRoute();
  }
  DrawRoute();
}

void MiniMap::MoveBlips() {
  for (Blip& b : blips) {
    if (!b.dot) continue;
    const bool shown = b.target && b.target->activeInHierarchy();
    b.dot->gameObject().SetActive(shown);
    if (!shown) continue;
    bool clamped = false;
    const engine::Vector2 at = MapPosition(b.target->transform.Position(), &clamped);
    b.dot->anchoredPosition = at;
    // Out of the map's reach a marker becomes an arrow on its edge, pointing out.
    b.dot->sizeDelta = clamped ? engine::Vector2{blipSize * 1.6f, blipSize * 0.6f}
                               : engine::Vector2{blipSize, blipSize};
    // A marker back inside the map is turned to 0 again, or it would keep the slant of its edge
    // arrow.
    b.dot->gameObject().transform.localRotation =
        engine::Euler(0, 0, clamped ? MapAngle(at) : 0.0f);
  }
}

void MiniMap::MovePlayer() {
  engine::GameObject* me = Player();
  if (!me || !playerDot) return;
  const engine::Vector2 at = MapPosition(me->transform.Position());
  playerDot->anchoredPosition = at;
  engine::Vector3 f = me->transform.Rotation() * engine::kForward;
  engine::Vector2 heading{f.x, f.z};
  // A player facing almost straight up or down has no usable heading on the map; the arrow keeps
  // its last angle rather than dividing by a length near zero.
  if (glm::length(heading) < 1e-3f) return;
  heading = glm::normalize(heading);
  playerDot->gameObject().transform.localRotation = engine::Euler(0, 0, MapAngle(heading));
  if (headingDot) headingDot->anchoredPosition = at + heading * kHeadingReach;
}

// The mode decides the target: a mission without its gate or bay returns nothing and does not fall
// back to the markers. Only outside drift and parking does the nearest active marker count.
std::optional<engine::Vector3> MiniMap::RouteTarget() const {
  const GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  engine::GameObject* me = Player();
  if (!me) return std::nullopt;
  if (gm && gm->GameFinished) return std::nullopt;
  if (gm && gm->ModeNu_To_Played == GameManagerOpenWorld::kDrift) {
    if (const auto* gates = gm->controllingDriftingCheckPoint.Get())
      if (engine::GameObject* next = gates->NextTarget()) return next->transform.Position();
    return std::nullopt;
  }
  if (gm && gm->ModeNu_To_Played == GameManagerOpenWorld::kParking) {
    if (const auto* bay = engine::Engine::Current().FindObjectOfType<ParkingSpotFinish>())
      return bay->transform().Position();
    return std::nullopt;
  }
  // Roaming: the nearest mission on show.
  std::optional<engine::Vector3> best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Blip& b : blips) {
    if (!b.target || !b.target->activeInHierarchy()) continue;
    const float d = glm::length(b.target->transform.Position() - me->transform.Position());
    // The strict comparison keeps the earlier marker when two are equally far.
    if (d < bestDistance) {
      bestDistance = d;
      best = b.target->transform.Position();
    }
  }
  return best;
}

void MiniMap::UpdateRoute() {
  // Cleared before the early return below, so losing the target also makes DrawRoute hide its
  // dots.
  route_.clear();
  const std::optional<engine::Vector3> target = RouteTarget();
  engine::GameObject* me = Player();
  if (beacon) {
    beacon->SetActive(target.has_value());
    // Raised by 30, half the beacon's height, above the target.
    if (target) beacon->transform.SetPosition(*target + engine::Vector3{0, kBeaconHeight / 2, 0});
  }
  if (!target || !me) return;
  const CityRoads* roads = CityRoads::Instance.Get();
  // Without a road network the route is a straight line of two points.
  route_ = roads ? roads->Route(me->transform.Position(), *target)
                 : std::vector<engine::Vector3>{me->transform.Position(), *target};
}

void MiniMap::DrawRoute() {
  size_t used = 0;
  if (!route_.empty()) {
    // The way from where the player is now, so the line never trails behind.
    if (engine::GameObject* me = Player()) route_.front() = me->transform.Position();
    // Distance along the next leg to its first dot, so spacing runs evenly through corners. With
    // two legs of 10 units, the first gets a dot at 7 and carries 4 over; the second gets one at
    // 4, which is 14 along the way.
    float carry = kRouteSpacing;
    for (size_t i = 1; i < route_.size() && used < routeDots.size(); ++i) {
      const engine::Vector2 a = MapPosition(route_[i - 1]), b = MapPosition(route_[i]);
      const float length = glm::length(b - a);
      // While dots remain, the carry is above zero, so a leg of zero length skips the loop and its
      // division.
      float t = carry;
      for (; t <= length && used < routeDots.size(); t += kRouteSpacing) {
        // An empty slot still uses up its place and leaves a gap in the line.
        if (auto& dot = routeDots[used++]) {
          dot->gameObject().SetActive(true);
          dot->anchoredPosition = a + (b - a) * (t / length);
        }
      }
      carry = t - length;
    }
  }
  // Dots left from a longer route would otherwise stay on the map.
  for (size_t i = used; i < routeDots.size(); ++i)
    if (routeDots[i]) routeDots[i]->gameObject().SetActive(false);
}

}  // namespace game
