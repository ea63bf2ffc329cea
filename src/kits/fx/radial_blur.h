#pragma once

#include "engine/core/component.h"

namespace fx {

// A radial-blur camera filter: while enabled, the camera on its object blurs
// toward the screen centre by `strength`; disabled, the picture is sharp.
class RadialBlur : public engine::Component {
  TR_COMPONENT(RadialBlur, engine::Component)
 public:
  float strength = 0.35f;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace fx
