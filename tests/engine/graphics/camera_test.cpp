/*
 * Checks how Camera maps world points to the screen and back, which camera counts as main, and the
 * frustum, box and ray helpers that go with it. The camera tests share a fixture with one engine
 * and one scene, to which each test adds its cameras. Screen positions are in pixels from the
 * bottom left, with z as the distance ahead. The geometry tests compare against values that can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"

using namespace engine;

namespace {

// The centre is at 640, 360, which is where a point on the view axis must land.
const Vector2 kScreen{1280, 720};

struct CameraTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Cameras");
  // Gives each camera an object of its own, so a test can tag, switch off or destroy one without
  // touching the others.
  Camera& MakeCamera(const char* name, float depth = 0) {
    auto& c = scene.CreateObject(name).AddComponent<Camera>();
    c.depth = depth;
    return c;
  }
};

TEST_F(CameraTest, RightUpAndAheadLandWhereThePlayerExpects) {
  Camera& cam = MakeCamera("Main");
  cam.transform().localPosition = {0, 2, -10};
  const Vector3 ahead = cam.WorldToScreenPoint({0, 2, 0}, kScreen);
  EXPECT_NEAR(ahead.x, 640, 0.01);
  EXPECT_NEAR(ahead.y, 360, 0.01);
  // z is the distance along the view: the camera stands at z = -10 and the point at 0, which gives
  // 10. A point behind the camera gets a negative z.
  EXPECT_NEAR(ahead.z, 10, 1e-4);
  const Vector3 right = cam.WorldToScreenPoint({3, 2, 0}, kScreen);
  const Vector3 up = cam.WorldToScreenPoint({0, 5, 0}, kScreen);
  EXPECT_GT(right.x, 700);  // not mirrored
  EXPECT_GT(up.y, 400);     // y grows upward from the bottom edge
  EXPECT_LT(cam.WorldToScreenPoint({0, 2, -20}, kScreen).z, 0);  // behind
}

TEST_F(CameraTest, TurningTheCameraTurnsTheView) {
  // Yawed 90 degrees it looks along +X, and its right hand is -Z.
  Camera& cam = MakeCamera("Main");
  cam.transform().SetEulerAngles({0, 90, 0});
  EXPECT_NEAR(cam.WorldToScreenPoint({10, 0, 0}, kScreen).x, 640, 0.01);
  EXPECT_GT(cam.WorldToScreenPoint({10, 0, -3}, kScreen).x, 700);
  // Pitched down 30 degrees, a point straight ahead on the level sits high.
  cam.transform().SetEulerAngles({30, 0, 0});
  EXPECT_GT(cam.WorldToScreenPoint({0, 0, 10}, kScreen).y, 500);
}

TEST_F(CameraTest, FieldOfViewIsVertical) {
  Camera& cam = MakeCamera("Main");
  // Half of 90 degrees is 45, whose tangent is 1. A point 10 up and 10 ahead therefore lies
  // exactly on the top edge, y = 720.
  cam.fieldOfView = 90;
  // At 45 degrees up the point sits on the top edge whatever the width.
  EXPECT_NEAR(cam.WorldToScreenPoint({0, 10, 10}, kScreen).y, 720, 0.05);
  // A narrower screen must leave y alone; were the angle horizontal, this would move.
  EXPECT_NEAR(cam.WorldToScreenPoint({0, 10, 10}, {400, 720}).y, 720, 0.05);
}

TEST_F(CameraTest, ScreenPointToRayRetracesTheProjection) {
  Camera& cam = MakeCamera("Main");
  cam.transform().localPosition = {4, 6, -8};
  cam.transform().SetEulerAngles({20, -15, 0});
  // Given as fractions of the screen: x starts at 0.5 and is 0.5 wide, so this camera covers
  // pixels 640 to 1280. Both directions of the mapping have to allow for that offset.
  cam.rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
  const Vector3 world{1, 2, 9};
  const Vector3 screen = cam.WorldToScreenPoint(world, kScreen);
  EXPECT_GT(screen.x, 640);
  const Ray ray = cam.ScreenPointToRay({screen.x, screen.y}, kScreen);
  // The distance is measured from the ray's own origin, so the test holds wherever along the line
  // the ray starts. It does need a direction of unit length.
  const Vector3 back = ray.GetPoint(glm::length(world - ray.origin));
  EXPECT_NEAR(glm::length(back - world), 0.0f, 0.05f);
}

TEST_F(CameraTest, OrthographicKeepsSizeWithDistance) {
  Camera& cam = MakeCamera("MiniMap");
  cam.orthographic = true;
  // This is half the height of the view: 10 units fill 360 pixels, so 5 units up is 180 pixels
  // above the centre, at any distance.
  cam.orthographicSize = 10;
  const float nearY = cam.WorldToScreenPoint({0, 5, 20}, kScreen).y;
  const float farY = cam.WorldToScreenPoint({0, 5, 200}, kScreen).y;
  EXPECT_NEAR(nearY, farY, 0.01);
  EXPECT_NEAR(nearY, 360 + 180, 0.01);
}

TEST_F(CameraTest, TheDeepestActiveEnabledCameraIsMain) {
  Camera& low = MakeCamera("Low", 0);
  Camera& high = MakeCamera("High", 5);
  Camera& mid = MakeCamera("Mid", 2);
  EXPECT_EQ(Camera::main(), &high);
  high.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &mid);
  mid.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &low);
  high.gameObject().SetActive(true);
  // Mid is still disabled and so left out; low at depth 0 comes before high at depth 5.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&low, &high}));
  // The tag outweighs depth: low wins with depth 0 against 5.
  low.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), &low);
  // Before :: only namespaces and types are looked up, so this means the namespace even though the
  // fixture has a member named engine.
  engine::Destroy(&low.gameObject());
  engine.Step();
  EXPECT_EQ(Camera::main(), &high);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
  Camera& cam = MakeCamera("Main");
  // Bits 0 and 8 are set. Layers 40 and -1 need a range check, not just a shift: where a shift
  // count wraps at 32, layer 40 would read bit 8 and wrongly pass.
  cam.cullingMask = (1 << 0) | (1 << 8);
  EXPECT_TRUE(cam.DrawsLayer(8));
  EXPECT_FALSE(cam.DrawsLayer(9));
  EXPECT_FALSE(cam.DrawsLayer(40));
  EXPECT_FALSE(cam.DrawsLayer(-1));
}

TEST(FrustumTest, KeepsWhatTheCameraSeesAndDropsTheRest) {
  Engine engine;
  auto& cam = engine.Scenes().CreateScene("F").CreateObject("Cam").AddComponent<Camera>();
  cam.farClipPlane = 100;
  // Projection times view takes world points straight to clip space, so the frustum is in world
  // space and boxes can be tested untransformed.
  const Frustum f = Frustum::FromMatrix(cam.ProjectionMatrix(kScreen) * cam.ViewMatrix());
  const struct {
    Vector3 center;
    bool seen;
  } cases[] = {
      {{0, 0, 10}, true},   {{0, 0, -10}, false}, {{0, 0, 150}, false},
      {{60, 0, 10}, false}, {{0, 40, 10}, false}, {{0, 0, 100.5f}, true},  // reaches in
      {{10, 0, 10}, true},
  };
  // Each box reaches 1 unit from its centre. The one at z = 100.5 spans 99.5 to 101.5, so it
  // crosses the far plane at 100 and must be kept.
  for (const auto& c : cases)
    EXPECT_EQ(f.Intersects({c.center, {1, 1, 1}}), c.seen)
        << c.center.x << "," << c.center.y << "," << c.center.z;
}

TEST(BoundsTest, TransformedBoxHoldsTheTurnedCorners) {
  const Bounds unit{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
  // Applied from right to left: stretch along x, turn 45 degrees, then move. Another order would
  // give a different box.
  Matrix4 m = glm::translate(Matrix4(1), Vector3{10, 0, 0}) * glm::mat4_cast(Euler(0, 45, 0)) *
              glm::scale(Matrix4(1), Vector3{2, 1, 1});
  const Bounds b = unit.Transformed(m);
  for (float x : {-0.5f, 0.5f})
    for (float z : {-0.5f, 0.5f}) {
      // The corners are drawn in by a thousandth so that rounding cannot put them just outside the
      // box.
      const Vector3 corner = Vector3(m * Vector4(x * 0.999f, 0.499f, z * 0.999f, 1));
      EXPECT_TRUE(b.Contains(corner));
    }
  // After scaling, the half sizes are 1 along x and 0.5 along z. Turned 45 degrees, both add to
  // the reach along x: 1.5 * 0.7071 = 1.0607.
  EXPECT_NEAR(b.extents.x, (1 + 0.5f) * std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(b.center.x, 10, 1e-5);
}

TEST(BoundsTest, RayMeetsBoxAndTriangle) {
  const Ray down{{0, 5, 0}, {0, -1, 0}};
  // The ray starts at y = 5 and meets the top face at y = 1, a distance of 4. The triangle below
  // lies at y = 0, so it gives 5. A miss is reported as a negative number.
  EXPECT_NEAR(RayBox(down, {{0, 0, 0}, {1, 1, 1}}), 4.0f, 1e-5);
  EXPECT_LT(RayBox(down, {{3, 0, 0}, {1, 1, 1}}), 0);
  EXPECT_NEAR(RayTriangle(down, {-1, 0, -1}, {1, 0, -1}, {0, 0, 1}), 5.0f, 1e-5);
  EXPECT_LT(RayTriangle(down, {2, 0, -1}, {4, 0, -1}, {3, 0, 1}), 0);
}

}  // namespace

// The main camera is found without building the sorted list, with the same
// answer: the shallowest tagged one (the first of equals), else the deepest
// (the last of equals).
TEST_F(CameraTest, MainPicksAsTheDepthOrderDoesOnTies) {
  // First and second tie at depth 4, so only the order in which they were made can separate them.
  Camera& first = MakeCamera("First", 4);
  Camera& second = MakeCamera("Second", 4);
  MakeCamera("Shallow", 1);
  EXPECT_EQ(Camera::main(), &second);
  Camera& taggedDeep = MakeCamera("TaggedDeep", 3);
  Camera& taggedShallow = MakeCamera("TaggedShallow", 2);
  Camera& taggedTwin = MakeCamera("TaggedTwin", 2);
  // Among tagged cameras the rule turns round: the lowest depth wins, and of the two at depth 2
  // the earlier one.
  for (Camera* c : {&taggedDeep, &taggedShallow, &taggedTwin}) c->gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), &taggedShallow);
  taggedShallow.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &taggedTwin);
  EXPECT_NE(Camera::main(), &first);
}
