// The car on the track: checkpoints and the notice, falls and wrecks put
// back with the moving props re-armed, boosters and their ends, drums.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/ai_stunt_control.h"
#include "game/modes/stunt/controlling_car_stunts.h"
#include "kits/fx/breakable_glass.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"
#include "stunt_host.h"

namespace {

nlohmann::json Box(const std::string& name, const std::string& tag, float x, float y, float z,
                   float length = 4) {
  return {{"shape", "box"},
          {"name", name},
          {"position", {x, y, z}},
          {"size", {4, 2, length}},
          {"look", "hazard"},
          {"solid", true},
          {"tag", tag}};
}

// Hurdle 1 with a rising prop by the road and a drum and a wreck off its side.
LevelFixture TrackWithObstacles() {
  return LevelFixture([](nlohmann::json& j) {
    j["pieces"].push_back(Box("Drum1", "Drums", 40, 20, 40));
    // on the ground, so a car thrown off it waits there for the wreck's respawn
    j["pieces"].push_back(Box("Wrecked", "Untagged", -40, -9, 40));
    j["pieces"].push_back(Box("AIPolice", "Untagged", -80, 20, 40));
    j["pieces"].push_back(Box("Crate1", "BoxExplode", 120, 20, 40));
    j["props"].push_back({{"component", "BreakableGlass"},
                          {"name", "Window"},
                          {"position", {80, 30, 40}},
                          {"size", {6, 4, 0.2}}});
    j["props"].push_back({{"component", "RoateObject"},
                          {"name", "RisingProp"},
                          {"position", {-12, 12, 60}},
                          {"size", {2, 2, 2}},
                          {"params", {{"rearm", 1}}}});
  });
}

// The references are bound when the struct is made, in the order they are declared, since the
// later ones go through gm. The car must exist by then, so make this after SkipIntro, and do not
// use it past a scene reload.
struct Car {
  StuntHost& s;
  game::IngameManager& gm = s.Gm();
  engine::Rigidbody& body = *gm.Player->GetComponent<engine::Rigidbody>();
  game::PlayerScript& script = *gm.Player->GetComponent<game::PlayerScript>();
  vehicle::CarController& control = *gm.Player->GetComponent<vehicle::CarController>();

  // Velocity is set on each call and defaults to zero, so no speed is left over from an earlier
  // step. The three frames give the zones time to notice the car.
  void Put(const engine::Vector3& at, const engine::Vector3& velocity = {0, 0, 0}) {
    body.SetVelocity(velocity);
    body.MovePosition(at);
    s.host->Frames(3);
  }
  float DistanceTo(const engine::GameObject& g) const {
    return glm::distance(gm.Player->transform.Position(), g.transform.Position());
  }
};

engine::Vector3 ZoneAt(StuntHost& s, std::string_view name) {
  for (const auto& g : game::ChainBelow(s.Gm().levelscript->gameObject(), false))
    if (g->name == name) return g->transform.Position();
  ADD_FAILURE() << "no zone " << name;
  return {0, 0, 0};
}

TEST(StuntZones, AFallPutsTheCarBackAtTheLastCheckpointWithItsPropsRearmed) {
  LevelFixture fixture = TrackWithObstacles();
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  s.GetInAndDrive();  // only a driven car reaches checkpoints
  Car car{s};
  ASSERT_EQ(car.script.counter, 1);
  EXPECT_FALSE(s.Shown("CHeckPointImage"));  // the start shows no notice
  engine::GameObject& prop = *s.Object("RisingProp");
  const auto& rearmed = s.Gm().levelscript->MOveUpwards;
  ASSERT_NE(std::find(rearmed.begin(), rearmed.end(), engine::Ref<engine::GameObject>(&prop)),
            rearmed.end());
  prop.SetActive(false);  // it rose and hid itself
  car.Put(car.script.path[1]->transform.Position());
  EXPECT_EQ(car.script.counter, 2);
  EXPECT_TRUE(s.Shown("CHeckPointImage"));
  EXPECT_FALSE(s.Gm().levelscript->CheckPointsArea[0]->activeSelf());
  s.host->Wait(2.1f);
  EXPECT_FALSE(s.Shown("CHeckPointImage"));
  const int notices = game::PlayerScript::oldCarNotices;
  car.Put({0, -2, 150}, {0, -5, 0});  // into the fall detector
  EXPECT_LT(car.DistanceTo(*car.script.path[1]), 1.5f);
  EXPECT_TRUE(prop.activeSelf());
  EXPECT_EQ(game::PlayerScript::oldCarNotices, notices + 1);
  EXPECT_EQ(s.Reported("stunt1_Respawn_At_Detector_FallDetector"), 1);
  EXPECT_EQ(car.script.counter, 2);  // a respawn does not move the chain on
}

// A booster lifts the car past its own top speed and pull for its time, a
// super booster further and longer on all four wheels; at the end the car is
// its own again.
TEST(StuntZones, BoostersLiftTheCarPastItsOwnAndGiveItBackOnTheirOwn) {
  struct Boost {
    float speed = 0, torque = 0;
  };
  struct Case {
    int level;
    const char* zone;
    float seconds;
  };
  // Hurdle 1 has a booster, hurdle 2 a super booster.
  std::vector<Boost> boosts;
  for (const Case c : {Case{1, "Booster", 3}, Case{2, "SuperBooster", 8}}) {
    SCOPED_TRACE(c.zone);
    StuntHost s;
    s.Hurdle(c.level).Start();
    s.SkipIntro();
    s.GetInAndDrive();
    Car car{s};
    const float ownSpeed = car.control.maxspeed, ownTorque = car.control.maxEngineTorque;
    const vehicle::DriveType ownDrive = car.control.driveType;
    car.Put(ZoneAt(s, c.zone));
    EXPECT_TRUE(s.Gm().useNitro);
    EXPECT_GT(car.control.maxspeed, ownSpeed);
    EXPECT_GT(car.control.maxEngineTorque, ownTorque);
    boosts.push_back({car.control.maxspeed, car.control.maxEngineTorque});
    if (std::string_view(c.zone) == "SuperBooster") {
      EXPECT_EQ(car.control.driveType, vehicle::DriveType::AWD);
    }
    s.host->Wait(c.seconds - 0.2f);
    EXPECT_TRUE(s.Gm().useNitro);
    s.host->Wait(0.3f);
    EXPECT_FALSE(s.Gm().useNitro);
    EXPECT_EQ(car.control.maxspeed, ownSpeed);
    EXPECT_EQ(car.control.maxEngineTorque, ownTorque);
    EXPECT_EQ(car.control.driveType, ownDrive);
  }
  ASSERT_EQ(boosts.size(), 2u);
  EXPECT_GT(boosts[1].speed, boosts[0].speed);
  EXPECT_GT(boosts[1].torque, boosts[0].torque);
}

// The shipped tracks' camera zones answer the car itself, whose colliders
// sit on parts of it: each one lifts the follow camera when it drives in.
TEST(StuntZones, TheTracksCameraZonesLiftTheViewWhenTheCarDrivesIn) {
  struct Case {
    bool hurdle;
    int level;
    const char* zone;
  };
  for (const Case c : {Case{true, 1, "CameraZone"}, Case{true, 5, "CameraLift"},
                       Case{false, 1, "MoveCamUpward"}}) {
    SCOPED_TRACE(c.zone);
    StuntHost s;
    s.Family(c.hurdle, c.level).Start();
    s.SkipIntro();
    s.GetInAndDrive();
    Car car{s};
    const vehicle::VehicleCamera& cam = *s.Gm().vehicleCamera;
    const float before = cam.height;
    car.Put(ZoneAt(s, c.zone));
    car.body.SetVelocity({0, 0, 0});
    s.host->Wait(1);
    EXPECT_GT(cam.height, before + 1);
  }
}

// Hurdle 6's halfpipe: driving in cuts to its stunt camera at a tenth of
// the speed, and 0.8 s of game time later play goes on from the car's camera.
TEST(StuntZones, TheHalfpipeCutsToASlowMotionShotAndBack) {
  StuntHost s;
  s.Hurdle(6).Start();
  s.SkipIntro();
  s.GetInAndDrive();
  Car car{s};
  engine::GameObject* shot = s.Object("StuntCamera");
  ASSERT_NE(shot, nullptr);
  EXPECT_FALSE(shot->activeSelf());
  car.Put(ZoneAt(s, "StuntShot"));
  EXPECT_TRUE(shot->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  s.host->Wait(7);  // 0.7 s of game time
  EXPECT_TRUE(shot->activeSelf());
  s.host->Wait(1.5f);
  EXPECT_FALSE(shot->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST(StuntZones, ASecondBoosterInTheWindowEndsWithTheFirst) {
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  s.GetInAndDrive();
  Car car{s};
  const engine::Vector3 pad = ZoneAt(s, "Booster");
  car.Put(pad);
  // Moved 20 m off so that coming back counts as a new entry.
  car.Put(pad + engine::Vector3{0, 0, 20});
  // The two Puts took 6 frames, or 0.1 s, so this wait ends 2 s after the first pad.
  s.host->Wait(2 - 6.0f / 60);
  car.Put(pad);  // the second pad, 2 s later
  // Ends at 3.1 s. Had the second pad started a full 3 s of its own, the nitro would run to 5 s.
  s.host->Wait(1 - 3.0f / 60 + 0.1f);
  EXPECT_FALSE(s.Gm().useNitro);  // 3 s after the first
}

TEST(StuntZones, CoinsFuelAndTheTrafficCubeReachTheController) {
  LevelFixture fixture([](nlohmann::json& j) {
    j["zones"].push_back(
        {{"name", "MoveAICars_Cube"}, {"position", {20, 30, 20}}, {"size", {4, 4, 4}}});
  });
  StuntHost s;
  s.Memory(2048).Hurdle(1).Start();
  s.SkipIntro();
  Car car{s};
  car.Put(ZoneAt(s, "Coin"));
  EXPECT_EQ(s.Gm().points, 300);
  EXPECT_EQ(s.Gm().GoldCoins, 300);
  car.Put(ZoneAt(s, "FuelCan"));
  EXPECT_TRUE(s.Shown("FuelFull"));
  EXPECT_FALSE(s.Gm().CurrentLevel3_bool);
  car.Put({20, 30, 20});
  EXPECT_TRUE(s.Gm().CurrentLevel3_bool);
}

TEST(StuntZones, TheGlassPaneBreaksAndThePoliceCarTurnsChaser) {
  LevelFixture fixture = TrackWithObstacles();
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  Car car{s};
  auto* glass = s.Object("Window")->GetComponent<fx::BreakableGlass>();
  ASSERT_NE(glass, nullptr);
  // The car is set right inside the pane with some speed, so the break comes within the three
  // frames of Put.
  car.Put({80, 30, 40}, {0, 0, 10});
  EXPECT_TRUE(glass->broken());
  EXPECT_FALSE(glass->shards().empty());
  EXPECT_FALSE(s.Gm().ChangePoliceAi_Cars_Targetbool);
  car.Put({-80, 20.3f, 33}, {0, 0, 12});
  s.host->Frames(20);
  EXPECT_TRUE(s.Gm().ChangePoliceAi_Cars_Targetbool);
  // A crate bursts into loose pieces that are gone 2 s after the last push.
  car.Put({120, 20.3f, 33}, {0, 0, 12});
  s.host->Frames(20);
  EXPECT_EQ(s.Object("Crate1"), nullptr);
  ASSERT_TRUE(car.script.brokenBox);
  // Far from the pieces, so no new push can restart their 2 s.
  car.Put({200, 40, 40});
  s.host->Wait(2.2f);
  EXPECT_FALSE(car.script.brokenBox);
}

TEST(StuntZones, ADrumPushesForASecondAndIsGone) {
  LevelFixture fixture = TrackWithObstacles();
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  Car car{s};
  car.Put({40, 20.3f, 33}, {0, 0, 12});  // into the drum's side
  s.host->Frames(20);
  ASSERT_TRUE(car.script.ExplodeDrumsbool);
  s.host->Wait(1.1f);
  EXPECT_FALSE(car.script.ExplodeDrumsbool);
  EXPECT_EQ(s.Object("Drum1"), nullptr);
}

TEST(StuntZones, AWreckRespawnsOnceTwoSecondsAfterTheLastHit) {
  LevelFixture fixture = TrackWithObstacles();
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  s.GetInAndDrive();
  Car car{s};
  car.Put({-40, -8.7f, 33}, {0, 0, 12});
  s.host->Frames(20);
  EXPECT_TRUE(s.Shown("Wrecked"));
  EXPECT_FALSE(s.Shown("OptionalItems1"));
  EXPECT_EQ(s.Reported("stunt1_Respawn_At_hurdel"), 1);
  s.host->Wait(1);
  car.Put({-40, -8.7f, 33}, {0, 0, 12});  // a second hit restarts the wait
  s.host->Frames(20);
  EXPECT_EQ(s.Reported("stunt1_Respawn_At_hurdel"), 2);
  s.host->Wait(1.5f);
  EXPECT_TRUE(s.Shown("Wrecked"));
  const int notices = game::PlayerScript::oldCarNotices;
  s.host->Wait(0.7f);
  EXPECT_FALSE(s.Shown("Wrecked"));
  EXPECT_TRUE(s.Shown("OptionalItems1"));
  EXPECT_LT(car.DistanceTo(*car.script.path[0]), 1.5f);
  EXPECT_EQ(game::PlayerScript::oldCarNotices, notices + 1);  // one respawn
}

}  // namespace

namespace {

nlohmann::json Volume(const std::string& component, const std::string& name, float x) {
  return {{"component", component}, {"name", name}, {"position", {x, 30, 20}}, {"size", {6, 6, 6}}};
}

LevelFixture TrackWithStuntVolumes() {
  return LevelFixture([](nlohmann::json& j) {
    j["props"].push_back(Volume("AIStuntControl", "RotateCar", 60));
    j["props"].push_back(Volume("AIStuntControl", "rampStraightStunt", 80));
    j["props"].push_back(Volume("Controlling_Car_Stunts", "Controlling_Car_Stunts", 100));
  });
}

template <typename T>
T& VolumeNamed(StuntHost& s, std::string_view name) {
  engine::GameObject* g = s.Object(name);
  EXPECT_NE(g, nullptr) << name;
  return *g->GetComponent<T>();
}

TEST(StuntVolumes, ASpinVolumeTurnsTheCarForItsTimeThenLetsGo) {
  LevelFixture fixture = TrackWithStuntVolumes();
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  Car car{s};
  auto& spin = VolumeNamed<game::AIStuntControl>(s, "RotateCar");
  car.Put({60, 30, 20});
  EXPECT_TRUE(spin.RotateCarboolZ);
  const engine::Quaternion before = car.gm.Player->transform.Rotation();
  s.host->Frames(6);
  // -150 degrees a second about the car's own length.
  const float turned =
      glm::degrees(glm::angle(glm::inverse(before) * car.gm.Player->transform.Rotation()));
  // The inverse leaves just the turn made since the first reading, and angle gives its size
  // without a sign. Six frames are 0.1 s, so 150 degrees a second comes to 15, give or take 3.
  EXPECT_NEAR(turned, 150 * 6.0f / 60, 3);
  s.host->Wait(1.5f);
  EXPECT_FALSE(spin.RotateCarboolZ);
  EXPECT_FALSE(spin.InAirBool);  // leaving a spin volume levels nothing
}

TEST(StuntVolumes, LeavingALandingVolumeLevelsTheCarInTheAirThenHandsItBack) {
  LevelFixture fixture = TrackWithStuntVolumes();
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  Car car{s};
  auto& landing = VolumeNamed<game::AIStuntControl>(s, "rampStraightStunt");
  car.Put({80, 30, 20});
  // Leaving is what starts the levelling, so the car has to be inside first.
  car.Put({80, 30, 40});  // out of it
  EXPECT_TRUE(landing.InAirBool);
  // During the levelling the body's rotation is locked and its drag is 0.1. Both must be handed
  // back afterwards, since a car with frozen rotation could not turn or tilt.
  EXPECT_EQ(car.body.constraints(), engine::RigidbodyConstraints::FreezeRotation);
  EXPECT_FLOAT_EQ(car.body.drag(), 0.1f);
  s.host->Wait(1.1f);
  EXPECT_FALSE(landing.InAirBool);
  EXPECT_EQ(car.body.constraints(), engine::RigidbodyConstraints::None);
  EXPECT_FLOAT_EQ(car.body.drag(), 0.05f);
}

TEST(StuntVolumes, TheRollVolumeTakesTheCarOnlyOnceItExists) {
  LevelFixture fixture = TrackWithStuntVolumes();
  StuntHost s;
  s.Hurdle(1).Start();
  // SkipIntro is not used here, because the volume must be looked at while the intro runs and no
  // car exists.
  s.host->Wait(0.5f);  // the track is in
  auto& roll = VolumeNamed<game::Controlling_Car_Stunts>(s, "Controlling_Car_Stunts");
  s.host->Wait(3.2f);  // the intro still runs: no car yet
  ASSERT_FALSE(s.Gm().Player);
  EXPECT_FALSE(roll.AiBoatObj);
  s.Press("HulkSkipButton0");
  s.host->Wait(3.5f);
  ASSERT_TRUE(s.Gm().Player);
  EXPECT_EQ(roll.AiBoatObj, s.Gm().Player);
  Car car{s};
  car.Put({100, 30, 20});
  car.Put({100, 30, 40});
  // The roll has two stages: leaving the volume sets InAirBool, and within 0.3 s that gives way to
  // InAirBool2.
  EXPECT_TRUE(roll.InAirBool);
  s.host->Wait(0.3f);
  EXPECT_FALSE(roll.InAirBool);
  EXPECT_TRUE(roll.InAirBool2);
}

}  // namespace
