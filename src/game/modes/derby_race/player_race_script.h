#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

// On the player's race car: follows the level's checkpoint chain, puts the
// car back on the track when it leaves it, breaks the "Window" pane and
// takes the boosters.
class PlayerRaceScript : public engine::Component {
  TR_COMPONENT(PlayerRaceScript, engine::Component)
 public:
  static constexpr float kBoostTime = 3;
  static constexpr int kRespawnsBeforeAdvert = 2;

  engine::Ref<engine::GameObject> PathGroup;
  std::vector<engine::Ref<engine::GameObject>> path;
  int counter = 0;
  engine::Ref<engine::GameObject> Target;
  float DstanceFromPoint = 1;
  int CarRespawn = 0;
  engine::Ref<engine::GameObject> NOS;
  engine::Ref<engine::GameObject> LightTrail;
  engine::Ref<engine::GameObject> Window;

  void Respawn();
  // Puts the car on the road at the last checkpoint it drove through, facing
  // along the course; at the start before the first.
  void PlaceAtLastCheckpoint();
  void MakingNitroFalse();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void BuildPath();
  void PlaceAt(const engine::Vector3& position, const engine::Quaternion& rotation);
};

}  // namespace game
