// Every scene of the build list is left, after a few frames of play, for the
// one with the most bodies and back: leaving a scene must never touch what it
// destroyed.
#include <gtest/gtest.h>

#include "app/harness/game_host.h"
#include "content/build_list.h"
#include "engine/physics/physics_world.h"

namespace {

TEST(SceneSwitchTest, EverySceneCanBeLeftForTheDemoTrackAndBack) {
  app::GameHost host;
  for (const engine::BuildEntry& entry : content::BuildList()) {
    SCOPED_TRACE(entry.name);
    ASSERT_TRUE(host.Start(entry.name).ok);
    host.Frames(2);
    ASSERT_TRUE(host.Start("Demo").ok);
    host.Frames(2);
    EXPECT_GT(engine::PhysicsWorld::Current().BodyCount(), 1u);
  }
  ASSERT_TRUE(host.Start("Game").ok);
  host.Frames(1);
  engine::PhysicsWorld::Current().Flush();
  EXPECT_EQ(engine::PhysicsWorld::Current().BodyCount(), 0u);
}

}  // namespace
