#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/bike/bike_builder.h"
#include "kits/bike/bike_camera.h"
#include "kits/bike/bike_controller.h"

using namespace engine;
using namespace bike;

namespace {

// A bike on a wide flat ground.
struct BikeTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("BikeMode");
  BikeController* bike = nullptr;

  BikeTest() {
    engine.BeginBuild();
    GameObject& ground = scene.CreateObject("Ground");
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<BoxCollider>().SetSize({3000, 1, 3000});
    GameObject& g = scene.CreateObject("Bike");
    bike = &BuildBike(g);
    bike->maxspeed = 40;
    engine.EndBuild();
  }
  float Upright() const { return glm::dot(bike->transform().Up(), kUp); }
  // Rides for `seconds`, returning the least upright the bike was.
  float Ride(float seconds) {
    float least = 1;
    for (float t = 0; t < seconds; t += 0.02f) {
      engine.Step(0.02f);
      least = std::min(least, Upright());
    }
    return least;
  }
  float Heading() const {
    const Vector3 f = bike->transform().Forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
};

TEST_F(BikeTest, RidesAStraightLineAt40WithoutFalling) {
  bike->controls.throttle = 1;
  const float least = Ride(20);
  EXPECT_GT(least, 0.95f);
  EXPECT_NEAR(bike->speed(), 40, 3);
  const Vector3 p = bike->transform().Position();
  EXPECT_GT(p.z, 150);
  EXPECT_LT(std::abs(p.x), 3);
}

TEST_F(BikeTest, LeansIntoAGentleCurveAt40WithoutFalling) {
  bike->controls.throttle = 1;
  Ride(6);
  bike->controls.steer = 0.3f;
  const float start = Heading();
  const float least = Ride(12);
  EXPECT_GT(least, 0.85f);
  EXPECT_NEAR(bike->speed(), 40, 5);
  EXPECT_GT(bike->lean(), 5);  // into the right-hand turn
  // It has come round well over a quarter turn.
  const float turned = std::fmod(Heading() - start + 720, 360.0f);
  EXPECT_GT(turned, 90);
}

TEST_F(BikeTest, StopsAndIgnoresTheRiderWhenControlIsSwitchedOff) {
  bike->controls.throttle = 1;
  Ride(8);
  ASSERT_GT(bike->speed(), 35);
  bike->activeControl = false;
  const float least = Ride(5);
  EXPECT_LT(bike->speed(), 0.5f);
  EXPECT_GT(least, 0.9f);
  const Vector3 held = bike->transform().Position();
  Ride(2);
  EXPECT_LT(glm::length(bike->transform().Position() - held), 0.1f);
  EXPECT_TRUE(bike->Call("SetActiveControl", true));
  Ride(2);
  EXPECT_GT(bike->speed(), 10);
}

TEST_F(BikeTest, TheChaseCameraFollowsAndCanBeSwitchedOffAndMoved) {
  engine.BeginBuild();
  GameObject& camObject = scene.CreateObject("BikeCamera");
  auto& cam = camObject.AddComponent<BikeCamera>();
  cam.SetTarget(&bike->gameObject());
  engine.EndBuild();
  bike->controls.throttle = 1;
  Ride(4);
  const Vector3 behind = bike->transform().Position() - bike->transform().Forward() * cam.distance;
  // It eases after the bike: a couple of metres behind its resting place.
  EXPECT_LT(glm::length(camObject.transform.Position() - behind - Vector3(0, cam.height, 0)), 3);
  cam.SetEnabled(false);
  camObject.transform.localPosition = {0, 30, 0};
  Ride(1);
  EXPECT_EQ(camObject.transform.localPosition, Vector3(0, 30, 0));
  cam.SetEnabled(true);
  Ride(0.1f);
  EXPECT_LT(glm::length(camObject.transform.Position() - bike->transform().Position()), 6);
}

}  // namespace

namespace {

TEST_F(BikeTest, AFullThrottlePullLiftsTheFrontAndSettlesAtCruise) {
  bike->maxspeed = 60;
  bike->controls.throttle = 1;
  float most = 0;
  for (float t = 0; t < 2; t += 0.02f) {
    engine.Step(0.02f);
    most = std::max(most, bike->wheelie());
  }
  EXPECT_GT(most, 15);
  EXPECT_EQ(bike->stoppie(), 0);
  // The drawn bike pivots on the rear wheel: its nose is up, the rear stays put.
  GameObject& model = *bike->leanModel;
  EXPECT_GT(glm::dot(model.transform.Forward(), kUp), 0.2f);
  Ride(10);
  EXPECT_NEAR(bike->speed(), 60, 4);
  EXPECT_LT(bike->wheelie(), 1);  // at its top speed the front is down again
  // Easing off the throttle below full sets it down too.
  bike->maxspeed = 120;
  bike->controls.throttle = 0.8f;
  Ride(2);
  EXPECT_LT(bike->wheelie(), 1);
}

TEST_F(BikeTest, AHardBrakeAtSpeedLiftsTheRearAndStopsTheBikeUpright) {
  bike->controls.throttle = 0.9f;
  Ride(8);
  ASSERT_GT(bike->speed(), 35);
  bike->controls.throttle = 0;
  bike->controls.brake = 1;
  float most = 0;
  float least = 1;
  for (float t = 0; t < 4; t += 0.02f) {
    engine.Step(0.02f);
    most = std::max(most, bike->stoppie());
    least = std::min(least, Upright());
  }
  EXPECT_GT(most, 5);
  EXPECT_LT(bike->speed(), 1);
  EXPECT_LT(bike->stoppie(), 1);  // stopped: the rear is down
  EXPECT_GT(least, 0.9f);
  EXPECT_FALSE(bike->riderFallen());
}

TEST_F(BikeTest, HittingAWallThrowsTheRiderOffAndResetPutsHimBack) {
  engine.BeginBuild();
  GameObject& wall = scene.CreateObject("Wall");
  wall.transform.localPosition = {0, 1.5f, 60};
  wall.AddComponent<BoxCollider>().SetSize({20, 3, 1});
  engine.EndBuild();
  GameObject& rider = *bike->rider;
  GameObject* seat = rider.Parent();
  ASSERT_NE(seat, nullptr);
  bike->controls.throttle = 0.9f;
  for (float t = 0; t < 12 && !bike->riderFallen(); t += 0.02f) engine.Step(0.02f);
  ASSERT_TRUE(bike->riderFallen());
  EXPECT_EQ(rider.Parent(), nullptr);  // thrown clear of the bike
  Ride(3);
  EXPECT_EQ(bike->crashes(), 1);  // one throw, however long he lies there
  // He lies on the ground, not on the bike, and the bike ignores the throttle.
  EXPECT_LT(rider.transform.Position().y, 0.6f);
  EXPECT_LT(bike->speed(), 3);
  bike->ResetRider();
  EXPECT_FALSE(bike->riderFallen());
  EXPECT_EQ(rider.Parent(), seat);
  bike->transform().SetPosition({0, 0.1f, 0});
  bike->transform().SetRotation(Quaternion{1, 0, 0, 0});
  bike->rigidbody()->SetVelocity({0, 0, 0});
  Ride(3);
  EXPECT_GT(bike->speed(), 10);
}

TEST_F(BikeTest, ASlowRollIntoAWallKeepsTheRiderOn) {
  engine.BeginBuild();
  GameObject& wall = scene.CreateObject("Wall");
  wall.transform.localPosition = {0, 1.5f, 12};
  wall.AddComponent<BoxCollider>().SetSize({20, 3, 1});
  engine.EndBuild();
  bike->maxspeed = 10;
  bike->controls.throttle = 0.5f;
  Ride(8);
  EXPECT_FALSE(bike->riderFallen());
  EXPECT_EQ(bike->crashes(), 0);
  EXPECT_GT(bike->transform().Position().z, 8);
}

}  // namespace

namespace {

TEST_F(BikeTest, AJumpOffARampLandsOnTheWheelsWithTheRiderOn) {
  engine.BeginBuild();
  GameObject& ramp = scene.CreateObject("Ramp");
  ramp.transform.localPosition = {0, 1.25f, 40};
  ramp.transform.localScale = {4, 2.5f, 6};
  ramp.AddComponent<MeshCollider>().SetMesh(Mesh::Wedge({1, 1, 1}));
  engine.EndBuild();
  bike->maxspeed = 60;
  bike->controls.throttle = 0.9f;
  bool flew = false;
  for (float t = 0; t < 8; t += 0.02f) {
    engine.Step(0.02f);
    flew = flew || bike->transform().Position().y > 3.0f;
  }
  EXPECT_TRUE(flew);
  // Without the rider's hold in the air it comes down on its nose and he is thrown.
  EXPECT_FALSE(bike->riderFallen());
  EXPECT_GT(Upright(), 0.95f);
  EXPECT_GT(bike->speed(), 20);
  EXPECT_GT(bike->transform().Position().z, 60);
}

}  // namespace
