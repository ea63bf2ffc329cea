#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Material;
}

namespace fx {

// A pane of glass (a thin box) that shatters into falling shards. The shards
// are loose bodies of their own that tumble and are gone after `shardLife`;
// the pane's own picture and colliders are switched off. Visual only.
class BreakableGlass : public engine::Component {
  TR_COMPONENT(BreakableGlass, engine::Component)
 public:
  int columns = 3, rows = 3;                        // shards across and down
  float shardLife = 4;                              // seconds
  float burst = 3;                                  // metres per second outward
  std::shared_ptr<engine::Material> shardMaterial;  // the pane's own when null

  // Breaks once; later calls do nothing.
  void Break();
  // Breaks with the shards pushed along `push` (a car's velocity).
  void BreakToward(const engine::Vector3& push);
  bool broken() const { return broken_; }
  const std::vector<engine::Ref<engine::GameObject>>& shards() const { return shards_; }

 private:
  std::vector<engine::Ref<engine::GameObject>> shards_;
  bool broken_ = false;
};

}  // namespace fx
