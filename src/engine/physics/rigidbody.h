#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_world.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

class Collider;

// How a force is applied: Force (newtons, over the next step), Acceleration
// (metres per second squared, whatever the mass), Impulse (newton seconds,
// at once), VelocityChange (metres per second, at once, whatever the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// World axes a body may not move along or turn about.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

// A body moved by the physics. Its colliders are those on its object and on
// children without a body of their own. The centre of mass sits at
// `centerOfMass` in the object's local space (the object's origin unless set).
//
// Dynamic bodies write their pose to the transform after every step; moving
// the transform of one teleports it (keeping its velocity). Kinematic bodies
// follow their transform, pushing dynamic bodies out of the way, and have no
// velocity of their own: making a body kinematic stops it, and it starts
// again from rest when made dynamic.
class Rigidbody : public Component {
  TR_COMPONENT(Rigidbody, Component)
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular damping per second: velocity shrinks by 1 / (1 + drag dt).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  Vector3 centerOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(const Vector3& local);
  // A body that may sleep stops being simulated after resting a while; forces
  // and velocity changes wake it.
  bool canSleep() const { return canSleep_; }
  void SetCanSleep(bool on);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  // Radians per second, world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& w);
  Vector3 worldCenterOfMass() const;
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;
  // The mass a push along `direction` at `worldPoint` meets (rotation included).
  float EffectiveMass(const Vector3& worldPoint, const Vector3& direction) const;

  // Pose of the object as the physics has it.
  Vector3 position() const;
  Quaternion rotation() const;
  // Both at once, for the price of one look at the transform.
  void GetPose(Vector3& position, Quaternion& rotation) const;
  // Kinematic bodies move there by the next step; dynamic ones teleport.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  // A push away from `center` that fades to nothing at `radius`; the
  // upwards modifier lifts the push's origin below the body.
  void AddExplosionForce(float force, const Vector3& center, float radius,
                         float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

  // Everything a body's next step depends on, to the bit: put back, the body
  // steps on exactly as it did from there (contacts start afresh).
  struct State {
    std::array<float, 16> transform{}, interpolation{};
    Vector3 linear{0, 0, 0}, angular{0, 0, 0};
    Vector3 interpolationLinear{0, 0, 0}, interpolationAngular{0, 0, 0};
    Vector3 pendingAngularAcceleration{0, 0, 0};
    int activation = 1;
    float deactivationTime = 0;
    // What a game changes on the way (a ramp's drag, a frozen roll).
    float drag = 0, angularDrag = 0.05f;
    uint32_t constraints = 0;
    bool useGravity = true;
    bool operator==(const State&) const = default;
  };
  State SaveState() const;
  void RestoreState(const State& state);

  void WakeUp();
  void Sleep();
  bool IsSleeping() const;

  // The colliders that make up this body now.
  std::vector<Collider*> Colliders() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend struct RigidbodyAccess;
  struct Solid {
    Collider* collider;
    std::shared_ptr<btCollisionShape> shape;
  };

  bool Live() const { return body_ != nullptr; }
  void CreateBody();
  void RebuildShape();
  void ApplyMassAndFlags();
  void ApplyDamping();
  void ApplyFactors();
  void ReadPose(Vector3& position, Quaternion& rotation) const;
  void SetBulletPose(const Vector3& position, const Quaternion& rotation, bool teleport);
  bool TransformMoved(Vector3& position, Quaternion& rotation) const;
  void WritePose();
  void BeforeStep(float dt);
  void RememberVelocity();
  Vector3 VelocityBeforeStep(const Vector3& worldPoint) const;

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool canSleep_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 centerOfMass_{0, 0, 0};
  Vector3 initialVelocity_{0, 0, 0};
  Vector3 initialAngularVelocity_{0, 0, 0};

  PhysicsWorld* world_ = nullptr;
  uint64_t id_ = 0;
  detail::PhysicsProxy proxy_;
  std::unique_ptr<btRigidBody> body_;
  std::shared_ptr<btCollisionShape> shape_;
  std::vector<std::shared_ptr<btCollisionShape>> retired_;
  std::vector<Solid> solids_;
  std::vector<Collider*> triggers_;
  Vector3 pendingAngularAcceleration_{0, 0, 0};
  // The pose last written to (or read from) the transform, to tell a teleport.
  Vector3 knownPosition_{0, 0, 0};
  Quaternion knownRotation_{1, 0, 0, 0};
  // The transform's world stamp when it was last found at the known pose
  // (0: not since the known pose changed), so a parented body still in place
  // is told without walking its parents.
  mutable uint64_t stillAt_ = 0;
  Quaternion BodyRotation() const;
  mutable std::array<uint32_t, 9> rotationFrom_{};  // the basis it came from
  mutable bool rotationKnown_ = false;
  mutable Quaternion rotationOfBody_{1, 0, 0, 0};
  Vector3 preLinear_{0, 0, 0}, preAngular_{0, 0, 0}, preCenter_{0, 0, 0};
  mutable detail::Neighbourhood near_;
  size_t slot_ = 0;
  bool inWorld_ = false;
  bool dirty_ = false;
  bool pending_ = false;
};

}  // namespace engine
