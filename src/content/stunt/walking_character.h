#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
struct RaycastHit;
}

namespace content {

// The driver on foot: arrows or W A S D walk and turn, E gets in when the
// car's enter button is up. It keeps to the ground below it and, when it
// walks off the track, its chain controller puts it back.
class WalkingCharacter : public engine::Component {
  TR_COMPONENT(WalkingCharacter, engine::Component)
 public:
  float walkSpeed = 4;        // metres per second
  float turnSpeed = 140;      // degrees per second
  float fallLimit = 30;       // metres below its start that count as a fall
  float carClearance = 2.4f;  // metres from the car's middle it stays
  // Set by a test or the on-screen pad: -1..1 each, added to the keys.
  float forwardInput = 0, turnInput = 0;

  void Start() override;
  void Update() override;

 private:
  void KeepToGround(float dt);
  void KeepOffTheCar();
  static bool IsCar(const engine::RaycastHit& hit);
  float startHeight_ = 0;
  float fallSpeed_ = 0;
};

// Follows the walking character from behind and above.
class CharacterFollowCamera : public engine::Component {
  TR_COMPONENT(CharacterFollowCamera, engine::Component)
 public:
  engine::Ref<engine::GameObject> target;
  float distance = 5.5f, height = 2.8f;
  void LateUpdate() override;
};

}  // namespace content
