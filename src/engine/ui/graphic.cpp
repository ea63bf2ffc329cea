/*
 * Registers the alpha and raycast setters as operations that bindings call by name.
 */
#include "engine/ui/graphic.h"

namespace engine {

TR_DEFINE_COMPONENT(Graphic) {
  ops.Add("SetAlpha", &Graphic::SetAlpha);
  ops.Add("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

}  // namespace engine
