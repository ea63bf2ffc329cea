#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class ConstantForce;

// A rocket or firecracker: launched by its own constant force from the start,
// it burns for its flight time of game time, then hides its mesh object
// (found by name over every loaded scene), stops and lets its burst show.
// The family differs only in flight time and mesh name.
class Firework : public engine::Component {
  TR_COMPONENT(Firework, engine::Component)
 public:
  engine::Ref<engine::Rigidbody> rig;
  engine::Ref<ConstantForce> cf;
  engine::Ref<engine::GameObject> IsKinematic;  // kept from the scenes; unused

  void Start() override;
  bool burst() const { return burst_; }
  virtual float FlightTime() const { return 3; }
  virtual std::string_view MeshName() const { return "MeshRenderer"; }

 private:
  engine::Routine Flight();
  void Burst();
  bool burst_ = false;
};

#define TR_FIREWORK(Name, seconds, mesh)                        \
  class Name : public Firework {                                \
    TR_COMPONENT(Name, Firework)                                \
    float FlightTime() const override { return seconds; }       \
    std::string_view MeshName() const override { return mesh; } \
  };

TR_FIREWORK(Rocket1, 3, "MeshRenderer")
TR_FIREWORK(Rocket2, 3, "MeshRenderer2")
TR_FIREWORK(Rocket3, 2, "MeshRenderer3")
TR_FIREWORK(Rocket4, 3, "MeshRenderer4")
TR_FIREWORK(Rocket5, 3, "MeshRenderer5")
TR_FIREWORK(Firecracker1, 7, "MeshRenderer1")
TR_FIREWORK(Firecracker2, 5, "MeshRenderer2")
TR_FIREWORK(Firecracker3, 10, "MeshRenderer3")

#undef TR_FIREWORK

}  // namespace game
