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

using namespace engine;

namespace {

// Three small scenes are built by hand, stepped frame by frame and checked for what their
// components switch on, off or move. A camera tours its points with a black cut at each, a trigger
// zone slows time for a stunt shot, and a finishing stage shows one car out of three. Each test
// wires the component's references between BeginBuild and EndBuild and then lets the engine run.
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
    // The points stand at x = 4, 8 and 12, so the camera should come to rest near 12, within 0.25
    // to leave room for the 0.2 arrival distance.
    p.transform.localPosition = {4.0f * (k + 1), 0, 0};
    tour.path.emplace_back(&p);
  }
  engine.EndBuild();
  std::vector<std::string> labels;
  int cuts = 0;
  bool wasBlack = false;
  for (int f = 0; f < 60 * 8; ++f) {
    engine.Step();
    // Only the change from hidden to shown counts as a cut. The black image may stay up for
    // several frames, and counting frames would give far more than three. The label is read in
    // that same frame, so each entry is the text as the cut begins.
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
  // One past the last index, 2, which marks the path as used up.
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
  // One pass is an entry and an exit. The body is moved onto the zone and back out, with three
  // steps each time for physics to notice the change.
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
  // This second entry comes while the first is still pending. At a tenth of normal speed the waits
  // of 4 s and 4.5 s are worth at most 0.4 s and 0.45 s of game time until the scale is restored,
  // so the first entry's end falls due within about 0.85 s of it.
  driveThrough();
  engine.Advance(4.5f);  // the first end is due
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(stuntCam.activeSelf());
  EXPECT_TRUE(vehicleCam.activeSelf());
}

TEST(FinishingScene, OnlyThePlayersCarIsShownAndAnUnknownOneShowsNone) {
  // Vehicle 1 is among the cars 0 to 2, while 7 matches none, so the comparison at the end expects
  // every car hidden.
  for (int selected : {1, 7}) {
    SCOPED_TRACE(selected);
    Engine engine;
    PlayerPrefs::SetInt("SelectedVehicle", selected);
    Scene& scene = engine.Scenes().CreateScene("FirstModeLevelFinishAnim");
    engine.BeginBuild();
    auto& show = scene.CreateObject("Stage").AddComponent<game::ControllingFinishingCarAnimation>();
    for (int v = 0; v < 3; ++v) {
      GameObject& car = scene.CreateObject("Car" + std::to_string(v));
      // All cars start hidden, so one found active after the step must have been switched on by
      // the component.
      car.SetActive(false);
      show.Cars.emplace_back(&car);
    }
    engine.EndBuild();
    engine.Step();
    for (int v = 0; v < 3; ++v) EXPECT_EQ(show.Cars[v]->activeSelf(), v == selected);
  }
}

}  // namespace
