// The cars the modes spawn: the garage's models on the vehicle kit's physics.
#include <gtest/gtest.h>

#include <string>

#include "content/cars/car_catalog.h"
#include "engine/core/engine.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/menu/garage_car.h"
#include "game/menu/rims.h"
#include "kits/vehicle/car_controller.h"

using namespace engine;
using content::CarCatalog;

namespace {

// Gives each test a track with a flat ground, onto which Spawn places driving cars and over which
// Seconds lets the simulation run.
struct DrivingCarTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Track");
  void SetUp() override {
    Log::Clear();
    GameObject& ground = scene.CreateObject("Ground");
    // The box is 1 thick, so lowering its centre by 0.5 puts the top face at y = 0, the height the
    // tyre check measures against.
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<BoxCollider>().SetSize({400, 1, 400});
  }
  // Copies the driving template of car v into the scene, unrotated. The index must be a valid one,
  // because the template is dereferenced straight away.
  vehicle::CarController& Spawn(int v, const Vector3& at) {
    GameObject& car =
        Instantiate(*CarCatalog::Current().DrivingTemplate(v), scene, at, {1, 0, 0, 0});
    return *car.GetComponent<vehicle::CarController>();
  }
  void Seconds(float s) { engine.Advance(s, 0.02f); }
};

TEST_F(DrivingCarTest, EveryCarCarriesItsTuningOnTheController) {
  // Indexed by the integer value of the tuning's drive setting, so the order here has to follow
  // that enum: 0 is front, 1 rear and 2 all-wheel drive.
  const vehicle::DriveType drive[] = {vehicle::DriveType::FWD, vehicle::DriveType::RWD,
                                      vehicle::DriveType::AWD};
  for (int v = 0; v < content::kCarCount; ++v) {
    SCOPED_TRACE(v);
    // Six units of spacing along x keep the cars apart; car 2 lands at x = 12.
    vehicle::CarController& car = Spawn(v, {v * 6.0f, 0, 0});
    const content::CarTuning& t = content::FindCar(v)->tuning;
    EXPECT_FLOAT_EQ(car.maxspeed, t.maxSpeedKmh);
    EXPECT_FLOAT_EQ(car.maxEngineTorque, t.engineTorque);
    EXPECT_FLOAT_EQ(car.maxEngineRPM, t.maxEngineRpm);
    EXPECT_FLOAT_EQ(car.highspeedsteerAngle, t.highSpeedSteerAngle);
    EXPECT_EQ(car.totalGears, t.gears);
    EXPECT_EQ(car.driveType, drive[static_cast<int>(t.drive)]);
    EXPECT_FLOAT_EQ(car.rigidbody()->mass(), t.mass);
    // The model's wheels are the ones the controller turns, and they keep their rims.
    for (int w = 0; w < 4; ++w) {
      // Fatal, since the checks below dereference the wheel models.
      ASSERT_TRUE(car.wheelColliders[w]);
      ASSERT_TRUE(car.wheelModels[w]);
      EXPECT_EQ(car.wheelModels[w]->name, content::kWheelNames[w]);
      EXPECT_NE(car.wheelModels[w]->GetComponent<game::Rims>(), nullptr);
    }
    // The garage's rev show stays in the garage.
    EXPECT_EQ(car.GetComponent<game::GarageCar>(), nullptr);
    EXPECT_EQ(car.gameObject().FindChild(content::kCarRev), nullptr);
  }
}

TEST_F(DrivingCarTest, EveryCarSettlesOnItsFourWheels) {
  std::vector<vehicle::CarController*> cars;
  // Rows of six, dropped from 0.3 above the ground. Car 7 gets x = (7 % 6) * 6 - 15 = -9 and z =
  // (7 / 6) * 8 = 8, because the second division is between integers.
  for (int v = 0; v < content::kCarCount; ++v)
    cars.push_back(&Spawn(v, {(v % 6) * 6.0f - 15, 0.3f, (v / 6) * 8.0f}));
  Seconds(2);
  for (int v = 0; v < content::kCarCount; ++v) {
    SCOPED_TRACE(v);
    vehicle::CarController& car = *cars[static_cast<size_t>(v)];
    EXPECT_EQ(car.groundedWheels(), 4);
    // A dot product above 0.99 means the car leans less than about 8 degrees from upright.
    EXPECT_GT(glm::dot(car.transform().Up(), kUp), 0.99f);
    EXPECT_LT(glm::length(car.rigidbody()->velocity()), 0.3f);
    // The drawn tyres sit on the ground, not in it nor above it.
    const Bounds tyre =
        car.wheelModels[0]->FindChild("Tyre")->GetComponent<MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(tyre.Min().y, 0, 0.08f);
  }
}

TEST_F(DrivingCarTest, ThrottleDrivesItForwardAndTheWheelsTurn) {
  vehicle::CarController& car = Spawn(3, {0, 0.2f, 0});
  // Lets the car drop and settle before the resting wheel rotation is read, so that the later
  // comparison starts from a standing car.
  Seconds(1);
  const Quaternion rest = car.wheelModels[2]->transform.localRotation;
  car.controls.throttle = 1;
  Seconds(3);
  EXPECT_GT(car.transform().Position().z, 5);
  EXPECT_GT(car.speed(), 20);
  // One unit of slack lets the car slightly overshoot its tuned top speed.
  EXPECT_LE(car.speed(), content::FindCar(3)->tuning.maxSpeedKmh + 1);
  EXPECT_NE(car.wheelModels[2]->transform.localRotation, rest);
}

TEST_F(DrivingCarTest, AnIndexOutsideTheListBuildsNothing) {
  Log::SetEcho(false);
  // Two ways in are covered: the catalog returns null for an index past the end, and the builder,
  // given a negative one, leaves the object without children, controller or rigidbody.
  EXPECT_EQ(CarCatalog::Current().DrivingTemplate(content::kCarCount), nullptr);
  GameObject& empty = scene.CreateObject("Empty");
  content::BuildDrivingCar(empty, -3);
  EXPECT_TRUE(empty.Children().empty());
  EXPECT_EQ(empty.GetComponent<vehicle::CarController>(), nullptr);
  EXPECT_EQ(empty.GetComponent<Rigidbody>(), nullptr);
  Log::SetEcho(true);
}

}  // namespace
