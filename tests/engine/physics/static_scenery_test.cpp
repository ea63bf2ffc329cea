#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/graphics.h"
#include "engine/physics/ground_from_colliders.h"
#include "physics_fixture.h"

namespace {

using engine::Vector3;

using StaticScenery = PhysicsTest;

TEST_F(StaticScenery, ScenerySupportsBodiesAndRaysAndFollowsAMoveOnlyWhenSynced) {
  Ground();
  engine::GameObject& block = Box("Block", {0, 1, 0}, {2, 2, 2});
  block.isStatic = true;
  engine::GameObject& crate = DynamicBox("Crate", {0, 4, 0});
  Seconds(2);
  EXPECT_NEAR(crate.transform.Position().y, 2.5f, 0.05f);  // resting on the block
  EXPECT_TRUE(engine::Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20));
  // A moved piece of scenery is picked up by SyncTransforms, not by polling.
  block.transform.localPosition = {30, 1, 0};
  Seconds(1);
  EXPECT_FALSE(engine::Physics::Raycast({30, 10, 0}, {0, -1, 0}, 8.5f));
  engine::PhysicsWorld::Current().SyncTransforms();
  EXPECT_TRUE(engine::Physics::Raycast({30, 10, 0}, {0, -1, 0}, 8.5f));
}

TEST_F(StaticScenery, RemovedSceneryLeavesNoContactBehind) {
  Ground();
  engine::GameObject& block = Box("Block", {0, 1, 0}, {2, 2, 2});
  block.isStatic = true;
  engine::GameObject& crate = DynamicBox("Crate", {0, 4, 0});
  ContactLog& log = Log(crate);
  Seconds(1);
  EXPECT_EQ(log.Count("CollisionEnter:Block"), 1);
  engine::Destroy(&block);
  Seconds(2);
  EXPECT_NEAR(crate.transform.Position().y, 0.5f, 0.05f);                      // fell to the ground
  EXPECT_FALSE(engine::Physics::Raycast({0.8f, 10, 0.8f}, {0, -1, 0}, 9.2f));  // beside the crate
}

TEST_F(StaticScenery, ShadowsFindColliderGroundWhileTheQueryIsInstalled) {
  Ground();
  engine::GameObject& car = DynamicBox("Car", {5, 3, 0});
  engine.BeginBuild();
  auto& shadow = car.AddComponent<engine::BlobShadow>();
  engine::GameObject& query = scene.CreateObject("Query");
  auto& ground = query.AddComponent<engine::GroundFromColliders>();
  engine.EndBuild();
  // The ground has no renderer: only the collider query finds it, below the car's own box.
  const auto placed = shadow.Place();
  ASSERT_TRUE(placed);
  EXPECT_NEAR(placed->center.y, 0.03f, 0.01f);
  ground.SetEnabled(false);
  EXPECT_FALSE(shadow.Place());
}

}  // namespace
