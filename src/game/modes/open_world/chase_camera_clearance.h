#pragma once

#include "engine/core/engine.h"
#include "kits/bike/bike_camera.h"

namespace game {

// Keeps the bike's chase camera out of walls and ramps: after the chase has
// placed it, a camera with something solid between it and the bike comes
// in to this side of it, so the player always sees the bike.
class ChaseCameraClearance : public engine::Component {
  TR_COMPONENT(ChaseCameraClearance, engine::Component)
 public:
  engine::Ref<bike::BikeCamera> chase;
  float margin = 0.4f;  // metres kept off the surface

  void LateUpdate() override;
};

}  // namespace game
