/*
 * Drives physics cars with the AI driver, round a closed route or after a moving object, and
 * checks laps, line, speed and the handling of bad indexes. BuildCircuit fills the route and a
 * plain copy of its points together, and the distance check reads the copy. The driver helper
 * hands over the route pointer, so the circuit has to be built before it is called. Peak values
 * are gathered in the lambdas passed to Until, which run after each physics step.
 */
#include <algorithm>
#include <cmath>

#include "car_fixture.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/waypoints_container.h"

using namespace engine;
using namespace vehicle;

namespace {

// A stadium-shaped circuit: two 120 m straights joined by half circles of
// 40 m, as 40 waypoints (fast on the straights, slower round the bends).
struct AIDriverTest : CarTest {
  // Owned by its game object; null until BuildCircuit has run.
  WaypointsContainer* route = nullptr;
  std::vector<Vector3> line;

  // Indexes 0-9 run up the straight at x = 40, 10-19 round the far bend, 20-29 back at x = -40 and
  // 30-39 round the near bend. Each loop stops one step short of its end, because the next loop's
  // first point lies there and would otherwise be doubled.
  void BuildCircuit() {
    engine.BeginBuild();
    GameObject& g = scene.CreateObject("Route");
    route = &g.AddComponent<WaypointsContainer>();
    engine.EndBuild();
    const float straight = 120, radius = 40;
    const int perStraight = 10, perBend = 10;
    auto add = [&](const Vector3& p, float speed) {
      route->AddWaypoint(p, speed);
      line.push_back(p);
    };
    for (int i = 0; i < perStraight; ++i)
      add({radius, 0, -straight / 2 + straight * i / perStraight}, 90);
    for (int i = 0; i < perBend; ++i) {
      const float a = 3.14159265f * i / perBend;
      add({radius * std::cos(a), 0, straight / 2 + radius * std::sin(a)}, 50);
    }
    for (int i = 0; i < perStraight; ++i)
      add({-radius, 0, straight / 2 - straight * i / perStraight}, 90);
    for (int i = 0; i < perBend; ++i) {
      const float a = 3.14159265f * (1 + static_cast<float>(i) / perBend);
      add({radius * std::cos(a), 0, -straight / 2 + radius * std::sin(a)}, 50);
    }
  }
  // Distance from the centre line of the closed route.
  float OffLine(const Vector3& p) const {
    float best = 1e9f;
    for (size_t i = 0; i < line.size(); ++i) {
      // The modulo joins the last point to the first, so the closing segment counts as road.
      const Vector3 a = line[i], b = line[(i + 1) % line.size()];
      const Vector3 ab = b - a;
      // Projects the point onto the segment and clamps to its ends; height is ignored. For (43, 0,
      // -54) between (40, 0, -60) and (40, 0, -48), t = 6 * 12 / 144 = 0.5, the nearest point is
      // (40, 0, -54) and the distance is 3.
      const float t = Clamp01(glm::dot(Vector3(p.x, 0, p.z) - a, ab) / glm::dot(ab, ab));
      best = std::min(best, glm::length(Vector3(p.x, 0, p.z) - (a + ab * t)));
    }
    return best;
  }
  AIDriver& Driver(CarController& car) {
    auto& ai = car.gameObject().AddComponent<AIDriver>();
    ai.waypointsContainer = route;
    ai.maximumSpeed = 100;
    return ai;
  }
};

TEST_F(AIDriverTest, CompletesThreeLapsWithoutLeavingTheRoad) {
  BuildCircuit();
  // On waypoint 0, facing along the first straight.
  CarController& car = Car("Opponent", {40, 0, -60});
  AIDriver& ai = Driver(car);
  ASSERT_EQ(route->Count(), 40);
  float worst = 0, fastest = 0;
  const bool done = Until(150, [&] {
    worst = std::max(worst, OffLine(car.transform().Position()));
    fastest = std::max(fastest, car.speed());
    return ai.lap >= 3;
  });
  EXPECT_TRUE(done) << "laps " << ai.lap << ", waypoint " << ai.currentWaypointIndex;
  EXPECT_LT(worst, 5.0f);
  EXPECT_GT(fastest, 70);
  EXPECT_GT(Upright(car), 0.99f);
}

TEST_F(AIDriverTest, SlowsToEachPointsTargetSpeedBeforeACorner) {
  BuildCircuit();
  CarController& car = Car("Opponent", {40, 0, -60});
  AIDriver& ai = Driver(car);
  // At the first bend point, after a straight run at 90.
  float atBend = -1;
  Until(40, [&] {
    // Index 11 means point 10, the first with a target of 50, has just been reached. The -1 marks
    // "not seen yet", so only the first speed is kept and a timeout is caught by the assertion
    // below.
    if (ai.currentWaypointIndex == 11 && atBend < 0) atBend = car.speed();
    return atBend >= 0;
  });
  ASSERT_GE(atBend, 0);
  // Allows 15% plus 3 over the target, 60.5 in all, still far below the 90 of the straight.
  EXPECT_LT(atBend, 50 * 1.15f + 3);
  EXPECT_GT(atBend, 30);
}

TEST_F(AIDriverTest, ChaseModeClosesOnAMovingTarget) {
  engine.BeginBuild();
  GameObject& prey = scene.CreateObject("Prey");
  prey.transform.localPosition = {30, 0, 0};
  engine.EndBuild();
  CarController& car = Car("Hunter", {-30, 0, -60});
  auto& ai = car.gameObject().AddComponent<AIDriver>();
  ai.SetNavigationMode(1);
  ai.target = &prey;
  ai.maximumSpeed = 90;
  // About 84.9 m, from 60 m on both axes. Both objects have no parent, so local positions compare
  // directly.
  const float start = glm::length(prey.transform.localPosition - car.transform().localPosition);
  float closest = start;
  // 750 steps of 0.02 s are 15 s, in which the prey covers 125 m.
  for (int i = 0; i < 750; ++i) {
    prey.transform.localPosition.z += 30 / 3.6f * 0.02f;  // 30 km/h straight on
    engine.Step(0.02f);
    closest = std::min(closest,
                       glm::length(prey.transform.localPosition - car.transform().localPosition));
  }
  EXPECT_LT(closest, 6);
  EXPECT_GT(start, 60);
}

TEST_F(AIDriverTest, WaypointAndLapCanBeSetAndBadIndexesAreSafe) {
  BuildCircuit();
  CarController& car = Car("Opponent", {-40, 0, 0}, 180);
  AIDriver& ai = Driver(car);
  ai.currentWaypointIndex = 22;
  ai.lap = 2;
  ASSERT_NE(ai.CurrentWaypoint(), nullptr);
  EXPECT_EQ(ai.CurrentWaypoint(), route->GetWaypoint(22));
  // Until returns on the step that raises the lap, so the index is checked just as it has come
  // round to 0.
  EXPECT_TRUE(Until(60, [&] { return ai.lap == 3; }));
  EXPECT_EQ(ai.currentWaypointIndex, 0);

  engine::Log::Clear();
  // Valid indexes are 0 to 39, so 40 is the first bad one.
  EXPECT_EQ(route->GetWaypoint(40), nullptr);
  EXPECT_TRUE(engine::Log::Contains("WaypointsContainer 'Route': no waypoint 40 (route has 40)"));
  // The lookup returns null and leaves the index alone; it is the next step that corrects it.
  ai.currentWaypointIndex = 99;
  EXPECT_EQ(ai.CurrentWaypoint(), nullptr);
  engine.Step(0.02f);  // wraps back onto the route
  EXPECT_EQ(ai.currentWaypointIndex, route->Wrap(99));
  route->SetAllTargetSpeeds(330);
  EXPECT_EQ(route->GetWaypoint(5)->targetSpeed, 330);
}

// Without a route the driver must still write the controls, pulling the handbrake fully.
TEST_F(AIDriverTest, ADriverWithoutARouteHoldsTheCar) {
  CarController& car = Car("Lost");
  auto& ai = car.gameObject().AddComponent<AIDriver>();
  Seconds(2);
  EXPECT_EQ(ai.CurrentWaypoint(), nullptr);
  EXPECT_LT(car.speed(), 0.5f);
  EXPECT_EQ(car.controls.handbrake, 1);
}

}  // namespace
