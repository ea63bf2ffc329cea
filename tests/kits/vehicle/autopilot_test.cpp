/*
 * Runs the autopilot over an open course and a closed loop, checking its line, speeds, use of
 * handbrake and nitro, and how it recovers when moved, turned or overturned. The constructor fills
 * one list of points, which is both the route given to the pilot and the line its distance is
 * measured from. Tests step the engine through Until and read the pilot's progress and the car's
 * controls after each step. Several checks depend on point indexes, so the order of the course
 * matters.
 */
#include <algorithm>
#include <cmath>

#include "car_fixture.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/waypoints_container.h"

using namespace engine;
using namespace vehicle;

namespace {

// A small course on the flat ground: a 150 m straight, a 90-degree bend, a
// hairpin marked for the handbrake and a short run back, as an open route.
struct AutopilotTest : CarTest {
  std::vector<AutopilotPoint> course;

  // Points 0-6 are the straight, 7-9 the bend and its exit, 10 the hairpin with the handbrake and
  // 11-14 the way back. The tests use 6 and 11 as landmarks, so a point added before those means
  // changing them.
  AutopilotTest() {
    auto add = [&](float x, float z, float speed, bool handbrake = false) {
      course.push_back({{x, 0, z}, speed, handbrake});
    };
    for (int i = 0; i <= 6; ++i) add(0, 25.0f * i, 120);  // straight
    add(10, 170, 55);                                     // right bend
    add(30, 180, 60);
    add(60, 182, 70);
    add(80, 184, 30, true);  // hairpin, back the other way
    add(84, 200, 30);
    add(70, 210, 45);
    add(40, 212, 70);
    add(10, 214, 80);
  }
  Autopilot& Pilot(CarController& car, bool closed = false) {
    auto& pilot = car.gameObject().AddComponent<Autopilot>();
    pilot.SetRoute(course, closed);
    return pilot;
  }
  float OffLine(const Vector3& p) const {
    float best = 1e9f;
    // Stops at the last pair: the route is open, so no segment joins the end to the start. Writing
    // i + 1 also keeps an empty list from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < course.size(); ++i) {
      const Vector3 a = course[i].position, b = course[i + 1].position, ab = b - a;
      const float t = Clamp01(glm::dot(Vector3(p.x, 0, p.z) - a, ab) / glm::dot(ab, ab));
      best = std::min(best, glm::length(Vector3(p.x, 0, p.z) - (a + ab * t)));
    }
    return best;
  }
};

TEST_F(AutopilotTest, DrivesTheCourseOnItsLineAndStopsAtTheEnd) {
  CarController& car = Car();
  Autopilot& pilot = Pilot(car);
  float worst = 0, fastest = 0, atHairpin = -1;
  bool handbrakeUsed = false, nitroOnStraight = false, nitroInBends = false;
  const bool done = Until(60, [&] {
    worst = std::max(worst, OffLine(car.transform().Position()));
    fastest = std::max(fastest, car.speed());
    // The first step with 11 as the current point comes just after the hairpin point. Its target
    // is 30, and the check below leaves room up to 50.
    if (pilot.currentPoint == 11 && atHairpin < 0) atHairpin = car.speed();
    handbrakeUsed |= car.controls.handbrake > 0;
    if (car.controls.nitro > 0) {
      nitroOnStraight |= pilot.currentPoint < 6;
      // Bends are recognised by the steering input, not by the point index, so nitro during a hard
      // correction on the straight would fail too.
      nitroInBends |= std::abs(car.controls.steer) > 0.3f;
    }
    return pilot.finished();
  });
  ASSERT_TRUE(done) << "stuck at point " << pilot.currentPoint;
  EXPECT_LT(worst, 6.0f);
  EXPECT_GT(fastest, 90);
  EXPECT_GE(atHairpin, 0);
  EXPECT_LT(atHairpin, 50);
  EXPECT_TRUE(handbrakeUsed);
  EXPECT_TRUE(nitroOnStraight);
  EXPECT_FALSE(nitroInBends);
  // Once finished, the pilot must bring the car to rest by itself.
  Seconds(4);
  EXPECT_LT(car.speed(), 1);
  EXPECT_GT(Upright(car), 0.99f);
}

TEST_F(AutopilotTest, TakesTheWheelFromThePlayersInputAndGivesItBack) {
  CarController& car = Car();
  auto& input = car.gameObject().AddComponent<CarUserInput>();
  Seconds(0.1f);
  Autopilot& pilot = Pilot(car);
  // No step has run since the pilot was added, so it takes over at once.
  EXPECT_FALSE(input.enabled());
  Seconds(3);
  EXPECT_GT(car.speed(), 20);
  EXPECT_GT(car.controls.throttle, 0);
  pilot.SetEnabled(false);
  EXPECT_TRUE(input.enabled());
  // The input component needs a few steps to overwrite the throttle the pilot left behind.
  Seconds(0.1f);
  EXPECT_EQ(car.controls.throttle, 0);  // nobody presses a key
}

TEST_F(AutopilotTest, FollowsAClosedAIRouteLapAfterLap) {
  engine.BeginBuild();
  auto& route = scene.CreateObject("Route").AddComponent<WaypointsContainer>();
  engine.EndBuild();
  // A circle of radius 35 centred on (0, 0, 35). It starts at the origin heading along +x while
  // the car faces +z, so the pilot begins a quarter turn off. Point 16 would repeat point 0 and is
  // left out.
  for (int i = 0; i < 16; ++i) {
    const float a = 6.2831853f * i / 16;
    route.AddWaypoint({35 * std::sin(a), 0, 35 - 35 * std::cos(a)}, 55);
  }
  CarController& car = Car();
  auto& pilot = car.gameObject().AddComponent<Autopilot>();
  pilot.SetRoute(route);
  // This overload takes no closed flag; a waypoint container makes the route a loop.
  EXPECT_TRUE(pilot.loop);
  EXPECT_TRUE(Until(60, [&] { return pilot.lap >= 2; })) << "point " << pilot.currentPoint;
  EXPECT_FALSE(pilot.finished());
}

// Put back somewhere else, or turned round: the pilot finds the line again.
TEST_F(AutopilotTest, PicksUpTheLineAfterBeingMovedOrTurnedRound) {
  struct Case {
    Vector3 at;
    float yaw;
  };
  CarController& car = Car();
  Autopilot& pilot = Pilot(car);
  // The first case jumps ahead to point 9, facing along the line; the second goes back to the
  // straight, facing the wrong way.
  for (const Case& k : {Case{{60, 0.3f, 182}, 90}, Case{{0, 0.3f, 60}, 180}}) {
    // Starts the run over. If finished() stayed true from the first case, the second would pass on
    // its first step.
    pilot.SetRoute(course, false);
    Seconds(2);
    // Both velocities are cleared first, so the car doesn't carry its old motion into the new
    // place.
    car.rigidbody()->SetVelocity({0, 0, 0});
    car.rigidbody()->SetAngularVelocity({0, 0, 0});
    car.rigidbody()->MovePosition(k.at);
    car.rigidbody()->MoveRotation(Euler(0, k.yaw, 0));
    EXPECT_TRUE(Until(60, [&] { return pilot.finished(); }))
        << "from " << k.at.x << "," << k.at.z << " stuck at " << pilot.currentPoint;
  }
}

TEST_F(AutopilotTest, ACarLeftOnItsRoofIsSetBackOnItsWheelsAndDrivesOn) {
  CarController& car = Car("Car", {0, 1.5f, 0});
  // Turned over before the first step, and spawned 1.5 m up to leave room for the roof.
  car.transform().localRotation = Euler(0, 0, 180);
  Autopilot& pilot = Pilot(car);
  Seconds(1);
  // Upright is the car's up axis dotted with world up: 1 on its wheels, -1 on its roof. After a
  // second it must still be overturned, so the righting seen next is the pilot's work.
  EXPECT_LT(Upright(car), 0);
  EXPECT_TRUE(Until(6, [&] { return Upright(car) > 0.95f; }));
  EXPECT_TRUE(Until(60, [&] { return pilot.finished(); })) << "stuck at " << pilot.currentPoint;
}

TEST_F(AutopilotTest, WithoutARouteItHoldsTheCar) {
  CarController& car = Car();
  car.gameObject().AddComponent<Autopilot>();
  Seconds(2);
  EXPECT_LT(car.speed(), 0.5f);
  EXPECT_EQ(car.controls.handbrake, 1);
}

}  // namespace
