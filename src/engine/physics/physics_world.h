#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/subsystem.h"
#include "engine/physics/collision.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class Mesh;
class Rigidbody;

inline constexpr int kLayerCount = 32;
inline constexpr int kAllLayers = ~0;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// What a ray found.
struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
  float distance = 0;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the body the collider belongs to, if any
};

// Something that works on bodies inside every physics step, after poses are
// read from the transforms and before the solver runs (wheels, buoyancy...).
class PhysicsStepListener {
 public:
  virtual ~PhysicsStepListener() = default;
  virtual void OnPhysicsStep(float dt) = 0;
};

namespace detail {

enum class ProxyKind : uint8_t { StaticCollider, Body, BodyTrigger };

// What lies around a body, for its wheels' rays: static colliders within a
// box that is only looked up again once a ray leaves it (or statics change),
// and the other bodies near it this step.
struct Neighbourhood {
  struct Candidate {
    const btCollisionObject* object;
    Vector3 min, max;
  };
  Vector3 min{0, 0, 0}, max{-1, -1, -1};
  uint64_t staticGeneration = 0;
  uint64_t step = ~0ull;
  uint64_t bodyGeneration = 0;
  std::vector<Candidate> statics;
  std::vector<Candidate> bodies;
  // The body's own box this step.
  uint64_t ownStep = ~0ull;
  Vector3 ownMin{0, 0, 0}, ownMax{0, 0, 0};
};

// A ray's nearest hit on a Bullet object.
struct RayHitData {
  Vector3 point, normal;
  float fraction;
  const btCollisionObject* object;
  int child;  // compound child index, or -1
};

// What a Bullet object stands for; its user pointer points here.
struct PhysicsProxy {
  ProxyKind kind = ProxyKind::StaticCollider;
  bool trigger = false;
  int layer = 0;
  Collider* collider = nullptr;  // static colliders and body triggers
  Rigidbody* body = nullptr;     // bodies, and the body a trigger follows
};

}  // namespace detail

// The physics scene on Bullet. Colliders and bodies register themselves when
// enabled; the engine calls OnFixedStep once per fixed step, after every
// component's FixedUpdate:
//   structural changes are applied -> poses are read from moved transforms
//   -> step listeners -> Bullet steps -> dynamic poses are written back ->
//   trigger and collision events are worked out and dispatched.
// Events are de-duplicated per pair of participants (a body with all its solid
// colliders is one participant, every trigger is its own) and phase.
class PhysicsWorld : public Subsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's world (created on first use).
  static PhysicsWorld& Current();
  // The running engine's world if one exists.
  static PhysicsWorld* Existing();

  void OnFixedStep(float dt) override;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);

  // The collision matrix: layers 0..31; out-of-range layers log an error.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool LayersCollide(int a, int b) const;

  // First hit along the ray within maxDistance, on the layers of the mask.
  // Triggers are skipped unless hitTriggers; colliders of `ignore` too.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
               float maxDistance = kInfiniteDistance, int layerMask = kAllLayers,
               bool hitTriggers = false, const Rigidbody* ignore = nullptr);
  // Every collider overlapping the box (centre, half size, rotation).
  std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                    const Quaternion& orientation = {1, 0, 0, 0},
                                    int layerMask = kAllLayers, bool hitTriggers = false);

  // A lean ray for per-step work (wheels): no handles, no trigger hits.
  struct FastHit {
    Vector3 point;
    Vector3 normal;
    float distance;
    Rigidbody* body;  // the body hit, or null for static ground
    float friction;
  };
  bool CastRayFast(const Vector3& from, const Vector3& to, const Rigidbody* ignore, int layerMask,
                   FastHit& out) const;

  // Re-reads the pose of every static collider now. Each step checks only a
  // share of them (and every step those seen moving lately), so a collider
  // that starts moving is picked up within a few steps and then followed.
  void SyncTransforms();

  void AddStepListener(PhysicsStepListener& listener);
  void RemoveStepListener(PhysicsStepListener& listener);

  // Applies pending additions, removals and rebuilds now (queries and steps
  // do it themselves).
  void Flush();

  size_t BodyCount() const { return bodies_.size(); }
  size_t StaticColliderCount() const { return statics_.size(); }
  size_t ContactCount() const { return previous_.size(); }
  btDiscreteDynamicsWorld& Bullet() { return *world_; }
  // Triangle-mesh shapes, shared by every collider on the same mesh.
  std::shared_ptr<btCollisionShape> MeshShape(const std::shared_ptr<const Mesh>& mesh);

  // Called by colliders and bodies.
  void Register(Collider& c);
  void Unregister(Collider& c);
  void Register(Rigidbody& b);
  void Unregister(Rigidbody& b);
  void MarkDirty(Collider& c);
  void MarkDirty(Rigidbody& b);
  uint64_t NextId() { return ++lastId_; }
  // A body put back to a saved state: its old contacts and box go.
  void ForgetContacts(Rigidbody& b);

 private:
  struct StaticEntry {
    Collider* collider;
    uint64_t poseStamp;
    uint64_t hotUntil = 0;  // step until which it is checked every step
  };
  struct RawPoint {
    Vector3 pointOnA, pointOnB, normalOnB;
    float distance;
  };
  // A touching pair of participants this step; side A has the lower id.
  struct ContactRecord {
    uint64_t idA = 0, idB = 0;
    bool trigger = false;
    Collider* colliderA = nullptr;
    Collider* colliderB = nullptr;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    uint32_t firstPoint = 0, pointCount = 0;
    Vector3 relativeVelocity{0, 0, 0};  // A minus B
    bool dead = false;
  };
  struct MeshShapeEntry;
  using RayHitData = detail::RayHitData;
  bool CastRay(const Vector3& from, const Vector3& to, int layerMask, bool hitTriggers,
               const Rigidbody* ignore, RayHitData& out) const;

  void AddStatic(Collider& c);
  void RemoveStatic(Collider& c);
  void AttachToBody(Collider& c, Rigidbody& b);
  void DetachFromBody(Collider& c);
  Rigidbody* OwnerOf(const Collider& c) const;
  void ReadTransforms();
  void CheckStatic(size_t index);
  // Takes a static collider's pose from its transform now.
  void ResyncFixed(Collider& c);
  bool CastNear(const Rigidbody& body, const Vector3& from, const Vector3& to, int layerMask,
                RayHitData& out) const;
  void FillStatics(const Rigidbody& body, const Vector3& lo, const Vector3& hi) const;
  void FillBodies(const Rigidbody& body) const;
  void SortBodyBoxes() const;
  void WriteTransforms();
  void CollectContacts();
  void DispatchEvents();
  void Deliver(const ContactRecord& r, int phase);
  void DeliverTrigger(const ContactRecord& r, Collider& self, Rigidbody* selfBody, Collider& other,
                      int phase);
  void DeliverCollision(const ContactRecord& r, bool sideA, int phase);
  void ForgetContactsOf(uint64_t id);
  void ForgetContactsThrough(const Collider& c);
  bool Live(const ContactRecord& r) const;
  void RefilterPairs();
  void PruneMeshShapes();

  std::unique_ptr<btCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  Vector3 gravity_{0, -9.81f, 0};
  uint32_t layerMatrix_[kLayerCount];
  uint64_t lastId_ = 0;
  uint64_t steps_ = 0;
  uint64_t staticGeneration_ = 1;
  uint64_t bodyGeneration_ = 1;  // bumped when a body leaves
  size_t staticCursor_ = 0;
  std::vector<Collider*> hotStatics_;

  std::vector<Rigidbody*> bodies_;
  // Every body's bounds this step, sorted by their low x, for neighbourhoods.
  struct BodyBox {
    const Rigidbody* body;
    const btCollisionObject* object;
    Vector3 min, max;
  };
  mutable std::vector<BodyBox> bodyBoxes_;
  mutable uint64_t bodyBoxesStep_ = ~0ull;
  mutable uint64_t bodyBoxesGeneration_ = 0;
  mutable size_t bodyBoxesCount_ = 0;
  mutable float widestBody_ = 0;
  std::vector<Collider*> colliders_;  // every registered one
  std::vector<StaticEntry> statics_;
  std::vector<Collider*> pendingColliders_;
  std::vector<Rigidbody*> pendingBodies_;
  std::vector<PhysicsStepListener*> listeners_;
  std::vector<PhysicsStepListener*> stepping_;  // this step's listeners
  std::unordered_map<const Mesh*, std::unique_ptr<MeshShapeEntry>> meshShapes_;

  std::vector<ContactRecord> current_, previous_;
  std::vector<RawPoint> points_, previousPoints_;
  std::vector<ContactPoint> sidePoints_;
  std::vector<uint64_t> removedIds_;
  bool dispatching_ = false;
  bool refilter_ = false;
  bool pruneMeshShapes_ = false;
  bool badIndexLogged_ = false;
};

}  // namespace engine
