#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/shell/memory_tiers.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

// A helicopter or vehicle that charges along its own z axis while the shared
// `Moveheli` flag is set, turns solid 4 s after it sets off, and on hitting
// the player's car explodes (on devices with memory to spare), blackens the
// car, slows time to 0.3 and cuts to the stunt camera for 0.5 s of game time
// before it is gone.
class MovingHelicopters : public engine::Component {
  TR_COMPONENT(MovingHelicopters, engine::Component)
 public:
  // Shared by every instance; kept across scene loads until a hit clears it.
  static bool Moveheli;
  static constexpr int kExplosionMemoryMB = memory::kHeavyEffectsMB;

  float speed = 10;
  int direction = 1;
  engine::Ref<engine::GameObject> explosion, stuntCam, vehicleCamera;
  std::vector<std::shared_ptr<engine::Material>> Black;
  std::vector<engine::Ref<engine::MeshRenderer>> carmaterials;
  bool triggerbool = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void MakeSolid();
  void Removal();
  bool hit() const { return hit_; }

 private:
  void TakeCarRenderers(const engine::GameObject& car);
  void Blacken();
  bool setOff_ = false;
  bool hit_ = false;
};

}  // namespace game
