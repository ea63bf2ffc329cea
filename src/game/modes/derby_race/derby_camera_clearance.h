#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_world.h"

namespace game {

// On the derby's chase camera, after its follow: when a wall or pillar
// stands between the car and the camera, the camera pulls in in front of it
// at once, and eases back out when the view is clear again. Cars and
// pickups (`ignoredLayers`) never count as in the way.
class DerbyCameraClearance : public engine::Component {
  TR_COMPONENT(DerbyCameraClearance, engine::Component)
 public:
  int ignoredLayers = 0;     // a mask of layers the line of sight passes through
  float focusHeight = 1.2f;  // metres above the car's origin the camera must see
  float margin = 0.4f;       // metres kept in front of an obstacle
  float nearest = 1.6f;      // metres: closer than this the camera rises over the car
  float easeOut = 3;         // per second, back to the follow distance

  // The share of the follow distance the camera keeps this frame (1: none pulled in).
  float kept() const { return kept_; }

  void LateUpdate() override;

 private:
  float kept_ = 1;
};

}  // namespace game
