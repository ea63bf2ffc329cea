#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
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
