/*
 * Finds a level controller by its type name and calls an operation on it by name; the call gives
 * false when there is no controller.
 */
#include "game/shell/level_controller.h"

namespace game {

engine::Component* FindLevelController(std::string_view typeName) {
  const engine::Engine& e = engine::Engine::Current();
  engine::Component* any = e.FindComponentByType(typeName, true);
  if (!any) return nullptr;
  // The match found first only leads to its type: a live single instance registered there wins
  // over a second search.
  if (engine::Component* single = any->Type().SingleInstance(); single && !single->destroyed())
    return single;
  return e.FindComponentByType(typeName, false);
}

bool CallLevelController(std::string_view typeName, std::string_view op) {
  engine::Component* controller = FindLevelController(typeName);
  return controller && controller->Call(op);
}

}  // namespace game
