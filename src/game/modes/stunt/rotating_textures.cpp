/*
 * Sets the main texture offset from the current frame time alone: ScrollX 0.5 and a 0.02 s frame
 * give 0.01. Without a renderer or material it does nothing.
 */
#include "game/modes/stunt/rotating_textures.h"

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"

namespace game {

TR_DEFINE_COMPONENT(RotatingTextures) {}

void RotatingTextures::Update() {
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r || !r->material()) return;
  const float dt = engine::Time::deltaTime();
  r->material()->SetMainTextureOffset({dt * ScrollX, dt * ScrollY});
}

}  // namespace game
