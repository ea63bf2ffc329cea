#include "derby_test_support.h"
#include "engine/physics/physics.h"
#include "game/modes/derby_race/derby_camera_clearance.h"
#include "kits/vehicle/vehicle_camera.h"

using engine::Vector3;

namespace {

// Whether anything of the arena stands between the camera and the car's roof.
bool Blocked(DerbyHost& d, const Vector3& eye) {
  const Vector3 focus = d.Player().transform.Position() + Vector3{0, 1.2f, 0};
  const Vector3 line = focus - eye;
  engine::RaycastHit hit;
  const int cars = (1 << 8) | (1 << 10) | (1 << 11);
  return engine::Physics::Raycast(eye, glm::normalize(line), hit, glm::length(line) - 0.2f, ~cars);
}

}  // namespace

// The car backed up to a pillar of the car park, the chase camera's place
// behind it inside the pillar: the camera pulls in front of it and the car
// stays in sight; once the car drives clear, the camera goes back out.
TEST(DerbyCamera, APillarBetweenTheCameraAndTheCarPullsTheCameraIn) {
  DerbyHost d(2);
  d.StartRacing();
  for (int i = 0; i < 2; ++i) {
    d.Driver(i).SetEnabled(false);
    DerbyHost::Teleport(*d.Opponent(i), {-20.0f + 6.0f * static_cast<float>(i), 0.3f, -20});
  }
  engine::GameObject& car = d.Player();
  engine::GameObject& cam = *d.Object("Main Camera");
  auto* clearance = cam.GetComponent<game::DerbyCameraClearance>();
  ASSERT_NE(clearance, nullptr);
  const auto park = [&](const Vector3& at) {
    car.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    car.transform.SetPosition(at);
    car.transform.SetRotation(engine::Euler(0, -90, 0));  // nose to -x, camera toward +x
    d.Wait(1.5f);
  };
  // The pillar at x 37.8, the car 6 m in front of it.
  park({31.8f, 0.3f, 0});
  clearance->SetEnabled(false);
  d.host->Frames(2);
  EXPECT_TRUE(Blocked(d, cam.transform.Position())) << "the fixture needs the pillar in the way";
  clearance->SetEnabled(true);
  d.host->Frames(2);
  EXPECT_FALSE(Blocked(d, cam.transform.Position()));
  EXPECT_LT(clearance->kept(), 1.0f);
  const float close = glm::length(cam.transform.Position() - car.transform.Position());
  EXPECT_GT(close, 1.5f);
  EXPECT_LT(cam.transform.Position().x, 37.2f);

  // Clear of the pillar, the camera is back at its follow distance.
  park({0, 0.3f, 0});
  EXPECT_FLOAT_EQ(clearance->kept(), 1.0f);
  EXPECT_FALSE(Blocked(d, cam.transform.Position()));
  EXPECT_GT(glm::length(cam.transform.Position() - car.transform.Position()), close + 2);
}
