// The garage orbit camera, driven through the real garage and its drag area
// the way a player's pointer reaches it.
#include "game/menu/rotate_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/garage/garage_builder.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"

using namespace engine;
using game::RotateCamera;

namespace {

struct RotateCameraTest : ::testing::Test {
  Engine engine;
  Device& device = engine.Get<Device>();
  Input& input = engine.Get<Input>();
  UiSystem& ui = engine.Get<UiSystem>();
  Scene* scene = nullptr;
  content::GarageRefs garage;

  void TearDown() override { Log::SetEcho(true); }
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    RotateCamera::isDrag = true;  // left over from an earlier scene: Start clears it
  }
  void Build(const content::GarageOptions& options = {}) {
    scene = &engine.Scenes().CreateScene("MainMenu");
    garage = content::BuildGarage(*scene, options);
    Canvas& canvas = MakeCanvas(*scene, "Canvas");
    content::BuildGarageDragArea(canvas.gameObject(), *garage.CameraScript);
    engine.Step();
  }
  RotateCamera& cam() { return *garage.CameraScript; }
  Vector3 Expected(float pitch, float yaw) const {
    return Euler(pitch, yaw, 0) * Vector3{0, 0, -garage.CameraScript->distance} +
           garage.CameraScript->target->transform.Position();
  }
  // Press, move in steps and release, a frame for each.
  void Drag(Vector2 from, Vector2 by, int steps = 4) {
    input.PointerDown(from.x, from.y);
    engine.Step();
    for (int i = 1; i <= steps; ++i) {
      const Vector2 p = from + by * (static_cast<float>(i) / steps);
      input.PointerMove(p.x, p.y);
      engine.Step();
    }
  }
  void Release(Vector2 at) {
    input.PointerUp(at.x, at.y);
    engine.Step();
  }
};

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(RotateCameraTest, StartKeepsTheCamerasYawAndLowersThePitchToThree) {
  content::GarageOptions options;
  options.cameraYaw = 120;
  options.cameraPitch = 30;
  options.idleRotationSpeed = 0;
  Build(options);
  EXPECT_FALSE(RotateCamera::isDrag);
  EXPECT_NEAR(cam().x, 120, 1e-3f);
  EXPECT_FLOAT_EQ(cam().y, 3);
  ExpectNear(cam().transform().Position(), Expected(3, 120));
  // The camera looks at the target along its orbit.
  const Vector3 toTarget =
      glm::normalize(cam().target->transform.Position() - cam().transform().Position());
  ExpectNear(cam().transform().Forward(), toTarget);
}

TEST_F(RotateCameraTest, IdlesRoundTheCarAtItsRotationSpeed) {
  content::GarageOptions options;
  options.idleRotationSpeed = 1;
  Build(options);
  const float x0 = cam().x;
  engine.Advance(1.0f);
  // 1 x 1 s x 250 x 0.02 = 5 degrees a second.
  EXPECT_NEAR(cam().x - x0, 5, 0.2f);
  ExpectNear(cam().transform().Position(), Expected(cam().y, cam().x));
}

TEST_F(RotateCameraTest, AMouseDragTurnsByTheMouseAxes) {
  content::GarageOptions options;
  options.idleRotationSpeed = 0;
  Build(options);
  const float x0 = cam().x;
  Drag({600, 300}, {200, 0});
  EXPECT_TRUE(RotateCamera::isDrag);
  // Every frame of the drag after the threshold turns by movement x 0.1 x 250 x 0.02.
  EXPECT_GT(cam().x - x0, 0);
  const float before = cam().x;
  input.PointerMove(820, 300);
  engine.Step();
  EXPECT_NEAR(cam().x - before, 20 * 0.1f * 250 * 0.02f, 1e-3f);
  // Moving up lowers the pitch, and it never goes below the garage's limit.
  const float pitchBefore = cam().y;
  input.PointerMove(820, 320);
  engine.Step();
  EXPECT_FLOAT_EQ(cam().y, std::max(cam().yMinLimit, pitchBefore - 20 * 0.1f * 120 * 0.02f));
  input.PointerMove(820, 700);
  engine.Step();
  EXPECT_FLOAT_EQ(cam().y, cam().yMinLimit);
  input.PointerMove(820, 100);
  engine.Step();
  EXPECT_FLOAT_EQ(cam().y, cam().yMaxLimit);
  ExpectNear(cam().transform().Position(), Expected(cam().y, cam().x));
}

// Either axis moving under 5 pixels between press and release ends the drag
// at once; otherwise it ends a moment later.
TEST_F(RotateCameraTest, ReleaseEndsTheDragAtOnceWhenEitherAxisMovedUnderFivePixels) {
  struct Case {
    Vector2 move;
    bool dragBegan;
    bool stillDraggingRightAfter;
  };
  const Case cases[] = {{{4, 40}, true, false},
                        {{40, 4}, true, false},
                        {{40, 40}, true, true},
                        {{5, 5}, false, false},
                        {{12, 12}, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.move.x << " x " << c.move.y);
    engine.Scenes().UnloadAll();
    Build();
    // 5 x 5 stays under the UI's drag threshold, so no drag begins at all.
    Drag({500, 300}, c.move, 1);
    EXPECT_EQ(RotateCamera::isDrag, c.dragBegan);
    Release(Vector2{500, 300} + c.move);
    EXPECT_FLOAT_EQ(cam().xMouseMoved, std::fabs(c.move.x));
    EXPECT_FLOAT_EQ(cam().yMouseMoved, std::fabs(c.move.y));
    EXPECT_EQ(RotateCamera::isDrag, c.stillDraggingRightAfter);
    engine.Advance(0.1f);
    EXPECT_FALSE(RotateCamera::isDrag);
    EXPECT_FALSE(RotateCamera::isMousePressed);
  }
}

TEST_F(RotateCameraTest, WithTouchOffADragOnlyIdles) {
  content::GarageOptions options;
  options.enableTouch = false;
  options.idleRotationSpeed = 1;
  Build(options);
  const float x0 = cam().x;
  Drag({600, 300}, {300, 0}, 6);
  EXPECT_FALSE(RotateCamera::isDrag);
  EXPECT_TRUE(RotateCamera::isMousePressed);
  // Seven frames of idle turn only: 7/60 s x 5 degrees a second.
  EXPECT_NEAR(cam().x - x0, 7.0f / 60 * 5, 1e-3f);
  Release({900, 300});
  EXPECT_FALSE(RotateCamera::isMousePressed);
}

TEST_F(RotateCameraTest, OnAPhoneTheFirstTouchTurnsItAndASecondFingerStopsTheDrag) {
  device.profile.os = "Android OS 13 / API-33";
  content::GarageOptions options;
  options.idleRotationSpeed = 0;
  Build(options);
  Drag({600, 300}, {100, 0});
  ASSERT_TRUE(RotateCamera::isDrag);
  const float before = cam().x;
  input.PointerMove(725, 300);
  engine.Step();
  EXPECT_NEAR(cam().x - before, 25 * 250 * 0.008f, 1e-3f);
  input.PointerDown(200, 200, 1);
  engine.Step();
  EXPECT_FALSE(RotateCamera::isDrag);
  const float held = cam().x;
  input.PointerMove(760, 300);
  input.PointerMove(210, 200, 1);
  engine.Step();
  EXPECT_FALSE(RotateCamera::isDrag);
  EXPECT_FLOAT_EQ(cam().x, held);
}

TEST_F(RotateCameraTest, SwitchedOffItLeavesTheCameraWhereOthersPutIt) {
  Build();
  cam().SetEnabled(false);
  cam().transform().SetPosition({1, 2, 3});
  engine.RunFrames(5);
  ExpectNear(cam().transform().Position(), {1, 2, 3});
  // Switched on again, it takes the camera back onto its orbit.
  cam().SetEnabled(true);
  engine.Step();
  ExpectNear(cam().transform().Position(), Expected(cam().y, cam().x));
}

}  // namespace
