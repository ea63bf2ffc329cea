/*
 * Derives world placement from local values by recursing through the parents. Nothing is cached,
 * so a change to an ancestor shows in the next read, and the cost grows with depth. World setters
 * convert into the parent's space and write only local fields. Hierarchy calls go to the owning
 * GameObject, which holds the actual links.
 */
#include "engine/core/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::Parent() const {
  GameObject* p = owner_->Parent();
  return p ? &p->transform : nullptr;
}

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

Vector3 Transform::Position() const {
  const Transform* p = Parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
  const Transform* p = Parent();
  // With a parent at x = 10 and scale 2, world x = 14 is stored as 2. The parent's matrix must be
  // invertible, so no ancestor may have a scale of 0 on an axis.
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
  const Transform* p = Parent();
  return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
  const Transform* p = Parent();
  localRotation = p ? glm::normalize(glm::inverse(p->Rotation()) * world) : world;
}

Vector3 Transform::EulerAngles() const {
  return ToEuler(Rotation());
}
Vector3 Transform::LocalEulerAngles() const {
  return ToEuler(localRotation);
}

Vector3 Transform::LossyScale() const {
  const Transform* p = Parent();
  // A plain product per axis, which ignores the skew that a rotated child gets under an unevenly
  // scaled parent.
  return p ? p->LossyScale() * localScale : localScale;
}

Matrix4 Transform::LocalMatrix() const {
  // The product applies scale first, then rotation, then translation to a point.
  Matrix4 m = glm::translate(Matrix4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

Matrix4 Transform::LocalToWorldMatrix() const {
  const Transform* p = Parent();
  return p ? p->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return Vector3(LocalToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return Vector3(WorldToLocalMatrix() * Vector4(point, 1.0f));
}

void Transform::Translate(const Vector3& delta, Space space) {
  // Only the rotation is applied, so a step of 1 stays 1 world unit whatever the scale.
  const Vector3 worldDelta = space == Space::Self ? Rotation() * delta : delta;
  SetPosition(Position() + worldDelta);
}

void Transform::Rotate(const Vector3& eulerDeg, Space space) {
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    localRotation = glm::normalize(localRotation * Euler(eulerDeg));
  else
    SetRotation(glm::normalize(Euler(eulerDeg) * Rotation()));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 dir = worldTarget - Position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  const Vector3 f = glm::normalize(dir);
  Vector3 up = worldUp;
  // With up nearly parallel to the view direction the cross product would almost vanish, so
  // another axis stands in.
  if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = kForward;
  // Forward is +Z: build the basis directly.
  const Vector3 r = glm::normalize(glm::cross(up, f));
  const Vector3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);
  SetRotation(glm::normalize(glm::quat_cast(basis)));
}

static float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  // Rounding noise just below a full turn reads as 0: -0.0001 becomes 359.9999 and then 0.
  if (d >= 359.9995f) d = 0;
  return d;
}

Vector3 ToEuler(const Quaternion& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; Euler() composes Y * X * Z.
  const float sx = -m[2][1];
  float x, y, z;
  // Near a pitch of 90 degrees either way, Y and Z turn about the same axis and cannot be told
  // apart, so the other branch gives the whole turn to Y and sets Z to 0.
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
