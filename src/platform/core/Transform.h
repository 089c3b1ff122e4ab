#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
// Every game object has exactly one, created with it.
class Transform final : public Component {
public:
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkMoved();
  }
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    MarkMoved();
  }
  Vector3 localEulerAngles() const { return EulerFromQuaternion(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkMoved();
  }

  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
  Vector3 lossyScale() const;

  // Rotates by Euler angles in degrees, about the local axes.
  void Rotate(const Vector3& degrees);
  void Translate(const Vector3& localOffset) { SetLocalPosition(localPosition_ + localOffset); }

  // Kept until this transform or one of its parents changes (see localToWorld_).
  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // Finds a descendant by name, or by a path of names separated by '/' ("Panel/Button").
  Transform* Find(std::string_view nameOrPath) const;

private:
  friend class GameObject;
  friend class Lifecycle;
  void DetachFromParent();
  // Marks the world matrix of this transform and of its descendants stale.
  void MarkMoved();

  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // The world matrix, computed when first asked for after a change. Hover tests and drawing read
  // it for every collider and sprite of a frame; computed afresh, each read multiplied out the
  // whole chain of parents. A transform turns fresh only by computing through its parents, so a
  // stale one has only stale descendants, and marking a subtree stops at a stale transform.
  mutable Matrix4x4 localToWorld_{1.0f};
  mutable bool localToWorldFresh_ = false;
};
