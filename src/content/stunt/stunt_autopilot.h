#pragma once

#include <vector>

#include "content/levels/level_file.h"
#include "engine/core/component.h"
#include "kits/vehicle/autopilot.h"

namespace game {
class IngameManager;
}

namespace content {

// The line a level file's "autopilot" chain draws: a target speed at each
// point (80 km/h where none is given), handbrake and nitro from its params.
std::vector<vehicle::AutopilotPoint> StuntAutopilotRoute(const levels::LevelFile& level);

// Switched on, the autopilot plays the stunt levels on from where they are,
// level after level through the result's next button: it skips the intro,
// walks the driver to the door, gets in, skips the entry shot and drives
// the level's line. On foot, the player is asked to get in first (false).
// Off hands the car back. False (logged) when no stunt level is in play.
bool SetStuntAutopilot(bool on);
// Whether the autopilot drives, or the run is on.
bool StuntAutopilotOn();
bool StuntAutopilotRunOn();

// Placed in the "Game" scene: does, while the run is on, what the player
// would press next.
class StuntAutopilotRun : public engine::Component {
  TR_COMPONENT(StuntAutopilotRun, engine::Component)
 public:
  void Update() override;
  void OnDisable() override;

 private:
  void WalkToTheDoor(game::IngameManager& gm);
  bool introSkipped_ = false;
  bool nextPressed_ = false;
};

}  // namespace content
