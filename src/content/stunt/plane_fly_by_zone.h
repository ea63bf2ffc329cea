#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {
class LevelManagerScript;
}

namespace content {

// A trigger box on a stunt track: the player's car driving in sets the
// level's plane off on its fly-over, through the level's LevelManagerScript.
class PlaneFlyByZone : public engine::Component {
  TR_COMPONENT(PlaneFlyByZone, engine::Component)
 public:
  engine::Ref<game::LevelManagerScript> levelManager;  // set with the level data
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace content
