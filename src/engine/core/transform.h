#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale relative to the parent. World values are
// cached: a read recomputes them only when this transform's locals, its
// parent or a parent's world pose changed since the last read. The locals are
// plain fields written from everywhere, so a change is seen by comparing them
// with the values the cache was built from, not by a setter.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation{1, 0, 0, 0};
  Vector3 localScale{1, 1, 1};

  GameObject& gameObject() const { return *owner_; }
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const;
  Transform* GetChild(size_t index) const;
  // A child by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

  Vector3 Position() const;
  // Position() of each, into out (as many as both hold). Neighbours in the
  // list with the same parent check that parent's chain once between them.
  static void Positions(std::span<const Transform* const> transforms, std::span<Vector3> out);
  void SetPosition(const Vector3& world);
  Quaternion Rotation() const;
  // Position() and Rotation() for the price of one check.
  void GetPose(Vector3& position, Quaternion& rotation) const;
  void SetRotation(const Quaternion& world);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& deg) { SetRotation(Euler(deg)); }
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& deg) { localRotation = Euler(deg); }
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * kForward; }
  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }

  Matrix4 LocalMatrix() const;
  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDeg, Space space = Space::Self);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = kUp);

  // Changes whenever the world pose may have changed (a moved local, a
  // moved parent, a new parent); never 0.
  uint64_t WorldStamp() const { return World().stamp; }

 private:
  struct WorldCache {
    // What it was built from.
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    const Transform* parent = nullptr;
    uint64_t parentStamp = 0;
    uint64_t stamp = 0;  // 0: never built
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    // Built on the first ask after a move: a moving car is read for where
    // it is far more often than for the matrix its children need.
    Matrix4 matrix{1.0f};
    uint64_t matrixStamp = 0;
    Matrix4 inverse{1.0f};
    uint64_t inverseStamp = 0;
  };
  const WorldCache& World() const;
  // World() with the parent's cache already checked (null without a parent).
  const WorldCache& WorldUnder(const WorldCache* parentWorld) const;
  // The matrix of a cache World() has just checked, and of its parents.
  const Matrix4& MatrixOf(const WorldCache& c) const;
  bool CacheHolds(const WorldCache& c, const Transform* parent, uint64_t parentStamp) const;

  friend class GameObject;
  // The owner's parent's transform, kept here by GameObject so that reading a
  // world pose touches only transforms, not their objects.
  Transform* parent_ = nullptr;
  GameObject* owner_;
  mutable WorldCache world_;
};

// Euler angles in degrees (X, Y, Z) of a rotation built as Euler() builds it.
Vector3 ToEuler(const Quaternion& q);

}  // namespace engine
