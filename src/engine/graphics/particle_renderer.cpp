/*
 * Keeps the component in the current engine's particle list from the time it is enabled until it
 * is disabled.
 */
#include "engine/graphics/particle_renderer.h"

#include "engine/core/engine.h"
#include "engine/graphics/graphics.h"

namespace engine {

TR_DEFINE_COMPONENT(ParticleRenderer) {}

void ParticleRenderer::OnEnable() {
  Graphics::Current().particles.Add(*this);
}
void ParticleRenderer::OnDisable() {
  Graphics::Current().particles.Remove(*this);
}

}  // namespace engine
