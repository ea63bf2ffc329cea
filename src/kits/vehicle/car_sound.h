#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "kits/vehicle/driving_sounds.h"

namespace vehicle {

class CarController;

// A car's own sounds, read from its CarController: the engine at the pitch
// of its revs and loaded by the throttle, tyres on slides and the handbrake,
// hits, landings, scrapes and the nitro. Placed on the car, so an opponent's
// engine is heard where it is and fades with distance.
class CarSound : public engine::Component {
  TR_COMPONENT(CarSound, engine::Component)
 public:
  DrivingSoundClips clips;
  float volume = 0.8f;
  float rpmAtUnitPitch = 1800;  // revs at which the engine loop plays at its own speed
  float minDistance = 10;       // metres heard at full volume: the chase camera's distance
  float maxDistance = 160;      // and silent from here on
  // Sideways tyre speed (m/s) from which a slide squeals, and where it is loudest.
  float squealSlip = 2.5f;
  float fullSquealSlip = 8.0f;

  const DrivingSounds& sounds() const { return sounds_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

 private:
  const CarController* Car();
  float Slide(const CarController& car) const;
  DrivingSounds sounds_;
  engine::Ref<CarController> car_;
};

}  // namespace vehicle
