#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "kits/bike/bike_controller.h"

namespace game {

class BikeModeManager;

// On each bike template: follows the level's path of points (which is also
// its checkpoint chain), puts the bike back on the last passed point in a
// respawn zone or after the rider is thrown off, and reports the finish and
// the other zones to the scene's controller.
class BikeColliderController : public engine::Component {
  TR_COMPONENT(BikeColliderController, engine::Component)
 public:
  engine::Ref<BikeModeManager> managerScript;
  engine::Ref<bike::BikeController> bikeController;
  engine::Ref<engine::Rigidbody> RB;
  std::vector<engine::Ref<engine::GameObject>> path;
  engine::Ref<engine::GameObject> Target;
  int counter = 0;
  float DstanceFromPoint = 1;
  engine::Ref<engine::GameObject> CHeckPointImage;
  bool changed = false, freeze = false, usevelocity = false;
  float fallenRespawnDelay = 2;  // seconds on the ground before the bike comes back
  float stuckRespawnDelay = 2;   // seconds of throttle without getting anywhere
  float stuckSpeed = 3;          // km/h; slower than this with the throttle open is stuck

  int respawns() const { return respawns_; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Back on the last passed point, or at the level start before the first
  // (where the bike started, in a free ride).
  void Respawn();
  void removeWaypoint();
  void HideCheckPointImage();

 private:
  void PlaceAt(const engine::Transform& where);
  // Standing on path point i, facing the next one (the way the ride goes).
  engine::Quaternion AlongPath(size_t i) const;
  void WatchStuck(float dt);
  void PlaceAt(const engine::Vector3& at, const engine::Quaternion& turn);
  engine::Vector3 home_{0, 0, 0};  // where the bike started
  engine::Quaternion homeRotation_{1, 0, 0, 0};
  int respawns_ = 0;
  float fallenFor_ = 0;
  float stuckFor_ = 0;
  engine::Vector3 stuckAt_{0, 0, 0};
};

}  // namespace game
