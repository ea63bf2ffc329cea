/*
 * Registers SetText as an operation that bindings call by name.
 */
#include "engine/ui/text.h"

namespace engine {

TR_DEFINE_COMPONENT(Text) {
  ops.Add("SetText", &Text::SetText);
}

}  // namespace engine
