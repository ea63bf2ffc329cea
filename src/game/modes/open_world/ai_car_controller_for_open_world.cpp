/*
 * Reads a checkpoint number out of a trigger zone's name and moves a counter on only when that
 * number is the next one. The component's trigger handler passes in its own counter and
 * kLastCheckpoint, so each accepted zone adds exactly one, up to 38.
 */
#include "game/modes/open_world/ai_car_controller_for_open_world.h"

#include <charconv>

#include "engine/physics/collider.h"

namespace game {

namespace {
constexpr std::string_view kCheckpointPrefix = "CheckPoint";
}

int RaceCheckpointNumber(std::string_view zoneName) {
  if (!zoneName.starts_with(kCheckpointPrefix)) return 0;
  const std::string_view digits = zoneName.substr(kCheckpointPrefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // from_chars stops at the first character it can't use, so the end check turns away
  // "CheckPoint7b", while n < 1 turns away "CheckPoint0" and "CheckPoint-3". A bare "CheckPoint"
  // or a number too large for int sets error.
  if (error != std::errc{} || end != digits.data() + digits.size() || n < 1) return 0;
  return n;
}

bool AdvanceRaceCheckpoint(int& counter, std::string_view zoneName, int last) {
  const int n = RaceCheckpointNumber(zoneName);
  if (n < 1 || n > last || n != counter + 1) return false;
  counter = n;
  return true;
}

TR_DEFINE_COMPONENT(AiCarController_For_OpenWorld) {}

void AiCarController_For_OpenWorld::OnTriggerEnter(engine::Collider& other) {
  AdvanceRaceCheckpoint(Checkpoint_Counter_For_Ai, other.gameObject().name, kLastCheckpoint);
}

}  // namespace game
