/*
 * Builds and serves a route from the Waypoint components on an object's direct children. The
 * readers go through Collect, which rebuilds the cached pointer list when the number of children
 * changes, while Refresh forces a rebuild.
 */
#include "kits/vehicle/waypoints_container.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace vehicle {

TR_DEFINE_COMPONENT(WaypointsContainer) {
  ops.Add("Refresh", &WaypointsContainer::Refresh);
  ops.Add("SetAllTargetSpeeds", &WaypointsContainer::SetAllTargetSpeeds);
}

Waypoint& WaypointsContainer::AddWaypoint(const engine::Vector3& position, float targetSpeed) {
  engine::GameObject& g = gameObject().AddChild("Waypoint" + std::to_string(Count()));
  g.transform.SetPosition(position);
  auto& w = g.AddComponent<Waypoint>();
  w.targetSpeed = targetSpeed;
  Refresh();
  return w;
}

void WaypointsContainer::Collect() const {
  const auto& kids = gameObject().Children();
  // Only the count is compared, so reordering children or swapping one for another needs a Refresh
  // to be noticed.
  if (kids.size() == childCount_) return;
  childCount_ = kids.size();
  points_.clear();
  for (const auto& k : kids)
    if (Waypoint* w = k->GetComponent<Waypoint>()) points_.push_back(w);
}

void WaypointsContainer::Refresh() {
  // The largest size_t matches no real child count, so Collect cannot return early.
  childCount_ = static_cast<size_t>(-1);
  Collect();
}

const std::vector<Waypoint*>& WaypointsContainer::waypoints() const {
  Collect();
  return points_;
}

int WaypointsContainer::Count() const {
  return static_cast<int>(waypoints().size());
}

Waypoint* WaypointsContainer::GetWaypoint(int index) const {
  const auto& all = waypoints();
  if (index < 0 || index >= static_cast<int>(all.size())) {
    engine::Log::Errorf("WaypointsContainer '{}': no waypoint {} (route has {})", gameObject().name,
                        index, all.size());
    return nullptr;
  }
  return all[static_cast<size_t>(index)];
}

int WaypointsContainer::Wrap(int index) const {
  const int n = Count();
  if (n == 0) return 0;
  // The remainder of a negative index is negative, hence the added n: with 4 points, -1 gives 3
  // and 5 gives 1.
  return ((index % n) + n) % n;
}

void WaypointsContainer::SetAllTargetSpeeds(float kmh) {
  for (Waypoint* w : waypoints()) w->targetSpeed = kmh;
}

}  // namespace vehicle
