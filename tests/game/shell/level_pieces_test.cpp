// The level pieces the stunt and bike levels share: the level data and the
// preview path, on small scenes of their own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "game/shell/level_data_script.h"
#include "game/shell/path_follow.h"

using namespace engine;

namespace {

// Points are collected once the scene runs, and the inactive one is skipped: children at z 0, 10,
// 20 and 30 with the third switched off leave 0, 10 and 30. PathGroup and the other fields are set
// before EndBuild, so they are in place by the first Step.
TEST(PreviewPath, FollowsItsActivePointsAndEndsNearTheRestartingPoint) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Other");
  engine.BeginBuild();
  GameObject& group = scene.CreateObject("preview");
  for (int k = 0; k < 4; ++k) {
    GameObject& p = group.AddChild("preview" + std::to_string(k));
    p.transform.localPosition = {0, 0, 10.0f * k};
    if (k == 2) p.SetActive(false);  // inactive points are no part of the path
  }
  GameObject& cam = scene.CreateObject("CameraPosition");
  auto& follow = cam.AddComponent<game::pathFollow>();
  follow.PathGroup = &group;
  follow.movingSpeed = 20;
  // Point 1 is at z = 10 whether or not the inactive point is counted, because the gap comes after
  // it.
  follow.RestartingPoint = 1;
  engine.EndBuild();
  engine.Step();
  ASSERT_EQ(follow.path.size(), 3u);
  engine.Advance(3);
  EXPECT_TRUE(follow.LastPoint);
  EXPECT_FALSE(cam.activeSelf());  // off once back near point 1
}

// The follower starts away from the origin, so a jump to zero would show as a move. It must also
// stay active: an empty path is not a finished one.
TEST(PreviewPath, AllPointsInactiveLeaveTheFollowerWhereItIs) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Other");
  engine.BeginBuild();
  GameObject& group = scene.CreateObject("preview");
  group.AddChild("preview0").SetActive(false);
  GameObject& cam = scene.CreateObject("CameraPosition");
  cam.transform.localPosition = {1, 2, 3};
  cam.AddComponent<game::pathFollow>().PathGroup = &group;
  engine.EndBuild();
  engine.Advance(1);
  EXPECT_TRUE(cam.GetComponent<game::pathFollow>()->path.empty());
  EXPECT_EQ(cam.transform.Position(), (Vector3{1, 2, 3}));
  EXPECT_TRUE(cam.activeSelf());
}

// Both spawn objects exist in both scenes, so only the scene's name can decide which one wins.
TEST(LevelData, TheGameScenesCharacterSpawnpointReplacesTheLevelsOwnThereOnly) {
  for (const char* sceneName : {"Game", "BikeMode"}) {
    SCOPED_TRACE(sceneName);
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene(sceneName);
    engine.BeginBuild();
    GameObject& own = scene.CreateObject("LevelsOwnSpot");
    GameObject& named = scene.CreateObject("CharacterSpawnpoint");
    auto& data = scene.CreateObject("Level").AddComponent<game::LevelDataScript>();
    data.CharacterSpawnPoint = &own;
    engine.EndBuild();
    engine.Step();
    // The engine is made anew for each name, so the second pass also shows that the static pointer
    // moves on to the new component.
    EXPECT_EQ(game::LevelDataScript::levelscript.Get(), &data);
    EXPECT_EQ(data.CharacterSpawnPoint.Get(), std::string(sceneName) == "Game" ? &named : &own);
  }
}

}  // namespace
