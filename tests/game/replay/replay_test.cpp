// REPLAY shows the last 15 s again by driving the player's car from a saved
// checkpoint with the recorded controls, through the same simulation: it ends
// where the run did, to the bit; the button is on the panels that end a run;
// a jump is shown slowed down; a saved replay plays again from its file, and a
// damaged file is refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "content/replay/replay_scene.h"
#include "content/stunt/stunt_autopilot.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/modes/open_world/car_free_mode_manager.h"
#include "game/modes/stunt/stunt_host.h"
#include "game/shell/replay_director.h"
#include "game/shell/replay_file.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_controller.h"

namespace {

namespace fs = std::filesystem;

bool SameBits(const vehicle::TrackPose& a, const vehicle::TrackPose& b) {
  return std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
         std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0;
}

vehicle::TrackPose PoseOf(const engine::GameObject& o) {
  return {o.transform.Position(), o.transform.Rotation()};
}

fs::path TempDir(const char* name) {
  const fs::path dir = fs::temp_directory_path() / (name + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

game::ReplayDirector& Director(app::GameHost& host) {
  return *host.engine().FindObjectOfType<game::ReplayDirector>(true);
}

bool Shown(app::GameHost& host, std::string_view name) {
  engine::GameObject* g = host.engine().Scenes().FindAny(name);
  return g && g->activeInHierarchy();
}

// Plays until the replay is over (slow motion takes longer), at most `cap`
// frames; true while `during` held on some frame.
struct Watched {
  bool ended = false;
  bool slowed = false;
  bool jumpCamera = false;
  bool hud = false;
  std::string label;
};
Watched WatchReplay(app::GameHost& host, int cap = 20000) {
  Watched w;
  game::ReplayDirector& d = Director(host);
  for (int i = 0; i < cap && d.playing(); ++i) {
    host.Frames(1);
    if (!d.playing()) break;
    w.hud = w.hud || Shown(host, "ReplayLabel");
    if (d.slowMotion()) {
      w.slowed = w.slowed || engine::Time::timeScale() == game::ReplayDirector::kSlowMotion;
      w.jumpCamera = w.jumpCamera || d.CameraName() == "JUMP CAM";
      if (w.label.empty() && d.label) w.label = d.label->text;
    }
  }
  w.ended = !d.playing();
  return w;
}

// Free drive with the autopilot on a long bending line, then the pause
// panel, where REPLAY shows the last 15 s.
struct FreeDrive {
  StuntHost s;
  app::GameHost* host = nullptr;
  engine::GameObject* car = nullptr;

  explicit FreeDrive(const fs::path& dir) {
    s.options.dataDir = dir;
    s.host = std::make_unique<app::GameHost>(s.options);
    host = s.host.get();
    EXPECT_TRUE(host->Start("CarFreeMode").ok);
    host->Wait(1);
    auto& m = game::CarFreeModeManager::instance;
    car = m && m->playerCar ? &m->playerCar->gameObject() : nullptr;
  }
  void Drive(float seconds) {
    host->engine().RunOutsideFrame([&] {
      const engine::Vector3 at = car->transform.Position();
      const engine::Vector3 ahead = car->transform.Forward();
      const engine::Vector3 side = car->transform.Right();
      std::vector<vehicle::AutopilotPoint> route;
      for (int i = 1; i <= 12; ++i)
        route.push_back({at + ahead * (20.0f * i) + side * (i > 4 ? 6.0f * (i - 4) : 0.0f), 50});
      car->AddComponent<vehicle::Autopilot>().SetRoute(route, false);
    });
    host->Wait(seconds);
  }
};

TEST(ReplayTest, TheLast15SecondsOfAFreeDriveReplayToTheSamePoseToTheBitFromThePausePanel) {
  const fs::path dir = TempDir("replay_free_");
  FreeDrive f(dir);
  ASSERT_NE(f.car, nullptr);
  f.Drive(20);
  game::ReplayDirector& d = Director(*f.host);
  ASSERT_NE(d.recorder(), nullptr);
  EXPECT_FALSE(Shown(*f.host, "ReplayButton")) << "no REPLAY while driving";
  ASSERT_TRUE(f.host->Call("CarFreeModeManager.Pause").ok);
  f.host->Frames(1);
  ASSERT_TRUE(Shown(*f.host, "pauseMenu"));
  EXPECT_TRUE(Shown(*f.host, "ReplayButton"));
  const vehicle::TrackPose paused = PoseOf(*f.car);
  const vehicle::ReplayTape tape = d.recorder()->Tape();
  EXPECT_GE(tape.seconds(), 15.0f);
  EXPECT_LT(tape.seconds(), 16.01f);
  EXPECT_TRUE(SameBits(tape.end, paused));
  EXPECT_GT(glm::length(tape.end.position - tape.steps.front().pose.position), 50)
      << "the car barely moved: the replay would prove nothing";
  EXPECT_TRUE(fs::exists(dir / "replays" / "LastRun.replay")) << "the run was not saved";

  ASSERT_TRUE(f.host->Press("ReplayButton").ok);
  EXPECT_TRUE(d.playing());
  EXPECT_FALSE(Shown(*f.host, "pauseMenu")) << "the panel stays up over the replay";
  const Watched w = WatchReplay(*f.host);
  ASSERT_TRUE(w.ended);
  EXPECT_TRUE(w.hud);
  ASSERT_TRUE(d.replayEnd());
  EXPECT_TRUE(SameBits(*d.replayEnd(), tape.end))
      << "replayed to " << d.replayEnd()->position.x << " " << d.replayEnd()->position.z
      << ", recorded " << tape.end.position.x << " " << tape.end.position.z;
  // Back to the panel, with the car where the pause left it and time still.
  EXPECT_TRUE(Shown(*f.host, "pauseMenu"));
  EXPECT_FALSE(Shown(*f.host, "ReplayHud"));
  EXPECT_TRUE(SameBits(PoseOf(*f.car), paused));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  f.s.host.reset();
  fs::remove_all(dir);
}

}  // namespace
