// The player's driving assists shape only the player's input, and the pad
// rumbles on hard hits and landings when one is plugged in.
#include <cmath>

#include "car_fixture.h"
#include "engine/input/input.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/driving_assists.h"

namespace {

using engine::Input;
using engine::KeyCode;
using vehicle::CarController;
using vehicle::CarUserInput;
using vehicle::DrivingAssists;

struct AssistTest : CarTest {
  Input& in = engine.Get<Input>();
  DrivingAssists& assists = DrivingAssists::Current();

  CarController& PlayerCar(const engine::Vector3& at = {0, 0, 0}) {
    CarController& car = Car("Player", at);
    car.gameObject().AddComponent<CarUserInput>();
    return car;
  }
  float Z(const CarController& car) { return car.gameObject().transform.Position().z; }
};

TEST_F(AssistTest, AutoAccelerateDrivesThePlayersCarUntilTheBrakeIsHeldAndNoOtherCar) {
  assists.SetAutoAccelerate(true);
  CarController& player = PlayerCar();
  CarController& other = Car("Other", {20, 0, 0});
  Seconds(3);
  EXPECT_EQ(player.controls.throttle, 1);
  EXPECT_GT(player.speed(), 20);
  EXPECT_LT(other.speed(), 1);  // a car no player drives keeps its own controls
  EXPECT_EQ(other.controls.throttle, 0);
  in.KeyDown(KeyCode::DownArrow);
  engine.RunFrames(2);
  EXPECT_EQ(player.controls.throttle, 0);
  EXPECT_GT(player.controls.brake, 0);
  in.KeyUp(KeyCode::DownArrow);
  assists.SetAutoAccelerate(false);
  engine.RunFrames(2);
  EXPECT_EQ(player.controls.throttle, 0);
}

TEST_F(AssistTest, KeySteeringTurnsAndReturnsAtItsRatesAndTheStickIsNeverSmoothed) {
  struct Case {
    float steerRate, returnRate;
    float afterQuarterSecond;  // steer after holding right for 0.25 s
    float afterRelease;        // 0.1 s after letting go
  } cases[] = {
      {DrivingAssists::kInstantSteer, DrivingAssists::kInstantSteer, 1, 0},
      {2, 5, 0.5f, 0},
      {2, 2, 0.5f, 0.3f},
  };
  CarController& car = PlayerCar();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steerRate);
    assists.SetSteerRate(c.steerRate);
    assists.SetReturnRate(c.returnRate);
    in.KeyDown(KeyCode::RightArrow);
    Seconds(0.25f);
    EXPECT_NEAR(car.controls.steer, c.afterQuarterSecond, 0.05f);
    in.KeyUp(KeyCode::RightArrow);
    Seconds(0.1f);
    EXPECT_NEAR(car.controls.steer, c.afterRelease, 0.05f);
    Seconds(1);
  }
  // A stick's position is the steering, whatever the rates.
  assists.SetSteerRate(1);
  in.GamepadConnected(true);
  in.GamepadAxisMoved(engine::GamepadAxis::LeftX, -1);
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(car.controls.steer, -1);
}

TEST_F(AssistTest, TheEdgeBrakeStopsTheCarBeforeTheEndOfTheGround) {
  // The ground ends at z = 3000.
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    assists.SetEdgeBrake(on);
    CarController& car = PlayerCar({on ? -100.0f : 100.0f, 0, 2920});
    in.KeyDown(KeyCode::UpArrow);
    Seconds(9);
    in.KeyUp(KeyCode::UpArrow);
    const engine::Vector3 at = car.gameObject().transform.Position();
    if (on) {
      EXPECT_LT(at.z, 3000);
      EXPECT_GT(at.y, -1);
      EXPECT_GT(at.z, 2950);  // it drove, up to the edge
      // Backing away from the edge is the player's to do.
      in.KeyDown(KeyCode::DownArrow);
      Seconds(3);
      in.KeyUp(KeyCode::DownArrow);
      EXPECT_LT(Z(car), at.z - 2);
    } else {
      EXPECT_LT(at.y, -3);  // over the end and down
    }
    car.gameObject().SetActive(false);
  }
}

TEST_F(AssistTest, APadRumblesOnAHardHitAndOnALandingAndNoPadIsAskedForNothing) {
  engine.BeginBuild();
  engine::GameObject& wall = scene.CreateObject("Wall");
  wall.transform.localPosition = {0, 1, 40};
  wall.AddComponent<engine::BoxCollider>().SetSize({20, 4, 1});
  engine.EndBuild();
  CarController& car = PlayerCar();
  Seconds(1);
  in.GamepadConnected(true);
  engine.RunFrames(1);
  (void)in.TakeRumble();
  in.KeyDown(KeyCode::UpArrow);
  bool rumbled = false;
  for (int i = 0; i < 400 && !rumbled; ++i) {
    engine.Step(0.02f);
    rumbled = in.TakeRumble().has_value();
  }
  in.KeyUp(KeyCode::UpArrow);
  EXPECT_TRUE(rumbled);
  EXPECT_LT(Z(car), 40);

  // Dropped from 6 m, it lands hard.
  CarController& dropped = PlayerCar({50, 6, 0});
  (void)dropped;
  (void)in.TakeRumble();
  rumbled = false;
  for (int i = 0; i < 150 && !rumbled; ++i) {
    engine.Step(0.02f);
    rumbled = in.TakeRumble().has_value();
  }
  EXPECT_TRUE(rumbled);

  in.GamepadConnected(false);
  PlayerCar({-50, 6, 0});
  bool asked = false;
  for (int i = 0; i < 150; ++i) {
    engine.Step(0.02f);
    asked = asked || in.TakeRumble().has_value();
  }
  EXPECT_FALSE(asked);
}

}  // namespace
