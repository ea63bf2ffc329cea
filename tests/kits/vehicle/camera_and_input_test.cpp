/*
 * Checks how a chase camera follows a car, and how keys, tilt and on-screen buttons turn into that
 * car's controls. Both fixtures build on CarTest, which gives a test its own engine, scene and
 * flat ground; one adds a camera aimed at a target, the other a set of buttons. A test then
 * changes settings or input, steps the engine, and reads the camera's transform or the controls.
 * The number of steps between an input and its check matters, because a held input lapses unless
 * renewed while a set value stays.
 */
#include "car_fixture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/comfort_settings.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "kits/vehicle/vehicle_camera.h"

using namespace engine;
using namespace vehicle;

namespace {

struct CameraTest : CarTest {
  VehicleCamera& Cam(GameObject* target) {
    engine.BeginBuild();
    GameObject& g = scene.CreateObject("VehicleCamera");
    g.AddComponent<engine::Camera>();
    auto& cam = g.AddComponent<VehicleCamera>();
    cam.SetTarget(target);
    engine.EndBuild();
    return cam;
  }
};

TEST_F(CameraTest, FollowsBehindAndAboveItsTargetAndWidensWithSpeed) {
  CarController& car = Car("Car", {0, 0, -500});
  VehicleCamera& cam = Cam(&car.gameObject());
  cam.distance = 8;
  cam.height = 3;
  cam.minFieldOfView = 50;
  cam.maxFieldOfView = 70;
  engine.Step(0.02f);
  const Vector3 c = cam.transform().Position();
  // The car faces +Z at z = -500, so 8 m behind it is -508.
  EXPECT_NEAR(c.z, -508, 0.05f);
  EXPECT_NEAR(c.y, 3, 0.05f);
  // At rest the player's field of view; speed widens it by the camera's span.
  EXPECT_NEAR(cam.GetComponent<engine::Camera>()->fieldOfView, 60, 0.5f);
  Launch(car, 150);
  car.controls.throttle = 1;
  Seconds(1);
  EXPECT_GT(cam.GetComponent<engine::Camera>()->fieldOfView, 68);
  // The span is 70 - 50 = 20, so 60 at rest can reach 80 at most.
  EXPECT_LE(cam.GetComponent<engine::Camera>()->fieldOfView, 80);
  // 8 m back and 3 m up make a straight line of about 8.54 m, which has to hold at speed too,
  // within half a metre of lag.
  EXPECT_NEAR(glm::length(cam.transform().Position() - car.transform().Position()),
              std::sqrt(64.0f + 9.0f), 0.5f);
}

// The comfort field of view and distance reach every chase camera at once.
TEST_F(CameraTest, ThePlayersFieldOfViewAndDistanceShapeTheChase) {
  CarController& car = Car("Car", {0, 0, -500});
  VehicleCamera& cam = Cam(&car.gameObject());
  cam.distance = 8;
  cam.height = 3;
  engine.Step(0.02f);
  ComfortSettings::Current().fieldOfView = 85;
  ComfortSettings::Current().cameraDistance = 1.5f;
  cam.Snap();
  engine.Step(0.02f);
  EXPECT_NEAR(cam.GetComponent<engine::Camera>()->fieldOfView, 85, 0.5f);
  // The comfort factor scales the distance alone: 8 * 1.5 = 12 m behind -500, while the height
  // stays 3.
  EXPECT_NEAR(cam.transform().Position().z, -512, 0.05f);
  EXPECT_NEAR(cam.transform().Position().y, 3, 0.05f);
}

TEST_F(CameraTest, ZeroRotationDampingKeepsTheHeadingWhileTheCarTurns) {
  CarController& car = Car();
  VehicleCamera& cam = Cam(&car.gameObject());
  engine.Step(0.02f);
  cam.rotationDamping = 0;
  // A yaw of 90 turns the car from +Z to +X, so the camera's forward x stays near 0 while it keeps
  // its heading and nears 1 once it has come round.
  car.transform().SetRotation(Euler(0, 90, 0));
  Seconds(0.5f);
  const Vector3 f = cam.transform().Forward();
  EXPECT_NEAR(f.x, 0, 0.05f);
  cam.rotationDamping = 3;
  Seconds(3);
  EXPECT_GT(cam.transform().Forward().x, 0.9f);
}

TEST_F(CameraTest, WithFollowingOffItCanBeParentedAndPlacedByHand) {
  CarController& car = Car();
  VehicleCamera& cam = Cam(&car.gameObject());
  engine.Step(0.02f);
  // Following goes off before the parenting, so that the chase doesn't compete with the
  // hand-placed pose during the second that follows.
  cam.SetFollowing(false);
  GameObject& mount = scene.CreateObject("CameraPosition");
  mount.transform.localPosition = {50, 10, 50};
  cam.transform().SetParent(&mount.transform, false);
  cam.transform().localPosition = {0, 0, 0};
  cam.transform().SetLocalEulerAngles({35, 0, 0});
  Seconds(1);
  EXPECT_NEAR(glm::length(cam.transform().Position() - Vector3(50, 10, 50)), 0, 1e-4f);
  cam.transform().SetParent(nullptr);
  cam.SetFollowing(true);
  Seconds(0.1f);
  // The mount is about 71 m from the car at the origin, so the camera has to cover that gap within
  // 0.1 s of following again.
  EXPECT_LT(glm::length(cam.transform().Position() - car.transform().Position()), 10);
}

TEST_F(CameraTest, StartsFromTheTemplateAndAutoFocusFitsTheCar) {
  // The template is filled in before the camera is built, since the new camera's values are
  // checked without a single step.
  VehicleSettings::Current().cameraTemplate.distance = 8.5f;
  VehicleSettings::Current().cameraTemplate.height = 4;
  CarController& car = Car();
  VehicleCamera& cam = Cam(&car.gameObject());
  EXPECT_FLOAT_EQ(cam.distance, 8.5f);
  EXPECT_FLOAT_EQ(cam.height, 4);
  cam.distance = 30;
  cam.SetAutoFocus(true);
  Seconds(3);
  EXPECT_LT(cam.distance, 10);
  EXPECT_GT(cam.distance, 4);
}

struct InputTest : CarTest {
  VehicleButtons& Buttons() {
    engine.BeginBuild();
    GameObject& g = scene.CreateObject("mobilebuttons");
    auto& b = g.AddComponent<VehicleButtons>();
    engine.EndBuild();
    return b;
  }
};

TEST_F(InputTest, HeldInputsLastWhileRenewedAndSetValuesStay) {
  VehicleButtons& b = Buttons();
  b.gas.Hold(1);
  engine.Step();
  EXPECT_EQ(b.gas.input(), 1);
  // One Hold covers one step: the first step still reads 1, the second reads 0, so a held control
  // must call Hold again every frame.
  engine.Step();
  EXPECT_EQ(b.gas.input(), 0);  // not renewed
  b.nitro.SetValue(5);
  engine.RunFrames(10);
  EXPECT_EQ(b.nitro.input(), 5);
  b.nitro.SetValue(0);
  EXPECT_EQ(b.nitro.input(), 0);
}

TEST_F(InputTest, TheKeyboardAndTheOnScreenButtonsDriveThePlayersCar) {
  VehicleButtons& b = Buttons();
  CarController& car = Car();
  car.gameObject().AddComponent<CarUserInput>();
  Input& in = engine.Get<Input>();
  in.KeyDown(KeyCode::UpArrow);
  in.KeyDown(KeyCode::RightArrow);
  Seconds(1);
  EXPECT_EQ(car.controls.throttle, 1);
  EXPECT_EQ(car.controls.steer, 1);
  EXPECT_GT(car.speed(), 3);
  in.KeyUp(KeyCode::UpArrow);
  in.KeyUp(KeyCode::RightArrow);
  engine.RunFrames(2);
  EXPECT_EQ(car.controls.throttle, 0);
  b.left.Hold(1);
  b.nitro.SetValue(2.5f);
  engine.Step();
  // The single step above is deliberate, as a second one would let the left hold lapse and
  // steering return to 0.
  EXPECT_EQ(car.controls.steer, -1);
  EXPECT_EQ(car.controls.nitro, 2.5f);
}

TEST_F(InputTest, SteeringFollowsTheMobileControlMode) {
  VehicleButtons& b = Buttons();
  VehicleSettings& settings = VehicleSettings::Current();
  engine.Get<Input>().SetTilt({-0.4f, 0, 0});
  engine.Step();
  // Held after the step, and no step follows, so the hold is still live for all three reads.
  b.right.Hold(1);
  settings.mobileController = MobileControlMode::TouchScreen;
  EXPECT_EQ(b.Read().steer, 1);
  settings.mobileController = MobileControlMode::Tilt;
  // Tilt -0.4 comes out as -0.6, a gain of 1.5, and the held right button adds nothing in this
  // mode.
  EXPECT_NEAR(b.Read().steer, -0.6f, 1e-4f);
  settings.mobileController = MobileControlMode::SteeringWheel;
  EXPECT_EQ(b.Read().steer, 0);  // no wheel on screen
}

TEST_F(InputTest, APressedButtonGivesFullInput) {
  VehicleButtons& b = Buttons();
  engine.BeginBuild();
  GameObject& pedal = scene.CreateObject("gasPedal");
  auto& sel = pedal.AddComponent<engine::Button>();
  engine.EndBuild();
  b.gasButton = &sel;
  sel.OnPointerDown({});
  // The pointer state reaches the pedal's input on a step, so both press and release are stepped
  // before reading.
  engine.Step();
  EXPECT_EQ(b.Read().throttle, 1);
  sel.OnPointerUp({});
  engine.Step();
  EXPECT_EQ(b.Read().throttle, 0);
}

}  // namespace

namespace {

TEST_F(InputTest, AnotherGameInTheProcessDoesNotSeeTheseButtons) {
  VehicleButtons& b = Buttons();
  ASSERT_EQ(VehicleButtons::Current(), &b);
  {
    engine::Engine other;
    // The newer engine is the current one inside this block and has no buttons of its own, so the
    // lookup gives null rather than the first game's.
    EXPECT_EQ(VehicleButtons::Current(), nullptr);
  }
  // Back in the first game its buttons show again once enabled again.
  b.SetEnabled(false);
  b.SetEnabled(true);
  EXPECT_EQ(VehicleButtons::Current(), &b);
}

}  // namespace
