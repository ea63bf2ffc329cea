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
  // How near the walking character must stand to get in, metres.
  float entryReach = 3.5f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Back to the last checkpoint reached; to the level's spawn point while
  // none has been reached yet.
  void Respawn();
  void MakingNitroFalse();

 private:
  void TakeChain();
  void FollowChain();
  void OfferEntry();
  void PlaceAt(const engine::GameObject& point);
  bool offeringEntry_ = false;
};

}  // namespace game
