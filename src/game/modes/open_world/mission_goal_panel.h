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
  // The drift tally, which means nothing in parking, and the roaming PARKING
  // button, which means nothing in any mission: hidden while they don't.
  engine::Ref<engine::GameObject> driftTally, parkingButton;

  void LateUpdate() override;
  // The clock as the panel shows it: m:ss.
  static std::string Clock(float seconds);
  // Against the course's par: "0:42 left", then "+0:05 over par"; the time
  // spent when the course has no par.
  static std::string ParClock(float seconds, float par);
  // After the finish: "0:38, par 1:05".
  static std::string FinishClock(float seconds, float par);
};

}  // namespace game
