/*
 * Checks what rays and overlap boxes report about solid boxes, triggers, compound bodies, meshes
 * and capsules. Several tests query right after building, with no Step, so new colliders must be
 * visible to queries at once. Where an object is moved or rescaled afterwards, a Step comes before
 * the next query. Results are compared by object name, and distances follow from the sizes given
 * to the builders.
 */
#include "engine/graphics/mesh.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

using namespace engine;

namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RayFindsTheNearestSolidOnTheMaskedLayers) {
  GameObject& near = Box("Near", {0, 0, 5}, {1, 1, 1});
  near.layer = 4;
  Box("Far", {0, 0, 10}, {1, 1, 1});
  // The closest of the three, but a trigger, so the first ray must pass through it and stop at
  // Near's face at z = 4.5.
  Box("Zone", {0, 0, 2}, {1, 1, 1}, true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  // The mask has one bit for each layer; clearing bit 4 hides Near.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfiniteDistance, ~(1 << 4)));
  EXPECT_EQ(hit.collider->gameObject().name, "Far");
  // The last argument lets triggers count, and Zone at z = 1.5 then comes first.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfiniteDistance, kAllLayers, true));
  EXPECT_EQ(hit.collider->gameObject().name, "Zone");
  // The limit of 3 ends before Near. Zone lies within it but is still skipped as a trigger.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));
}

TEST_F(QueryTest, RayNamesTheChildColliderOfACompoundBody) {
  engine.BeginBuild();
  GameObject& car = scene.CreateObject("Car");
  car.AddComponent<Rigidbody>().SetUseGravity(false);
  for (int i = 0; i < 3; ++i) {
    GameObject& part = car.AddChild("Part" + std::to_string(i));
    // Places the unit boxes at x = 0, 3 and 6, clear of each other, so a ray from above can hit
    // only one.
    part.transform.localPosition = {i * 3.0f, 0, 0};
    part.AddComponent<BoxCollider>();
  }
  engine.EndBuild();
  for (int i = 0; i < 3; ++i) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({i * 3.0f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Part" + std::to_string(i));
    EXPECT_EQ(hit.rigidbody.Get(), car.GetComponent<Rigidbody>());
  }
}

TEST_F(QueryTest, OverlapBoxFindsEveryColliderInAnAxisAlignedOrTurnedBox) {
  Box("A", {0, 0, 0}, {1, 1, 1});
  Box("B", {3, 0, 0}, {1, 1, 1});
  GameObject& c = DynamicBox("C", {0, 0, 3});
  c.GetComponent<Rigidbody>()->SetUseGravity(false);
  // Sorts the names, as the order of the found colliders is not part of the test.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* f : found) out.push_back(f->gameObject().name);
    std::sort(out.begin(), out.end());
    return out;
  };
  // The second argument holds half sizes: this box ends at 1, while B and C begin at 2.5.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 0}, {1, 1, 1})), (std::vector<std::string>{"A"}));
  EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 1.5f}, {2, 1, 2})),
            (std::vector<std::string>{"A", "B", "C"}));
  // A thin box along the diagonal from A to B misses C when turned onto it.
  const Quaternion along = Euler(0, 90, 0);
  // The quarter turn lays the long side along x, reaching from -0.1 to 3.1 and so into both A and
  // B, while z stays within 0.2.
  EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 0}, {0.2f, 0.2f, 1.6f}, along)),
            (std::vector<std::string>{"A", "B"}));
}

TEST_F(QueryTest, StaticCollidersFollowTheirMovedObjects) {
  GameObject& parent = scene.CreateObject("Parent");
  engine.BeginBuild();
  GameObject& wall = parent.AddChild("Wall");
  wall.AddComponent<BoxCollider>();
  engine.EndBuild();
  // Only the parent moves; the wall's own local position stays as built, so its collider has to
  // follow the world transform.
  parent.transform.localPosition = {10, 0, 0};
  engine.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Wall");
  // Nothing may be left behind at the old place.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
  // Scaling rebuilds the shape.
  wall.transform.localScale = {1, 4, 1};
  engine.Step();
  ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
  // A unit box scaled by 4 in height reaches 2 above its centre.
  EXPECT_NEAR(hit.point.y, 2, 1e-3f);
}

TEST_F(QueryTest, MeshAndCapsuleCollidersCollide) {
  engine.BeginBuild();
  GameObject& ramp = scene.CreateObject("Ramp");
  ramp.transform.localScale = {10, 2, 10};
  ramp.AddComponent<MeshCollider>().SetMesh(Mesh::Wedge({1, 1, 1}));
  GameObject& pill = scene.CreateObject("Pill");
  pill.transform.localPosition = {20, 3, 0};
  pill.AddComponent<CapsuleCollider>().SetHeight(2);
  pill.AddComponent<Rigidbody>();
  Box("Floor", {20, -0.5f, 0}, {4, 1, 4});
  engine.EndBuild();
  RaycastHit hit;
  // The ramp covers z from -5 to 5, so 4.9 is just inside its high end. The surface there is near
  // 0.98, against -0.98 at the other end.
  ASSERT_TRUE(Physics::Raycast({0, 10, 4.9f}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Ramp");
  // The wedge rises toward +Z: higher at the far end.
  RaycastHit low;
  ASSERT_TRUE(Physics::Raycast({0, 10, -4.9f}, {0, -1, 0}, low));
  EXPECT_GT(hit.point.y, low.point.y + 1);
  Seconds(2.0f);
  // A capsule 2 high stands with its centre 1 above the floor's top at 0.
  EXPECT_NEAR(pill.transform.localPosition.y, 1, 0.06f);
}

TEST_F(QueryTest, AMeshColliderOnABodyIsRefusedWithALoggedError) {
  engine::Log::Clear();
  engine.BeginBuild();
  GameObject& g = scene.CreateObject("Blob");
  g.AddComponent<MeshCollider>().SetMesh(Mesh::Create(PrimitiveType::Cube));
  g.AddComponent<Rigidbody>();
  engine.EndBuild();
  engine.Step();
  // The body is on the same object, yet the collider must not report it as its own.
  EXPECT_EQ(g.GetComponent<MeshCollider>()->attachedRigidbody(), nullptr);
  EXPECT_TRUE(engine::Log::Contains(
      "MeshCollider on 'Blob': a triangle mesh cannot move with a body; it stays static"));
}

}  // namespace
