/*
 * Translates the bike's state into the vehicle kit's DrivingState each frame and lets the shared
 * DrivingSounds play it. Start must build the sounds before Update feeds them; collisions go to
 * the same object directly.
 */
#include "kits/bike/bike_sound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "kits/bike/bike_controller.h"

namespace bike {

TR_DEFINE_COMPONENT(BikeSound) {}

void BikeSound::Start() {
  sounds_.Build(gameObject(), clips, volume, minDistance, maxDistance);
}

// The revs rise through each gear and drop at the shift, as a rider hears them.
float BikeSound::Pitch(float speed, float maxspeed) const {
  const int n = std::max(gears, 1);
  // With 5 gears, 60 of 120 km/h gives a share of 2.5: third gear, half way through. Its floor is
  // 0.6 + 1.8 * 0.45 = 1.41, so the pitch is 1.41 + 0.99 * 0.5, about 1.9.
  const float share = std::clamp(speed / std::max(maxspeed, 1.0f), 0.0f, 1.0f) * n;
  // At top speed share equals n; capping the gear leaves inGear at 1, so the pitch holds at
  // topPitch.
  const int gear = std::min(static_cast<int>(share), n - 1);
  const float inGear = share - static_cast<float>(gear);
  const float floor = idlePitch + (topPitch - idlePitch) * 0.45f * (gear > 0 ? 1.0f : 0.0f);
  return floor + (topPitch - floor) * inGear;
}

void BikeSound::Update() {
  const auto* b = GetComponent<BikeController>();
  if (!b) return;
  vehicle::DrivingState s;
  s.enginePitch = Pitch(b->speed(), b->maxspeed);
  s.throttle = b->activeControl && !b->riderFallen() ? b->controls.throttle : 0;
  float slip = 0;
  bool grounded = false;
  for (const auto& wheel : {b->frontWheel, b->rearWheel}) {
    vehicle::WheelHit hit;
    if (wheel && wheel->GetGroundHit(hit)) {
      grounded = true;
      slip = std::max({slip, std::abs(hit.sidewaysSlip), std::abs(hit.forwardSlip) * 0.7f});
    }
  }
  // The worse wheel decides: silent up to a slip of 2.5, full at 8.
  s.slide = std::clamp((slip - 2.5f) / 5.5f, 0.0f, 1.0f);
  s.grounded = grounded;
  if (const engine::Rigidbody* body = b->rigidbody()) s.verticalSpeed = body->velocity().y;
  s.outOfEarshot = sounds_.OutOfEarshot(transform().Position());
  sounds_.Update(s, engine::Time::deltaTime());
  // Compared with last frame's flag, so one fall plays one crash sound.
  if (b->riderFallen() && !fallen_) sounds_.Shot(crashClip);
  fallen_ = b->riderFallen();
}

void BikeSound::OnDisable() {
  sounds_.Silence();
}

void BikeSound::OnCollisionEnter(const engine::Collision& collision) {
  sounds_.OnHit(collision);
}

void BikeSound::OnCollisionStay(const engine::Collision& collision) {
  const auto* b = GetComponent<BikeController>();
  const engine::Rigidbody* body = b ? b->rigidbody() : nullptr;
  if (!body) return;
  engine::Vector3 v = body->velocity();
  if (collision.rigidbody) v -= collision.rigidbody->velocity();
  sounds_.OnRub(collision, v);
}

}  // namespace bike
