#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace engine {
class Rigidbody;
}
namespace fx {
class ParticleEmitter;
}

namespace game {

class IngameManager;

// The player's car on a stunt track: its checkpoint chain and respawn, the
// finish line and the zones the level controller acts on, and the parts of
// the car template the controller switches (door, seated driver, arrow,
// nitro, light trail).
class PlayerScript : public engine::Component {
  TR_COMPONENT(PlayerScript, engine::Component)
 public:
  // The spawned car's component.
  static engine::Ref<PlayerScript> ps;

  engine::Ref<IngameManager> managerScript;
  engine::Ref<engine::Rigidbody> RB;
  engine::Ref<engine::GameObject> PathGroup;
  std::vector<engine::Ref<engine::GameObject>> path;
  int counter = 0;
  int respawns = 0;  // times the car was put back on the track
  engine::Ref<engine::GameObject> Target;
  float DstanceFromPoint = 1;

  engine::Ref<engine::GameObject> LightTrail, NOS, Arrow, LeftDoor, CharacterSittingCamera;
  std::vector<engine::Ref<fx::ParticleEmitter>> nos;
  std::vector<engine::Ref<engine::GameObject>> CharacOpeningDoor, CharacSitting;
  engine::Ref<engine::GameObject> CharacterSpawnPoint;
  engine::Ref<engine::GameObject> bulletspawn_Point_PlayerScript;
  engine::Ref<engine::GameObject> CHeckPointImage, ActionCam, Window, RollercosterCamera;
  engine::Prefab ShatterBox;
  engine::Ref<engine::GameObject> brokenBox;
  bool ExplodeDrumsbool = false;
  bool changed = false, freeze = false, usevelocity = false;
  // Raised on every respawn; the controller listens.
  static int oldCarNotices;
  // How near the walking character must stand to get in, metres.
  float entryReach = 3.5f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Back to the last checkpoint reached; to the level's spawn point while
  // none has been reached yet.
  void Respawn();
  // Where a respawn puts the car: the last checkpoint it reached while
  // driven, the level's start before that. Null when the chain is broken.
  const engine::GameObject* RespawnPoint() const;
  void MakingNitroFalse();
  void ShowingCheckPoint();
  void HideCheckPoint();
  void SpawnCarAccordingtoLevel_1();
  void SpawnCarAccordingtoLevel_2();
  void SpawnCarAccordingtoLevel_3();
  void MakingCarStopafterCompletingLevel();
  void removeWaypoint();
  void EndActionCam();
  void EndRollerCoaster();
  void EndPoliceText();
  void EndWreck();
  void EndDrumPush();
  void DestroyBrokenBox();

 private:
  void TakeChain();
  void FollowChain();
  bool Driven() const;
  void OfferEntry();
  void PlaceAt(const engine::GameObject& point);
  void ReactToNamedZone(engine::GameObject& zone);
  void BreakBox(engine::GameObject& box);
  // Returns how many bodies took the push.
  int PushAround(const engine::Vector3& impulse, bool carToo);
  void ShakeCamera();
  void ShowVehicleCamera(bool shown);
  float Speed() const;
  engine::Ref<engine::GameObject> drum_;
  bool offeringEntry_ = false;
};

}  // namespace game
