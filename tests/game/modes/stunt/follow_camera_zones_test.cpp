// The follow-camera zones of the stunt tracks.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/main_camera_controller.h"
#include "game/modes/stunt/main_camera_controller_final.h"
#include "kits/vehicle/vehicle_camera.h"

using namespace engine;

namespace {

// A car is moved through trigger zones along z, and the zones' effect on the vehicle camera's
// height, distance and pitch is checked. The fixture builds a scene with one camera and a Player
// car parked at z = -50, clear of the zones placed from 0 to 40. Tests add zones, link them where
// needed, then either move the car into them or set their flags by hand. Engine time then has to
// pass, because the height is checked only after the view has had time to move.
struct ZoneScene : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("SecondMode");
  vehicle::VehicleCamera* cam = nullptr;
  GameObject* car = nullptr;

  void SetUp() override {
    engine.BeginBuild();
    cam = &scene.CreateObject("VehicleCamera").AddComponent<vehicle::VehicleCamera>();
    cam->height = 2;
    cam->distance = 6;
    car = &scene.CreateObject("Car");
    car->tag = "Player";
    car->AddComponent<BoxCollider>();
    car->AddComponent<Rigidbody>().SetUseGravity(false);
    car->transform.localPosition = {0, 0, -50};
    engine.EndBuild();
  }
  GameObject& Zone(const std::string& name, float z) {
    engine.BeginBuild();
    GameObject& g = scene.CreateObject(name);
    g.transform.localPosition = {0, 0, z};
    g.transform.localScale = {4, 4, 4};
    g.AddComponent<BoxCollider>().SetIsTrigger(true);
    engine.EndBuild();
    return g;
  }
  game::MainCameraController& CameraZone(const std::string& name, float z) {
    engine.BeginBuild();
    // Zone opens and closes its own build inside this one, so the pair nests. Speed and height are
    // set before the outer EndBuild.
    GameObject& g = Zone(name, z);
    auto& c = g.AddComponent<game::MainCameraController>();
    c.speed = 3;
    c.OriginalHeight = 2;
    engine.EndBuild();
    return c;
  }
  void DriveTo(float z) {
    // The car is placed at z, not driven there. The three steps let physics report the zones it
    // has entered or left.
    car->GetComponent<Rigidbody>()->MovePosition({0, 0, z});
    for (int f = 0; f < 3; ++f) engine.Step();
  }
};

TEST_F(ZoneScene, UpwardThenDownwardZonesRaiseTheViewAndBringItBack) {
  auto& up = CameraZone("MoveCamUpward", 0);
  auto& down = CameraZone("MoveCamDownward", 20);
  // The two zones refer to each other's objects. Entering the downward zone can then switch the
  // upward one off, and leaving it can switch that one on again.
  down.MoveCamUpward_Script = &up.gameObject();
  up.MoveCamDownWard_Script = &down.gameObject();
  DriveTo(0);
  EXPECT_TRUE(up.startThisProcess);
  engine.Advance(2);
  EXPECT_GT(cam->height, 6.5f);
  EXPECT_EQ(cam->distance, 5);
  EXPECT_EQ(cam->pitch, 45);
  DriveTo(20);
  EXPECT_FALSE(up.gameObject().activeSelf());  // the upward zone is switched off
  engine.Advance(2);
  EXPECT_LT(cam->height, 2.5f);
  EXPECT_EQ(cam->pitch, 15);
  DriveTo(40);  // leaving the downward zone re-arms the upward one
  EXPECT_TRUE(up.gameObject().activeSelf());
  // Re-armed means active but idle: the view rises again only after a new start.
  EXPECT_FALSE(up.startThisProcess);
}

TEST_F(ZoneScene, RocksWinOverRaceAndRaceWinsOverUpward) {
  auto& zone = CameraZone("MoveCamUpward", 0);
  // The zone is started by hand and the car stays parked, so the flags alone decide which movement
  // wins.
  zone.startThisProcess = true;
  zone.MoveCamUpward = true;
  zone.MoveCamDownForRace = true;
  engine.Advance(2);
  EXPECT_EQ(cam->pitch, -18);
  EXPECT_LT(cam->height, 0);
  // The other two flags stay set. The height climbing back from below zero to about 1.8 shows that
  // rocks take precedence over both.
  zone.MoveCamDownForRocks = true;
  engine.Advance(2);
  EXPECT_NEAR(cam->height, 1.8f, 0.3f);
}

TEST_F(ZoneScene, TheResetZoneSteersTwoSecondsAfterItsLastEntry) {
  auto& up = CameraZone("MoveCamUpward", 40);
  // This zone at z = 40 is never touched by the car. It is started by hand so that the reset has a
  // running zone to stop.
  up.startThisProcess = true;
  engine.BeginBuild();
  auto& reset = Zone("Reset", 0).AddComponent<game::MainCameraControllerFinal>();
  reset.CameraControllers.emplace_back(&up.gameObject());
  engine.EndBuild();
  DriveTo(0);
  EXPECT_TRUE(reset.final_CameraBool);
  EXPECT_FALSE(up.startThisProcess);
  engine.Advance(1.5f);
  DriveTo(-50);
  DriveTo(0);  // again within 2 s
  // About 1.5 s have now passed since the second entry, short of the 2 s. The further 0.7 s brings
  // it to about 2.2 s, and the steering ends.
  engine.Advance(1.5f);
  EXPECT_TRUE(reset.final_CameraBool);  // 3 s after the first entry
  engine.Advance(0.7f);
  EXPECT_FALSE(reset.final_CameraBool);
}
}  // namespace
