/*
 * Tracks how far the walking character has come along the level's checkpoint chain. Update takes
 * the chain once the level script is there, then moves Target on as points are reached. Touching a
 * "collider" zone calls PutBack, which reads the same counter to choose the place.
 */
#include "game/modes/stunt/player_charact_controller.h"

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/shell/level_data_script.h"

namespace game {

TR_DEFINE_COMPONENT(PlayerCharactController) {
  ops.Add("PutBack", &PlayerCharactController::PutBack);
}

void PlayerCharactController::Update() {
  if (!PathGroup && IngameManager::gm && IngameManager::gm->levelscript &&
      IngameManager::gm->levelscript->checkpoints) {
    PathGroup = IngameManager::gm->levelscript->checkpoints;
    path = ChainBelow(*PathGroup, false);
    if (counter >= 0 && counter < static_cast<int>(path.size())) Target = path[counter];
  }
  if (!Target) return;
  const float d = glm::distance(transform().Position(), Target->transform.Position());
  // Stops at the last index: with 4 points counter ends at 3, so PutBack goes no further than
  // path[2].
  if (d <= DstanceFromPoint && counter < static_cast<int>(path.size()) - 1) {
    counter += 1;
    Target = path[static_cast<size_t>(counter)];
  }
}

void PlayerCharactController::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("collider")) PutBack();
}

void PlayerCharactController::PutBack() {
  // counter names the next point, so a counter of 0 gives -1 and falls through to the spawn.
  const int index = counter - 1;
  const engine::GameObject* to = nullptr;
  if (index >= 0 && index < static_cast<int>(path.size())) to = path[index].Get();
  // Fallen before the first point: the level's character spawn is the way back.
  if (!to && IngameManager::gm && IngameManager::gm->levelscript)
    to = IngameManager::gm->levelscript->CharacterSpawnPoint.Get();
  if (!to) return;
  transform().SetPosition(to->transform.Position());
  transform().SetRotation(to->transform.Rotation());
}

}  // namespace game
