// The cut-scene player: poses its tracks on a clock that runs at its speed.
#include <gtest/gtest.h>

#include "engine/animation/timeline_player.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

struct TimelineTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Cut");
  GameObject* actor = nullptr;
  TimelinePlayer* player = nullptr;

  void SetUp() override {
    // The tracks are filled in before the build ends, so the player already has them when it
    // wakes.
    engine.BeginBuild();
    actor = &scene.CreateObject("Actor");
    player = &scene.CreateObject("Director").AddComponent<TimelinePlayer>();
    // Three keys at 0, 2 and 4 seconds: the actor first moves 10 along x while turning 90 degrees,
    // then 10 along z without turning.
    player->tracks.push_back(
        {Ref<GameObject>(*actor),
         {{0, {0, 0, 0}, {0, 0, 0}}, {2, {10, 0, 0}, {0, 90, 0}}, {4, {10, 0, 10}, {0, 90, 0}}}});
    engine.EndBuild();
  }
  void Seconds(float s) {
    // Counts 60 frames to the second. Adding 0.5 before the cast rounds to the nearest frame.
    for (int f = 0; f < static_cast<int>(s * 60 + 0.5f); ++f) engine.Step();
  }
};

// After 1 s the clock is halfway to the second key, giving x 5 and yaw 45. After 3 s it is halfway
// to the third, giving z 5. After 6 s it has stopped at 4, the time of the last key.
TEST_F(TimelineTest, BlendsBetweenKeysAndHoldsTheLastPose) {
  Seconds(1);
  EXPECT_NEAR(actor->transform.localPosition.x, 5, 0.2f);
  EXPECT_NEAR(actor->transform.LocalEulerAngles().y, 45, 2);
  Seconds(2);
  EXPECT_NEAR(actor->transform.localPosition.z, 5, 0.2f);
  Seconds(3);
  EXPECT_FALSE(player->playing());
  EXPECT_FLOAT_EQ(player->time(), 4);
  EXPECT_NEAR(actor->transform.localPosition.x, 10, 1e-3f);
  EXPECT_NEAR(actor->transform.localPosition.z, 10, 1e-3f);
}

TEST_F(TimelineTest, SpeedScalesItsClockAndALoopWraps) {
  player->SetSpeed(0.5f);
  // Two seconds at half speed bring the clock to 1. Four more at full speed make 5, which wraps
  // past the 4 second end to 1.
  Seconds(2);
  EXPECT_NEAR(player->time(), 1, 0.02f);
  player->SetSpeed(1);
  player->loop = true;
  Seconds(4);
  EXPECT_TRUE(player->playing());
  EXPECT_NEAR(player->time(), 1, 0.05f);
}

TEST_F(TimelineTest, ADestroyedActorIsSkipped) {
  // The track still refers to the destroyed actor, yet the clock must go on running.
  Destroy(actor);
  Seconds(1);
  EXPECT_NEAR(player->time(), 1, 0.02f);
}

}  // namespace
