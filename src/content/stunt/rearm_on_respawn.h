#pragma once

#include "engine/core/component.h"

namespace content {

// Lists its object among the level's props re-armed on every respawn (the
// level data's MOveUpwards), so a prop that hid itself comes back when the
// car is put back.
class RearmOnRespawn : public engine::Component {
  TR_COMPONENT(RearmOnRespawn, engine::Component)
 public:
  void Start() override;
};

}  // namespace content
