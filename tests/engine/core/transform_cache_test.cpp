// World poses are cached: whatever way a local pose changes (a field written
// directly, a parent moved, a new parent), the next read sees it, and a read
// with nothing moved gives the same bits as working the chain out afresh.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// The world matrix the slow way, for comparison.
Matrix4 Walked(const Transform& t) {
  const Transform* p = t.Parent();
  return p ? Walked(*p) * t.LocalMatrix() : t.LocalMatrix();
}

struct TransformCacheTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Test");
  GameObject& root = scene.CreateObject("Root");
  GameObject& child = root.AddChild("Child");
  GameObject& grandchild = child.AddChild("Grandchild");
  TransformCacheTest() {
    root.transform.localPosition = {1, 2, 3};
    root.transform.localRotation = Euler(10, 20, 30);
    child.transform.localPosition = {0, 1, 0};
    child.transform.localScale = {2, 2, 2};
    grandchild.transform.localPosition = {0.5f, 0, -1};
    grandchild.transform.localRotation = Euler(0, 45, 0);
  }
  static void ExpectSameAsWalked(const Transform& t) {
    const Matrix4 cached = t.LocalToWorldMatrix();
    const Matrix4 walked = Walked(t);
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_EQ(cached[c][r], walked[c][r]) << c << "," << r;
  }
};

TEST_F(TransformCacheTest, EveryKindOfMoveIsSeenByTheNextRead) {
  const uint64_t before = grandchild.transform.WorldStamp();
  ExpectSameAsWalked(grandchild.transform);
  EXPECT_EQ(grandchild.transform.WorldStamp(), before) << "nothing moved, nothing rebuilt";

  const struct {
    const char* what;
    std::function<void()> move;
  } moves[] = {
      {"root position written", [&] { root.transform.localPosition.x += 5; }},
      {"root turned", [&] { root.transform.localRotation = Euler(0, 90, 0); }},
      {"child scaled",
       [&] {
         child.transform.localScale = {1, 3, 1};
       }},
      {"own position written", [&] { grandchild.transform.localPosition.z = 4; }},
      {"SetPosition",
       [&] {
         grandchild.transform.SetPosition({7, 7, 7});
       }},
      {"new parent", [&] { grandchild.SetParent(&root, false); }},
      {"no parent", [&] { grandchild.SetParent(nullptr, false); }},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    const uint64_t stamp = grandchild.transform.WorldStamp();
    m.move();
    EXPECT_NE(grandchild.transform.WorldStamp(), stamp);
    ExpectSameAsWalked(grandchild.transform);
    const Vector3 p = grandchild.transform.Position();
    const Vector3 walked = Vector3(Walked(grandchild.transform) * Vector4(0, 0, 0, 1));
    EXPECT_NEAR(glm::length(p - walked), 0, 1e-4f);
  }
}

TEST_F(TransformCacheTest, WorldSettersLandWhereAsked) {
  grandchild.transform.SetPosition({4, 5, 6});
  grandchild.transform.SetRotation(Euler(0, 30, 0));
  EXPECT_NEAR(glm::length(grandchild.transform.Position() - Vector3{4, 5, 6}), 0, 1e-4f);
  EXPECT_NEAR(glm::length(grandchild.transform.InverseTransformPoint({4, 5, 6})), 0, 1e-4f);
  // Moving the parent carries the child, and the inverse follows too.
  root.transform.localPosition += Vector3{10, 0, 0};
  EXPECT_NEAR(grandchild.transform.Position().x, 14, 1e-3f);
  EXPECT_NEAR(glm::length(grandchild.transform.InverseTransformPoint({14, 5, 6})), 0, 1e-3f);
}

// Work only a picture needs waits for PrepareDraw: runs of frames end with
// it, single steps leave it to the window.
struct Posed : Component {
  int prepared = 0;
  void PrepareDraw() override { ++prepared; }
};

TEST_F(TransformCacheTest, PrepareDrawEndsARunOfFramesAndNotEachStep) {
  Posed& posed = root.AddComponent<Posed>();
  engine.Step();
  engine.Step();
  EXPECT_EQ(posed.prepared, 0);
  engine.RunFrames(5);
  EXPECT_EQ(posed.prepared, 1);
  engine.Advance(0.5f);
  EXPECT_EQ(posed.prepared, 2);
  posed.SetEnabled(false);
  engine.PrepareDraw();
  EXPECT_EQ(posed.prepared, 2) << "a disabled component is not drawn";
}

}  // namespace

// Several read at once, or a pose read whole, give what Position() and
// Rotation() give on a twin read alone, whether neighbours share a parent or not, and after any
// parent moved.
TEST_F(TransformCacheTest, PositionsReadTogetherMatchEachRead) {
  struct Town {
    GameObject* root;
    GameObject* route;
    std::vector<const Transform*> list;
  };
  const auto build = [&](const char* name) {
    Town town;
    town.root = &scene.CreateObject(name);
    town.root->transform.localPosition = {1, 2, 3};
    town.root->transform.localRotation = Euler(10, 20, 30);
    town.route = &town.root->AddChild("Route");
    town.route->transform.localScale = {2, 2, 2};
    for (int k = 0; k < 3; ++k)
      town.route->AddChild("Point").transform.localPosition = {0.5f * k, 0.25f, -1.0f * k};
    GameObject& loose = scene.CreateObject("Loose");
    loose.transform.localPosition = {9, 8, 7};
    const auto& points = town.route->Children();
    town.list = {&points[0]->transform, &points[1]->transform,  &loose.transform,
                 &points[2]->transform, &town.route->transform, &points[0]->transform,
                 &town.root->transform};
    return town;
  };
  Town together = build("Together"), alone = build("Alone");
  const std::function<void(Town&)> moves[] = {
      [](Town&) {},
      [](Town& t) { t.root->transform.localRotation = Euler(0, 70, 5); },
      [](Town& t) {
        t.route->transform.localPosition = {3, -1, 2};
      },
      [](Town& t) {
        t.route->Children()[1]->transform.localScale = {0.5f, 1, 1};
      },
  };
  for (size_t m = 0; m < std::size(moves); ++m) {
    moves[m](together);
    moves[m](alone);
    std::vector<Vector3> read(together.list.size());
    Transform::Positions(together.list, read);
    for (size_t i = 0; i < read.size(); ++i) {
      const Vector3 single = alone.list[i]->Position();
      EXPECT_EQ(read[i].x, single.x) << "move " << m << ", transform " << i;
      EXPECT_EQ(read[i].y, single.y) << "move " << m << ", transform " << i;
      EXPECT_EQ(read[i].z, single.z) << "move " << m << ", transform " << i;
      Vector3 position;
      Quaternion rotation;
      together.list[i]->GetPose(position, rotation);
      const Quaternion turned = alone.list[i]->Rotation();
      EXPECT_TRUE(position == single && rotation == turned) << "move " << m << ", pose " << i;
    }
  }
  Vector3 shorter[2] = {{-1, -1, -1}, {-1, -1, -1}};
  Transform::Positions(together.list, shorter);  // only as many as the output holds
  EXPECT_EQ(shorter[1].x, alone.list[1]->Position().x);
}
