#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class ConstantForce;

// A rocket or firecracker: launched by its own constant force once the
// level's intro is over (driving has begun) and, with a launch range, once
// the car is that near; it burns for its flight time of game time, then
// hides its mesh object (its own, found by name below it, else the first of
// that name in the loaded scenes), stops and lets its burst show. The family
// differs only in flight time and mesh name.
class Firework : public engine::Component {
  TR_COMPONENT(Firework, engine::Component)
 public:
  engine::Ref<engine::Rigidbody> rig;
  engine::Ref<ConstantForce> cf;
  engine::Ref<engine::GameObject> IsKinematic;  // kept from the scenes; unused
  // Metres from the car at which it goes up; 0 launches it as driving begins.
  float launchRange = 0;

  void Start() override;
  void Update() override;
  bool launched() const { return launched_; }
  bool burst() const { return burst_; }
  virtual float FlightTime() const { return 3; }
  virtual std::string_view MeshName() const { return "MeshRenderer"; }

 private:
  bool ReadyToLaunch() const;
  void Hold(bool held);
  engine::Routine Flight();
  void Burst();
  bool launched_ = false;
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
TR_FIREWORK(Firecracker2, 5, "MeshRenderer6")
TR_FIREWORK(Firecracker3, 10, "MeshRenderer7")

#undef TR_FIREWORK

}  // namespace game
