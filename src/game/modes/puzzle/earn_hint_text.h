#pragma once

#include "engine/core/engine.h"

namespace game {

// The offer of hints: its own text is the format, {0} the hints an advert grants.
class EarnHintText : public engine::Component {
  TR_COMPONENT(EarnHintText, engine::Component)
 public:
  void Start() override;
};

}  // namespace game
