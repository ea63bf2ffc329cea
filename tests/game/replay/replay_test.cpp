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

#include "content/autopilot/autopilot_switch.h"
#include "content/open_world/city_autopilot.h"
#include "content/replay/replay_scene.h"
#include "content/stunt/stunt_autopilot.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/modes/derby_race/derby_test_support.h"
#include "game/modes/open_world/car_free_mode_manager.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/stunt/stunt_host.h"
#include "game/shell/ghost_file.h"
#include "game/shell/replay_director.h"
#include "game/shell/replay_file.h"
#include "game/shell/saved_bytes.h"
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
  EXPECT_FALSE(Shown(*f.host, "pauseMenuReplayButton")) << "no REPLAY while driving";
  ASSERT_TRUE(f.host->Call("CarFreeModeManager.Pause").ok);
  f.host->Frames(1);
  ASSERT_TRUE(Shown(*f.host, "pauseMenu"));
  EXPECT_TRUE(Shown(*f.host, "pauseMenuReplayButton"));
  const vehicle::TrackPose paused = PoseOf(*f.car);
  const vehicle::ReplayTape tape = d.recorder()->Tape();
  EXPECT_GE(tape.seconds(), 15.0f);
  EXPECT_LE(tape.seconds(), 16.0f);
  EXPECT_GT(glm::length(tape.end.position - tape.steps.front().pose.position), 50)
      << "the car barely moved: the replay would prove nothing";
  EXPECT_TRUE(fs::exists(dir / "replays" / "LastRun.replay")) << "the run was not saved";

  ASSERT_TRUE(f.host->Press("pauseMenuReplayButton").ok);
  EXPECT_TRUE(d.playing());
  EXPECT_FALSE(Shown(*f.host, "pauseMenu")) << "the panel stays up over the replay";
  const Watched w = WatchReplay(*f.host);
  ASSERT_TRUE(w.ended);
  EXPECT_TRUE(w.hud);
  EXPECT_EQ(d.reanchors(), 0) << "the replay left the run's line";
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

// A mega-ramp level driven by the autopilot to the finish: REPLAY is on the
// result panel, and the jump off the ramp is shown slowed, from its side.
TEST(ReplayTest, AfterAStuntFinishReplayShowsTheJumpInSlowMotion) {
  const fs::path dir = TempDir("replay_stunt_");
  StuntHost s;
  s.options.dataDir = dir;
  s.MegaRamp(1).Start();
  s.SkipIntro();
  s.GetInAndDrive();
  ASSERT_TRUE(content::SetStuntAutopilot(true));
  app::GameHost& host = *s.host;
  for (int i = 0; i < 60 * 150 && !s.Gm().GameFinished; ++i) host.Frames(1);
  // The autopilot would press NEXT on the result.
  content::SetStuntAutopilot(false);
  for (int i = 0; i < 60 * 10 && !Shown(host, "MissionCompletePanel"); ++i) host.Frames(1);
  ASSERT_TRUE(Shown(host, "MissionCompletePanel")) << "the autopilot did not finish";
  host.Wait(1);  // the advert over the result
  EXPECT_TRUE(Shown(host, "MissionCompletePanelReplayButton"));
  game::ReplayDirector& d = Director(host);
  const vehicle::ReplayTape tape = d.recorder()->Tape();
  EXPECT_GE(tape.seconds(), 15.0f);
  const app::HostResult pressed = host.Press("MissionCompletePanelReplayButton");
  ASSERT_TRUE(pressed.ok) << pressed.error;
  // The finish put the level away for its podium; it comes back first.
  for (int i = 0; i < 120 && !d.playing(); ++i) host.Frames(1);
  ASSERT_TRUE(d.playing());
  EXPECT_FALSE(Shown(host, "CongratulationPanel"));
  EXPECT_FALSE(d.jumps().empty()) << "no jump in the last 15 s of a mega ramp";
  const Watched w = WatchReplay(host);
  EXPECT_TRUE(w.ended);
  EXPECT_TRUE(w.slowed);
  EXPECT_TRUE(w.jumpCamera);
  EXPECT_NE(w.label.find("REPLAY   JUMP CAM  0.25x"), std::string::npos) << w.label;
  // The level's own scripts push the car on its way (ramps, props, the
  // path to the start), which a replay does not do again: each checkpoint
  // puts it back on the run's line, and it ends where the run did.
  ASSERT_TRUE(d.replayEnd());
  EXPECT_LT(glm::length(d.replayEnd()->position - tape.end.position), 0.01f);
  EXPECT_GT(d.reanchors(), 0) << "the level pushed nothing: this test should ask for the bit";
  EXPECT_TRUE(Shown(host, "MissionCompletePanel"));
  s.host.reset();
  fs::remove_all(dir);
}

// The saved run plays again in a fresh start of its scene (the file's
// settings applied) and ends where the run did; damaged files are refused.
TEST(ReplayTest, ASavedReplayPlaysFromItsFileAndADamagedOneIsRefused) {
  const fs::path dir = TempDir("replay_file_");
  const fs::path file = dir / "replays" / "LastRun.replay";
  vehicle::TrackPose recordedEnd;
  {
    FreeDrive f(dir);
    ASSERT_NE(f.car, nullptr);
    f.Drive(20);
    ASSERT_TRUE(f.host->Call("CarFreeModeManager.Pause").ok);
    f.host->Frames(1);
    recordedEnd = Director(*f.host).recorder()->Tape().end;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 1000u);
  std::string error;
  const auto decoded = game::DecodeReplay(bytes, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->scene, "CarFreeMode");
  EXPECT_TRUE(SameBits(decoded->tape.end, recordedEnd));
  EXPECT_EQ(game::EncodeReplay(*decoded), bytes) << "a round trip changes the file";

  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string flipped = bytes;
  flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x10);
  std::string otherVersion = bytes.substr(0, bytes.size() - 4);
  otherVersion[4] = static_cast<char>(game::kReplayVersion + 1);
  {
    const uint32_t crc = game::Crc32(otherVersion);
    for (int k = 0; k < 4; ++k) otherVersion.push_back(static_cast<char>(crc >> (8 * k)));
  }
  const Damage damaged[] = {
      {"a flipped bit", flipped},         {"cut short", bytes.substr(0, bytes.size() / 3)},
      {"lengthened", bytes + "xx"},       {"another version", otherVersion},
      {"foreign", std::string(200, 'a')}, {"empty", ""}};
  for (const Damage& d : damaged) {
    error.clear();
    EXPECT_FALSE(game::DecodeReplay(d.bytes, error)) << d.what;
    EXPECT_FALSE(error.empty()) << d.what;
  }

  // From the file, in a start of its own: a broken file loads nothing.
  {
    StuntHost s;
    s.options.dataDir = dir;
    s.host = std::make_unique<app::GameHost>(s.options);
    const fs::path broken = dir / "broken.replay";
    std::ofstream(broken, std::ios::binary) << flipped;
    engine::Log::Clear();
    EXPECT_FALSE(content::StartReplayFile(broken));
    bool logged = false;
    for (const auto& line : engine::Log::Lines())
      logged = logged || line.text.find("refused, damaged") != std::string::npos;
    EXPECT_TRUE(logged);
    game::ReplayDirector::LastEnd().reset();
    ASSERT_TRUE(content::StartReplayFile(file));
    s.host->Frames(3);
    game::ReplayDirector* d = s.host->engine().FindObjectOfType<game::ReplayDirector>(true);
    ASSERT_NE(d, nullptr) << "the file's scene was not loaded";
    ASSERT_TRUE(d->playing());
    // The menu follows a replay from a file, so its end is kept past the scene.
    for (int i = 0; i < 20000 && !game::ReplayDirector::LastEnd(); ++i) s.host->Frames(1);
    const auto& end = game::ReplayDirector::LastEnd();
    ASSERT_TRUE(end);
    // A fresh start is not the run's own world to the last bit (its props
    // and caches were made anew), so the checkpoints may correct it a hair.
    EXPECT_LT(glm::length(end->position - recordedEnd.position), 0.001f)
        << "replayed to " << end->position.x << " " << end->position.z << ", recorded "
        << recordedEnd.position.x << " " << recordedEnd.position.z;
    s.host->Frames(2);
    EXPECT_EQ(s.SceneName(), "MainMenu");
  }
  fs::remove_all(dir);
}

// A derby lost to a wreck: REPLAY is on the "WRECKED" panel, the opponents
// follow the paths they drove, and leaving puts every car back.
TEST(ReplayTest, AfterADerbyWreckReplayShowsTheCarAndItsOpponentsAgain) {
  DerbyHost d(3);
  d.StartRacing();
  engine::GameObject& car = d.Player();
  d.host->engine().RunOutsideFrame([&] {
    const engine::Vector3 at = car.transform.Position();
    const engine::Vector3 ahead = car.transform.Forward();
    std::vector<vehicle::AutopilotPoint> route;
    for (int i = 1; i <= 8; ++i) route.push_back({at + ahead * (8.0f * i), 30});
    car.AddComponent<vehicle::Autopilot>().SetRoute(route, false);
  });
  d.Wait(16);
  d.Igm().MissionFail();
  d.Wait(4);
  ASSERT_TRUE(d.Active("MissionFailPanel"));
  app::GameHost& host = *d.host;
  EXPECT_TRUE(Shown(host, "MissionFailPanelReplayButton"));
  game::ReplayDirector& director = Director(host);
  std::vector<std::pair<engine::GameObject*, vehicle::TrackPose>> before;
  for (auto* other : host.engine().FindObjectsOfType<vehicle::CarController>())
    before.emplace_back(&other->gameObject(), PoseOf(other->gameObject()));
  // Time runs behind the derby's result, so the replay starts between two
  // frames (a tap would be taken a frame later, when the cars have moved on).
  ASSERT_TRUE(host.Call("ReplayDirector.Replay").ok);
  ASSERT_TRUE(director.playing());
  EXPECT_GE(director.tape().others.size(), 1u) << "the opponents are not in the replay";
  host.Frames(60);
  const vehicle::ReplayOther& first = director.tape().others.front();
  ASSERT_TRUE(first.object);
  const int at = director.step() - first.first;
  ASSERT_GE(at, 0);
  ASSERT_LT(at, static_cast<int>(first.poses.size()));
  EXPECT_LT(glm::length(first.object->transform.Position() -
                        first.poses[static_cast<size_t>(at)].position),
            0.5f)
      << "an opponent is not on its recorded path";
  const Watched w = WatchReplay(host);
  EXPECT_TRUE(w.ended);
  EXPECT_TRUE(d.Active("MissionFailPanel"));
  for (const auto& [object, pose] : before)
    EXPECT_TRUE(SameBits(PoseOf(*object), pose))
        << object->name << " " << glm::length(object->transform.Position() - pose.position);
}

// The city: its traffic follows the paths it drove, and the pause panel
// comes back with every car where it was.
TEST(ReplayTest, InTheCityTheTrafficIsReplayedBesideTheCar) {
  StuntHost s;
  s.host = std::make_unique<app::GameHost>(s.options);
  app::GameHost& host = *s.host;
  game::GameManagerOpenWorld::FromMainMenu() = false;
  ASSERT_TRUE(host.Start("OpenWorld").ok);
  host.Wait(2);
  ASSERT_TRUE(content::SetCityAutopilot(true));
  host.Wait(17);
  ASSERT_TRUE(content::SetCityAutopilot(false));
  ASSERT_TRUE(host.Press("PauseBtn").ok);
  host.Frames(2);
  ASSERT_TRUE(Shown(host, "PausePanelReplayButton"));
  game::ReplayDirector& d = Director(host);
  std::vector<std::pair<engine::GameObject*, vehicle::TrackPose>> before;
  for (auto* car : host.engine().FindObjectsOfType<vehicle::CarController>())
    before.emplace_back(&car->gameObject(), PoseOf(car->gameObject()));
  ASSERT_TRUE(host.Press("PausePanelReplayButton").ok);
  ASSERT_TRUE(d.playing());
  EXPECT_GE(d.tape().others.size(), 3u) << "the traffic is not in the replay";
  const Watched w = WatchReplay(host);
  EXPECT_TRUE(w.ended);
  ASSERT_TRUE(d.replayEnd());
  // The city's cars meet the player's as kinematic puppets, not as the
  // bodies they were, and the checkpoints correct what that changes.
  EXPECT_LT(glm::length(d.replayEnd()->position - d.tape().end.position), 0.5f)
      << d.reanchors() << " corrections of " << d.tape().checkpoints.size();
  EXPECT_TRUE(Shown(host, "PausePanel"));
  for (const auto& [object, pose] : before)
    EXPECT_TRUE(SameBits(PoseOf(*object), pose)) << object->name;
}

// Both city race series end on panels that offer REPLAY, and a pause mid-race
// replays the last seconds and gives the race back where it stood.
TEST(ReplayTest, TheCityRacesReplayFromThePausePanel) {
  for (const char* scene : {"NightRaceTrack", "Day TimeGreenLand"}) {
    SCOPED_TRACE(scene);
    StuntHost s;
    s.host = std::make_unique<app::GameHost>(s.options);
    app::GameHost& host = *s.host;
    ASSERT_TRUE(host.Start(scene).ok);
    host.Wait(1);
    auto* pilot = host.engine().FindObjectOfType<content::AutopilotSwitch>();
    ASSERT_NE(pilot, nullptr);
    host.Wait(8);
    ASSERT_TRUE(pilot->set(true));
    host.Wait(10);
    ASSERT_TRUE(pilot->set(false));
    EXPECT_TRUE(host.engine().Scenes().FindAny("CongratulationPanelReplayButton"));
    EXPECT_TRUE(host.engine().Scenes().FindAny("YouFailPanelReplayButton"));
    ASSERT_TRUE(host.Press("PauseBtn").ok);
    host.Frames(2);
    ASSERT_TRUE(Shown(host, "PausePanelReplayButton"));
    engine::GameObject* car = Director(host).findPlayer();
    ASSERT_NE(car, nullptr);
    const vehicle::TrackPose paused = PoseOf(*car);
    ASSERT_TRUE(host.Press("PausePanelReplayButton").ok);
    game::ReplayDirector& d = Director(host);
    ASSERT_TRUE(d.playing());
    EXPECT_GT(d.tape().checkpoints.size(), 5u) << "less than the last seconds were kept";
    const Watched w = WatchReplay(host);
    EXPECT_TRUE(w.ended);
    EXPECT_TRUE(w.hud);
    EXPECT_TRUE(Shown(host, "PausePanel"));
    EXPECT_TRUE(SameBits(PoseOf(*car), paused)) << "the race did not get its car back";
  }
}

}  // namespace
