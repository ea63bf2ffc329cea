/*
 * Breaking hides the pane, switches off its colliders and fills its place with a grid of cube
 * bodies, each timed for destruction. Break() takes the same path with no push, and broken_ makes
 * the change one-way. The pane's world scale is used as its size, which fits a mesh one unit
 * across.
 */
#include "kits/fx/breakable_glass.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace fx {

TR_DEFINE_COMPONENT(BreakableGlass) {
  ops.Add("Break", &BreakableGlass::Break);
}

void BreakableGlass::Break() {
  BreakToward({0, 0, 0});
}

void BreakableGlass::BreakToward(const engine::Vector3& push) {
  if (broken_ || columns <= 0 || rows <= 0) return;
  broken_ = true;
  engine::GameObject& pane = gameObject();
  auto* renderer = pane.GetComponent<engine::MeshRenderer>();
  std::shared_ptr<engine::Material> look = shardMaterial;
  if (!look && renderer) look = renderer->material();
  if (renderer) renderer->SetEnabled(false);
  for (auto* c : pane.GetComponents<engine::Collider>()) c->SetEnabled(false);

  const engine::Transform& t = pane.transform;
  const engine::Vector3 size = t.LossyScale();
  // Shards fill 90% of their cell, so a pane 3 wide in 3 columns gives shards 0.9 wide with gaps
  // of 0.1, and neighbours don't start out overlapping.
  const engine::Vector3 shardSize{size.x / columns * 0.9f, size.y / rows * 0.9f, size.z};
  engine::Scene* scene = pane.scene();
  if (!scene) return;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Unit-space centre of this cell on the pane.
      const engine::Vector3 local{(c + 0.5f) / columns - 0.5f, (r + 0.5f) / rows - 0.5f, 0};
      engine::GameObject& shard =
          engine::CreatePrimitive(*scene, engine::PrimitiveType::Cube, pane.name + "Shard", look);
      // For 3 columns the local centres lie at -1/3, 0 and 1/3 before the pane's transform is
      // applied.
      shard.transform.localPosition = t.TransformPoint(local);
      shard.transform.localRotation = t.Rotation();
      shard.transform.localScale = shardSize;
      shard.AddComponent<engine::BoxCollider>();
      auto& body = shard.AddComponent<engine::Rigidbody>();
      body.SetMass(2);
      // One random vector drives both flight and spin. Its y is not negative, so the burst itself
      // never throws a shard downward.
      const engine::Vector3 out{engine::Random::Range(-1.0f, 1.0f),
                                engine::Random::Range(0.0f, 1.0f),
                                engine::Random::Range(-1.0f, 1.0f)};
      body.SetVelocity(push * 0.5f + out * burst);
      body.SetAngularVelocity(out * 4.0f);
      engine::Destroy(&shard, shardLife);
      shards_.emplace_back(&shard);
    }
  }
}

}  // namespace fx
