// The car in play: the nitro table by device memory, respawns and the
// driver's falls, and every track driven to its finish by the autopilot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>

#include "content/levels/level_file.h"
#include "engine/physics/rigidbody.h"
#include "kits/fx/particle_emitter.h"
#include "kits/fx/radial_blur.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_controller.h"
#include "stunt_host.h"

namespace {

// Straight-line distance over all three axes, so a difference in height counts against the
// tolerances below as much as a sideways one.
float Distance(const engine::GameObject& a, const engine::GameObject& b) {
  return glm::distance(a.transform.Position(), b.transform.Position());
}

// Each case walks one nitro cycle in order: normal, nitro, super nitro on top of it, then a single
// stop. The speed, torque and drive figures are the same on every device; only the nitro object
// and the blur depend on memory.
TEST(StuntCar, TheNitroTableFollowsTheDeviceMemoryTiers) {
  struct Case {
    int memoryMB;
    bool nitroObject, blur;
  };
  // The cases sit in pairs on either side of two borders: from 1500 to 1501 MB the nitro object
  // comes on, and from 3072 to 3073 MB the blur joins it.
  const Case cases[] = {
      {1500, false, false}, {1501, true, false}, {3072, true, false}, {3073, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoryMB);
    // A new host for each case, because the memory size goes into the options and Start builds the
    // game from them.
    StuntHost s;
    s.Memory(c.memoryMB).MegaRamp(2).Start();
    s.SkipIntro();
    s.GetInAndDrive();
    game::IngameManager& gm = s.Gm();
    auto& car = *gm.Player->GetComponent<vehicle::CarController>();
    auto& parts = *gm.Player->GetComponent<game::PlayerScript>();
    // Read before any nitro raises the car's limit, as this is the speed the stop has to bring
    // back.
    const float original = gm.Original_CarSpeed;
    EXPECT_EQ(original, 150);  // mega-ramp level 2
    gm.UseNitro();
    EXPECT_TRUE(gm.useNitro);
    EXPECT_EQ(car.maxspeed, 250);
    EXPECT_EQ(car.maxEngineTorque, 3000);
    EXPECT_EQ(car.driveType, vehicle::DriveType::RWD);
    EXPECT_EQ(parts.NOS->activeSelf(), c.nitroObject);
    EXPECT_EQ(gm.blurradial->enabled(), c.blur);
    EXPECT_TRUE(parts.nos[0]->isPlaying());
    // This is the button, found by its name in the scene, and not the car's own parts.NOS: at 1501
    // MB the one is hidden while the other is active.
    EXPECT_FALSE(s.Object("NOS")->activeSelf());
    gm.UseSupperNitro();
    EXPECT_EQ(car.maxspeed, 300);
    EXPECT_EQ(car.maxEngineTorque, 5000);
    EXPECT_EQ(car.driveType, vehicle::DriveType::AWD);
    // One stop undoes both stages: the limit goes from 300 back to 150, the torque from 5000 to
    // 500 and the drive from AWD to RWD.
    gm.UseNitroStop();
    EXPECT_FALSE(gm.useNitro);
    EXPECT_EQ(car.maxspeed, original);
    EXPECT_EQ(car.maxEngineTorque, 500);
    EXPECT_EQ(car.driveType, vehicle::DriveType::RWD);
    EXPECT_FALSE(parts.NOS->activeSelf());
    EXPECT_FALSE(gm.blurradial->enabled());
    EXPECT_FALSE(parts.nos[0]->isPlaying());
    s.host->Wait(20.5f);
    EXPECT_TRUE(s.Object("NOS")->activeSelf());  // the button is back 20 s later
  }
}

// Nobody gets into the car here: the tuning must already be in place when SkipIntro returns. Its
// waits after the skip button add up to 3.5 s, which covers the 3 s mega-ramp set-up.
TEST(StuntCar, SpawnTuningFollowsTheFamilyAndLevel) {
  struct Case {
    bool hurdle;
    int level;
    float steer, speed;
    vehicle::DriveType drive;
  };
  // Level 2 appears in both families with different figures, 170 and AWD against 150 and RWD, so
  // the level number alone can't decide the tuning.
  const Case cases[] = {{true, 2, 10, 170, vehicle::DriveType::AWD},
                        {false, 1, 7, 130, vehicle::DriveType::RWD},
                        {false, 2, 6, 150, vehicle::DriveType::RWD}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    StuntHost s;
    s.Family(c.hurdle, c.level).Start();
    s.SkipIntro();
    auto& car = *s.Gm().Player->GetComponent<vehicle::CarController>();
    EXPECT_EQ(car.highspeedsteerAngle, c.steer);
    EXPECT_EQ(car.maxspeed, c.speed);
    EXPECT_EQ(car.driveType, c.drive);
    EXPECT_EQ(s.Gm().Original_CarSpeed, c.speed);
    if (c.hurdle) {
      EXPECT_EQ(car.maxEngineTorque, 1500);
    }
  }
}

TEST(StuntCar, ARespawnBeforeTheFirstCheckpointPutsTheCarAtTheSpawnPoint) {
  // The chain starts 50 m down the road, out of the car's reach at the start.
  LevelFixture fixture([](nlohmann::json& j) {
    j["chains"]["checkpoints"][0]["position"] = {0, 10.6, 55};
  });
  // Declared after the fixture on purpose: the changed levels folder must be set before Start
  // loads the track, and it is removed only once the host is gone.
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  game::IngameManager& gm = s.Gm();
  auto& parts = *gm.Player->GetComponent<game::PlayerScript>();
  ASSERT_EQ(parts.counter, 0);
  gm.Player->GetComponent<engine::Rigidbody>()->MovePosition({3, 12, 30});
  s.host->Frames(3);
  // Shows that the car really left the spawn point; otherwise the closing check would pass even if
  // the reset did nothing.
  ASSERT_GT(Distance(*gm.Player, *gm.spawnPoint), 10);
  s.Press("ResetCarButton");
  s.host->Frames(2);
  EXPECT_LT(Distance(*gm.Player, *gm.spawnPoint), 1.5f);
}

// The counter is the number of points reached, so the last one is path[counter - 1]: at 2, the car
// comes back to path[1].
TEST(StuntCar, ARespawnReturnsToTheLastCheckpointReached) {
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  s.GetInAndDrive();  // only a driven car reaches checkpoints
  game::IngameManager& gm = s.Gm();
  auto& parts = *gm.Player->GetComponent<game::PlayerScript>();
  EXPECT_EQ(parts.counter, 1);  // the first point is the start, reached at once
  auto* body = gm.Player->GetComponent<engine::Rigidbody>();
  body->MovePosition(parts.path[1]->transform.Position());
  s.host->Frames(3);
  EXPECT_EQ(parts.counter, 2);
  // Away from path[1], so the reset has a distance to cover. The spot must not reach a further
  // point, or that one would become the place of return.
  body->MovePosition({3, 12, 90});
  s.host->Frames(3);
  gm.ResetCar();
  s.host->Frames(2);
  EXPECT_LT(Distance(*gm.Player, *parts.path[1]), 1.5f);
}

// The driver stays on foot throughout and no reset is pressed, so the return has to come from the
// fall itself within the 4 s wait.
TEST(StuntCar, ADriverWhoFallsBeforeTheFirstPointIsBackAtTheCharacterSpawn) {
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  engine::GameObject& walker = *s.Gm().PlayerCharacterObjects[0];
  const engine::GameObject& spawn = *s.Gm().levelscript->CharacterSpawnPoint;
  walker.transform.SetPosition({40, 10.5f, 20});  // off the side of the track
  s.host->Wait(4);
  EXPECT_LT(Distance(walker, spawn), 1.0f);
}

TEST(StuntCar, TheAutopilotDrivesEveryTrackToItsFinish) {
  struct Track {
    bool hurdle;
    int level;
    std::string stem;
  };
  // The stem has to name the same track as the family and level beside it: the route is read from
  // that file, while the scene is started from the other two.
  const Track tracks[] = {
      {true, 1, "hurdle1"}, {true, 2, "hurdle2"}, {false, 1, "megaramp1"}, {false, 2, "megaramp2"}};
  for (const Track& t : tracks) {
    SCOPED_TRACE(t.stem);
    auto file = content::levels::LoadLevelFile(content::levels::LevelPath("stunt", t.stem));
    ASSERT_TRUE(file);
    StuntHost s;
    s.Family(t.hurdle, t.level).Start();
    s.SkipIntro();
    s.GetInAndDrive();
    std::vector<vehicle::AutopilotPoint> route;
    // A point without a speed of its own is driven at 80.
    for (const auto& p : file.level->Chain("autopilot"))
      route.push_back({p.pose.position, p.speed.value_or(80), false, true});
    auto& pilot = s.Gm().Player->AddComponent<vehicle::Autopilot>();
    pilot.SetRoute(route, false);
    // Looks once per second of game time and stops at the finish, so a car that never gets there
    // ends the test after 90 s instead of hanging it.
    for (int second = 0; second < 90 && !s.Gm().GameFinished; ++second) {
      s.host->Wait(1);
    }
    EXPECT_TRUE(s.Gm().GameFinished)
        << "the car ended at z " << s.Gm().Player->transform.Position().z;
  }
}

}  // namespace
