#pragma once

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The goal of the mission under way, kept on the HUD for the whole mission:
// what to do and how far it has got ("Drift 500: 320/500", "Park in the bay:
// 42 m"), the way on (the next gate) and the mission's clock, then a result
// nobody can miss. Hidden while roaming free.
class MissionGoalPanel : public engine::Component {
  TR_COMPONENT(MissionGoalPanel, engine::Component)
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> goal, detail;

  void LateUpdate() override;
  // The clock as the panel shows it: m:ss.
  static std::string Clock(float seconds);
};

}  // namespace game
