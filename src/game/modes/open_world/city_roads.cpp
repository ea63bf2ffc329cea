/*
 * Cuts the scene's street segments into a graph of corners and pieces, then answers ground-plane
 * queries on it: the nearest street point, a pose for putting a car back, and the shortest way
 * between two places by Dijkstra's search. Nearest builds the graph on its first call, so the
 * other queries go through it before they read the graph's arrays. The build happens once, so
 * segments must be filled before the first query. Distances ignore height, while the points
 * returned keep the height interpolated along the street.
 */
#include "game/modes/open_world/city_roads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace game {

namespace {

constexpr float kJoin = 0.5f;  // metres: ends this close are one corner

engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  return v;
}

// Where `p` falls on segment a-b, as a fraction of its length.
float Along(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 ab = Flat(b - a);
  const float len2 = glm::dot(ab, ab);
  return len2 > 0 ? std::clamp(glm::dot(Flat(p - a), ab) / len2, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

engine::Ref<CityRoads> CityRoads::Instance;
namespace {
const engine::ResetWithEachEngine kResetInstance([] { CityRoads::Instance.Reset(); });
}

TR_DEFINE_COMPONENT(CityRoads) {}

void CityRoads::Awake() {
  Instance = engine::Ref<CityRoads>(*this);
}

// The bounds are two-dimensional, so their y is compared with world z. Height is not tested, and a
// point exactly on the edge counts as inside.
bool CityRoads::Inside(const engine::Vector3& at) const {
  return at.x >= worldMin.x && at.x <= worldMax.x && at.z >= worldMin.y && at.z <= worldMax.y;
}

// Scans the cut pieces rather than the laid segments, so the index it returns fits both split_ and
// segmentNodes_. Without streets the segment stays -1 and the distance infinite, which
// DistanceToRoad passes on to its caller.
CityRoads::Projection CityRoads::Nearest(const engine::Vector3& at) const {
  BuildGraph();
  Projection best;
  best.distance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < split_.size(); ++i) {
    const Segment& s = split_[i];
    const engine::Vector3 p = s.a + (s.b - s.a) * Along(at, s.a, s.b);
    const float d = glm::length(Flat(p - at));
    if (d < best.distance) best = {static_cast<int>(i), p, d};
  }
  return best;
}

CityRoads::Pose CityRoads::NearestRoadPose(const engine::Vector3& at,
                                           const engine::Vector3& forward) const {
  const Projection p = Nearest(at);
  if (p.segment < 0) return {at, 0};
  const Segment& s = split_[static_cast<size_t>(p.segment)];
  engine::Vector3 dir = Flat(s.b - s.a);
  // A vertical or zero-length piece has no ground direction to normalise.
  if (glm::length(dir) < 1e-3f) return {p.point, 0};
  dir = glm::normalize(dir);
  if (glm::dot(dir, Flat(forward)) < 0) dir = -dir;
  // Facing +z gives right = +x and yaw 0; facing +x gives right = -z and yaw 90.
  const engine::Vector3 right{dir.z, 0, -dir.x};
  return {p.point + right * laneOffset, glm::degrees(std::atan2(dir.x, dir.z))};
}

void CityRoads::BuildGraph() const {
  if (built_) return;
  built_ = true;
  // Streets that meet another street part way along are cut there, so every
  // crossing is a corner a route can turn at.
  std::vector<engine::Vector3> ends;
  for (const Segment& s : segments) {
    ends.push_back(s.a);
    ends.push_back(s.b);
  }
  // Returns the first node within kJoin of the point, or adds one. nodes_ and links_ grow
  // together, so a node's number indexes both.
  const auto nodeOf = [this](const engine::Vector3& p) {
    for (size_t i = 0; i < nodes_.size(); ++i)
      if (glm::length(Flat(nodes_[i] - p)) < kJoin) return static_cast<int>(i);
    nodes_.push_back(p);
    links_.emplace_back();
    return static_cast<int>(nodes_.size() - 1);
  };
  for (const Segment& s : segments) {
    std::vector<float> cuts{0, 1};
    const float length = glm::length(Flat(s.b - s.a));
    for (const engine::Vector3& e : ends) {
      const float t = Along(e, s.a, s.b);
      const engine::Vector3 on = s.a + (s.b - s.a) * t;
      // An end cuts this street only when it touches it more than kJoin away from both of its
      // ends. On a 100 m street, an end at t 0.3 gives the cuts 0, 0.3, 1 and so pieces of 30 m
      // and 70 m; one at t 0.002 is only 0.2 m along and adds no cut.
      if (glm::length(Flat(on - e)) < kJoin && t * length > kJoin && (1 - t) * length > kJoin)
        cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t k = 1; k < cuts.size(); ++k) {
      const engine::Vector3 a = s.a + (s.b - s.a) * cuts[k - 1];
      const engine::Vector3 b = s.a + (s.b - s.a) * cuts[k];
      // Several streets meeting at one crossing leave nearly equal cuts; the slivers between them
      // are not worth a piece.
      if (glm::length(Flat(b - a)) < kJoin) continue;
      const int na = nodeOf(a), nb = nodeOf(b);
      const float cost = glm::length(Flat(b - a));
      // Linked both ways, so a route may use any street in either direction.
      links_[static_cast<size_t>(na)].push_back({nb, cost});
      links_[static_cast<size_t>(nb)].push_back({na, cost});
      split_.push_back({a, b});
      segmentNodes_.push_back({na, nb});
    }
  }
}

std::vector<engine::Vector3> CityRoads::Route(const engine::Vector3& from,
                                              const engine::Vector3& to) const {
  const Projection start = Nearest(from), end = Nearest(to);
  if (start.segment < 0 || end.segment < 0) return {from, to};
  // A straight run beats a detour by the streets when it is the shorter way.
  const float direct = glm::length(Flat(to - from));
  if (direct < start.distance + end.distance) return {from, to};
  const size_t n = nodes_.size();
  std::vector<float> cost(n, std::numeric_limits<float>::infinity());
  std::vector<int> previous(n, -1);
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  const auto [sa, sb] = segmentNodes_[static_cast<size_t>(start.segment)];
  // The route starts part way along a piece, so both of its ends are seeded: 30 m into a 100 m
  // piece, they cost 30 and 70.
  for (int node : {sa, sb}) {
    const float c = glm::length(Flat(nodes_[static_cast<size_t>(node)] - start.point));
    if (c < cost[static_cast<size_t>(node)]) {
      cost[static_cast<size_t>(node)] = c;
      open.push({c, node});
    }
  }
  while (!open.empty()) {
    const auto [c, node] = open.top();
    open.pop();
    // A node is queued again whenever a cheaper way to it turns up; the older, dearer entries are
    // dropped here.
    if (c > cost[static_cast<size_t>(node)]) continue;
    for (const auto& [next, step] : links_[static_cast<size_t>(node)]) {
      if (c + step < cost[static_cast<size_t>(next)]) {
        cost[static_cast<size_t>(next)] = c + step;
        previous[static_cast<size_t>(next)] = node;
        open.push({c + step, next});
      }
    }
  }
  const auto [ea, eb] = segmentNodes_[static_cast<size_t>(end.segment)];
  const auto tail = [&](int node) {
    return cost[static_cast<size_t>(node)] +
           glm::length(Flat(nodes_[static_cast<size_t>(node)] - end.point));
  };
  int last = tail(ea) <= tail(eb) ? ea : eb;
  // Built backwards because previous leads from the end to the start, then reversed. On a shared
  // piece, or when no streets connect the two, the corners are left out and only the two projected
  // points lie between from and to.
  std::vector<engine::Vector3> way{to, end.point};
  const bool sameStreet = start.segment == end.segment;
  if (!sameStreet && std::isfinite(cost[static_cast<size_t>(last)]))
    for (int node = last; node >= 0; node = previous[static_cast<size_t>(node)])
      way.push_back(nodes_[static_cast<size_t>(node)]);
  way.push_back(start.point);
  way.push_back(from);
  std::reverse(way.begin(), way.end());
  return way;
}

}  // namespace game
