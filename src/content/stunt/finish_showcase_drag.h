#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace content {

// The result panel's backdrop passes the player's drag on to the finishing
// scene's showcase camera, which lies under the panel in a scene of its own
// loaded after the panel was built.
class FinishShowcaseDrag : public engine::Component {
  TR_COMPONENT(FinishShowcaseDrag, engine::Component)
 public:
  void Down();
  void Up();
};

// Puts the drag on `backdrop` (a full-screen panel image).
void AddShowcaseDrag(engine::GameObject& backdrop);

}  // namespace content
