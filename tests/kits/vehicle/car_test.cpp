/*
 * Drives cars on a simulated physics world and checks speed, torque, steering, braking, drift and
 * contact events after a span of fixed steps. A test builds one or more cars, sets their controls
 * or gives them a launch speed, lets simulated time pass and then reads the car, its wheel
 * colliders or its body. Controls stay as set until a test changes them, so a held throttle keeps
 * acting through later phases. Speeds and caps are in km/h, while positions are in metres.
 * Behaviour presets and the particle switch live in shared settings that are reached apart from
 * the car.
 */
#include <algorithm>

#include "car_fixture.h"
#include "engine/physics/box_collider.h"

using namespace engine;
using namespace vehicle;

TR_DEFINE_COMPONENT(EventCounter) {}

namespace {

// The cars run side by side at x = -20, 0 and 20 and start far back at z = -2900, which leaves a
// long straight. The first 30 seconds are for reaching the cap; the 250 steps of 0.02 s after that
// sample five seconds of holding it.
TEST_F(CarTest, FullThrottleReachesAndHoldsEachSpeedCap) {
  const float caps[] = {130, 170, 250};
  std::vector<CarController*> cars;
  for (int i = 0; i < 3; ++i) {
    CarController& car = Car("Car" + std::to_string(i), {i * 20.0f - 20, 0, -2900});
    car.maxspeed = caps[i];
    car.controls.throttle = 1;
    cars.push_back(&car);
  }
  Seconds(30);
  // The starting values lie outside the real range, so the first sample replaces both. For the 130
  // cap the samples must then stay within 123.5 and 136.5.
  std::vector<float> lowest(3, 1e9f), highest(3, 0);
  for (int s = 0; s < 250; ++s) {
    engine.Step(0.02f);
    for (int i = 0; i < 3; ++i) {
      lowest[i] = std::min(lowest[i], cars[i]->speed());
      highest[i] = std::max(highest[i], cars[i]->speed());
    }
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(lowest[i], caps[i] * 0.95f) << "cap " << caps[i];
    EXPECT_LE(highest[i], caps[i] * 1.05f) << "cap " << caps[i];
    EXPECT_GT(Upright(*cars[i]), 0.99f);
  }
}

// Torque is read straight from the wheel colliders after a single step, so a drive type that took
// effect late or left old torque on the undriven wheels would fail.
TEST_F(CarTest, DriveTypeDecidesWhichWheelsGetTorqueAtOnce) {
  CarController& car = Car();
  car.driveType = DriveType::RWD;
  car.controls.throttle = 1;
  Seconds(1);
  auto torque = [&](int i) { return car.wheelColliders[i]->motorTorque; };
  EXPECT_EQ(torque(kFrontLeft), 0);
  EXPECT_EQ(torque(kFrontRight), 0);
  EXPECT_GT(torque(kRearLeft), 0);
  EXPECT_GT(torque(kRearRight), 0);
  EXPECT_GT(car.speed(), 5);

  car.SetDriveType(0);  // front-wheel, from the next step on
  engine.Step(0.02f);
  EXPECT_GT(torque(kFrontLeft), 0);
  EXPECT_EQ(torque(kRearLeft), 0);
  EXPECT_EQ(torque(kRearRight), 0);

  // Writing the field works like calling SetDriveType: the next step picks it up and shares the
  // torque equally between front and rear.
  car.driveType = DriveType::AWD;
  engine.Step(0.02f);
  for (int i = 0; i < 4; ++i) EXPECT_GT(torque(i), 0) << "wheel " << i;
  EXPECT_FLOAT_EQ(torque(kFrontLeft), torque(kRearRight));
}

// The same full steer input must give nearly the whole 40 degrees at rest but no more than 8
// degrees above 80 km/h.
TEST_F(CarTest, AboveTheReductionSpeedTheFrontWheelsStayWithinTheHighSpeedAngle) {
  CarController& car = Car();
  car.steerAngle = 40;
  car.highspeedsteerAngle = 8;
  car.highspeedsteerAngleAtspeed = 80;
  car.controls.steer = 1;
  Seconds(0.5f);
  EXPECT_GT(car.wheelColliders[kFrontLeft]->steerAngle, 35);  // at a standstill

  Launch(car, 130);
  car.controls.throttle = 1;
  float widest = 0;
  for (int i = 0; i < 50; ++i) {
    engine.Step(0.02f);
    if (car.speed() > 80)
      widest = std::max(widest, std::abs(car.wheelColliders[kFrontRight]->steerAngle));
  }
  // If the car ended below 80 the loop might have sampled nothing, and a widest angle of 0 would
  // pass the upper limit. This check and the lower limit of 7 rule that out.
  EXPECT_GT(car.speed(), 80);
  EXPECT_LE(widest, 8.0f + 1e-3f);
  EXPECT_GT(widest, 7.0f);
}

TEST_F(CarTest, FullBrakeStopsACarFrom100) {
  CarController& car = Car("Car", {0, 0, -500});
  Launch(car, 100);
  engine.Step(0.02f);
  car.controls.brake = 1;
  const float startZ = car.transform().localPosition.z;
  ASSERT_TRUE(Until(8, [&] { return car.speed() < 0.5f; }));
  // 100 km/h is about 27.8 m/s, so stopping within 90 m needs an average deceleration of at least
  // 27.8 * 27.8 / 180, about 4.3 m/s2.
  EXPECT_LT(car.transform().localPosition.z - startZ, 90);
  EXPECT_GT(Upright(car), 0.99f);
}

// One car has control switched off through the field and the other through the setter. The parked
// car must ignore its input, and the rolling one must be braked to a halt although its throttle is
// down.
TEST_F(CarTest, WithCanControlOffInputIsIgnoredAndTheBrakesHold) {
  CarController& parked = Car("Parked");
  parked.canControl = false;
  parked.controls.throttle = 1;
  parked.controls.steer = 1;
  CarController& rolling = Car("Rolling", {20, 0, 0});
  Launch(rolling, 60);
  rolling.SetCanControl(false);
  rolling.controls.throttle = 1;
  Seconds(4);
  EXPECT_LT(glm::length(parked.transform().localPosition), 0.1f);
  EXPECT_EQ(parked.wheelColliders[kFrontLeft]->steerAngle, 0);
  EXPECT_LT(rolling.speed(), 0.5f);
  // The throttle is still at 1 from before, so giving control back is enough to make the car pull
  // away.
  parked.canControl = true;
  Seconds(1);
  EXPECT_GT(parked.speed(), 5);
}

// The throttle stays down throughout. While kinematic the position must not change at all, hence
// the exact comparison; once released the same throttle has to move the car again.
TEST_F(CarTest, AKinematicCarStopsAndStays) {
  CarController& car = Car();
  car.controls.throttle = 1;
  Seconds(2);
  Body(car).SetIsKinematic(true);
  const Vector3 held = car.transform().localPosition;
  Seconds(2);
  EXPECT_EQ(car.transform().localPosition, held);
  EXPECT_EQ(Body(car).velocity(), Vector3(0, 0, 0));
  Body(car).SetIsKinematic(false);
  Seconds(1);
  EXPECT_GT(car.transform().localPosition.z, held.z + 1);
}

TEST_F(CarTest, FreezingTheWorldZPositionHoldsIt) {
  CarController& car = Car();
  Body(car).SetConstraints(RigidbodyConstraints::FreezePositionZ);
  car.controls.throttle = 1;
  Seconds(2);
  EXPECT_NEAR(car.transform().localPosition.z, 0, 1e-4f);
  Body(car).SetConstraints(RigidbodyConstraints::None);
  Seconds(1);
  EXPECT_GT(car.transform().localPosition.z, 1);
}

TEST_F(CarTest, DriftIsReportedInAHandbrakeSlideAndNotWhenStraight) {
  CarController& car = Car("Car", {0, 0, -500});
  Launch(car, 80);
  Seconds(0.2f);
  // Checked before any steering, so that a launch at speed does not count as a drift by itself.
  EXPECT_FALSE(car.isDrifting());
  car.controls.handbrake = 1;
  car.controls.steer = 1;
  EXPECT_TRUE(Until(2, [&] { return car.isDrifting(); }));
  // Assigning an empty set of controls releases the handbrake and the steering together, after
  // which the throttle alone is pressed.
  car.controls = {};
  car.controls.throttle = 1;
  // It may spin round first: give it time to come straight and pick up speed.
  Seconds(7);
  EXPECT_FALSE(car.isDrifting());
  EXPECT_GT(car.speed(), 20);
}

TEST_F(CarTest, ResetCarRightsACarOnItsRoofKeepingItsHeading) {
  // Built by hand because the car needs a starting rotation: 30 degrees of heading and a roll of
  // 180 that puts it on its roof.
  engine.BeginBuild();
  GameObject& g = scene.CreateObject("Upturned");
  g.transform.localPosition = {5, 2, 7};
  g.transform.localRotation = Euler(0, 30, 180);
  CarController& car = BuildCar(g);
  engine.EndBuild();
  Seconds(3);
  ASSERT_LT(Upright(car), -0.9f);
  EXPECT_EQ(car.groundedWheels(), 0);
  car.ResetCar();
  // Read with no step in between, so ResetCar must move the car during the call. It is placed a
  // little above the ground and settles on its wheels in the two seconds that follow.
  EXPECT_GT(Upright(car), 0.999f);
  EXPECT_GT(g.transform.localPosition.y, 0.2f);
  EXPECT_LT(g.transform.localPosition.y, 2.0f);
  const Vector3 f = g.transform.Forward();
  // Rolling about the forward axis leaves forward unchanged, so a heading of 30 degrees is still
  // atan2(0.5, 0.866) after the car is righted.
  EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 30, 1);
  Seconds(2);
  EXPECT_EQ(car.groundedWheels(), 4);
  EXPECT_LT(car.speed(), 0.5f);
  // The game reaches it by name too.
  EXPECT_TRUE(car.Call("ResetCar"));
}

TEST_F(CarTest, PresetTwoDriftsMoreThanPresetFourUnderTheSameInput) {
  VehicleSettings& settings = VehicleSettings::Current();
  // Runs one car under the given preset for 200 steps, four seconds, and adds up the time it
  // reports a drift. The car must call SetBehavior itself, since selecting a preset does not
  // change existing cars. The first car stays in the scene during the second run, so the two are
  // kept 200 m apart.
  auto driftTime = [&](int preset, float x) {
    settings.SetBehavior(preset);
    CarController& car = Car("Preset" + std::to_string(preset), {x, 0, -600});
    car.SetBehavior();
    Launch(car, 70);
    car.controls.throttle = 1;
    car.controls.steer = 1;
    float drifting = 0;
    for (int i = 0; i < 200; ++i) {
      engine.Step(0.02f);
      if (car.isDrifting()) drifting += 0.02f;
    }
    return drifting;
  };
  const float drift = driftTime(2, -100);
  const float arcade = driftTime(4, 100);
  EXPECT_GT(drift, 1.0f);
  // The fixed half second keeps the comparison meaningful for small values: an arcade time of 0.5
  // s asks for more than 1.5 s of drift.
  EXPECT_GT(drift, arcade * 2 + 0.5f);
}

TEST_F(CarTest, APresetIsTakenOnlyWhenTheCarIsAsked) {
  VehicleSettings& settings = VehicleSettings::Current();
  CarController& car = Car();
  Seconds(0.1f);
  EXPECT_EQ(car.behavior().name, "Simulator");
  settings.SetBehavior(2);
  EXPECT_EQ(car.behavior().name, "Simulator");
  car.SetBehavior();
  EXPECT_EQ(car.behavior().name, "Drift");
  EXPECT_LT(car.wheelColliders[kRearLeft]->sidewaysGrip,
            car.wheelColliders[kFrontLeft]->sidewaysGrip);
  // Cleared first so that the message can only come from the call below. A preset outside 0 to 4
  // is refused and the earlier choice of 2 stays.
  engine::Log::Clear();
  settings.SetBehavior(9);
  EXPECT_EQ(settings.selectedBehaviorIndex(), 2);
  EXPECT_TRUE(engine::Log::Contains("VehicleSettings: no behaviour preset 9 (0..4)"));
}

TEST_F(CarTest, NitroPullsHarderAndItsEffectsFollowTheParticleSwitch) {
  CarController& plain = Car("Plain", {-10, 0, -500});
  CarController& boosted = Car("Boosted", {10, 0, -500});
  engine.BeginBuild();
  GameObject& flame = boosted.gameObject().AddChild("Flame");
  engine.EndBuild();
  // Starts hidden, so seeing it active later shows that the nitro switched it on.
  flame.SetActive(false);
  boosted.nitroEffects.push_back(&flame);
  int changes = 0;
  boosted.onNitro = [&](bool) { ++changes; };
  for (CarController* c : {&plain, &boosted}) {
    Launch(*c, 100);
    c->controls.throttle = 1;
  }
  boosted.controls.nitro = 1;
  Seconds(3);
  EXPECT_TRUE(boosted.nitroActive());
  EXPECT_TRUE(flame.activeSelf());
  EXPECT_GT(boosted.speed(), plain.speed() + 5);
  boosted.controls.nitro = 0;
  Seconds(0.1f);
  EXPECT_FALSE(flame.activeSelf());
  // The switch hides the effect only; the nitro itself must still run.
  VehicleSettings::Current().dontUseAnyParticleEffects = true;
  boosted.controls.nitro = 1;
  Seconds(0.1f);
  EXPECT_TRUE(boosted.nitroActive());
  EXPECT_FALSE(flame.activeSelf());
  // On, off and on again make three calls, so the callback fires on changes and not on each step.
  EXPECT_EQ(changes, 3);
}

TEST_F(CarTest, ACarThroughAZoneGetsOneEnterAndOneExitAndWallHitsReportSpeed) {
  engine.BeginBuild();
  GameObject& zone = scene.CreateObject("Zone");
  // The zone spans z = 28 to 32 and the wall's near face is at 79.5, so a car starting at the
  // origin has left the zone before it hits the wall.
  zone.transform.localPosition = {0, 1, 30};
  auto& box = zone.AddComponent<BoxCollider>();
  box.SetSize({10, 3, 4});
  box.SetIsTrigger(true);
  GameObject& wall = scene.CreateObject("Wall");
  wall.transform.localPosition = {0, 1, 80};
  wall.AddComponent<BoxCollider>().SetSize({10, 3, 1});
  engine.EndBuild();
  CarController& car = Car();
  auto& counter = car.gameObject().AddComponent<EventCounter>();
  car.controls.throttle = 1;
  car.maxspeed = 60;
  ASSERT_TRUE(Until(20, [&] { return counter.collisionEnters > 0; }));
  EXPECT_EQ(counter.triggerEnters, 1);
  EXPECT_EQ(counter.triggerExits, 1);
  // 60 km/h is 16.7 m/s, so an impact between 13.7 and 19.7 m/s is accepted.
  EXPECT_NEAR(counter.lastImpactSpeed, 60 / 3.6f, 3);
}

}  // namespace
