// The drag cameras.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/modes/derby_race/camera_rot.h"
#include "game/modes/derby_race/camera_rotate.h"

using namespace engine;

namespace {

// One step after Click1 the rotator stands exactly on -67, the upper end of its range from -160 to
// -67. The turntable turns its pivot by itself, about 7.5 degrees in the first second, until
// click2 ends that.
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
  // Read after click2, so the full second that follows must add nothing to it.
  const float yaw = pivot.transform.EulerAngles().y;
  engine.Advance(1);
  EXPECT_FLOAT_EQ(pivot.transform.EulerAngles().y, yaw);
  EXPECT_FALSE(turntable.AutoRotate);
}

}  // namespace
