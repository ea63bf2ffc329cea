/*
 * Gathers a race level's checkpoints into one flat list, which is empty when no parent is set.
 */
#include "game/modes/derby_race/level_data_race_mode_script.h"

#include "engine/core/game_object.h"

namespace game {

TR_DEFINE_COMPONENT(LevelDataRaceModeScript) {}

namespace {
void CollectActive(engine::GameObject& parent, std::vector<engine::Ref<engine::GameObject>>& out) {
  for (const auto& child : parent.Children()) {
    // An inactive object is skipped with everything below it, so switching off one group removes
    // all its gates.
    if (!child->activeSelf()) continue;
    out.emplace_back(*child);
    CollectActive(*child, out);
  }
}
}  // namespace

std::vector<engine::Ref<engine::GameObject>> LevelDataRaceModeScript::Gates() const {
  std::vector<engine::Ref<engine::GameObject>> gates;
  if (checkpoints) CollectActive(*checkpoints, gates);
  return gates;
}

}  // namespace game
