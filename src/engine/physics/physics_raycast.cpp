// Ray queries. Bullet's own ray test runs a convex cast that loses hits on
// large boxes (a 2 km floor), so boxes and balls are met exactly here; other
// shapes go through Bullet's single-object test.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using bullet::Bt;
using bullet::Gl;

using detail::PhysicsProxy;
using detail::ProxyKind;

namespace {

// The nearest hit so far. Fractions run from 0 at the ray's start to 1 at its end, and a null
// object means nothing was hit.
struct RayResult {
  float fraction = 1;
  btVector3 normal{0, 1, 0};
  const btCollisionObject* object = nullptr;
  // Index of the compound child that was hit, or -1 when the object's shape is not a compound.
  int child = -1;
};

// Fraction along from->to where the ray enters the box, or false when it
// misses or starts inside.
bool RayBox(const btVector3& from, const btVector3& to, const btTransform& t, const btVector3& half,
            float& fraction, btVector3& normal) {
  // In the box's own frame the box is axis-aligned and centred on the origin, so it can be clipped
  // one pair of faces at a time. Fractions are the same in both frames.
  const btVector3 lf = t.invXform(from);
  const btVector3 d = t.invXform(to) - lf;
  float tmin = 0, tmax = 1;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces cannot cross them: it misses if it runs outside them, and
    // otherwise this axis sets no limit. Dividing by d[i] here would blow up.
    if (std::abs(d[i]) < 1e-12f) {
      if (lf[i] < -half[i] || lf[i] > half[i]) return false;
      continue;
    }
    const float inv = 1.0f / d[i];
    // With half extent 1 and a ray from y = 5 to y = -5, inv is -0.1, t1 is 0.6 and t2 is 0.4.
    // After the swap the ray enters at 0.4, where y = 1.
    float t1 = (-half[i] - lf[i]) * inv;
    float t2 = (half[i] - lf[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      // The face that is entered looks back against the ray: going down gives +1, the top face.
      sign = d[i] > 0 ? -1.0f : 1.0f;
    }
    tmax = std::min(tmax, t2);
    // The ray leaves one pair of faces before it enters another, or the box lies beyond the ray's
    // end, as tmax starts at 1.
    if (tmin > tmax) return false;
  }
  // No entry lay ahead of the start, so the ray began inside the box or on its surface.
  if (axis < 0) return false;
  btVector3 local(0, 0, 0);
  local[axis] = sign;
  fraction = tmin;
  normal = t.getBasis() * local;
  return true;
}

// Solves |m + t * d| = radius for the smaller t, the point of entry. From x = -5 to 5 against a
// unit ball at the origin, a = 100, b = -50 and c = 24, so disc = 100 and t = (50 - 10) / 100 =
// 0.4, where x = -1.
bool RaySphere(const btVector3& from, const btVector3& to, const btVector3& center, float radius,
               float& fraction, btVector3& normal) {
  const btVector3 d = to - from;
  const btVector3 m = from - center;
  const float a = d.dot(d);
  const float b = m.dot(d);
  const float c = m.dot(m) - radius * radius;
  if (c <= 0 || a < 1e-12f) return false;  // starts inside
  // b is half the usual linear term, so the 4 and the 2 of the quadratic formula cancel out.
  const float disc = b * b - a * c;
  if (disc < 0) return false;
  const float t = (-b - std::sqrt(disc)) / a;
  if (t < 0 || t > 1) return false;
  fraction = t;
  normal = (from + d * t - center).normalized();
  return true;
}

// Bullet's own test for one shape, keeping the nearest result.
struct SingleShapeResult : btCollisionWorld::RayResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // Bullet reads this fraction to discard farther hits, and hasHit() looks at m_collisionObject,
    // so both must be set here.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorld ? r.m_hitNormalLocal
                           : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  btVector3 normal{0, 1, 0};
};

// Tests one shape at transform `t`, passed separately because a compound's child does not sit at
// its object's transform. `fraction` and `normal` are meaningful only when it returns true.
bool RayShape(const btVector3& from, const btVector3& to, const btCollisionObject* object,
              const btCollisionShape* shape, const btTransform& t, float& fraction,
              btVector3& normal) {
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      // Bullet stores a box's extents less its margin; adding the margin back gives the outer
      // surface.
      return RayBox(from, to, t, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(),
                    fraction, normal);
    case SPHERE_SHAPE_PROXYTYPE:
      return RaySphere(from, to, t.getOrigin(),
                       static_cast<const btSphereShape*>(shape)->getRadius(), fraction, normal);
    case EMPTY_SHAPE_PROXYTYPE:
      return false;
    default:
      break;
  }
  SingleShapeResult cb;
  btTransform a, b;
  a.setIdentity();
  b.setIdentity();
  a.setOrigin(from);
  b.setOrigin(to);
  btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(object), shape, t, cb);
  if (!cb.hasHit()) return false;
  fraction = cb.m_closestHitFraction;
  normal = cb.normal.normalized();
  return true;
}

// The nearest hit on one object, compound children included.
void TestObject(const btVector3& from, const btVector3& to, const btCollisionObject* object,
                RayResult& best) {
  const btCollisionShape* shape = object->getCollisionShape();
  const btTransform& t = object->getWorldTransform();
  float f;
  btVector3 n;
  // RayShape must come before the comparison, as it is what fills in `f`. The strict comparison
  // keeps the first of two equal hits, and drops one at exactly 1, where `best` starts.
  if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      if (RayShape(from, to, object, compound->getChildShape(i), t * compound->getChildTransform(i),
                   f, n) &&
          f < best.fraction)
        best = {f, n, object, i};
  } else if (RayShape(from, to, object, shape, t, f, n) && f < best.fraction) {
    best = {f, n, object, -1};
  }
}

// Boxes that merely touch count as overlapping.
bool Overlaps(const Vector3& aMin, const Vector3& aMax, const Vector3& bMin, const Vector3& bMax) {
  return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y &&
         aMin.z <= bMax.z && aMax.z >= bMin.z;
}

struct CollectStatics : btBroadphaseAabbCallback {
  explicit CollectStatics(std::vector<detail::Neighbourhood::Candidate>& into) : out(into) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const PhysicsProxy*>(object->getUserPointer());
    // Triggers are left out here because CastNear makes no trigger test of its own.
    if (p && p->kind == ProxyKind::StaticCollider && !p->trigger)
      out.push_back({object,
                     {proxy->m_aabbMin.x(), proxy->m_aabbMin.y(), proxy->m_aabbMin.z()},
                     {proxy->m_aabbMax.x(), proxy->m_aabbMax.y(), proxy->m_aabbMax.z()}});
    return true;
  }
  std::vector<detail::Neighbourhood::Candidate>& out;
};

// Walks the broadphase along the ray and runs the exact test on objects that pass the filters. The
// broadphase compares boxes alone and gives no nearest-first order, so `best` is carried across
// all the calls.
struct ExactRay : btBroadphaseRayCallback {
  ExactRay(const btVector3& a, const btVector3& b, int mask, bool triggers, const Rigidbody* skip)
      : from(a), to(b), layerMask(mask), hitTriggers(triggers), ignore(skip) {
    btVector3 dir = (b - a);
    const float len = dir.length();
    // A ray of zero length has no direction to normalise; any unit vector will do, since
    // m_lambda_max is then 0.
    dir = len > 0 ? dir / len : btVector3(0, -1, 0);
    for (int i = 0; i < 3; ++i) {
      // Bullet's box test reads these inverses and signs. The direction has unit length, so
      // m_lambda_max is the ray's length in world units.
      m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1.0f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = len;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const PhysicsProxy*>(object->getUserPointer());
    // Skips objects with no proxy, triggers that were not asked for, the ignored body's own
    // proxies, and layers whose bit is missing from the mask: layer 3 needs bit value 8.
    if (!p || (p->trigger && !hitTriggers) || (ignore && p->body == ignore) ||
        !(layerMask & (1 << p->layer)))
      return true;
    TestObject(from, to, object, best);
    return true;
  }

  btVector3 from, to;
  int layerMask;
  bool hitTriggers;
  const Rigidbody* ignore;
  RayResult best;
};

constexpr float kNeighbourhoodMargin = 4;  // metres round the first ray

// Declared ahead of its definition because CastNear calls it first.
void Fill(detail::RayHitData& out, const btVector3& from, const btVector3& to, const RayResult& r);

}  // namespace

// Caches the static colliders around a body so that later short rays can skip the broadphase. A
// ray at x = 10 stores x from 6 to 14, and rays that stay inside this box reuse the list until the
// static generation changes.
void PhysicsWorld::FillStatics(const Rigidbody& body, const Vector3& lo, const Vector3& hi) const {
  detail::Neighbourhood& near = body.near_;
  near.min = lo - Vector3(kNeighbourhoodMargin);
  near.max = hi + Vector3(kNeighbourhoodMargin);
  near.staticGeneration = staticGeneration_;
  near.statics.clear();
  CollectStatics cb(near.statics);
  broadphase_->aabbTest(Bt(near.min), Bt(near.max), cb);
}

void PhysicsWorld::SortBodyBoxes() const {
  bodyBoxes_.clear();
  bodyBoxesStep_ = steps_;
  bodyBoxesGeneration_ = bodyGeneration_;
  // Counts every body, including those skipped below, because FillBodies compares it with
  // bodies_.size().
  bodyBoxesCount_ = bodies_.size();
  widestBody_ = 0;
  for (const Rigidbody* b : bodies_) {
    if (!b->inWorld_) continue;
    btVector3 mn, mx;
    b->body_->getCollisionShape()->getAabb(b->body_->getWorldTransform(), mn, mx);
    bodyBoxes_.push_back({b, b->body_.get(), Gl(mn), Gl(mx)});
    // The largest width along x tells FillBodies how far back its search must begin.
    widestBody_ = std::max(widestBody_, mx.x() - mn.x());
  }
  std::sort(bodyBoxes_.begin(), bodyBoxes_.end(),
            [](const BodyBox& a, const BodyBox& b) { return a.min.x < b.min.x; });
}

void PhysicsWorld::FillBodies(const Rigidbody& body) const {
  detail::Neighbourhood& near = body.near_;
  near.step = steps_;
  near.bodyGeneration = bodyGeneration_;
  near.bodies.clear();
  // Every body's box once a step, sorted along x: a neighbourhood reads only
  // the slice that can reach it.
  if (bodyBoxesStep_ != steps_ || bodyBoxesGeneration_ != bodyGeneration_ ||
      bodyBoxesCount_ != bodies_.size())
    SortBodyBoxes();
  // A body that starts left of the neighbourhood can still reach into it, by no more than the
  // widest body. With near.min.x = 10 and a width of 3 the search starts at 7, since a box
  // starting at 6.9 ends by 9.9.
  const float from = near.min.x - widestBody_;
  auto it = std::lower_bound(bodyBoxes_.begin(), bodyBoxes_.end(), from,
                             [](const BodyBox& b, float x) { return b.min.x < x; });
  for (; it != bodyBoxes_.end() && it->min.x <= near.max.x; ++it) {
    // A body's own box surrounds its rays, so it is left out of its own list.
    if (it->body == &body) continue;
    if (Overlaps(it->min, it->max, near.min, near.max))
      near.bodies.push_back({it->object, it->min, it->max});
  }
}

// Casts a ray for a body against its cached neighbourhood. Statics are checked first because
// FillBodies selects by near.min and near.max, which FillStatics sets.
bool PhysicsWorld::CastNear(const Rigidbody& body, const Vector3& a, const Vector3& b,
                            int layerMask, RayHitData& out) const {
  const Vector3 lo = glm::min(a, b), hi = glm::max(a, b);
  detail::Neighbourhood& near = body.near_;
  if (near.staticGeneration != staticGeneration_ || glm::any(glm::lessThan(lo, near.min)) ||
      glm::any(glm::greaterThan(hi, near.max)))
    FillStatics(body, lo, hi);
  if (near.step != steps_ || near.bodyGeneration != bodyGeneration_) FillBodies(body);
  const btVector3 from = Bt(a), to = Bt(b);
  RayResult best;
  for (const auto* list : {&near.statics, &near.bodies})
    for (const detail::Neighbourhood::Candidate& c : *list) {
      // The neighbourhood is larger than the ray, so this cheap test rejects most of what the
      // exact test need not see.
      if (!Overlaps(lo, hi, c.min, c.max)) continue;
      const auto* p = static_cast<const PhysicsProxy*>(c.object->getUserPointer());
      if (!p || !(layerMask & (1 << p->layer))) continue;
      TestObject(from, to, c.object, best);
    }
  // On a miss `out` is left untouched.
  if (!best.object) return false;
  Fill(out, from, to, best);
  return true;
}

namespace {
// Writes the hit in engine types. The fraction is relative to the ray, not a distance: 0.4 on a 10
// metre ray is 4 metres from the start.
void Fill(detail::RayHitData& out, const btVector3& from, const btVector3& to, const RayResult& r) {
  const btVector3 point = from.lerp(to, r.fraction);
  out.point = {point.x(), point.y(), point.z()};
  out.normal = {r.normal.x(), r.normal.y(), r.normal.z()};
  out.fraction = r.fraction;
  out.object = r.object;
  out.child = r.child;
}
}  // namespace

// Casts through the whole broadphase with no cache, and unlike CastNear can include triggers and
// ignore a chosen body.
bool PhysicsWorld::CastRay(const Vector3& a, const Vector3& b, int layerMask, bool hitTriggers,
                           const Rigidbody* ignore, RayHitData& out) const {
  const btVector3 from(a.x, a.y, a.z), to(b.x, b.y, b.z);
  ExactRay cb(from, to, layerMask, hitTriggers, ignore);
  broadphase_->rayTest(from, to, cb);
  if (!cb.best.object) return false;
  Fill(out, from, to, cb.best);
  return true;
}

}  // namespace engine
