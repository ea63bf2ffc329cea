/*
 * Forwards each pointer event to the binding list of the same name. The handlers all go through
 * Run, which passes an empty Arg and a label for the log; the pointer data itself is not handed on
 * to the bindings.
 */
#include "engine/ui/event_trigger.h"

#include <string>

#include "engine/core/game_object.h"

namespace engine {

TR_DEFINE_COMPONENT(EventTrigger) {}

void EventTrigger::Run(const std::vector<OpBinding>& list, const char* event) {
  // Leaves before the label is built, so an event with no bindings costs no string.
  if (list.empty()) return;
  RunBindings(list, Arg{}, "EventTrigger '" + gameObject().name + "' " + event);
}

void EventTrigger::OnPointerDown(const PointerEventData&) {
  Run(onPointerDown, "PointerDown");
}
void EventTrigger::OnPointerUp(const PointerEventData&) {
  Run(onPointerUp, "PointerUp");
}
void EventTrigger::OnPointerClick(const PointerEventData&) {
  Run(onPointerClick, "PointerClick");
}
void EventTrigger::OnBeginDrag(const PointerEventData&) {
  Run(onBeginDrag, "BeginDrag");
}
void EventTrigger::OnDrag(const PointerEventData&) {
  Run(onDrag, "Drag");
}
void EventTrigger::OnEndDrag(const PointerEventData&) {
  Run(onEndDrag, "EndDrag");
}

}  // namespace engine
