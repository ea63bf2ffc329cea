#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/graphics/particle_renderer.h"

namespace fx {

// A particle system drawn by the engine's particle renderer on the same
// object: a continuous stream while playing (flames, smoke) and one-off
// bursts (confetti, sparks). Particles live in world space, so a moving
// emitter leaves a trail.
class ParticleEmitter : public engine::Component {
  TR_COMPONENT(ParticleEmitter, engine::Component)
 public:
  float rate = 40;                      // particles per second while playing
  float lifetime = 0.6f;                // seconds
  float speed = 3;                      // metres per second along the emitter's direction
  float spread = 0.3f;                  // sideways share of the speed, at random
  engine::Vector3 direction{0, 0, -1};  // in the emitter's own axes
  engine::Vector3 gravity{0, 0, 0};
  float startSize = 0.4f, endSize = 0.1f;
  engine::Color startColor{1, 0.8f, 0.2f, 1}, endColor{1, 0.1f, 0, 0};
  size_t maxParticles = 256;
  bool playOnAwake = false;

  void Play();
  void Stop();  // no new particles; the live ones fade out
  // Clears every particle at once.
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  size_t liveCount() const { return live_.size(); }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Live {
    engine::Vector3 position, velocity;
    float age = 0;
  };
  void Spawn();
  void Draw();
  engine::Ref<engine::ParticleRenderer> renderer_;
  std::vector<Live> live_;
  float owed_ = 0;
  bool playing_ = false;
};

// Ready-made looks.
void MakeFlames(ParticleEmitter& e);    // a nitro jet out of the back
void MakeConfetti(ParticleEmitter& e);  // a coloured burst that falls
void MakeSparks(ParticleEmitter& e);    // short bright specks

}  // namespace fx
