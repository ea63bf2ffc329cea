// The drag cameras, and the turntable of the menu's drivers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/harness/game_host.h"
#include "content/build_list.h"
#include "engine/core/engine.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "game/shell/camera_rot.h"
#include "game/shell/camera_rotate.h"

using namespace engine;

namespace {

TEST(DragCameras, TheLimitedRotatorJumpsIntoItsRangeAndTheTurntableStopsForGood) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("MainMenu");
  engine.BeginBuild();
  auto& rotate = scene.CreateObject("Rotator").AddComponent<game::CameraRotate>();
  GameObject& pivot = scene.CreateObject("Pivot");
  auto& turntable = scene.CreateObject("Turntable").AddComponent<game::CameraRot>();
  turntable.CarCamObj = &pivot;
  engine.EndBuild();
  engine.Advance(1);
  EXPECT_NEAR(pivot.transform.EulerAngles().y, 7.5f, 0.3f);
  rotate.Click1();
  turntable.Click1();
  engine.Step();
  EXPECT_GE(rotate.Xrotation, -160);
  EXPECT_LE(rotate.Xrotation, -67);
  EXPECT_FLOAT_EQ(rotate.Xrotation, -67);
  turntable.click2();
  const float yaw = pivot.transform.EulerAngles().y;
  engine.Advance(1);
  EXPECT_FLOAT_EQ(pivot.transform.EulerAngles().y, yaw);
  EXPECT_FALSE(turntable.AutoRotate);
}

}  // namespace

namespace {

float Yaw(const GameObject& g) {
  return g.transform.EulerAngles().y;
}

// Deg difference folded into (-180, 180].
float Turned(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The menu's drivers panel: the driver on show turns by himself while the
// panel shows, until the player drags on it; then the drag turns him.
TEST(DriverTurntable, TheDriverSpinsWhileTheDriversPanelShowsAndFollowsTheDragAfter) {
  app::HostOptions options;
  options.buildList = content::BuildList();
  app::GameHost game(options);
  ASSERT_TRUE(game.Start("MainMenu").ok);
  game.Frames(2);
  GameObject* spot = game.engine().Scenes().FindAny("CharacterSpot");
  ASSERT_NE(spot, nullptr);
  const float home = Yaw(*spot);
  game.Wait(1);
  EXPECT_FLOAT_EQ(Yaw(*spot), home);  // not on the main panel

  ASSERT_TRUE(game.Press("DriversButton").ok);
  const float opened = Yaw(*spot);
  game.Wait(2);
  EXPECT_NEAR(Turned(opened, Yaw(*spot)), 15, 1);

  ASSERT_NE(game.engine().Scenes().Find("DriverDragArea"), nullptr);
  // Mid-screen: the panel's bars and buttons lie along its edges.
  const std::optional<Vector2> at =
      Vector2{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
  auto& input = game.engine().Get<Input>();
  input.PointerDown(at->x, at->y);
  game.Frames(1);
  const float grabbed = Yaw(*spot);
  for (int i = 1; i <= 10; ++i) {
    input.PointerMove(at->x + 30.0f * i, at->y);
    game.Frames(1);
  }
  EXPECT_GT(Turned(grabbed, Yaw(*spot)), 2);  // to the right, with the pointer
  input.PointerUp(at->x + 300, at->y);
  game.Frames(2);
  const float released = Yaw(*spot);
  game.Wait(1);
  EXPECT_FLOAT_EQ(Yaw(*spot), released);  // the spin does not come back
}

}  // namespace
