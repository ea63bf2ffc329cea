#pragma once

#include "engine/core/engine.h"

namespace vehicle {
class VehicleCamera;
}

namespace game {

// A camera zone on a track. Its object's name picks what it does to the
// vehicle camera once the player's car drives in: "MoveCamUpward" raises it,
// "MoveCamDownward" brings back the normal framing (and re-arms the upward
// zone when left), "MoveCamDownForRocks" drops it low, "MoveCamDownForRace"
// drops it below the car looking up. A zone keeps steering after the car
// has left, until another component stops it.
class MainCameraController : public engine::Component {
  TR_COMPONENT(MainCameraController, engine::Component)
 public:
  engine::Ref<vehicle::VehicleCamera> camera;
  float speed = 2;
  float OriginalHeight = 2, OriginalDistance = 6;
  bool startThisProcess = false;
  bool MoveCamUpward = false, MoveCamDownForRocks = false, MoveCamDownForRace = false;
  engine::Ref<engine::GameObject> MoveCamUpward_Script, MoveCamDownWard_Script,
      MoveCamUpwardForRace;
  float CamHeight = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Stops the steering of the zone on `zone`, if it carries one.
  static void StopZone(const engine::Ref<engine::GameObject>& zone);
};

// Looks up the scene's vehicle camera while `camera` is empty.
vehicle::VehicleCamera* FindVehicleCamera(engine::Ref<vehicle::VehicleCamera>& camera);
// One step of an exponential approach: toward `target` by `speed` x frame time.
float Approach(float value, float target, float speed);

}  // namespace game
