#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// The city's drivable streets as centre lines, laid by the scene from the
// city's own plan: where R puts a lost car back, what the mini-map draws,
// and the way a route follows. Also the world's bounds, outside which a car
// is lost whatever it did to get there.
class CityRoads : public engine::Component {
  TR_COMPONENT(CityRoads, engine::Component)
 public:
  struct Segment {
    engine::Vector3 a, b;
  };
  struct Pose {
    engine::Vector3 position;
    float yaw = 0;  // degrees about up, 0 facing +z
  };

  static engine::Ref<CityRoads> Instance;

  std::vector<Segment> segments;
  float laneOffset = 4;  // metres right of the centre line a car is put back at
  engine::Vector2 worldMin{-1000, -1000}, worldMax{1000, 1000};  // x and z

  void Awake() override;

  bool Empty() const { return segments.empty(); }
  // The nearest point of a street, facing along it in the direction closer to `forward`.
  Pose NearestRoadPose(const engine::Vector3& at, const engine::Vector3& forward) const;
  // The way along the streets from one place to another: the start, the
  // streets' corners in order, the end. Just the two places without streets.
  std::vector<engine::Vector3> Route(const engine::Vector3& from, const engine::Vector3& to) const;
  bool Inside(const engine::Vector3& at) const;
  // Metres on the ground from the nearest street's centre line.
  float DistanceToRoad(const engine::Vector3& at) const { return Nearest(at).distance; }

 private:
  struct Projection {
    int segment = -1;
    engine::Vector3 point;
    float distance = 0;
  };
  Projection Nearest(const engine::Vector3& at) const;
  void BuildGraph() const;

  // Street corners and the streets between them, made on first use.
  mutable std::vector<engine::Vector3> nodes_;
  mutable std::vector<std::vector<std::pair<int, float>>> links_;
  mutable std::vector<std::pair<int, int>> segmentNodes_;  // per split segment
  mutable std::vector<Segment> split_;
  mutable bool built_ = false;
};

}  // namespace game
