/*
 * Turns a press and a release on a backdrop into calls on the showcase camera's component, found
 * by type name at the moment of the event.
 */
#include "content/stunt/finish_showcase_drag.h"

#include "engine/core/engine.h"
#include "engine/ui/event_trigger.h"

namespace content {

namespace {
void Tell(const char* op) {
  // Looked up on each call because the camera's scene loads later than the panel; while there is
  // none, the press does nothing.
  if (engine::Component* swing = engine::Engine::Current().FindComponentByType("CameraRotate"))
    swing->Call(op);
}
}  // namespace

TR_DEFINE_COMPONENT(FinishShowcaseDrag) {
  ops.Add("Down", &FinishShowcaseDrag::Down);
  ops.Add("Up", &FinishShowcaseDrag::Up);
}

void FinishShowcaseDrag::Down() {
  Tell("Click1");
}

void FinishShowcaseDrag::Up() {
  Tell("click2");
}

void AddShowcaseDrag(engine::GameObject& backdrop) {
  auto& drag = backdrop.AddComponent<FinishShowcaseDrag>();
  auto& trigger = backdrop.AddComponent<engine::EventTrigger>();
  const engine::Ref<engine::Component> target(drag);
  // The trigger finds these operations by name, so they must match those registered above.
  trigger.onPointerDown.push_back({target, "Down", {}});
  trigger.onPointerUp.push_back({target, "Up", {}});
}

}  // namespace content
