/*
 * Keeps Bullet's dynamics world in step with the scene's colliders and bodies, and turns its
 * contact manifolds into enter, stay and exit calls on components. Changes are queued by MarkDirty
 * and applied by Flush, colliders before bodies, because colliders decide which bodies need a new
 * shape. A fixed step flushes, polls transforms, lets bodies and listeners act, steps Bullet,
 * writes poses back, then collects contacts and delivers events. The PhysicsProxy behind a Bullet
 * object's user pointer is how filters, queries and contacts get back to a Collider or Rigidbody.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/near_statics_broadphase.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using bullet::Bt;
using bullet::Gl;

using detail::PhysicsProxy;
using detail::ProxyKind;

namespace {

// Null for a null object and for one with no user pointer, such as the probe OverlapBox makes, so
// callers test the result.
inline const PhysicsProxy* ProxyOf(const btCollisionObject* o) {
  return o ? static_cast<const PhysicsProxy*>(o->getUserPointer()) : nullptr;
}
// A trigger on a moving body is not dynamic by this test: its proxy names the body, but its kind
// is BodyTrigger.
inline bool IsDynamic(const PhysicsProxy& p) {
  return p.kind == ProxyKind::Body && !p.body->isKinematic();
}

// Which pairs Bullet looks at: the collision matrix, never a body with its own
// triggers, and static or kinematic things only when a trigger is involved.
struct PairFilter : btOverlapFilterCallback {
  explicit PairFilter(const PhysicsWorld& w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const PhysicsProxy* a = ProxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const PhysicsProxy* b = ProxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    // The null test matters: two static colliders both have a null body and must not count as
    // parts of one body.
    if (a->body && a->body == b->body) return false;
    if (!world.LayersCollide(a->layer, b->layer)) return false;
    if (IsDynamic(*a) || IsDynamic(*b)) return true;
    // Neither side is dynamic here. A trigger on a kinematic body still meets a static wall, but a
    // static trigger and a static wall never pair, since neither has a body.
    return (a->trigger || b->trigger) && (a->body || b->body);
  }
  const PhysicsWorld& world;
};

// `ignore` is compared with the proxy's body, so it leaves out the body itself and its triggers
// alike. The mask holds one bit per layer: layer 3 is tested against the value 8.
bool QueryAccepts(const PhysicsProxy* p, int layerMask, bool hitTriggers, const Rigidbody* ignore) {
  if (!p) return false;
  if (p->trigger && !hitTriggers) return false;
  if (ignore && p->body == ignore) return false;
  return (layerMask & (1 << p->layer)) != 0;
}

// The collider behind a hit on a Bullet object, given the child index Bullet
// reports for compound shapes.
Collider* ColliderBehind(const PhysicsProxy* p, int childIndex, bool& badIndex);

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const btCollisionObject* probe, int mask, bool triggers)
      : self(probe), layerMask(mask), hitTriggers(triggers) {}
  // Replaces Bullet's own group and mask test, so a query follows the same rules whatever groups
  // an object was added with.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QueryAccepts(ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), layerMask,
                        hitTriggers, nullptr);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet also reports points that are close but apart; a positive distance is a gap, not an
    // overlap.
    if (cp.getDistance() > 0) return 0;
    // Bullet may hand the probe over as either of the two objects, so the side is worked out
    // before the child index is picked.
    const bool firstIsProbe = w0->getCollisionObject() == self;
    const btCollisionObject* other =
        firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
    bool bad = false;
    Collider* c = ColliderBehind(ProxyOf(other), firstIsProbe ? i1 : i0, bad);
    // One collider can give several contact points, but it is listed once.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* self;
  int layerMask;
  bool hitTriggers;
  std::vector<Collider*> found;
};

// Changes whenever anything that places an object changed: its local pose
// and scale, a parent's, or a parent itself.
uint64_t PoseStamp(const GameObject& g) {
  return g.transform.WorldStamp();
}

}  // namespace

// Rigidbody members are listed in child order of the compound shape.
struct RigidbodyAccess {
  // With a single solid the index is not looked at. With more, an index out of range sets `bad`
  // and falls back to the first solid, so the caller still gets a collider; null comes back only
  // when the body has no solids.
  static Collider* Child(const Rigidbody& b, int index, bool& bad) {
    if (b.solids_.size() == 1) return b.solids_[0].collider;
    if (index < 0 || static_cast<size_t>(index) >= b.solids_.size()) {
      bad = true;
      return b.solids_.empty() ? nullptr : b.solids_[0].collider;
    }
    return b.solids_[static_cast<size_t>(index)].collider;
  }
};

namespace {
// Only a body's shape needs the child index, as statics and body triggers have a proxy of their
// own. `badIndex` is set but never cleared here, so the caller starts it at false.
Collider* ColliderBehind(const PhysicsProxy* p, int childIndex, bool& badIndex) {
  if (!p) return nullptr;
  if (p->kind == ProxyKind::Body) return RigidbodyAccess::Child(*p->body, childIndex, badIndex);
  return p->collider;
}
}  // namespace

// A cached triangle shape with everything it reads from. Bullet does not copy the geometry: the
// shape points at `array`, which points into `vertices` and `indices`, so these must stay
// unchanged while the shape is in use. Holding `mesh` keeps its address, the cache key, from being
// reused by another mesh.
struct PhysicsWorld::MeshShapeEntry {
  std::shared_ptr<const Mesh> mesh;
  // The mesh's version when the shape was built; MeshShape builds anew once the two differ.
  uint64_t version = 0;
  std::vector<btVector3> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::shared_ptr<btCollisionShape> shape;
};

// The world keeps raw pointers to the configuration, dispatcher, broadphase and solver, so they
// have to be made before it and outlive it.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<detail::NearStaticsBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>(*this)),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
  // All bits set: every layer starts out colliding with every other and with itself.
  std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), ~0u);
  world_->setGravity(Bt(gravity_));
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static things are never touched again unless they move.
  world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  // Whatever is still registered outlives us: cut it loose.
  while (!bodies_.empty()) Unregister(*bodies_.back());
  while (!colliders_.empty()) Unregister(*colliders_.back());
  // Goes first by hand, while the dispatcher, broadphase and solver it points at still exist.
  world_.reset();
}

PhysicsWorld& PhysicsWorld::Current() {
  return Engine::Current().Get<PhysicsWorld>();
}

// Can be asked with no engine running, and then gives null, so callers must test it.
PhysicsWorld* PhysicsWorld::Existing() {
  return Engine::HasCurrent() ? Engine::Current().Find<PhysicsWorld>() : nullptr;
}

// Bullet passes a new world gravity on only to bodies that are awake, so each registered body has
// its settings applied again afterwards.
void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  world_->setGravity(Bt(g));
  for (Rigidbody* b : bodies_) b->ApplyMassAndFlags();
}

// ---- collision matrix --------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    Log::Errorf("IgnoreLayerCollision: layers {} and {} must be 0..31", a, b);
    return;
  }
  const bool was = !LayersCollide(a, b);
  // Both rows change, which keeps the matrix symmetric, so LayersCollide gives the same answer in
  // either order. Ignoring 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
  if (ignore) {
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  } else {
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  }
  // Bullet keeps pairs it has already accepted, so a real change has to reach them too; that is
  // left to the next Flush. Setting a value that already holds costs nothing.
  if (was != ignore) refilter_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    Log::Errorf("GetIgnoreLayerCollision: layers {} and {} must be 0..31", a, b);
    return false;
  }
  return !LayersCollide(a, b);
}

// A layer outside the matrix collides with everything; the test also keeps the index and the shift
// in range.
bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
  return (layerMatrix_[a] >> b) & 1u;
}

// Statics need no queueing, because PairFilter passes no pair of proxies in which neither side has
// a body: renewing the side with the body is enough.
void PhysicsWorld::RefilterPairs() {
  // Re-adding every moving thing makes Bullet ask the filter again.
  for (Rigidbody* b : bodies_) b->dirty_ = true;
  for (Rigidbody* b : bodies_)
    for (Collider* t : b->triggers_) MarkDirty(*t);
}

// ---- registration ------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  c.slot_ = colliders_.size();
  colliders_.push_back(&c);
  // An id is given once and kept when the collider leaves and comes back. Zero means none yet.
  if (c.id_ == 0) c.id_ = NextId();
  // Nothing reaches Bullet here: Flush finds the owner, builds the shape and places the collider.
  c.pending_ = true;
  pendingColliders_.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c.world_ != this) return;
  // Both calls come before the detaching below, since ForgetContactsThrough looks for a
  // replacement among the solids of the body the collider is still attached to.
  ForgetContactsOf(c.id_);
  ForgetContactsThrough(c);
  if (c.body_)
    DetachFromBody(c);
  else if (c.inWorld_)
    RemoveStatic(c);
  // Last, so nothing above can put it back on a pending list.
  std::erase(pendingColliders_, &c);
  // Only flagged, because the collider may still hold its shape at this point; the next Flush
  // drops the cached shapes nobody shares.
  if (!meshShapes_.empty()) pruneMeshShapes_ = true;
  c.pending_ = false;
  c.object_.reset();
  // Removal by swapping with the last entry: with four colliders, removing slot 1 moves the one in
  // slot 3 there. When the collider is itself the last, both steps act on it alone and change
  // nothing.
  colliders_.back()->slot_ = c.slot_;
  std::swap(colliders_[c.slot_], colliders_.back());
  colliders_.pop_back();
  c.world_ = nullptr;
}

// The flag keeps a collider on the list at most once, however many settings change between two
// flushes. One that is not registered here is ignored.
void PhysicsWorld::MarkDirty(Collider& c) {
  if (c.world_ != this || c.pending_) return;
  c.pending_ = true;
  pendingColliders_.push_back(&c);
}

void PhysicsWorld::Register(Rigidbody& b) {
  if (b.world_ == this) return;
  b.world_ = this;
  if (b.id_ == 0) b.id_ = NextId();
  b.CreateBody();
  b.slot_ = bodies_.size();
  bodies_.push_back(&b);
  MarkDirty(b);
  // Colliders below it that already live elsewhere move to it.
  for (Collider* c : b.gameObject().GetComponentsInChildren<Collider>())
    if (c->world_ == this && OwnerOf(*c) != c->body_) MarkDirty(*c);
}

void PhysicsWorld::Unregister(Rigidbody& b) {
  if (b.world_ != this) return;
  // Its solids' contacts are filed under the body's id. Its triggers' contacts are filed under the
  // trigger's own id, so the loop below finds those by the body pointer.
  ForgetContactsOf(b.id_);
  for (auto* records : {&current_, &previous_})
    for (ContactRecord& r : *records)
      if (r.bodyA == &b || r.bodyB == &b) r.dead = true;
  // Copied first, because DetachFromBody erases from the very lists being walked.
  std::vector<Collider*> orphans;
  for (auto& s : b.solids_) orphans.push_back(s.collider);
  for (Collider* t : b.triggers_) orphans.push_back(t);
  for (Collider* c : orphans) {
    DetachFromBody(*c);
    // The owner is looked up only at the next Flush, when this body no longer counts as
    // registered.
    MarkDirty(*c);  // becomes static, or joins a body further up
  }
  // Detaching the orphans marked the body dirty again: leave the list last.
  std::erase(pendingBodies_, &b);
  b.pending_ = false;
  if (b.inWorld_) world_->removeRigidBody(b.body_.get());
  b.inWorld_ = false;
  ++bodyGeneration_;
  bodies_.back()->slot_ = b.slot_;
  std::swap(bodies_[b.slot_], bodies_.back());
  bodies_.pop_back();
  // The Bullet body goes before the shapes it may point at, the retired ones included.
  b.body_.reset();
  b.shape_.reset();
  b.retired_.clear();
  b.world_ = nullptr;
}

void PhysicsWorld::MarkDirty(Rigidbody& b) {
  if (b.world_ != this || b.pending_) return;
  b.pending_ = true;
  pendingBodies_.push_back(&b);
}

// Walks from the collider's own object up to the root and settles on the first body registered in
// this world. A collider that cannot move stops at that body as well: it does not go on to look
// for one further up.
Rigidbody* PhysicsWorld::OwnerOf(const Collider& c) const {
  for (const GameObject* g = &c.gameObject(); g; g = g->Parent())
    for (Rigidbody* b : g->GetComponents<Rigidbody>())
      if (b->world_ == this) {
        if (c.CanMoveWithBody()) return b;
        Log::Errorf("{} on '{}': a triangle mesh cannot move with a body; it stays static",
                    c.Type().Name(), c.gameObject().name);
        return nullptr;
      }
  return nullptr;
}

void PhysicsWorld::Flush() {
  if (refilter_) {
    refilter_ = false;
    RefilterPairs();
    for (Rigidbody* b : bodies_) MarkDirty(*b);
  }
  // Colliders first: they decide which bodies need new shapes.
  for (size_t i = 0; i < pendingColliders_.size(); ++i) {
    Collider& c = *pendingColliders_[i];
    // Cleared before the work, so a MarkDirty on this collider during it appends it again, and the
    // index loop reaches it in the same flush.
    c.pending_ = false;
    // Every change is handled as a full removal and a new attachment, which also covers a collider
    // that moves from one body to another or turns from solid to trigger.
    Rigidbody* owner = OwnerOf(c);
    if (c.body_)
      DetachFromBody(c);
    else if (c.inWorld_)
      RemoveStatic(c);
    // Without a shape it stays registered but out of the world, until something marks it dirty
    // again.
    if (!c.Shape()) continue;  // logged by the shape
    if (owner)
      AttachToBody(c, *owner);
    else
      AddStatic(c);
  }
  pendingColliders_.clear();
  // Each body is queued once, so one that gained five colliders above is rebuilt a single time,
  // with its final list of solids.
  for (size_t i = 0; i < pendingBodies_.size(); ++i) {
    Rigidbody& b = *pendingBodies_[i];
    b.pending_ = false;
    b.RebuildShape();
  }
  pendingBodies_.clear();
  if (pruneMeshShapes_) PruneMeshShapes();
}

// A triangle mesh no collider uses any more goes with its tree, so unloaded
// scenes do not keep their meshes alive.
void PhysicsWorld::PruneMeshShapes() {
  pruneMeshShapes_ = false;
  // A count of one means that only the cache holds the shape. An entry is never null here, because
  // MeshShape erases the slot again when it fails.
  std::erase_if(meshShapes_,
                [](const auto& entry) { return entry.second->shape.use_count() == 1; });
}

void PhysicsWorld::AddStatic(Collider& c) {
  Vector3 p, s;
  Quaternion q;
  c.WorldPose(p, q, s);
  // The layer is a copy; CheckStatic compares it with the object's and marks the collider dirty
  // when they differ.
  c.proxy_ =
      PhysicsProxy{ProxyKind::StaticCollider, c.isTrigger_, c.gameObject().layer, &c, nullptr};
  c.object_ = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object_;
  o.setCollisionShape(c.shape_.get());
  o.setWorldTransform(btTransform(Bt(q), Bt(p)));
  o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                      (c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  o.setFriction(c.friction_);
  o.setRestitution(c.bounciness_);
  o.setUserPointer(&c.proxy_);
  // Bullet skips the narrow phase when both objects of a pair are inactive, so a body asleep
  // against this one costs no contact tests.
  o.forceActivationState(ISLAND_SLEEPING);
  // Only the broadphase knows a static: Bullet's per-step passes over its
  // object list (bounds, activation, islands) then never visit it.
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  // PairFilter replaces Bullet's test of these groups when pairs are made, so the collision matrix
  // decides what a static meets.
  o.setBroadphaseHandle(broadphase_->createProxy(
      lo, hi, o.getCollisionShape()->getShapeType(), &o, btBroadphaseProxy::StaticFilter,
      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter, dispatcher_.get()));
  c.inWorld_ = true;
  // Set even when the collider is not listed below, so a slot alone proves nothing: users check
  // that the entry there names the same collider.
  c.staticSlot_ = statics_.size();
  // Scenery marked static is never polled for moves.
  if (!c.gameObject().isStatic) statics_.push_back({&c, PoseStamp(c.gameObject())});
  // Goes up whenever a static appears, leaves or is placed anew, so anything worked out from the
  // statics can tell that it is out of date.
  ++staticGeneration_;
}

// Drops the manifolds Bullet has cached for the body but keeps its pairs, so contact points from
// its old place do not act on it in the next step. Then its box is filed at the current pose.
void PhysicsWorld::ForgetContacts(Rigidbody& b) {
  if (!b.body_ || !b.inWorld_) return;
  if (btBroadphaseProxy* handle = b.body_->getBroadphaseHandle())
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(handle, dispatcher_.get());
  world_->updateSingleAabb(b.body_.get());
}

void PhysicsWorld::RemoveStatic(Collider& c) {
  if (c.object_)
    if (btBroadphaseProxy* handle = c.object_->getBroadphaseHandle()) {
      // The static was never in the world's object list, so its removal is done by hand: first the
      // manifolds that refer to it, then the broadphase proxy.
      broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(handle, dispatcher_.get());
      broadphase_->destroyProxy(handle, dispatcher_.get());
      c.object_->setBroadphaseHandle(nullptr);
    }
  c.inWorld_ = false;
  const size_t i = c.staticSlot_;
  if (i < statics_.size() && statics_[i].collider == &c) {
    // The last entry fills the gap and its collider learns the new slot; `staticCursor_` may now
    // lie past the end, which ReadTransforms allows for.
    statics_[i] = statics_.back();
    statics_[i].collider->staticSlot_ = i;
    statics_.pop_back();
  }
  if (c.hot_) {
    std::erase(hotStatics_, &c);
    c.hot_ = false;
  }
  ++staticGeneration_;
}

// A solid is only listed here and becomes part of Bullet's world when its body is rebuilt later in
// the flush. The list shares ownership of the shape, so the collider can swap its own without
// freeing the one in use.
void PhysicsWorld::AttachToBody(Collider& c, Rigidbody& b) {
  c.body_ = &b;
  if (!c.isTrigger_) {
    b.solids_.push_back({&c, c.shape_});
    MarkDirty(b);
    return;
  }
  // A trigger on a body is its own object that follows the body.
  b.triggers_.push_back(&c);
  c.proxy_ = PhysicsProxy{ProxyKind::BodyTrigger, true, c.gameObject().layer, &c, &b};
  c.object_ = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object_;
  o.setCollisionShape(c.shape_.get());
  o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
  o.setUserPointer(&c.proxy_);
  // Never falls asleep, so its overlaps go on being tested even when the other side is at rest.
  o.forceActivationState(DISABLE_DEACTIVATION);
  // Its offset in the body's frame, from where both stand now.
  Vector3 p, s, bp;
  Quaternion q, bq;
  c.WorldPose(p, q, s);
  b.ReadPose(bp, bq);
  // Bullet places a body at its centre of mass, so the offset is measured from there. With an
  // unrotated body at (0, 1, 0), a centre of mass at (0, -0.5, 0) and the trigger at (0, 1, 2),
  // `bp` becomes (0, 0.5, 0) and the offset (0, 0.5, 2).
  bp += bq * b.centerOfMass_;
  const Quaternion inv = glm::inverse(bq);
  c.bodyOffset_ = inv * (p - bp);
  c.bodyRotation_ = glm::normalize(inv * q);
  o.setWorldTransform(btTransform(Bt(q), Bt(p)));
  world_->addCollisionObject(&o);
  c.inWorld_ = true;
}

void PhysicsWorld::DetachFromBody(Collider& c) {
  Rigidbody* b = c.body_;
  if (!b) return;
  for (size_t i = 0; i < b->solids_.size(); ++i)
    if (b->solids_[i].collider == &c) {
      // The compound still points at the shape until it is rebuilt.
      b->retired_.push_back(b->solids_[i].shape);
      b->solids_.erase(b->solids_.begin() + static_cast<long>(i));
      MarkDirty(*b);
      break;
    }
  // The object leaves Bullet's world before it is freed; a solid has no entry in this list and
  // passes by.
  if (std::erase(b->triggers_, &c) > 0 && c.object_) {
    world_->removeCollisionObject(c.object_.get());
    c.object_.reset();
  }
  c.inWorld_ = false;
  c.body_ = nullptr;
}

// ---- stepping ------------------------------------------------------------------

void PhysicsWorld::AddStepListener(PhysicsStepListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
}

void PhysicsWorld::RemoveStepListener(PhysicsStepListener& listener) {
  std::erase(listeners_, &listener);
  // Blanked and not erased, because OnFixedStep may be walking this list by index and a shift
  // would make it skip a listener.
  std::replace(stepping_.begin(), stepping_.end(), &listener,
               static_cast<PhysicsStepListener*>(nullptr));
}

void PhysicsWorld::OnFixedStep(float dt) {
  // A step of no length does nothing at all: queued changes stay queued and no events are sent.
  if (dt <= 0) return;
  Flush();
  ReadTransforms();
  for (Rigidbody* b : bodies_) b->BeforeStep(dt);
  // Alternating the order keeps listeners that push one body in turn (a
  // car's wheels) from always favouring the first one. Listeners removed by
  // another listener are blanked in the snapshot; added ones start next step.
  stepping_ = listeners_;
  // Odd steps run in reverse, starting with the first. The same counter is the clock for
  // `hotUntil`.
  if ((++steps_ & 1) != 0) std::reverse(stepping_.begin(), stepping_.end());
  for (size_t i = 0; i < stepping_.size(); ++i)
    if (PhysicsStepListener* l = stepping_[i]) l->OnPhysicsStep(dt);
  stepping_.clear();
  // Taken after the listeners have pushed and before Bullet resolves any hit, which is what a
  // collision's relative velocity is measured from.
  for (Rigidbody* b : bodies_) b->RememberVelocity();
  // Zero substeps makes Bullet advance by exactly `dt` once, with no time carried over and no
  // interpolation.
  world_->stepSimulation(dt, 0, dt);
  // Poses are written before the events go out, so handlers see objects where the step left them.
  WriteTransforms();
  CollectContacts();
  DispatchEvents();
}

// Only queues or moves the collider and never changes `statics_`, so callers can go on walking
// that list by index.
void PhysicsWorld::CheckStatic(size_t index) {
  StaticEntry& s = statics_[index];
  Collider& c = *s.collider;
  if (c.proxy_.layer != c.gameObject().layer) MarkDirty(c);
  const uint64_t stamp = PoseStamp(c.gameObject());
  if (stamp == s.poseStamp) return;
  s.poseStamp = stamp;
  // Seen moving: followed every step for the next two seconds.
  s.hotUntil = steps_ + 100;
  if (!c.hot_) {
    c.hot_ = true;
    hotStatics_.push_back(&c);
  }
  ResyncFixed(c);
}

// Does at once what steps spread out: every static is checked, including those on objects marked
// static, which are never polled otherwise.
void PhysicsWorld::SyncTransforms() {
  Flush();
  for (size_t i = 0; i < statics_.size(); ++i) CheckStatic(i);
  for (Collider* c : colliders_)
    if (c->inWorld_ && !c->body_ && c->object_ && c->gameObject().isStatic) ResyncFixed(*c);
  for (Rigidbody* b : bodies_) {
    Vector3 p;
    Quaternion q;
    if (b->TransformMoved(p, q)) b->SetBulletPose(p, q, !b->isKinematic_);
  }
  // The checks may have queued colliders whose scale or layer changed; these are rebuilt before
  // the caller goes on.
  Flush();
}

void PhysicsWorld::ResyncFixed(Collider& c) {
  ++staticGeneration_;
  Vector3 p, sc;
  Quaternion q;
  c.WorldPose(p, q, sc);
  // A new scale needs a new shape, which is left to the next Flush; a move alone only changes the
  // transform.
  if (sc != c.shapeScale_) {
    MarkDirty(c);
    return;
  }
  c.object_->setWorldTransform(btTransform(Bt(q), Bt(p)));
  // Bullet does not visit statics in its own passes, so the box has to be filed again here or the
  // broadphase would still find the collider at its old place.
  world_->updateSingleAabb(c.object_.get());
}

void PhysicsWorld::ReadTransforms() {
  // A share of the statics each step, so all are seen every eight steps.
  const size_t n = statics_.size();
  // With 1000 statics this is 125 a step. With 50 the floor of 64 applies and is cut to 50, so all
  // are checked each step.
  const size_t share = std::min(n, std::max<size_t>(64, (n + 7) / 8));
  for (size_t k = 0; k < share; ++k) {
    if (staticCursor_ >= statics_.size()) staticCursor_ = 0;
    CheckStatic(staticCursor_++);
  }
  for (size_t k = 0; k < hotStatics_.size();) {
    Collider* c = hotStatics_[k];
    // The collider may have left the world or joined a body since it became hot, so its slot is
    // trusted only if the entry there still names it.
    if (c->inWorld_ && !c->body_ && c->staticSlot_ < statics_.size() &&
        statics_[c->staticSlot_].collider == c) {
      CheckStatic(c->staticSlot_);
      // CheckStatic has just renewed the deadline if the collider moved again, so only one that
      // stayed still for the whole time drops off. The last entry then fills its place, which is
      // why `k` does not advance.
      if (statics_[c->staticSlot_].hotUntil >= steps_) {
        ++k;
        continue;
      }
    }
    c->hot_ = false;
    hotStatics_[k] = hotStatics_.back();
    hotStatics_.pop_back();
  }
  for (Rigidbody* b : bodies_) {
    if (b->proxy_.layer != b->gameObject().layer) {
      b->proxy_.layer = b->gameObject().layer;
      MarkDirty(*b);
    }
    Vector3 p;
    Quaternion q;
    if (b->TransformMoved(p, q)) b->SetBulletPose(p, q, !b->isKinematic_);
  }
  // Rebuilds found by the polling happen before Bullet steps, and before the triggers are placed
  // against their bodies' transforms.
  if (!pendingColliders_.empty() || !pendingBodies_.empty()) Flush();
  // Body triggers ride along with their bodies.
  for (Rigidbody* b : bodies_) {
    if (b->triggers_.empty()) continue;
    const btTransform& bt = b->body_->getWorldTransform();
    for (Collider* t : b->triggers_) {
      const Quaternion& r = t->bodyRotation_;
      // The offset was measured from the centre of mass, where Bullet keeps the body's transform,
      // so the product is the trigger's world pose.
      btTransform local(Bt(r), Bt(t->bodyOffset_));
      t->object_->setWorldTransform(bt * local);
    }
  }
}

void PhysicsWorld::WriteTransforms() {
  // A kinematic body follows its object and not the other way round, and a sleeping one has not
  // moved.
  for (Rigidbody* b : bodies_)
    if (!b->isKinematic_ && b->body_->isActive()) b->WritePose();
}

// ---- queries ---------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask, bool hitTriggers,
                           const Rigidbody* ignore) {
  // Applies queued changes but does not look for moved objects; that takes SyncTransforms or a
  // step.
  Flush();
  const float len = glm::length(direction);
  // Written as a negation so that a NaN distance is turned away too, along with zero and negative
  // ones.
  if (len < 1e-6f || !(maxDistance > 0)) return false;
  const Vector3 dir = direction / len;
  // Bullet needs a finite ray: a long one stands in for "no limit".
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1e5f;
  RayHitData data;
  if (!CastRay(origin, origin + dir * reach, layerMask, hitTriggers, ignore, data)) return false;
  bool bad = false;
  Collider* c = ColliderBehind(ProxyOf(data.object), data.child, bad);
  if (!c) return false;
  hit.point = data.point;
  hit.normal = data.normal;
  // The fraction runs along the whole ray, so 0.25 of a reach of 40 is a distance of 10.
  hit.distance = data.fraction * reach;
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  return true;
}

// Does not flush, so queued changes are not seen. An ignored body registered in this world takes
// the path through CastNear; any other ray goes through CastRay with triggers left out.
bool PhysicsWorld::CastRayFast(const Vector3& from, const Vector3& to, const Rigidbody* ignore,
                               int layerMask, FastHit& out) const {
  RayHitData data;
  const bool hit = ignore && ignore->world_ == this
                       ? CastNear(*ignore, from, to, layerMask, data)
                       : CastRay(from, to, layerMask, false, ignore, data);
  if (!hit) return false;
  const PhysicsProxy* p = ProxyOf(data.object);
  out.point = data.point;
  out.normal = data.normal;
  out.distance = data.fraction * glm::length(to - from);
  // Null for statics and kinematic bodies: only a body that can be pushed is reported.
  out.body = (p && p->kind == ProxyKind::Body && !p->body->isKinematic()) ? p->body : nullptr;
  out.friction = data.object->getFriction();
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                bool hitTriggers) {
  Flush();
  const Vector3 h = glm::abs(halfExtents);
  btBoxShape box(Bt(h));
  // The margin may not exceed the thinnest half extent: a half height of 0.01 lowers it from 0.04
  // to 0.01.
  box.setMargin(std::min({h.x, h.y, h.z, 0.04f}));
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  probe.setWorldTransform(btTransform(Bt(orientation), Bt(center)));
  OverlapCallback cb(&probe, layerMask, hitTriggers);
  world_->contactTest(&probe, cb);
  return std::move(cb.found);
}

std::shared_ptr<btCollisionShape> PhysicsWorld::MeshShape(const std::shared_ptr<const Mesh>& mesh) {
  // This makes an empty slot when the mesh is new, so each failure below erases it again.
  auto& slot = meshShapes_[mesh.get()];
  if (slot && slot->version == mesh->version() && slot->mesh == mesh) return slot->shape;
  const size_t n = mesh->vertices.size();
  const auto& idx = mesh->indices;
  if (idx.size() < 3 || idx.size() % 3 != 0) {
    Log::Errorf("MeshCollider: mesh '{}' has no whole triangles", mesh->name);
    meshShapes_.erase(mesh.get());
    return nullptr;
  }
  // Bullet reads vertices by these indices without checking them. Passing this test also proves
  // there is at least one vertex, which taking the address of `vertices[0]` relies on.
  for (uint32_t i : idx)
    if (i >= n) {
      Log::Errorf("MeshCollider: mesh '{}' names vertex {} of {}", mesh->name, i, n);
      meshShapes_.erase(mesh.get());
      return nullptr;
    }
  auto entry = std::make_unique<MeshShapeEntry>();
  entry->mesh = mesh;
  entry->version = mesh->version();
  entry->vertices.reserve(n);
  for (const Vector3& v : mesh->vertices) entry->vertices.push_back(Bt(v));
  entry->indices.assign(idx.begin(), idx.end());
  // The pointers taken here stay good when the entry is stored, because the entry lives on the
  // heap and only its owner moves. The stride is that of btVector3, which is padded to four
  // floats.
  entry->array = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(entry->indices.size() / 3), entry->indices.data(), 3 * sizeof(int),
      static_cast<int>(n), entry->vertices[0].m_floats, sizeof(btVector3));
  entry->shape = std::make_shared<btBvhTriangleMeshShape>(entry->array.get(), true);
  slot = std::move(entry);
  return slot->shape;
}

// ---- contacts and events -----------------------------------------------------------

namespace {
constexpr int kEnter = 0, kStay = 1, kExit = 2;
constexpr uint32_t kMaxPointsPerPair = 8;
}  // namespace

// Records are marked and not erased, because a handler can cause this while DispatchEvents walks
// the same lists. A dead record gets no further call, not even an exit.
void PhysicsWorld::ForgetContactsOf(uint64_t id) {
  for (auto* records : {&current_, &previous_})
    for (ContactRecord& r : *records)
      if (r.idA == id || r.idB == id) r.dead = true;
}

void PhysicsWorld::ForgetContactsThrough(const Collider& c) {
  // A body's contact may name this collider while the body goes on touching
  // through another of its solids: that one takes over the record.
  Collider* heir = nullptr;
  // A collider with no body has no heir, and its records die.
  if (c.body_)
    for (const Rigidbody::Solid& s : c.body_->solids_)
      if (s.collider != &c) heir = s.collider;
  for (auto* records : {&current_, &previous_})
    for (ContactRecord& r : *records)
      for (Collider** side : {&r.colliderA, &r.colliderB}) {
        if (*side != &c) continue;
        *side = heir;
        if (!heir) r.dead = true;
      }
}

bool PhysicsWorld::Live(const ContactRecord& r) const {
  return !r.dead;
}

void PhysicsWorld::CollectContacts() {
  // Last step's records and their points change places together, since a record finds its points
  // by index.
  std::swap(previous_, current_);
  std::swap(previousPoints_, points_);
  std::erase_if(previous_, [](const ContactRecord& r) { return r.dead; });
  current_.clear();
  points_.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* pm = dispatcher_->getManifoldByIndexInternal(m);
    const int n = pm->getNumContacts();
    if (n == 0) continue;
    const PhysicsProxy* p0 = ProxyOf(pm->getBody0());
    const PhysicsProxy* p1 = ProxyOf(pm->getBody1());
    if (!p0 || !p1) continue;
    const bool trigger = p0->trigger || p1->trigger;
    float nearest = pm->getContactPoint(0).getDistance();
    for (int i = 1; i < n; ++i) nearest = std::min(nearest, pm->getContactPoint(i).getDistance());
    // Triggers have to touch or overlap, while solids count as touching across a small gap: at a
    // distance of 0.015 a solid pair is kept and a trigger pair is not.
    if (trigger ? nearest > 0 : nearest > 0.02f) continue;
    const btManifoldPoint& first = pm->getContactPoint(0);
    bool bad = false;
    Collider* c0 = ColliderBehind(p0, first.m_index0, bad);
    Collider* c1 = ColliderBehind(p1, first.m_index1, bad);
    if (bad && !badIndexLogged_) {
      badIndexLogged_ = true;
      Log::Error("PhysicsWorld: a contact named a collider the body does not have");
    }
    if (!c0 || !c1) continue;
    // Participants: a trigger stands for itself, a solid collider for its body.
    const uint64_t id0 = (p0->kind == ProxyKind::Body) ? p0->body->id_ : c0->id_;
    const uint64_t id1 = (p1->kind == ProxyKind::Body) ? p1->body->id_ : c1->id_;
    // The lower id is always side A, so a pair has the same key in whichever order Bullet names
    // it: ids 9 and 4 give idA 4 and idB 9.
    const bool swap = id1 < id0;
    ContactRecord key;
    key.idA = swap ? id1 : id0;
    key.idB = swap ? id0 : id1;
    key.trigger = trigger;
    // Several manifolds can belong to the same two participants; they share one record, whose
    // colliders and velocity come from the first.
    auto it = std::find_if(current_.begin(), current_.end(), [&](const ContactRecord& r) {
      return r.idA == key.idA && r.idB == key.idB && r.trigger == trigger;
    });
    if (it == current_.end()) {
      key.colliderA = swap ? c1 : c0;
      key.colliderB = swap ? c0 : c1;
      key.bodyA = key.colliderA->body_;
      key.bodyB = key.colliderB->body_;
      key.firstPoint = static_cast<uint32_t>(points_.size());
      const Vector3 at = Gl(first.getPositionWorldOnB());
      // A side without a body counts as standing still.
      const Vector3 va = key.bodyA ? key.bodyA->VelocityBeforeStep(at) : Vector3{0, 0, 0};
      const Vector3 vb = key.bodyB ? key.bodyB->VelocityBeforeStep(at) : Vector3{0, 0, 0};
      key.relativeVelocity = va - vb;
      current_.push_back(key);
      it = current_.end() - 1;
    }
    if (trigger) continue;
    // Points are kept together per record: only the newest record grows.
    if (&*it != &current_.back()) continue;
    for (int i = 0; i < n && it->pointCount < kMaxPointsPerPair; ++i) {
      const btManifoldPoint& pt = pm->getContactPoint(i);
      // Bullet's normal points from its second object toward its first. When the sides were
      // swapped it is turned round, so the stored one points toward side A.
      RawPoint rp{Gl(swap ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA()),
                  Gl(swap ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB()),
                  Gl(swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB), pt.getDistance()};
      points_.push_back(rp);
      ++it->pointCount;
    }
  }
  auto order = [](const ContactRecord& a, const ContactRecord& b) {
    if (a.idA != b.idA) return a.idA < b.idA;
    if (a.idB != b.idB) return a.idB < b.idB;
    return a.trigger < b.trigger;
  };
  // DispatchEvents depends on this order. Sorting moves only the records; `points_` stays as it
  // is, so each `firstPoint` remains right.
  std::sort(current_.begin(), current_.end(), order);
}

void PhysicsWorld::DispatchEvents() {
  dispatching_ = true;
  auto before = [](const ContactRecord& a, const ContactRecord& b) {
    if (a.idA != b.idA) return a.idA < b.idA;
    if (a.idB != b.idB) return a.idB < b.idB;
    return a.trigger < b.trigger;
  };
  // Merges two lists sorted the same way. With (1,2) and (1,3) before and (1,3) and (2,4) now,
  // (1,2) exits, (1,3) stays and (2,4) enters.
  size_t i = 0, j = 0;
  while (i < current_.size() || j < previous_.size()) {
    if (j >= previous_.size() || (i < current_.size() && before(current_[i], previous_[j]))) {
      Deliver(current_[i++], kEnter);
    } else if (i >= current_.size() || before(previous_[j], current_[i])) {
      Deliver(previous_[j++], kExit);
    } else {
      Deliver(current_[i++], kStay);
      ++j;
    }
  }
  dispatching_ = false;
}

void PhysicsWorld::Deliver(const ContactRecord& r, int phase) {
  if (!Live(r)) return;
  if (r.trigger) {
    // Each trigger side hears about the other collider.
    const bool aIsTrigger = r.colliderA->isTrigger_;
    Collider& trig = aIsTrigger ? *r.colliderA : *r.colliderB;
    Collider& other = aIsTrigger ? *r.colliderB : *r.colliderA;
    Rigidbody* trigBody = aIsTrigger ? r.bodyA : r.bodyB;
    Rigidbody* otherBody = aIsTrigger ? r.bodyB : r.bodyA;
    DeliverTrigger(r, trig, trigBody, other, phase);
    // Asked again because a handler on the first side may have removed a collider or body named in
    // the record.
    if (Live(r)) DeliverTrigger(r, other, otherBody, trig, phase);
    return;
  }
  DeliverCollision(r, true, phase);
  if (Live(r)) DeliverCollision(r, false, phase);
}

namespace {
// The components of the collider's object, then those of its body's object.
template <typename F>
void ForEachReceiver(GameObject& primary, GameObject* secondary, F&& call) {
  // A body on the collider's own object would otherwise hear each event twice.
  if (secondary == &primary) secondary = nullptr;
  for (GameObject* g : {&primary, secondary}) {
    if (!g || !g->activeInHierarchy()) continue;
    const auto& comps = g->Components();
    // Walked by index with the size read on each pass, because a handler may add components to the
    // object.
    for (size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps[k].get();
      if (c->destroyed() || !c->isActiveAndEnabled()) continue;
      // A false result ends the whole delivery, the second object included.
      if (!call(*c)) return;
    }
  }
}
}  // namespace

void PhysicsWorld::DeliverTrigger(const ContactRecord& r, Collider& self, Rigidbody* selfBody,
                                  Collider& other, int phase) {
  GameObject* bodyObject = selfBody ? &selfBody->gameObject() : nullptr;
  ForEachReceiver(self.gameObject(), bodyObject, [&](Component& c) {
    // Checked before each component, since the one before it may have ended the contact.
    if (!Live(r)) return false;
    switch (phase) {
      case kEnter:
        c.OnTriggerEnter(other);
        break;
      case kStay:
        c.OnTriggerStay(other);
        break;
      default:
        c.OnTriggerExit(other);
        break;
    }
    return true;
  });
}

void PhysicsWorld::DeliverCollision(const ContactRecord& r, bool sideA, int phase) {
  Collider& self = sideA ? *r.colliderA : *r.colliderB;
  Collider& other = sideA ? *r.colliderB : *r.colliderA;
  Rigidbody* selfBody = sideA ? r.bodyA : r.bodyB;
  Rigidbody* otherBody = sideA ? r.bodyB : r.bodyA;
  Collision col;
  col.collider = &other;
  col.rigidbody = otherBody;
  col.gameObject = otherBody ? &otherBody->gameObject() : &other.gameObject();
  // Each side hears its own velocity minus the other's: if A runs into a wall at 5 along x, A is
  // told 5 and the wall -5.
  col.relativeVelocity = sideA ? r.relativeVelocity : -r.relativeVelocity;
  sidePoints_.clear();
  // An exit comes from the previous step's record, whose indices refer to that step's points and
  // not to `points_`, so it carries no contacts.
  if (phase != kExit) {
    const std::vector<RawPoint>& pts = points_;
    for (uint32_t k = 0; k < r.pointCount && r.firstPoint + k < pts.size(); ++k) {
      const RawPoint& p = pts[r.firstPoint + k];
      // The normal on B points from B to A: toward A's side.
      sidePoints_.push_back({sideA ? p.pointOnA : p.pointOnB, sideA ? p.normalOnB : -p.normalOnB,
                             p.distance, &self, &other});
    }
  }
  // Taken only once the list is full, as growing it could move the points. The buffer is reused
  // for the next side, so the span is good for this delivery only.
  col.contacts = sidePoints_;
  GameObject* bodyObject = selfBody ? &selfBody->gameObject() : nullptr;
  ForEachReceiver(self.gameObject(), bodyObject, [&](Component& c) {
    if (!Live(r)) return false;
    switch (phase) {
      case kEnter:
        c.OnCollisionEnter(col);
        break;
      case kStay:
        c.OnCollisionStay(col);
        break;
      default:
        c.OnCollisionExit(col);
        break;
    }
    return true;
  });
}

}  // namespace engine
