#pragma once

#include "engine/core/component.h"

namespace content {

// A trigger box on a stunt track that sets the charging helicopters off when
// the player's car drives in, as the open world's traffic does.
class HeliChargeZone : public engine::Component {
  TR_COMPONENT(HeliChargeZone, engine::Component)
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace content
