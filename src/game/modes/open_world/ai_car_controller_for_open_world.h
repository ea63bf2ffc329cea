#pragma once

#include <string_view>

#include "engine/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// N of a zone named "CheckPoint" + N, or 0 for any other name.
int RaceCheckpointNumber(std::string_view zoneName);
// Counts the zone when it is the next checkpoint (N = counter + 1, N up to
// `last`); a checkpoint met out of order changes nothing.
bool AdvanceRaceCheckpoint(int& counter, std::string_view zoneName, int last);

// On each race opponent: counts the checkpoints it passes in order.
class AiCarController_For_OpenWorld : public engine::Component {
  TR_COMPONENT(AiCarController_For_OpenWorld, engine::Component)
 public:
  static constexpr int kLastCheckpoint = 38;
  int Checkpoint_Counter_For_Ai = 0;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
