/*
 * Offers SetAlpha as an operation that can be called by name.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

TR_DEFINE_COMPONENT(CanvasGroup) {
  ops.Add("SetAlpha", &CanvasGroup::SetAlpha);
}

}  // namespace engine
