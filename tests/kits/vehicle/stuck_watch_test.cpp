// A car is stuck only while its driver asks it to move and it stays put.
#include "kits/vehicle/stuck_watch.h"
#include "car_fixture.h"

namespace {

using vehicle::CarController;
using vehicle::StuckWatch;

struct StuckWatchTest : CarTest {
  // A wall across the track 4 m ahead of a car at the origin.
  void Wall() {
    engine.BeginBuild();
    engine::GameObject& wall = scene.CreateObject("Wall");
    wall.transform.localPosition = {0, 1.5f, 5.5f};
    wall.AddComponent<engine::BoxCollider>().SetSize({30, 3, 1});
    engine.EndBuild();
  }
  StuckWatch& Watch(CarController& car) { return car.gameObject().AddComponent<StuckWatch>(); }
};

TEST_F(StuckWatchTest, ThrottleIntoAWallIsStuckAfterItsTimeAndLettingGoClearsIt) {
  Wall();
  CarController& car = Car();
  StuckWatch& watch = Watch(car);
  car.controls.throttle = 1;
  Seconds(1.5f);  // reach the wall
  EXPECT_FALSE(watch.stuck());
  ASSERT_TRUE(Until(6, [&] { return watch.stuck(); }));
  EXPECT_LT(car.speed(), watch.movingSpeed);
  car.controls.throttle = 0;
  Seconds(0.1f);
  EXPECT_FALSE(watch.stuck());
  EXPECT_EQ(watch.stuckFor(), 0);
}

TEST_F(StuckWatchTest, ADrivingOrParkedCarIsNeverStuck) {
  CarController& driving = Car("Driving");
  CarController& parked = Car("Parked", {20, 0, 0});
  StuckWatch& a = Watch(driving);
  StuckWatch& b = Watch(parked);
  driving.controls.throttle = 1;
  for (int i = 0; i < 400; ++i) {
    engine.Step(0.02f);
    ASSERT_FALSE(a.stuck() || b.stuck()) << "at step " << i;
  }
}

TEST_F(StuckWatchTest, ACarTheGameHoldsIsNotStuck) {
  Wall();
  CarController& car = Car();
  StuckWatch& watch = Watch(car);
  car.controls.throttle = 1;
  car.SetCanControl(false);  // a countdown or a cut scene holds it
  Seconds(5);
  EXPECT_FALSE(watch.stuck());
}

}  // namespace
