#pragma once

#include "engine/core/component.h"

namespace content {

// Starts the particle emitters on its object and below each time the object
// is shown: the cars' smoke, fire and blast are switched on and off by
// showing and hiding their objects.
class ShownEffect : public engine::Component {
  TR_COMPONENT(ShownEffect, engine::Component)
 public:
  void OnEnable() override;
};

}  // namespace content
