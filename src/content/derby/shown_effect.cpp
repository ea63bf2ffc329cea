/*
 * Plays the emitters on every enable, looking them up afresh so that later additions are included.
 */
#include "content/derby/shown_effect.h"

#include "engine/core/game_object.h"
#include "kits/fx/particle_emitter.h"

namespace content {

TR_DEFINE_COMPONENT(ShownEffect) {}

void ShownEffect::OnEnable() {
  for (fx::ParticleEmitter* e : gameObject().GetComponentsInChildren<fx::ParticleEmitter>())
    e->Play();
}

}  // namespace content
