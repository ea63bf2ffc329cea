#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class GameObject;
struct Collision;
}  // namespace engine

namespace vehicle {

// The clip names a vehicle sounds with.
struct DrivingSoundClips {
  std::string engineLoad = "engine_load";    // looped, on the throttle
  std::string engineCoast = "engine_coast";  // looped, off it
  std::string squeal = "tyre_squeal";        // looped
  std::string scrape = "wall_scrape";        // looped
  std::string burn = "nitro_burn";           // looped while the boost burns
  std::string impact = "impact";
  std::string landing = "landing";
  std::string boost = "boost";  // as the boost lights
};

// What the vehicle does this frame, as its sounds need it.
struct DrivingState {
  float enginePitch = 1;  // playback speed of the engine loops
  float throttle = 0;     // 0..1
  float slide = 0;        // 0..1: how hard the tyres slide
  bool grounded = true;
  float verticalSpeed = 0;  // m/s, up positive
  bool boosting = false;
  // Beyond hearing: its loops stop, so a city of parked traffic costs nothing.
  bool outOfEarshot = false;
};

// The sounds every vehicle makes, placed on it in the world so they fade
// with distance: two engine layers cross-faded by the throttle at the pitch
// of the revs, tyres squealing while they slide, metal scraping along walls,
// hits as loud as they were hard, landings and the boost. Owned by the
// vehicle's sound component, which reads its controller.
class DrivingSounds {
 public:
  static constexpr float kAirborneTime = 0.35f;  // seconds off the ground before a landing counts
  static constexpr float kHitSpeed = 1.5f;       // m/s into the contact before a hit is heard
  static constexpr float kLoudHitSpeed = 14.0f;  // and at full volume from this on

  void Build(engine::GameObject& vehicle, const DrivingSoundClips& clips, float volume,
             float minDistance, float maxDistance);
  bool built() const { return static_cast<bool>(load_); }
  void Update(const DrivingState& state, float dt);
  // Whether a vehicle at `position` is beyond the main camera's hearing.
  bool OutOfEarshot(const engine::Vector3& position) const;
  void Silence();
  // One sound of the vehicle's own (a rider's fall, a horn), placed on it.
  void Shot(const std::string& clip, float volume = 1.0f);
  // A collision began: heard by how fast the two met along the contact.
  void OnHit(const engine::Collision& collision);
  // A contact goes on: a wall rubbed along at `ownVelocity` scrapes.
  void OnRub(const engine::Collision& collision, const engine::Vector3& ownVelocity);

  float enginePitch() const { return pitch_; }
  float engineLoad() const { return loadLevel_; }
  float squealLevel() const { return squealLevel_; }
  float scrapeLevel() const { return scrapeLevel_; }
  int hits() const { return hits_; }
  int landings() const { return landings_; }
  float lastHitVolume() const { return lastHitVolume_; }

 private:
  static void Loop(engine::AudioSource& source, float volume, float pitch);

  DrivingSoundClips clips_;
  float volume_ = 1;
  float maxDistance_ = 150;
  engine::Ref<engine::AudioSource> load_, coast_, squeal_, scrape_, burn_, shots_;
  float pitch_ = 1;
  float loadLevel_ = 0;
  float squealLevel_ = 0;
  float scrapeLevel_ = 0;
  float rub_ = 0;      // scrape strength the latest contact asked for
  float rubHeld_ = 0;  // seconds it is still heard without a new contact
  float airborne_ = 0;
  float fallSpeed_ = 0;
  float hitCooldown_ = 0;
  bool boosting_ = false;
  int hits_ = 0;
  int landings_ = 0;
  float lastHitVolume_ = 0;
};

}  // namespace vehicle
