// A drive recorded from the autopilot, fed back through the same scene with
// nobody else driving, ends in the very same pose, to the bit: in every mode
// with a car or a bike. The recorded controls are all a replay needs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "app/harness/game_host.h"
#include "engine/core/log.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/stunt/stunt_host.h"
#include "kits/bike/bike_autopilot.h"
#include "kits/bike/bike_controller.h"
#include "kits/bike/bike_tape.h"
#include "kits/bike/bike_user_input.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/controls_player.h"
#include "kits/vehicle/controls_recorder.h"

namespace {

struct Pose {
  engine::Vector3 position{0, 0, 0};
  engine::Quaternion rotation{1, 0, 0, 0};
  bool SameBits(const Pose& o) const {
    return std::memcmp(&position, &o.position, sizeof position) == 0 &&
           std::memcmp(&rotation, &o.rotation, sizeof rotation) == 0;
  }
};

// One mode: how its scene is reached until the player's vehicle can drive.
struct Mode {
  const char* name;
  std::function<void(app::GameHost&, StuntHost&)> start;
  float seconds;  // of recorded driving
};

// The player's own vehicle: the one that takes the player's input.
engine::GameObject* PlayerVehicle(app::GameHost& host) {
  for (auto* car : host.engine().FindObjectsOfType<vehicle::CarController>())
    if (car->GetComponent<vehicle::CarUserInput>()) return &car->gameObject();
  for (auto* b : host.engine().FindObjectsOfType<bike::BikeController>())
    if (b->GetComponent<bike::BikeUserInput>()) return &b->gameObject();
  return nullptr;
}

// A line ahead of the vehicle with a bend in it.
void HandToAutopilot(engine::GameObject& v) {
  const engine::Vector3 at = v.transform.Position();
  const engine::Vector3 ahead = v.transform.Forward();
  const engine::Vector3 side = v.transform.Right();
  if (v.GetComponent<bike::BikeController>()) {
    // The bike's autopilot leaves the rider's input on; it would steer too.
    if (auto* input = v.GetComponent<bike::BikeUserInput>()) input->SetEnabled(false);
    std::vector<bike::RoutePoint> route;
    for (int i = 1; i <= 6; ++i)
      route.push_back({at + ahead * (12.0f * i) + side * (i > 3 ? 3.0f * (i - 3) : 0.0f), 35});
    v.AddComponent<bike::BikeAutopilot>().SetRoute(route);
    return;
  }
  std::vector<vehicle::AutopilotPoint> route;
  for (int i = 1; i <= 6; ++i)
    route.push_back({at + ahead * (15.0f * i) + side * (i > 3 ? 4.0f * (i - 3) : 0.0f), 60});
  v.AddComponent<vehicle::Autopilot>().SetRoute(route, false);
}

struct Drive {
  Pose start, end;
  std::shared_ptr<const vehicle::ControlsTrack> track;
};

// Reaches the mode's driving, then records the autopilot (no track) or plays
// the track back, for the mode's seconds.
Drive DriveMode(const Mode& mode, std::shared_ptr<const vehicle::ControlsTrack> replay) {
  Drive d;
  StuntHost stunt;
  stunt.host = std::make_unique<app::GameHost>(stunt.options);
  app::GameHost& host = *stunt.host;
  mode.start(host, stunt);
  engine::GameObject* v = PlayerVehicle(host);
  if (!v) {
    ADD_FAILURE() << mode.name << ": no player vehicle";
    return d;
  }
  d.start = {v->transform.Position(), v->transform.Rotation()};
  vehicle::ControlsRecorder* recorder = nullptr;
  host.engine().RunOutsideFrame([&] {
    auto* car = v->GetComponent<vehicle::CarController>();
    auto* b = v->GetComponent<bike::BikeController>();
    if (replay) {
      if (car) vehicle::ControlsPlayer::PlayCar(*car, replay);
      if (b) bike::PlayBike(*b, replay);
      return;
    }
    recorder = car ? &vehicle::ControlsRecorder::RecordCar(*car) : &bike::RecordBike(*b);
    HandToAutopilot(*v);
  });
  host.Wait(mode.seconds);
  d.end = {v->transform.Position(), v->transform.Rotation()};
  if (recorder) d.track = recorder->Snapshot();
  return d;
}

void StartScene(app::GameHost& host, const char* scene, float settle) {
  ASSERT_TRUE(host.Start(scene).ok) << scene;
  host.Wait(settle);
}

const Mode kModes[] = {
    {"stunt",
     [](app::GameHost& host, StuntHost& s) {
       for (const auto& [k, v] : s.ints) host.SetInt(k, v);
       host.SetInt("CurrentLevel", 1);
       game::IngameManager::StuntMode_New_Bool = true;
       ASSERT_TRUE(host.Start("Game").ok);
       host.Frames(1);
       s.SkipIntro();
       s.GetInAndDrive();
     },
     6},
    {"race",
     [](app::GameHost& host, StuntHost&) {
       host.SetInt("CurrentLevel", 1);
       StartScene(host, "SecondMode", 10.7f);
     },
     6},
    {"derby",
     [](app::GameHost& host, StuntHost&) {
       host.SetInt("CurrentLevel", 1);
       // The first derby of a process loads its scene twice: both runs alike.
       game::DerbyModeIGM::FirstTimelevelPlayedDerby = true;
       StartScene(host, "DerbyMode", 8.2f);
     },
     6},
    {"city",
     [](app::GameHost& host, StuntHost&) {
       game::GameManagerOpenWorld::FromMainMenu() = false;
       StartScene(host, "OpenWorld", 2);
     },
     6},
    {"bike",
     [](app::GameHost& host, StuntHost&) {
       host.SetInt("CurrentLevel", 1);
       StartScene(host, "BikeMode", 1.2f);
     },
     6},
    {"free drive", [](app::GameHost& host, StuntHost&) { StartScene(host, "CarFreeMode", 1); }, 6},
};

class ReplayDeterminism : public ::testing::TestWithParam<Mode> {};

TEST_P(ReplayDeterminism, ARecordedAutopilotDriveReplaysToTheSamePoseToTheBit) {
  const Mode& mode = GetParam();
  const Drive recorded = DriveMode(mode, nullptr);
  if (HasFatalFailure() || !recorded.track) return;
  EXPECT_GT(recorded.track->steps.size(), static_cast<size_t>(mode.seconds / 0.02f) - 10);
  EXPECT_GT(glm::length(recorded.end.position - recorded.start.position), 10)
      << "the autopilot barely moved the vehicle; the test would prove nothing";
  const Drive replayed = DriveMode(mode, recorded.track);
  EXPECT_TRUE(replayed.start.SameBits(recorded.start)) << "the runs start apart";
  EXPECT_TRUE(replayed.end.SameBits(recorded.end))
      << "recorded " << recorded.end.position.x << " " << recorded.end.position.y << " "
      << recorded.end.position.z << ", replayed " << replayed.end.position.x << " "
      << replayed.end.position.y << " " << replayed.end.position.z;
}

INSTANTIATE_TEST_SUITE_P(EveryVehicleMode, ReplayDeterminism, ::testing::ValuesIn(kModes),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
