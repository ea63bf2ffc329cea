// The occlusion picture errs one way only: what a box hides is culled, what
// peeks past it, stands before it or reaches behind the eye never is.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "render/scene/occlusion_buffer.h"

namespace {

using engine::Bounds;
using engine::Matrix4;
using engine::Vector3;

// An eye at the origin looking down +Z, as the renderer's cameras do.
Matrix4 View() {
  const Matrix4 projection =
      glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
  return projection * glm::lookAtLH(Vector3{0, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 1, 0});
}

Matrix4 BoxAt(const Vector3& centre, const Vector3& size, float yaw = 0) {
  return glm::translate(Matrix4(1), centre) *
         glm::rotate(Matrix4(1), glm::radians(yaw), Vector3{0, 1, 0}) *
         glm::scale(Matrix4(1), size);
}

Bounds Around(const Vector3& centre, const Vector3& size) {
  return {centre, size * 0.5f};
}

TEST(OcclusionBuffer, AWallHidesWhatIsWhollyBehindIt) {
  render::OcclusionBuffer buffer;
  buffer.Begin(View(), {0, 0, 0});
  buffer.AddBox(BoxAt({0, 0, 20}, {30, 20, 1}));
  ASSERT_EQ(buffer.Occluders(), 1);
  struct Case {
    const char* name;
    Bounds box;
    bool hidden;
  };
  for (const Case& c : {
           Case{"behind", Around({0, 0, 40}, {4, 4, 4}), true},
           Case{"far behind", Around({3, -2, 300}, {10, 10, 10}), true},
           Case{"in front", Around({0, 0, 10}, {2, 2, 2}), false},
           Case{"through the wall", Around({0, 0, 20}, {2, 2, 4}), false},
           // Behind, but a corner shows past the wall's edge (at 40 m the
           // wall's edge is 30 m out, its top 20 m up).
           Case{"peeking past the edge", Around({29, 0, 40}, {4, 4, 4}), false},
           Case{"over the top", Around({0, 19, 40}, {4, 4, 4}), false},
           Case{"just inside the edge", Around({26, 0, 40}, {4, 4, 4}), true},
           Case{"round the eye", Around({0, 0, 0}, {2, 2, 2}), false},
       })
    EXPECT_EQ(buffer.Hidden(c.box), c.hidden) << c.name;
}

TEST(OcclusionBuffer, AWallSeenEdgeOnHidesOnlyWhatLiesBeyondItsNearestPart) {
  render::OcclusionBuffer buffer;
  buffer.Begin(View(), {0, 0, 0});
  // A street front along the right, running from 5 m to 200 m ahead.
  buffer.AddBox(BoxAt({12, 10, 102}, {1, 30, 195}));
  EXPECT_TRUE(buffer.Hidden(Around({30, 5, 40}, {6, 6, 6}))) << "a block behind the front";
  EXPECT_FALSE(buffer.Hidden(Around({8, 0, 60}, {3, 3, 3}))) << "a lamp on the near side";
  EXPECT_FALSE(buffer.Hidden(Around({0, 0, 100}, {6, 6, 6}))) << "down the street";
}

TEST(OcclusionBuffer, BoxesReachingBehindTheEyeHideNothing) {
  render::OcclusionBuffer buffer;
  buffer.Begin(View(), {0, 0, 0});
  // The eye stands inside this box: it cannot be placed on the screen.
  buffer.AddBox(BoxAt({0, 0, 5}, {20, 20, 20}));
  EXPECT_EQ(buffer.Occluders(), 0);
  EXPECT_FALSE(buffer.Hidden(Around({0, 0, 40}, {4, 4, 4})));
  // A box turned on the spot hides as well as one square to the view.
  buffer.AddBox(BoxAt({0, 0, 30}, {25, 20, 25}, 45));
  EXPECT_TRUE(buffer.Hidden(Around({0, 0, 80}, {4, 4, 4})));
  // A fresh view forgets the old boxes.
  buffer.Begin(View(), {0, 0, 0});
  EXPECT_FALSE(buffer.Hidden(Around({0, 0, 80}, {4, 4, 4})));
}

}  // namespace
