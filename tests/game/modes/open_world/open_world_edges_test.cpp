#include <cmath>

#include "game/modes/open_world/city_roads.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/mini_map.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "open_world_test_support.h"

namespace {

using engine::Vector3;

float Yaw(const engine::GameObject& g) {
  const Vector3 f = g.transform.Rotation() * engine::kForward;
  return glm::degrees(std::atan2(f.x, f.z));
}

// Degrees between two headings, 0..180.
float Turn(float a, float b) {
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

const game::CityRoads& Roads() {
  return *game::CityRoads::Instance;
}

TEST(OpenWorldEdges, FullThrottleAtEachEdgeEndsAtTheWall) {
  struct Case {
    Vector3 from;
    float yaw;
    int axis;     // 0 x, 2 z
    float limit;  // the car stays on this side of it
    float sign;
  };
  OpenWorldHost s;
  s.StartCity();
  const game::CityRoads& roads = Roads();
  const float north = roads.worldMax.y, south = roads.worldMin.y;
  const float east = roads.worldMax.x, west = roads.worldMin.x;
  for (const Case& c :
       {Case{{115, 0.6f, 500}, 0, 2, north, 1}, Case{{-330, 0.6f, -500}, 180, 2, south, -1},
        Case{{-500, 0.6f, 0}, -90, 0, west, -1}, Case{{910, 0.6f, 100}, 90, 0, east, 1}}) {
    s.MoveCarTo(c.from, c.yaw);
    vehicle::VehicleButtons::Current()->gas.SetValue(1);
    float furthest = -1e9f;
    for (int f = 0; f < 60 * 7; ++f) {
      s.host->Frames(1);
      furthest = std::max(furthest, c.sign * s.Car().transform.Position()[c.axis]);
    }
    vehicle::VehicleButtons::Current()->gas.SetValue(0);
    // The wall's inner face stands inside the world's bounds.
    const float wall = c.sign * c.limit - 10;
    EXPECT_LT(furthest, wall) << c.yaw;
    // It got there: the wall stopped it, not a lack of throttle.
    EXPECT_GT(furthest, wall - 15) << c.yaw;
    EXPECT_GT(s.Car().transform.Position().y, -2) << c.yaw;
  }
}

TEST(OpenWorldEdges, ResetPutsTheCarOnTheNearestStreetFacingAlongIt) {
  struct Case {
    Vector3 lost;  // in a park, on a roof, beyond the wall
    float yaw;
    float roadYaw;  // the heading along the nearest street closest to the car's
  };
  for (const Case& c : {Case{{-365, 0.5f, -270}, 30, 0},      // a park, by a north-south street
                        Case{{-380, 0.5f, -240}, 100, 90},    // the park, by an east-west one
                        Case{{300, 0.5f, 700}, 200, -90}}) {  // past the north wall
    OpenWorldHost s;
    s.StartCity();
    s.MoveCarTo(c.lost, c.yaw);
    s.Press("CarReset");
    s.host->Frames(30);
    const Vector3 at = s.Car().transform.Position();
    EXPECT_NEAR(Roads().DistanceToRoad(at), Roads().laneOffset, 1.0f)
        << c.lost.x << " " << c.lost.z;
    EXPECT_LT(Turn(Yaw(s.Car()), c.roadYaw), 5) << c.lost.x << " " << c.lost.z;
    EXPECT_TRUE(Roads().Inside(at));
    EXPECT_GT(at.y, -1);
  }
}

TEST(OpenWorldEdges, ACarThatLeavesTheWorldIsPutBackOnAStreet) {
  OpenWorldHost s;
  s.StartCity();
  s.MoveCarTo({0, 60, 900});  // flung over the wall
  s.host->Frames(5);
  const Vector3 at = s.Car().transform.Position();
  EXPECT_TRUE(Roads().Inside(at));
  EXPECT_LT(at.z, Roads().worldMax.y - 10);
}

TEST(OpenWorldMap, TheRouteLeadsAlongTheStreetsToTheTargetUnderABeacon) {
  OpenWorldHost s;
  s.StartCity();
  s.host->Wait(0.6f);
  const game::MiniMap& map = *s.host->engine().FindObjectOfType<game::MiniMap>();
  // Roaming: the nearest mission marker.
  ASSERT_TRUE(map.RouteTarget().has_value());
  const Vector3 target = *map.RouteTarget();
  const auto& route = map.Route();
  ASSERT_GE(route.size(), 3u);
  EXPECT_LT(glm::length(route.back() - target), 0.1f);
  // Between its ends the way turns only at street corners: every leg is a street.
  for (size_t i = 2; i + 1 < route.size(); ++i) {
    const Vector3 d = route[i] - route[i - 1];
    EXPECT_TRUE(std::abs(d.x) < 0.5f || std::abs(d.z) < 0.5f) << i;
  }
  engine::GameObject* beacon = s.Object("RouteBeacon");
  ASSERT_NE(beacon, nullptr);
  EXPECT_TRUE(beacon->activeSelf());
  EXPECT_NEAR(beacon->transform.Position().x, target.x, 0.1f);
  EXPECT_TRUE(s.Shown("MapRoute"));
  // The streets on the map come from the city's own layout.
  EXPECT_EQ(s.CountNamed("MapStreet"), static_cast<int>(Roads().segments.size()));
  // A place off the map is held on its edge.
  bool clamped = false;
  const engine::Vector2 edge = map.MapPosition({5000, 0, 0}, &clamped);
  EXPECT_TRUE(clamped);
  EXPECT_FLOAT_EQ(edge.x, map.mapSize.x / 2);
}

TEST(OpenWorldMap, InAMissionTheRouteLeadsToTheNextGateOrTheBay) {
  OpenWorldHost s;
  s.Saved("DriftLevelNu", 0).StartCity(true);
  s.host->Wait(1.5f);
  const game::MiniMap& map = *s.host->engine().FindObjectOfType<game::MiniMap>();
  const auto& gates = *s.Gm().controllingDriftingCheckPoint;
  ASSERT_TRUE(map.RouteTarget().has_value());
  EXPECT_LT(glm::length(*map.RouteTarget() - gates.checkpoints[0]->transform.Position()), 0.1f);
  s.EnterZone(*gates.checkpoints[0]);
  EXPECT_LT(glm::length(*map.RouteTarget() - gates.checkpoints[1]->transform.Position()), 0.1f);

  OpenWorldHost p;
  p.StartCity();
  p.EnterZone(*p.Object("Parking"));
  p.host->Wait(1);
  const game::MiniMap& parkingMap = *p.host->engine().FindObjectOfType<game::MiniMap>();
  ASSERT_TRUE(parkingMap.RouteTarget().has_value());
  EXPECT_LT(glm::length(*parkingMap.RouteTarget() - p.Live("ParkingSpot")->transform.Position()),
            0.1f);
}

}  // namespace
