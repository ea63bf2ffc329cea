#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

// The tutorial panel. It marks the tutorial seen and closes itself on its
// first frame; its step-by-step display stays reachable through next().
class TutorialHandler : public engine::Component {
  TR_COMPONENT(TutorialHandler, engine::Component)
 public:
  std::vector<std::string> textToShow;
  std::vector<engine::Ref<engine::GameObject>> objectsToShow;
  int index = 0;
  engine::Ref<engine::Text> textField;

  void Start() override;
  void next();
};

}  // namespace game
