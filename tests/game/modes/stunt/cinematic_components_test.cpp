// The intro and cinematic components on small scenes of their own.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/text.h"
#include "game/modes/stunt/controlling_camera_movement.h"
#include "game/modes/stunt/controlling_finishing_car_animation.h"
#include "game/modes/stunt/stunt_camera_controller.h"
#include "game/shell/level_data_script.h"
#include "game/shell/path_follow.h"

using namespace engine;

namespace {

TEST(CameraTour, ThreePointsCutThreeTimesCountingDownTwoThenOne) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Game");
  engine.BeginBuild();
  GameObject& cam = scene.CreateObject("Cam");
  GameObject& black = scene.CreateObject("BlackImage");
  black.SetActive(false);
  auto& label = scene.CreateObject("Counting123Text").AddComponent<Text>();
  label.SetText("3");
  auto& tour = scene.CreateObject("Tour").AddComponent<game::ControllingCameraMovement>();
  tour.MainMenuCam = &cam;
  tour.BlackImage = &black;
  tour.Counting123Text = &label;
  tour.DistanceFrompoint = 0.2f;
  for (int k = 0; k < 3; ++k) {
    GameObject& p = scene.CreateObject("Point" + std::to_string(k));
    p.transform.localPosition = {4.0f * (k + 1), 0, 0};
    tour.path.emplace_back(&p);
  }
  engine.EndBuild();
  std::vector<std::string> labels;
  int cuts = 0;
  bool wasBlack = false;
  for (int f = 0; f < 60 * 8; ++f) {
    engine.Step();
    if (black.activeSelf() && !wasBlack) {
      ++cuts;
      labels.push_back(label.text);
    }
    wasBlack = black.activeSelf();
  }
  EXPECT_EQ(cuts, 3);
  EXPECT_EQ(labels, (std::vector<std::string>{"2", "1", "1"}));
  EXPECT_EQ(label.color.r, 1);
  EXPECT_EQ(label.color.g, 0);  // red after the second cut
  EXPECT_NEAR(cam.transform.Position().x, 12, 0.25f);
  EXPECT_EQ(tour.currentPathObject, 3);
}

TEST(StuntShot, TwoEntriesEachScheduleTheirEndAndTheFirstEndRestoresTime) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Game");
  engine.BeginBuild();
  GameObject& vehicleCam = scene.CreateObject("VehicleCamera");
  GameObject& stuntCam = scene.CreateObject("StuntCamera");
  stuntCam.SetActive(false);
  GameObject& zone = scene.CreateObject("StuntZone");
  zone.AddComponent<BoxCollider>().SetIsTrigger(true);
  zone.transform.localScale = {4, 4, 4};
  auto& shot = zone.AddComponent<game::StuntCameraController>();
  shot.StuntCamera = &stuntCam;
  GameObject& car = scene.CreateObject("Car");
  car.tag = "Player";
  car.AddComponent<BoxCollider>();
  car.AddComponent<Rigidbody>().SetUseGravity(false);
  car.transform.localPosition = {0, 0, -10};
  engine.EndBuild();
  const auto driveThrough = [&] {
    car.GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    for (int f = 0; f < 3; ++f) engine.Step();
    car.GetComponent<Rigidbody>()->MovePosition({0, 0, -10});
    for (int f = 0; f < 3; ++f) engine.Step();
  };
  driveThrough();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_TRUE(stuntCam.activeSelf());
  engine.Advance(4);  // 0.4 s of game time
  driveThrough();
  engine.Advance(4.5f);  // the first end is due
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(stuntCam.activeSelf());
  EXPECT_TRUE(vehicleCam.activeSelf());
}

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
  follow.RestartingPoint = 1;
  engine.EndBuild();
  engine.Step();
  ASSERT_EQ(follow.path.size(), 3u);
  engine.Advance(3);
  EXPECT_TRUE(follow.LastPoint);
  EXPECT_FALSE(cam.activeSelf());  // off once back near point 1
}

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
    EXPECT_EQ(game::LevelDataScript::levelscript.Get(), &data);
    EXPECT_EQ(data.CharacterSpawnPoint.Get(), std::string(sceneName) == "Game" ? &named : &own);
  }
}

TEST(FinishingScene, OnlyThePlayersCarIsShownAndAnUnknownOneShowsNone) {
  for (int selected : {1, 7}) {
    SCOPED_TRACE(selected);
    Engine engine;
    PlayerPrefs::SetInt("SelectedVehicle", selected);
    Scene& scene = engine.Scenes().CreateScene("FirstModeLevelFinishAnim");
    engine.BeginBuild();
    auto& show = scene.CreateObject("Stage").AddComponent<game::ControllingFinishingCarAnimation>();
    for (int v = 0; v < 3; ++v) {
      GameObject& car = scene.CreateObject("Car" + std::to_string(v));
      car.SetActive(false);
      show.Cars.emplace_back(&car);
    }
    engine.EndBuild();
    engine.Step();
    for (int v = 0; v < 3; ++v) EXPECT_EQ(show.Cars[v]->activeSelf(), v == selected);
  }
}

}  // namespace
