/*
 * Turns a vehicle's state and its collisions into sounds placed on it. Build must come first,
 * since Update, Shot, OnHit and OnRub do nothing before it. OnHit plays at once and starts a
 * cooldown, while OnRub only leaves a request for scraping; Update counts both down. Update also
 * eases the loop levels toward the given state and catches the moments when the boost lights and
 * the vehicle lands.
 */
#include "kits/vehicle/driving_sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collision.h"

namespace vehicle {

namespace {

engine::Ref<engine::AudioSource> Source(engine::GameObject& vehicle, const char* name,
                                        const std::string& clip, bool loop, float minDistance,
                                        float maxDistance) {
  engine::GameObject& g = vehicle.AddChild(name);
  auto& s = g.AddComponent<engine::AudioSource>();
  s.clip = clip;
  s.loop = loop;
  s.playOnAwake = false;
  s.spatial = true;
  s.minDistance = minDistance;
  s.maxDistance = maxDistance;
  s.volume = 0;
  return engine::Ref<engine::AudioSource>(s);
}

// Moves toward a target at `rate` per second, so levels glide instead of jumping.
float Toward(float from, float to, float rate, float dt) {
  // At rate 5 and dt 0.02 a call moves at most 0.1, so a full press takes ten updates. A negative
  // dt would cross the clamp's bounds; Update turns it away.
  const float step = rate * dt;
  return from + std::clamp(to - from, -step, step);
}

}  // namespace

void DrivingSounds::Build(engine::GameObject& vehicle, const DrivingSoundClips& clips, float volume,
                          float minDistance, float maxDistance) {
  if (built()) return;
  clips_ = clips;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  maxDistance_ = maxDistance;
  load_ = Source(vehicle, "EngineSound", clips.engineLoad, true, minDistance, maxDistance);
  coast_ = Source(vehicle, "EngineCoastSound", clips.engineCoast, true, minDistance, maxDistance);
  squeal_ = Source(vehicle, "TyreSound", clips.squeal, true, minDistance, maxDistance);
  scrape_ = Source(vehicle, "ScrapeSound", clips.scrape, true, minDistance, maxDistance);
  burn_ = Source(vehicle, "NitroSound", clips.burn, true, minDistance, maxDistance);
  shots_ = Source(vehicle, "HitSound", clips.impact, false, minDistance, maxDistance);
  // Source starts at volume 0 and Loop raises the looped layers; this one never passes through
  // Loop, so it gets its level here.
  shots_->volume = volume_;
}

// A looped layer plays while it is heard at all and stops once silent, so a
// parked crowd of cars costs nothing.
void DrivingSounds::Loop(engine::AudioSource& source, float volume, float pitch) {
  source.volume = volume;
  source.pitch = pitch;
  if (volume > 0.005f) {
    if (!source.isPlaying() && source.isActiveAndEnabled()) source.Play();
  } else if (source.isPlaying()) {
    source.Stop();
  }
}

bool DrivingSounds::OutOfEarshot(const engine::Vector3& position) const {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  const engine::Vector3 d = position - cam->transform().Position();
  return glm::dot(d, d) > maxDistance_ * maxDistance_;
}

void DrivingSounds::Update(const DrivingState& s, float dt) {
  if (!built() || dt <= 0) return;
  // Levels and timers freeze too, so the loops come back at the levels they left off at.
  if (s.outOfEarshot) {
    Silence();
    return;
  }
  pitch_ = Toward(pitch_, std::clamp(s.enginePitch, 0.4f, 3.9f), 6.0f, dt);
  loadLevel_ = Toward(loadLevel_, std::clamp(s.throttle, 0.0f, 1.0f), 5.0f, dt);
  // At volume 1, throttle 0 settles at load 0.3 and coast 0.6, full throttle at load 1 and coast
  // 0.
  Loop(*load_, volume_ * (0.3f + 0.7f * loadLevel_), pitch_);
  Loop(*coast_, volume_ * 0.6f * (1 - loadLevel_), pitch_);

  squealLevel_ = Toward(squealLevel_, std::clamp(s.slide, 0.0f, 1.0f), 6.0f, dt);
  Loop(*squeal_, volume_ * 0.7f * squealLevel_, 0.9f + 0.25f * squealLevel_);

  // OnRub renews this hold at 0.15 s; once it runs out the target drops to 0 and the scrape fades
  // instead of cutting off.
  rubHeld_ -= dt;
  if (rubHeld_ <= 0) rub_ = 0;
  scrapeLevel_ = Toward(scrapeLevel_, rub_, 8.0f, dt);
  Loop(*scrape_, volume_ * 0.8f * scrapeLevel_, 0.8f + 0.4f * scrapeLevel_);

  if (s.boosting && !boosting_) shots_->PlayOneShot(clips_.boost, 0.9f);
  boosting_ = s.boosting;
  Loop(*burn_, s.boosting ? volume_ * 0.6f : 0.0f, 1.0f);

  hitCooldown_ = std::max(0.0f, hitCooldown_ - dt);
  // The loops are done by now, so returning in the air skips only the landing. The fastest fall is
  // kept, as touchdown may already have slowed the vehicle.
  if (!s.grounded) {
    airborne_ += dt;
    fallSpeed_ = std::max(fallSpeed_, -s.verticalSpeed);
    return;
  }
  // Short hops and soft drops stay silent; a 6 m/s fall plays at 0.5.
  if (airborne_ >= kAirborneTime && fallSpeed_ > 2) {
    shots_->PlayOneShot(clips_.landing, std::clamp(fallSpeed_ / 12.0f, 0.25f, 1.0f));
    ++landings_;
  }
  airborne_ = 0;
  fallSpeed_ = 0;
}

void DrivingSounds::Silence() {
  for (auto* s : {&load_, &coast_, &squeal_, &scrape_, &burn_})
    if (*s && (*s)->isPlaying()) (*s)->Stop();
}

void DrivingSounds::Shot(const std::string& clip, float volume) {
  if (built()) shots_->PlayOneShot(clip, volume);
}

void DrivingSounds::OnHit(const engine::Collision& collision) {
  if (!built() || hitCooldown_ > 0) return;
  // With a contact, only speed along its normal counts: a 20 m/s graze closing at 7 plays at 0.5.
  // Without one, the whole relative speed is used.
  float closing = glm::length(collision.relativeVelocity);
  if (collision.contactCount() > 0)
    closing = std::abs(glm::dot(collision.relativeVelocity, collision.contacts[0].normal));
  // NaN compares false with everything, so the threshold alone would let it through.
  if (!std::isfinite(closing) || closing < kHitSpeed) return;
  lastHitVolume_ = std::clamp(closing / kLoudHitSpeed, 0.08f, 1.0f);
  shots_->PlayOneShot(clips_.impact, lastHitVolume_);
  ++hits_;
  hitCooldown_ = 0.08f;
}

void DrivingSounds::OnRub(const engine::Collision& collision, const engine::Vector3& ownVelocity) {
  if (!built() || collision.contactCount() == 0) return;
  const engine::Vector3 n = collision.contacts[0].normal;
  if (std::abs(n.y) > 0.6f) return;  // the ground, not a wall
  // Removing the part along the normal leaves the sliding speed: head-on gives 0, and 6 m/s along
  // the wall asks for 0.4.
  const engine::Vector3 along = ownVelocity - glm::dot(ownVelocity, n) * n;
  const float speed = glm::length(along);
  if (!std::isfinite(speed) || speed < 1.0f) return;
  rub_ = std::max(rub_, std::clamp(speed / 15.0f, 0.2f, 1.0f));
  rubHeld_ = 0.15f;
}

}  // namespace vehicle
