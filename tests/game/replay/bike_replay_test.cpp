// REPLAY on the bike: the bike and its rider are put back at a saved
// checkpoint and ridden again with the recorded controls, through the same
// controller and wheels, from the bike levels' pause and result panels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "content/autopilot/autopilot_switch.h"
#include "engine/core/time.h"
#include "game/modes/open_world/bike_test_support.h"
#include "game/modes/open_world/game_manager_scene_day_bike.h"
#include "game/shell/replay_director.h"
#include "kits/bike/bike_snapshot.h"

namespace {

namespace fs = std::filesystem;

bool SameBits(const vehicle::TrackPose& a, const vehicle::TrackPose& b) {
  return std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
         std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0;
}

vehicle::TrackPose PoseOf(const engine::GameObject& o) {
  return {o.transform.Position(), o.transform.Rotation()};
}

vehicle::TrackPose LocalPoseOf(const engine::GameObject& o) {
  return {o.transform.localPosition, o.transform.localRotation};
}

bool Shown(app::GameHost& host, std::string_view name) {
  engine::GameObject* g = host.engine().Scenes().FindAny(name);
  return g && g->activeInHierarchy();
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

// A bike level ridden by the autopilot for `seconds` (or to its finish).
struct BikeRide {
  fs::path dir;
  BikeHost s;
  app::GameHost* host = nullptr;

  BikeRide(const char* name, int level) : dir(TempDir(name)) {
    s.options.dataDir = dir;
    host = &s.StartLevel(level);
    s.Call("SkipBtn");
    EXPECT_TRUE(content::SetAutopilot(true));
  }
  ~BikeRide() {
    s.host.reset();
    fs::remove_all(dir);
  }
  void Ride(float seconds) {
    for (float t = 0; t < seconds && !s.M().GameFinished; t += 0.5f) host->Wait(0.5f);
  }
  // Plays the replay out; true when it ended by itself.
  bool Watch(bool& hud) {
    game::ReplayDirector& d = Director(*host);
    for (int i = 0; i < 20000 && d.playing(); ++i) {
      host->Frames(1);
      hud = hud || Shown(*host, "ReplayLabel");
    }
    return !d.playing();
  }
};

TEST(BikeReplayTest, FromThePausePanelTheLast15SecondsRideAgainToTheSamePoseToTheBit) {
  BikeRide r("bike_replay_pause_", 2);
  r.Ride(18);
  app::GameHost& host = *r.host;
  ASSERT_FALSE(r.s.M().GameFinished) << "the level ended before the pause";
  game::ReplayDirector& d = Director(host);
  ASSERT_NE(d.recorder(), nullptr) << "nothing records the bike";
  EXPECT_FALSE(Shown(host, "PausePanelReplayButton")) << "no REPLAY while riding";
  ASSERT_TRUE(host.Press("PauseButton").ok);
  host.Frames(2);
  ASSERT_TRUE(Shown(host, "PausePanel"));
  ASSERT_TRUE(Shown(host, "PausePanelReplayButton"));
  engine::GameObject& bike = *r.s.M().Player;
  const vehicle::TrackPose paused = PoseOf(bike);
  const vehicle::VehicleSnapshot pausedState = bike::TakeBikeSnapshot(r.s.Bike());
  const vehicle::ReplayTape tape = d.recorder()->Tape();
  EXPECT_GE(tape.seconds(), 15.0f);
  EXPECT_LE(tape.seconds(), 16.0f);
  EXPECT_GT(glm::length(tape.end.position - tape.steps.front().pose.position), 50)
      << "the bike barely moved: the replay would prove nothing";
  EXPECT_TRUE(fs::exists(r.dir / "replays" / "LastRun.replay"));

  ASSERT_TRUE(host.Press("PausePanelReplayButton").ok);
  host.Frames(1);
  ASSERT_TRUE(d.playing());
  EXPECT_FALSE(Shown(host, "PausePanel")) << "the panel stays up over the replay";
  // Mid-replay the bike is far from where the pause left it: it really rides.
  host.Frames(60);
  EXPECT_GT(glm::length(bike.transform.Position() - paused.position), 5);
  bool hud = false;
  ASSERT_TRUE(r.Watch(hud));
  EXPECT_TRUE(hud);
  EXPECT_EQ(d.reanchors(), 0) << "the replayed bike left the ride's line";
  ASSERT_TRUE(d.replayEnd());
  EXPECT_TRUE(SameBits(*d.replayEnd(), tape.end))
      << "replayed to " << d.replayEnd()->position.x << " " << d.replayEnd()->position.z
      << ", recorded " << tape.end.position.x << " " << tape.end.position.z << ", off by "
      << glm::length(d.replayEnd()->position - tape.end.position) << " m";
  // Back on the panel, the bike exactly where the pause left it.
  EXPECT_TRUE(Shown(host, "PausePanel"));
  EXPECT_FALSE(Shown(host, "ReplayHud"));
  EXPECT_TRUE(SameBits(PoseOf(bike), paused));
  EXPECT_EQ(bike::TakeBikeSnapshot(r.s.Bike()).ToFloats(), pausedState.ToFloats());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// Every bike level, ridden by the autopilot to its finish: REPLAY on the
// result plays the last 15 s and ends back on it. Where nothing but the ride
// acts on the bike (the see-saws tip for the replayed bike too) it ends on
// the ride's end to the bit; on the ramp levels the checkpoints correct it
// and it ends within a few centimetres.
TEST(BikeReplayTest, AfterEveryLevelsFinishReplayPlaysAndEndsBackOnTheResult) {
  const int exact[] = {0, 1, 2, 3, 8, 9, 10};
  for (int level = 0; level < content::kBikeLevelCount; ++level) {
    SCOPED_TRACE(level);
    BikeRide r("bike_replay_finish_", level);
    r.Ride(150);
    app::GameHost& host = *r.host;
    ASSERT_TRUE(r.s.M().GameFinished) << "the autopilot did not finish";
    content::SetAutopilot(false);
    for (int i = 0; i < 60 * 10 && !Shown(host, "MissionCompletePanel"); ++i) host.Frames(1);
    ASSERT_TRUE(Shown(host, "MissionCompletePanel"));
    host.Wait(1);  // the advert over the result
    ASSERT_TRUE(Shown(host, "MissionCompletePanelReplayButton"));
    game::ReplayDirector& d = Director(host);
    engine::GameObject& bike = *r.s.M().Player;
    const vehicle::TrackPose atResult = PoseOf(bike);
    const vehicle::ReplayTape tape = d.recorder()->Tape();
    EXPECT_GE(tape.seconds(), 15.0f);

    ASSERT_TRUE(host.Press("MissionCompletePanelReplayButton").ok);
    host.Frames(1);
    ASSERT_TRUE(d.playing());
    EXPECT_FALSE(Shown(host, "MissionCompletePanel"));
    bool hud = false;
    ASSERT_TRUE(r.Watch(hud));
    EXPECT_TRUE(hud);
    ASSERT_TRUE(d.replayEnd());
    const float off = glm::length(d.replayEnd()->position - tape.end.position);
    std::printf("bike level %d replay: off by %g m, %d of %zu checkpoints corrected\n", level, off,
                d.reanchors(), tape.checkpoints.size());
    // The finish takes the controls away; that is on the tape too.
    if (std::find(std::begin(exact), std::end(exact), level) != std::end(exact)) {
      EXPECT_EQ(d.reanchors(), 0) << "the replayed bike left the ride's line";
      EXPECT_TRUE(SameBits(*d.replayEnd(), tape.end)) << "off by " << off << " m";
    }
    EXPECT_LT(off, 0.05f);
    EXPECT_TRUE(Shown(host, "MissionCompletePanel"));
    EXPECT_TRUE(SameBits(PoseOf(bike), atResult));
  }
}

// A checkpoint taken with the rider on the seat puts a thrown rider back on
// it, and one taken after the throw puts him back where he lay.
TEST(BikeReplayTest, ASnapshotPutsTheRiderBackOnTheSeatOrWhereHeWasThrown) {
  BikeRide r("bike_replay_rider_", 1);
  r.Ride(3);
  app::GameHost& host = *r.host;
  content::SetAutopilot(false);
  bike::BikeController& b = r.s.Bike();
  engine::GameObject& rider = *b.rider;
  engine::GameObject* seat = rider.Parent();
  ASSERT_NE(seat, nullptr);
  const vehicle::VehicleSnapshot seated = bike::TakeBikeSnapshot(b);
  const vehicle::TrackPose seatedPose = LocalPoseOf(rider);
  host.engine().RunOutsideFrame([&] { b.Crash(); });
  host.Wait(1.5f);
  ASSERT_TRUE(b.riderFallen());
  const vehicle::VehicleSnapshot thrown = bike::TakeBikeSnapshot(b);
  const vehicle::TrackPose thrownPose = LocalPoseOf(rider);
  EXPECT_EQ(rider.Parent(), nullptr);

  host.engine().RunOutsideFrame([&] { bike::RestoreBikeSnapshot(b, seated); });
  EXPECT_FALSE(b.riderFallen());
  EXPECT_EQ(rider.Parent(), seat);
  EXPECT_TRUE(SameBits(LocalPoseOf(rider), seatedPose));
  EXPECT_EQ(bike::TakeBikeSnapshot(b).ToFloats(), seated.ToFloats());

  host.engine().RunOutsideFrame([&] { bike::RestoreBikeSnapshot(b, thrown); });
  EXPECT_TRUE(b.riderFallen());
  EXPECT_EQ(rider.Parent(), nullptr);
  EXPECT_TRUE(SameBits(LocalPoseOf(rider), thrownPose));
  EXPECT_EQ(bike::TakeBikeSnapshot(b).ToFloats(), thrown.ToFloats());
}

}  // namespace

namespace {

// The park's free ride: REPLAY on its pause panel too.
TEST(BikeReplayTest, TheFreeRideInTheParkReplaysFromItsPausePanelToTheBit) {
  const fs::path dir = TempDir("bike_replay_free_");
  ShellHost s;
  s.options.dataDir = dir;
  app::GameHost& host = s.Make();
  ASSERT_TRUE(host.Start("BikeFreeMode").ok);
  host.Wait(1.5f);
  auto& m = game::GameManagerSceneDayBike::instance;
  ASSERT_TRUE(m && m->rider);
  engine::GameObject& bike = *m->rider;
  host.engine().RunOutsideFrame([&] {
    bike.GetComponent<bike::BikeUserInput>()->SetEnabled(false);
    const engine::Vector3 at = bike.transform.Position();
    std::vector<bike::RoutePoint> route;
    for (int i = 1; i <= 10; ++i)
      route.push_back({at + bike.transform.Forward() * (15.0f * i), 35});
    bike.AddComponent<bike::BikeAutopilot>().SetRoute(route);
  });
  host.Wait(17);
  ASSERT_TRUE(host.Press("PauseButton").ok);
  host.Frames(2);
  ASSERT_TRUE(Shown(host, "PausePanelReplayButton"));
  game::ReplayDirector& d = Director(host);
  const vehicle::ReplayTape tape = d.recorder()->Tape();
  EXPECT_GT(glm::length(tape.end.position - tape.steps.front().pose.position), 30)
      << "the bike barely moved: the replay would prove nothing";
  const vehicle::TrackPose paused = PoseOf(bike);
  ASSERT_TRUE(host.Press("PausePanelReplayButton").ok);
  bool hud = false;
  for (int i = 0; i < 20000 && (i < 2 || d.playing()); ++i) {
    host.Frames(1);
    hud = hud || Shown(host, "ReplayLabel");
  }
  EXPECT_TRUE(hud);
  ASSERT_TRUE(d.replayEnd());
  EXPECT_EQ(d.reanchors(), 0);
  EXPECT_TRUE(SameBits(*d.replayEnd(), tape.end));
  EXPECT_TRUE(Shown(host, "PausePanel"));
  EXPECT_TRUE(SameBits(PoseOf(bike), paused));
  s.host.reset();
  fs::remove_all(dir);
}

}  // namespace
