/*
 * Checks that HidingObjectsForOneGB deactivates its listed objects on devices with at most 2800 MB
 * of memory.
 */
#include <gtest/gtest.h>

#include "game/shell/hiding_objects_for_one_gb.h"
#include "shell_host.h"

namespace {

void BuildScenery(engine::Scene& scene) {
  engine::Engine::Current().BeginBuild();
  engine::GameObject& rocks = scene.CreateObject("Rocks");
  engine::GameObject& trees = scene.CreateObject("Trees");
  auto& hider = scene.CreateObject("Hider").AddComponent<game::HidingObjectsForOneGB>();
  // The empty slot sits between the two objects, so Trees is hidden only if the component skips
  // the null and carries on.
  hider.Objects = {engine::Ref<engine::GameObject>(rocks), nullptr,
                   engine::Ref<engine::GameObject>(trees)};
  engine::Engine::Current().EndBuild();
}

TEST(HidingObjectsForOneGB, HidesSceneryAtOrBelow2800MB) {
  // 2800 and 2801 pin the limit: the first still hides, the second does not.
  for (int memory : {1024, 2800, 2801, 4096}) {
    SCOPED_TRACE(memory);
    ShellHost s;
    s.options.memoryMB = memory;
    s.options.buildList = {{"Scenery", BuildScenery}};
    app::GameHost& game = s.Make();
    ASSERT_TRUE(game.Start("Scenery").ok);
    game.Frames(1);
    EXPECT_EQ(s.Active("Rocks"), memory > 2800);
    EXPECT_EQ(s.Active("Trees"), memory > 2800);
  }
}

}  // namespace
