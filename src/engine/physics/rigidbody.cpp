/*
 * Couples a component's transform and settings to a Bullet rigid body. Setters store their value
 * first and pass it on to Bullet only while Live(); CreateBody and ApplyMassAndFlags bring the
 * stored values over later. CreateBody has to run before RebuildShape, which builds the collision
 * shape and puts the body into the world. The transform holds the object's own origin while Bullet
 * holds the centre of mass, so SetBulletPose and WritePose convert between the two. Both also
 * record the last pose they exchanged, and TransformMoved compares against it to tell outside
 * moves from the body's own motion.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"

namespace engine {

using bullet::Bt;
using bullet::Gl;

namespace {

// Bullet damps by (1 - d)^dt; we want 1 / (1 + drag dt) per fixed step.
float BulletDamping(float drag) {
  if (drag <= 0) return 0;
  const float dt = Engine::HasCurrent() ? Engine::Current().GetTime().fixedDeltaTime : 0.02f;
  if (dt <= 0) return 0;
  // With drag 1 and dt 0.02, perStep is 1 / 1.02 = 0.9804 and the result 1 - 0.9804^50, about
  // 0.63; Bullet then takes (1 - 0.63)^0.02, which is 0.9804 again. The step length is read here,
  // so a later change to it counts only once damping is applied again.
  const float perStep = 1.0f / (1.0f + drag * dt);
  return Clamp01(1.0f - std::pow(perStep, 1.0f / dt));
}

// A compound that keeps its children's shapes alive.
struct OwningCompound : btCompoundShape {
  OwningCompound(bool tree, int count) : btCompoundShape(tree, count) {}
  std::vector<std::shared_ptr<btCollisionShape>> children;
};

bool NearlySame(const Vector3& a, const Vector3& b) {
  const Vector3 d = glm::abs(a - b);
  return d.x < 1e-4f && d.y < 1e-4f && d.z < 1e-4f;
}
bool NearlySame(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value. For unit quaternions the limit is a
  // turn of about 0.05 degrees.
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-7f;
}

}  // namespace

TR_DEFINE_COMPONENT(Rigidbody) {
  ops.Add("WakeUp", &Rigidbody::WakeUp);
  ops.Add("Sleep", &Rigidbody::Sleep);
  ops.Add("SetIsKinematic", &Rigidbody::SetIsKinematic);
  ops.Add("SetUseGravity", &Rigidbody::SetUseGravity);
  ops.Add("SetMass", &Rigidbody::SetMass);
  ops.Add("SetDrag", &Rigidbody::SetDrag);
  ops.Add("SetAngularDrag", &Rigidbody::SetAngularDrag);
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  // The world keeps plain pointers to its bodies, so one destroyed while still registered has to
  // leave here too.
  if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Current().Register(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(*this);
}

// ---- settings ------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
  // Written as a negation so that NaN is refused as well; the old mass stays in force.
  if (!(mass > 0)) {
    Log::Errorf("Rigidbody on '{}': mass must be above 0, not {}", gameObject().name, mass);
    return;
  }
  mass_ = mass;
  if (Live()) ApplyMassAndFlags();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag < 0 ? 0 : drag;
  if (Live()) ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag < 0 ? 0 : drag;
  if (Live()) ApplyDamping();
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  if (Live()) ApplyMassAndFlags();
}

void Rigidbody::SetIsKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  // Cleared as well, so that a body created later doesn't start with a velocity set before the
  // switch.
  initialVelocity_ = initialAngularVelocity_ = {0, 0, 0};
  if (!Live()) return;
  body_->setLinearVelocity({0, 0, 0});
  body_->setAngularVelocity({0, 0, 0});
  // Bullet works out a kinematic body's velocity from the gap between its interpolation pose and
  // its world pose. Closing the gap keeps earlier motion from turning into speed.
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  ApplyMassAndFlags();
  // Re-adding makes Bullet ask the pair filter again (kinematic pairs differ).
  world_->MarkDirty(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  if (Live()) ApplyFactors();
}

// Bullet's origin is the centre of mass, so a new centre shifts the Bullet pose although the
// object stays put. The child shapes are placed relative to that centre too, which is why the body
// is marked for a rebuild.
void Rigidbody::SetCenterOfMass(const Vector3& local) {
  centerOfMass_ = local;
  if (Live()) {
    Vector3 p;
    Quaternion q;
    ReadPose(p, q);
    SetBulletPose(p, q, true);
    world_->MarkDirty(*this);
  }
}

void Rigidbody::SetCanSleep(bool on) {
  canSleep_ = on;
  if (Live()) ApplyMassAndFlags();
}

// ---- Bullet body -----------------------------------------------------------------

void Rigidbody::CreateBody() {
  // No motion state and no shape yet: poses are copied by hand in SetBulletPose and WritePose, and
  // RebuildShape supplies the shape.
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, nullptr);
  body_ = std::make_unique<btRigidBody>(info);
  proxy_ = detail::PhysicsProxy{detail::ProxyKind::Body, false, gameObject().layer, nullptr, this};
  // Bullet keeps this bare address, so the proxy must stay in place for as long as the body can be
  // found through it.
  body_->setUserPointer(&proxy_);
  Vector3 p;
  Quaternion q;
  ReadPose(p, q);
  SetBulletPose(p, q, true);
  if (!isKinematic_) {
    body_->setLinearVelocity(Bt(initialVelocity_));
    body_->setAngularVelocity(Bt(initialAngularVelocity_));
  }
}

void Rigidbody::RebuildShape() {
  btDiscreteDynamicsWorld& w = world_->Bullet();
  // The body leaves the world before its shape changes, because the broadphase box and contact
  // pairs belong to the old shape, which may be freed once shape_ is reassigned.
  if (inWorld_) w.removeRigidBody(body_.get());
  inWorld_ = false;
  Vector3 bp;
  Quaternion bq;
  ReadPose(bp, bq);
  // From here bp is the centre of mass in world space, and collider poses are taken relative to
  // it. Without rotation, a body at x = 10 with its centre at local x = 1 and a collider at x = 12
  // gives a child offset of 1, not 2.
  bp += bq * centerOfMass_;
  const Quaternion inv = glm::inverse(bq);
  static const auto empty = std::make_shared<btEmptyShape>();
  if (solids_.empty()) {
    shape_ = empty;
  } else {
    std::vector<btTransform> locals;
    // A single collider sitting exactly on the centre of mass can use its shape directly, without
    // the cost of a compound. One offset or turn beyond the tolerance rules that out.
    bool identity = solids_.size() == 1;
    for (const Solid& s : solids_) {
      Vector3 p, sc;
      Quaternion q;
      s.collider->WorldPose(p, q, sc);
      const Vector3 lp = inv * (p - bp);
      const Quaternion lq = glm::normalize(inv * q);
      identity = identity && NearlySame(lp, {0, 0, 0}) && NearlySame(lq, {1, 0, 0, 0});
      locals.emplace_back(Bt(lq), Bt(lp));
    }
    if (identity) {
      shape_ = solids_[0].shape;
    } else {
      // Above 8 children the compound gets a bounding-box tree; up to 8 they are simply gone
      // through in turn.
      auto compound =
          std::make_shared<OwningCompound>(solids_.size() > 8, static_cast<int>(solids_.size()));
      for (size_t i = 0; i < solids_.size(); ++i) {
        compound->addChildShape(locals[i], solids_[i].shape.get());
        compound->children.push_back(solids_[i].shape);
      }
      shape_ = compound;
    }
  }
  // The order matters: the inertia is worked out from the shape, and addRigidBody picks collision
  // groups and gravity handling from the flags set just before it.
  body_->setCollisionShape(shape_.get());
  ApplyMassAndFlags();
  w.addRigidBody(body_.get());
  inWorld_ = true;
  retired_.clear();
}

void Rigidbody::ApplyMassAndFlags() {
  int flags = body_->getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (isKinematic_) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setMassProps(0, {0, 0, 0});
    // A kinematic body is moved from outside, so Bullet must not put it to sleep.
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    const btCollisionShape* shape = body_->getCollisionShape();
    if (shape && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE) {
      shape->calculateLocalInertia(mass_, inertia);
    } else {
      // This is 2/5 m r² with r = 0.5, so a mass of 10 gives 1 about each axis. An empty shape has
      // no volume to derive inertia from.
      const float i = 0.4f * mass_ * 0.25f;  // a ball half a metre across
      inertia.setValue(i, i, i);
    }
    body_->setMassProps(mass_, inertia);
    // The state is forced back to active only if sleeping had been disabled before; a body already
    // asleep isn't woken by a change of mass or gravity.
    if (!canSleep_)
      body_->forceActivationState(DISABLE_DEACTIVATION);
    else if (body_->getActivationState() == DISABLE_DEACTIVATION)
      body_->forceActivationState(ACTIVE_TAG);
  }
  // Must follow setMassProps, which marks a body of mass 0 as static. Writing the flags worked out
  // above takes that mark off again and leaves a kinematic body purely kinematic.
  body_->setCollisionFlags(flags);
  body_->updateInertiaTensor();
  const bool gravity = useGravity_ && !isKinematic_;
  // Without this flag, adding the body to the world or changing the world's gravity would
  // overwrite the zero gravity set below.
  body_->setFlags(gravity ? (body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                          : (body_->getFlags() | BT_DISABLE_WORLD_GRAVITY));
  // Comes after the mass, since Bullet turns the acceleration into a force with the mass it holds
  // at this moment.
  body_->setGravity(gravity ? Bt(world_->gravity()) : btVector3(0, 0, 0));
  if (!solids_.empty()) {
    // Bullet keeps one friction and one restitution per body, so the first solid collider speaks
    // for all of them.
    body_->setFriction(solids_[0].collider->friction());
    body_->setRestitution(solids_[0].collider->bounciness());
  }
  ApplyDamping();
  ApplyFactors();
}

void Rigidbody::ApplyDamping() {
  body_->setDamping(BulletDamping(drag_), BulletDamping(angularDrag_));
}

void Rigidbody::ApplyFactors() {
  // A frozen axis gets factor 0, a free one 1. The axes are the world's, not the body's.
  auto axis = [this](RigidbodyConstraints f) { return HasAny(constraints_, f) ? 0.0f : 1.0f; };
  const btVector3 lin(axis(RigidbodyConstraints::FreezePositionX),
                      axis(RigidbodyConstraints::FreezePositionY),
                      axis(RigidbodyConstraints::FreezePositionZ));
  const btVector3 ang(axis(RigidbodyConstraints::FreezeRotationX),
                      axis(RigidbodyConstraints::FreezeRotationY),
                      axis(RigidbodyConstraints::FreezeRotationZ));
  body_->setLinearFactor(lin);
  body_->setAngularFactor(ang);
  // The factors only scale what is added later, so motion already under way along a newly frozen
  // axis is stopped here.
  body_->setLinearVelocity(body_->getLinearVelocity() * lin);
  body_->setAngularVelocity(body_->getAngularVelocity() * ang);
}

// ---- poses -------------------------------------------------------------------------

void Rigidbody::ReadPose(Vector3& position, Quaternion& rotation) const {
  const Transform& t = gameObject().transform;
  if (!t.Parent()) {
    position = t.localPosition;
    rotation = t.localRotation;
    return;
  }
  t.GetPose(position, rotation);
}

// The outputs count only when this returns true: without a parent they are left untouched on
// false. A move keeps being reported until SetBulletPose or WritePose records the new pose.
bool Rigidbody::TransformMoved(Vector3& position, Quaternion& rotation) const {
  const Transform& t = gameObject().transform;
  if (!t.Parent()) {
    // Exact comparison works here because the recorded values are the very ones read from or
    // written to these fields. Under a parent the world pose is recomputed and picks up rounding,
    // so that path allows a tolerance.
    if (t.localPosition == knownPosition_ && t.localRotation == knownRotation_) return false;
    position = t.localPosition;
    rotation = t.localRotation;
    return true;
  }
  const uint64_t stamp = t.WorldStamp();
  if (stamp == stillAt_) return false;
  ReadPose(position, rotation);
  const bool moved =
      !(NearlySame(position, knownPosition_) && NearlySame(rotation, knownRotation_));
  // Remembers the stamp at which nothing had moved, so further calls return early until the stamp
  // changes.
  if (!moved) stillAt_ = stamp;
  return moved;
}

void Rigidbody::SetBulletPose(const Vector3& position, const Quaternion& rotation, bool teleport) {
  const Quaternion q = glm::normalize(rotation);
  // Moves from the object's origin to the centre of mass; WritePose subtracts the same rotated
  // offset on the way back.
  const btTransform t(Bt(q), Bt(position + q * centerOfMass_));
  body_->setWorldTransform(t);
  // Without a teleport the interpolation pose stays behind, and Bullet reads the difference as a
  // kinematic body's velocity, with which it pushes what it touches.
  if (teleport) body_->setInterpolationWorldTransform(t);
  body_->activate(true);
  knownPosition_ = position;
  // Stored as given, not normalised: TransformMoved compares exactly, and a slightly off-unit
  // rotation would otherwise look moved each time.
  knownRotation_ = rotation;
  stillAt_ = 0;
}

void Rigidbody::WritePose() {
  const btTransform& t = body_->getWorldTransform();
  const Quaternion q = BodyRotation();
  const Vector3 p = Gl(t.getOrigin()) - q * centerOfMass_;
  Transform& tr = gameObject().transform;
  if (!tr.Parent()) {
    tr.localPosition = p;
    tr.localRotation = q;
  } else {
    tr.SetPosition(p);
    tr.SetRotation(q);
  }
  // Recording what was just written keeps the body's own motion from being taken for an outside
  // move.
  knownPosition_ = p;
  knownRotation_ = q;
  stillAt_ = 0;
}

// Turns the angular acceleration gathered by AddTorque into velocity: 10 rad/s² over a 0.02 s step
// adds 0.2 rad/s, whatever the inertia. The sum is cleared even for a kinematic body, so it can't
// act later.
void Rigidbody::BeforeStep(float dt) {
  if (pendingAngularAcceleration_ == Vector3{0, 0, 0}) return;
  if (!isKinematic_) {
    const btVector3 add = Bt(pendingAngularAcceleration_ * dt) * body_->getAngularFactor();
    body_->setAngularVelocity(body_->getAngularVelocity() + add);
  }
  pendingAngularAcceleration_ = {0, 0, 0};
}

// A snapshot for VelocityBeforeStep, which can then still give the speed at a point after the
// solver has changed the live velocities.
void Rigidbody::RememberVelocity() {
  preLinear_ = Gl(body_->getLinearVelocity());
  preAngular_ = Gl(body_->getAngularVelocity());
  preCenter_ = Gl(body_->getWorldTransform().getOrigin());
}

Vector3 Rigidbody::VelocityBeforeStep(const Vector3& worldPoint) const {
  // Linear velocity plus spin × offset: a spin of 2 about y adds -2 along z at a point 1 along x
  // from the centre.
  return preLinear_ + glm::cross(preAngular_, worldPoint - preCenter_);
}

Vector3 Rigidbody::position() const {
  Vector3 p;
  Quaternion q;
  // A transform moved since the last step is where the body will be.
  if (!Live() || TransformMoved(p, q)) {
    ReadPose(p, q);
    return p;
  }
  const btTransform& t = body_->getWorldTransform();
  return Gl(t.getOrigin()) - BodyRotation() * centerOfMass_;
}

Quaternion Rigidbody::rotation() const {
  Vector3 p;
  Quaternion q;
  if (!Live() || TransformMoved(p, q)) {
    ReadPose(p, q);
    return q;
  }
  return BodyRotation();
}

void Rigidbody::GetPose(Vector3& position, Quaternion& rotation) const {
  if (!Live() || TransformMoved(position, rotation)) {
    ReadPose(position, rotation);
    return;
  }
  rotation = BodyRotation();
  position = Gl(body_->getWorldTransform().getOrigin()) - rotation * centerOfMass_;
}

// Bullet keeps a matrix and works the quaternion out on every ask; wheels ask
// several times a step for the same one.
Quaternion Rigidbody::BodyRotation() const {
  const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
  // The cached quaternion holds as long as all nine matrix entries match bit for bit. The casts
  // need Bullet built with single-precision scalars. The cache is filled from a const method.
  bool same = rotationKnown_;
  for (int k = 0; k < 9 && same; ++k)
    same = std::bit_cast<uint32_t>(basis[k / 3][k % 3]) == rotationFrom_[static_cast<size_t>(k)];
  if (!same) {
    for (int k = 0; k < 9; ++k)
      rotationFrom_[static_cast<size_t>(k)] = std::bit_cast<uint32_t>(basis[k / 3][k % 3]);
    rotationKnown_ = true;
    rotationOfBody_ = glm::normalize(Gl(body_->getWorldTransform().getRotation()));
  }
  return rotationOfBody_;
}

void Rigidbody::MovePosition(const Vector3& position) {
  Transform& t = gameObject().transform;
  t.SetPosition(position);
  // rotation() is asked after the transform has moved, so it normally comes from the transform,
  // including a turn not yet passed to Bullet. A dynamic body teleports; a kinematic one keeps its
  // old interpolation pose and so gains a velocity.
  if (Live()) SetBulletPose(position, rotation(), !isKinematic_);
}

void Rigidbody::MoveRotation(const Quaternion& rot) {
  Transform& t = gameObject().transform;
  t.SetRotation(rot);
  if (Live()) SetBulletPose(position(), rot, !isKinematic_);
}

// ---- velocities and forces ----------------------------------------------------------

Vector3 Rigidbody::velocity() const {
  return Live() ? Gl(body_->getLinearVelocity()) : initialVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  // Kept for CreateBody, which hands it to the new body unless that is kinematic.
  if (!Live()) {
    initialVelocity_ = v;
    return;
  }
  if (isKinematic_) return;
  body_->setLinearVelocity(Bt(v) * body_->getLinearFactor());
  body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return Live() ? Gl(body_->getAngularVelocity()) : initialAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (!Live()) {
    initialAngularVelocity_ = w;
    return;
  }
  if (isKinematic_) return;
  body_->setAngularVelocity(Bt(w) * body_->getAngularFactor());
  body_->activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (Live()) return Gl(body_->getWorldTransform().getOrigin());
  Vector3 p;
  Quaternion q;
  ReadPose(p, q);
  return p + q * centerOfMass_;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  if (!Live()) return initialVelocity_;
  // Despite its name, getVelocityInLocalPoint wants an offset from the centre of mass along world
  // axes, so no rotation is applied.
  const btVector3 rel = Bt(worldPoint) - body_->getWorldTransform().getOrigin();
  return Gl(body_->getVelocityInLocalPoint(rel));
}

float Rigidbody::EffectiveMass(const Vector3& worldPoint, const Vector3& direction) const {
  if (!Live() || isKinematic_ || body_->getInvMass() == 0)
    return std::numeric_limits<float>::infinity();
  // The denominator is the speed change at the point per unit of impulse, and its inverse the mass
  // felt there. Through the centre a mass of 10 gives 0.1 and so 10; off centre the body also
  // turns, and the result can be lower. The direction must have unit length.
  const float denom = body_->computeImpulseDenominator(Bt(worldPoint), Bt(direction));
  return denom > 0 ? 1.0f / denom : std::numeric_limits<float>::infinity();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // Forces on a body that isn't live are dropped, not kept as velocities are.
  if (!Live() || isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(Bt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass, so multiplying by it first cancels out: 3 m/s² on a mass of 10
      // becomes a force of 30. Forces gather until the step, while impulses change the velocity at
      // once.
      body_->applyCentralForce(Bt(force * mass_));
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(Bt(force));
      break;
    case ForceMode::VelocityChange:
      body_->applyCentralImpulse(Bt(force * mass_));
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!Live() || isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(Bt(torque));
      break;
    case ForceMode::Acceleration:
      // Inertia differs by axis, so one factor like the mass can't turn this into a torque. It
      // adds up here until BeforeStep applies it.
      pendingAngularAcceleration_ += torque;
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(Bt(torque));
      break;
    case ForceMode::VelocityChange:
      // Set directly because a torque impulse would be scaled by the inertia.
      body_->setAngularVelocity(body_->getAngularVelocity() +
                                Bt(torque) * body_->getAngularFactor());
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
  if (!Live() || isKinematic_) return;
  const btVector3 rel = Bt(worldPoint) - body_->getWorldTransform().getOrigin();
  switch (mode) {
    case ForceMode::Force:
      body_->applyForce(Bt(force), rel);
      break;
    case ForceMode::Acceleration:
      // The mass cancels only for the linear part; how much the body turns still depends on its
      // inertia.
      body_->applyForce(Bt(force * mass_), rel);
      break;
    case ForceMode::Impulse:
      body_->applyImpulse(Bt(force), rel);
      break;
    case ForceMode::VelocityChange:
      body_->applyImpulse(Bt(force * mass_), rel);
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!Live() || isKinematic_) return;
  const Vector3 com = worldCenterOfMass();
  // Lowering the origin tilts the push upwards and also counts in the distance. With the centre at
  // 0, radius 10, modifier 4 and a body at (3, 0, 0), the direction is (0.6, 0.8, 0) and the
  // distance 5, so a force of 100 falls to 50 and pushes with (30, 40, 0).
  const Vector3 origin = center - Vector3{0, upwardsModifier, 0};
  Vector3 dir = com - origin;
  const float dist = glm::length(dir);
  if (radius > 0 && dist > radius) return;
  // A body right at the origin has no direction of its own and is pushed straight up. A radius of
  // 0 or less means no limit and no falloff.
  dir = dist > 1e-5f ? dir / dist : kUp;
  const float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
  AddForce(dir * (force * falloff), mode);
}

namespace {

std::array<float, 16> SaveTransform(const btTransform& t) {
  std::array<float, 16> out{};
  t.getOpenGLMatrix(out.data());
  return out;
}

btTransform LoadTransform(const std::array<float, 16>& m) {
  btTransform t;
  t.setFromOpenGLMatrix(m.data());
  return t;
}

}  // namespace

Rigidbody::State Rigidbody::SaveState() const {
  State s;
  if (!Live()) return s;
  s.transform = SaveTransform(body_->getWorldTransform());
  s.interpolation = SaveTransform(body_->getInterpolationWorldTransform());
  s.linear = Gl(body_->getLinearVelocity());
  s.angular = Gl(body_->getAngularVelocity());
  s.interpolationLinear = Gl(body_->getInterpolationLinearVelocity());
  s.interpolationAngular = Gl(body_->getInterpolationAngularVelocity());
  s.pendingAngularAcceleration = pendingAngularAcceleration_;
  s.activation = body_->getActivationState();
  s.deactivationTime = body_->getDeactivationTime();
  s.drag = drag_;
  s.angularDrag = angularDrag_;
  s.constraints = static_cast<uint32_t>(constraints_);
  s.useGravity = useGravity_;
  return s;
}

void Rigidbody::RestoreState(const State& s) {
  if (!Live()) return;
  // Settings come first, because their setters scale the velocities and may change the activation
  // state; the saved values below then have the last word. Mass, centre of mass and the kinematic
  // switch aren't recorded by SaveState and stay as they are.
  if (drag_ != s.drag) SetDrag(s.drag);
  if (angularDrag_ != s.angularDrag) SetAngularDrag(s.angularDrag);
  if (static_cast<uint32_t>(constraints_) != s.constraints)
    SetConstraints(static_cast<RigidbodyConstraints>(s.constraints));
  if (useGravity_ != s.useGravity) SetUseGravity(s.useGravity);
  body_->setWorldTransform(LoadTransform(s.transform));
  body_->setInterpolationWorldTransform(LoadTransform(s.interpolation));
  // Bullet turns the inertia with the body only as it steps.
  body_->updateInertiaTensor();
  body_->setLinearVelocity(Bt(s.linear));
  body_->setAngularVelocity(Bt(s.angular));
  body_->setInterpolationLinearVelocity(Bt(s.interpolationLinear));
  body_->setInterpolationAngularVelocity(Bt(s.interpolationAngular));
  // Forces gathered since the last step aren't part of the state and would otherwise act on the
  // restored body.
  body_->clearForces();
  pendingAngularAcceleration_ = s.pendingAngularAcceleration;
  // Forced, since the plain setter leaves a body with sleeping disabled as it is.
  body_->forceActivationState(s.activation);
  body_->setDeactivationTime(s.deactivationTime);
  if (world_) world_->ForgetContacts(*this);
  // The transform follows the body, so the next step reads no teleport.
  WritePose();
}

void Rigidbody::WakeUp() {
  if (Live()) body_->activate(true);
}

void Rigidbody::Sleep() {
  // Bullet ignores a sleep request while sleeping is disabled, so without this check such a body
  // would lose its velocity yet stay awake.
  if (!Live() || isKinematic_ || !canSleep_) return;
  body_->setLinearVelocity({0, 0, 0});
  body_->setAngularVelocity({0, 0, 0});
  body_->setActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::IsSleeping() const {
  return Live() && !isKinematic_ && !body_->isActive();
}

std::vector<Collider*> Rigidbody::Colliders() const {
  std::vector<Collider*> out;
  // Solid colliders come first, then triggers.
  for (const Solid& s : solids_) out.push_back(s.collider);
  for (Collider* t : triggers_) out.push_back(t);
  return out;
}

}  // namespace engine
