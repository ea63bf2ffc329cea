/*
 * Simulates simple particles on the CPU and copies them to the engine's ParticleRenderer. Play and
 * Stop switch the stream that Update spawns, while Emit adds a burst whether or not it is playing;
 * both end in Spawn and share one cap. Awake finds or adds the renderer, and until then Draw does
 * nothing.
 */
#include "kits/fx/particle_emitter.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/comfort_settings.h"

namespace fx {

TR_DEFINE_COMPONENT(ParticleEmitter) {
  ops.Add("Play", &ParticleEmitter::Play);
  ops.Add("Stop", &ParticleEmitter::Stop);
  ops.Add("Emit", &ParticleEmitter::Emit);
}

void ParticleEmitter::Awake() {
  auto* r = gameObject().GetComponent<engine::ParticleRenderer>();
  if (!r) r = &gameObject().AddComponent<engine::ParticleRenderer>();
  renderer_ = r;
  if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
  playing_ = true;
}

void ParticleEmitter::Stop() {
  playing_ = false;
  // Drops the unspent fraction, so the next Play starts its count from zero.
  owed_ = 0;
}

void ParticleEmitter::Clear() {
  live_.clear();
  Draw();
}

// Reduced flashes keep a share of every burst and stream.
void ParticleEmitter::Emit(int count) {
  const int made = engine::ComfortSettings::Current().Particles(count);
  for (int i = 0; i < made; ++i) Spawn();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
}

void ParticleEmitter::Spawn() {
  // At the cap new particles are dropped; the live ones are never cut short to make room.
  if (live_.size() >= maxParticles) return;
  const engine::Transform& t = transform();
  const engine::Vector3 side{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                             engine::Random::Range(-1.0f, 1.0f)};
  // The sum is not normalised, so spread varies the speed as well as the direction.
  const engine::Vector3 dir = t.TransformDirection(direction) + side * spread;
  live_.push_back({t.Position(), dir * speed, 0});
}

void ParticleEmitter::Update() {
  const float dt = engine::Time::deltaTime();
  if (playing_) {
    // Carries fractions between frames: a rate of 40 at 60 frames per second owes about 0.67 each
    // frame, giving two particles every three frames.
    owed_ += engine::ComfortSettings::Current().ParticleRate(rate) * dt;
    while (owed_ >= 1) {
      Spawn();
      owed_ -= 1;
    }
  }
  // Skipping Draw is fine here, as the pass that removed the last particle already drew the empty
  // list.
  if (live_.empty()) return;
  for (Live& p : live_) {
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(live_, [this](const Live& p) { return p.age >= lifetime; });
  Draw();
}

void ParticleEmitter::Draw() {
  if (!renderer_) return;
  auto& out = renderer_->particles;
  out.resize(live_.size());
  for (size_t i = 0; i < live_.size(); ++i) {
    const float k = lifetime > 0 ? live_[i].age / lifetime : 1;
    out[i].position = live_[i].position;
    out[i].size = engine::Lerp(startSize, endSize, k);
    out[i].color = {
        engine::Lerp(startColor.r, endColor.r, k), engine::Lerp(startColor.g, endColor.g, k),
        engine::Lerp(startColor.b, endColor.b, k), engine::Lerp(startColor.a, endColor.a, k)};
  }
}

// The blend is set only if the renderer already exists, so call this after the emitter's Awake.
void MakeFlames(ParticleEmitter& e) {
  e.rate = 60;
  e.lifetime = 0.35f;
  e.speed = 6;
  e.spread = 0.15f;
  e.direction = {0, 0, -1};
  e.startSize = 0.45f;
  e.endSize = 0.1f;
  e.startColor = {0.4f, 0.7f, 1, 1};
  e.endColor = {1, 0.3f, 0, 0};
  if (e.gameObject().GetComponent<engine::ParticleRenderer>())
    e.gameObject().GetComponent<engine::ParticleRenderer>()->blend =
        engine::ParticleBlend::Additive;
}

void MakeConfetti(ParticleEmitter& e) {
  // No stream, so these show only through Emit; the same goes for the sparks.
  e.rate = 0;
  e.lifetime = 2;
  e.speed = 6;
  e.spread = 0.8f;
  e.direction = {0, 1, 0};
  e.gravity = {0, -6, 0};
  e.startSize = e.endSize = 0.25f;
  e.startColor = {1, 0.85f, 0.1f, 1};
  e.endColor = {1, 0.3f, 0.6f, 0.6f};
}

void MakeSparks(ParticleEmitter& e) {
  e.rate = 0;
  e.lifetime = 0.4f;
  e.speed = 8;
  e.spread = 1;
  e.direction = {0, 1, 0};
  e.gravity = {0, -9.8f, 0};
  e.startSize = 0.15f;
  e.endSize = 0.02f;
  e.startColor = {1, 1, 0.7f, 1};
  e.endColor = {1, 0.5f, 0, 0};
}

}  // namespace fx
