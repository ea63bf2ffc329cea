#pragma once

#include "engine/core/component.h"
#include "kits/vehicle/driving_sounds.h"

namespace bike {

// A motorbike's sounds, read from its BikeController: a single-cylinder
// engine whose revs climb through the gears with the speed and load with the
// throttle, tyres on skids, hits, landings, scrapes and the rider's fall.
class BikeSound : public engine::Component {
  TR_COMPONENT(BikeSound, engine::Component)
 public:
  vehicle::DrivingSoundClips clips{
      "bike_engine_load", "bike_engine_coast", "tyre_squeal", "wall_scrape", "nitro_burn",
      "impact",           "landing",           "boost"};
  std::string crashClip = "rider_crash";
  float volume = 0.8f;
  int gears = 5;
  float idlePitch = 0.6f;  // engine loop speed at a standstill
  float topPitch = 2.4f;   // at the top of each gear
  float minDistance = 8;
  float maxDistance = 140;

  const vehicle::DrivingSounds& sounds() const { return sounds_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

 private:
  float Pitch(float speed, float maxspeed) const;
  vehicle::DrivingSounds sounds_;
  bool fallen_ = false;
};

}  // namespace bike
