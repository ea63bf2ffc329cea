#include "game/modes/stunt/coming_heli_script.h"

#include "engine/core/transform.h"
#include "game/modes/stunt/ingame_manager.h"

namespace game {

TR_DEFINE_COMPONENT(ComingHeliScript) {}

void ComingHeliScript::Start() {
  gamemanager = IngameManager::gm;
  if (gamemanager) PlayerCar = gamemanager->Player;
}

void ComingHeliScript::Update() {
  // Switched on before the car was spawned, it waits for the car.
  if (!PlayerCar && gamemanager) PlayerCar = gamemanager->Player;
  if (!PlayerCar) return;
  transform().SetPosition(PlayerCar->transform.Position() + engine::Vector3{xdis, 10, zdis});
}

}  // namespace game
