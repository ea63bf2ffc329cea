#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/graphics/graphics.h"

namespace engine {

// A soft dark patch on the ground under its object (a car), lying on the
// first surface below and fading as the object rises.
class BlobShadow : public Component {
  TR_COMPONENT(BlobShadow, Component)
 public:
  Vector2 size{2.2f, 4.4f};  // across (object X) and along (object Z), metres
  float opacity = 0.6f;
  float maxHeight = 8;  // no shadow higher than this above the ground

  struct Placement {
    Vector3 center;
    Vector3 normal;
    Vector3 forward;  // along the ground, the object's heading
    float alpha;
  };
  // Where the patch lies now, or nothing when no ground is near enough.
  std::optional<Placement> Place() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename>
  friend class ComponentList;
  int listSlot_ = -1;
};

}  // namespace engine
