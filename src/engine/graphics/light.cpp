/*
 * Lists each light with the graphics subsystem while it is enabled, so the sun search can find it.
 */
#include "engine/graphics/light.h"

#include "engine/core/engine.h"
#include "engine/graphics/graphics.h"

namespace engine {

TR_DEFINE_COMPONENT(Light) {}

Vector3 Light::Direction() const {
  return transform().Forward();
}

void Light::OnEnable() {
  Graphics::Current().lights.Add(*this);
}
void Light::OnDisable() {
  Graphics::Current().lights.Remove(*this);
}

}  // namespace engine
