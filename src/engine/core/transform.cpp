/*
 * Derives world position, rotation, scale and matrices from local values, on demand and up the
 * parent chain. World() checks the ancestors from the root down; WorldUnder() rebuilds a cache
 * whose inputs changed and gives it a new stamp, and a child that recorded the old stamp rebuilds
 * on its own next read. Matrices and inverses carry their own stamps and wait until asked for.
 * World setters convert to parent space and write only local fields, so nothing needs
 * invalidating.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::ChildCount() const {
  return owner_->Children().size();
}

Transform* Transform::GetChild(size_t index) const {
  const auto& c = owner_->Children();
  return index < c.size() ? &c[index]->transform : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* g = owner_->FindChild(path);
  return g ? &g->transform : nullptr;
}

namespace {
// Shared by all transforms, so rebuilds don't repeat a stamp. It starts at 1 because 0 means never
// built; only uniqueness matters, so relaxed order is enough.
std::atomic<uint64_t> nextStamp{1};

// Compared bit by bit in registers: copying the values out to compare them
// costs a stall per read.
uint32_t Bits(float v) {
  return std::bit_cast<uint32_t>(v);
}
// Unlike ==, this finds a NaN equal to itself, so a NaN local doesn't force a rebuild on each
// read.
bool SameBits(const Vector3& a, const Vector3& b) {
  return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z))) == 0;
}
bool SameBits(const Quaternion& a, const Quaternion& b) {
  return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z)) |
          (Bits(a.w) ^ Bits(b.w))) == 0;
}
}  // namespace

// Without the stamp test a fresh cache would pass as built, since its defaults equal a fresh
// transform's locals.
bool Transform::CacheHolds(const WorldCache& c, const Transform* parent,
                           uint64_t parentStamp) const {
  return c.stamp != 0 && c.parent == parent && c.parentStamp == parentStamp &&
         SameBits(c.localPosition, localPosition) && SameBits(c.localRotation, localRotation) &&
         SameBits(c.localScale, localScale);
}

// The same arithmetic, in the same order, as walking the chain on each read,
// so a cached value is bit for bit the one a fresh walk would give.
const Transform::WorldCache& Transform::World() const {
  return WorldUnder(parent_ ? &parent_->World() : nullptr);
}

// pw must be the parent's cache as just checked. If this was built under parent stamp 5 and the
// parent has since moved to stamp 9, the recorded 5 no longer matches and this rebuilds.
const Transform::WorldCache& Transform::WorldUnder(const WorldCache* pw) const {
  const Transform* p = parent_;
  const uint64_t parentStamp = pw ? pw->stamp : 0;
  WorldCache& c = world_;
  if (CacheHolds(c, p, parentStamp)) return c;
  c.localPosition = localPosition;
  c.localRotation = localRotation;
  c.localScale = localScale;
  c.parent = p;
  c.parentStamp = parentStamp;
  c.stamp = nextStamp.fetch_add(1, std::memory_order_relaxed);
  if (pw) {
    // The parent's full matrix applies its scale and rotation to the offset. The scale below is a
    // plain product per axis and can't express skew.
    c.position = Vector3(p->MatrixOf(*pw) * Vector4(localPosition, 1.0f));
    c.rotation = pw->rotation * localRotation;
    c.scale = pw->scale * localScale;
  } else {
    c.position = localPosition;
    c.rotation = localRotation;
    c.scale = localScale;
  }
  return c;
}

// c must be this transform's own world_, since the matrix is written there and returned through c.
// LocalMatrix() reads the live fields, which are sure to match c only right after World().
const Matrix4& Transform::MatrixOf(const WorldCache& c) const {
  if (c.matrixStamp != c.stamp) {
    WorldCache& w = world_;
    w.matrix = c.parent ? c.parent->MatrixOf(c.parent->world_) * LocalMatrix() : LocalMatrix();
    w.matrixStamp = c.stamp;
  }
  return c.matrix;
}

Vector3 Transform::Position() const {
  return parent_ ? World().position : localPosition;
}

// Nothing is written between the reads, so a parent checked for one child
// still holds for the next.
void Transform::Positions(std::span<const Transform* const> transforms, std::span<Vector3> out) {
  const Transform* checked = nullptr;
  const WorldCache* checkedWorld = nullptr;
  const size_t n = std::min(transforms.size(), out.size());
  for (size_t i = 0; i < n; ++i) {
    const Transform& t = *transforms[i];
    if (!t.parent_) {
      out[i] = t.localPosition;
      continue;
    }
    // For parents A, A, B, A the chain is checked three times, so grouping siblings saves work.
    if (t.parent_ != checked) {
      checked = t.parent_;
      checkedWorld = &checked->World();
    }
    out[i] = t.WorldUnder(checkedWorld).position;
  }
}

void Transform::SetPosition(const Vector3& world) {
  const Transform* p = Parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
  return parent_ ? World().rotation : localRotation;
}

void Transform::GetPose(Vector3& position, Quaternion& rotation) const {
  if (!parent_) {
    position = localPosition;
    rotation = localRotation;
    return;
  }
  const WorldCache& w = World();
  position = w.position;
  rotation = w.rotation;
}

void Transform::SetRotation(const Quaternion& world) {
  const Transform* p = Parent();
  // Solves parent * local = world for local.
  localRotation = p ? glm::normalize(glm::inverse(p->Rotation()) * world) : world;
}

Vector3 Transform::EulerAngles() const {
  return ToEuler(Rotation());
}
Vector3 Transform::LocalEulerAngles() const {
  return ToEuler(localRotation);
}

Vector3 Transform::LossyScale() const {
  return parent_ ? World().scale : localScale;
}

Matrix4 Transform::LocalMatrix() const {
  Matrix4 m = glm::translate(Matrix4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

Matrix4 Transform::LocalToWorldMatrix() const {
  return MatrixOf(World());
}

Matrix4 Transform::WorldToLocalMatrix() const {
  const WorldCache& c = World();
  if (c.inverseStamp != c.stamp) {
    world_.inverse = glm::inverse(MatrixOf(c));
    world_.inverseStamp = c.stamp;
  }
  return c.inverse;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return Vector3(LocalToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return Vector3(WorldToLocalMatrix() * Vector4(point, 1.0f));
}

void Transform::Translate(const Vector3& delta, Space space) {
  // Self turns delta by the world rotation but doesn't scale it, so its length stays in world
  // units.
  const Vector3 worldDelta = space == Space::Self ? Rotation() * delta : delta;
  SetPosition(Position() + worldDelta);
}

void Transform::Rotate(const Vector3& eulerDeg, Space space) {
  if (space == Space::Self)
    localRotation = glm::normalize(localRotation * Euler(eulerDeg));
  else
    SetRotation(glm::normalize(Euler(eulerDeg) * Rotation()));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 dir = worldTarget - Position();
  if (glm::length(dir) < 1e-6f) return;
  const Vector3 f = glm::normalize(dir);
  Vector3 up = worldUp;
  // With the view nearly along up (within about 0.8 degrees) the cross product below would shrink
  // toward zero, so another axis stands in.
  if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = kForward;
  // Forward is +Z: build the basis directly.
  const Vector3 r = glm::normalize(glm::cross(up, f));
  const Vector3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);
  SetRotation(glm::normalize(glm::quat_cast(basis)));
}

// fmod keeps the sign, so -30 needs the added turn to become 330. Values just short of a full
// turn, such as 359.9996, snap to 0 so rounding noise doesn't read as 360.
static float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 359.9995f) d = 0;
  return d;
}

Vector3 ToEuler(const Quaternion& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; Euler() composes Y * X * Z.
  const float sx = -m[2][1];
  float x, y, z;
  // Near 90 degrees of X, the Y and Z turns share an axis and only their combination can be
  // recovered. Z is then set to 0 and Y takes it all: X 90, Y 50, Z 20 comes back as 90, 30, 0.
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
