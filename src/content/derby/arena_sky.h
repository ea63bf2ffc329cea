#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/light.h"

namespace content {

// The sky, fog and sunlight of one arena, applied when its level object is
// switched on (one scene holds every level; only the played one is active).
class ArenaSky : public engine::Component {
  TR_COMPONENT(ArenaSky, engine::Component)
 public:
  std::string sky = "day";  // "day", "dusk" or "night"
  engine::Ref<engine::Light> sun;

  void OnEnable() override;
};

}  // namespace content
