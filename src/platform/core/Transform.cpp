/*
 * Keeps local position, rotation and scale as the stored truth and derives world values through
 * the chain of parents. Local setters store a value and call MarkMoved; localToWorldMatrix
 * rebuilds the cached matrix at the next read. World setters first convert their value into the
 * parent's space and then use the local ones. A parent link and the parent's child list must
 * change together, which DetachFromParent and SetParent see to.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (!localToWorldFresh_) {
    // Read right to left: a point is scaled, then rotated, then moved. With scale 2, no rotation
    // and position (5,0,0), the local point (1,0,0) lands on (7,0,0).
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(Matrix4x4(1.0f), localScale_);
    localToWorld_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
    localToWorldFresh_ = true;
  }
  return localToWorld_;
}

void Transform::MarkMoved() {
  if (!localToWorldFresh_) return;
  localToWorldFresh_ = false;
  for (Transform* child : children_) child->MarkMoved();
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::position() const {
  // localPosition_ is a point in the parent's space, so only the parent's matrix is needed and
  // this transform's own may stay stale.
  return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
  SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * world : world);
}

// A per-axis product that leaves rotation out, so it cannot express the skew of a turned child
// under an unevenly scaled parent.
Vector3 Transform::lossyScale() const { return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::Rotate(const Vector3& degrees) {
  // Multiplying on the right turns about the local axes. Normalizing keeps rounding errors from
  // building up over many small turns.
  SetLocalRotation(glm::normalize(localRotation_ * QuaternionFromEuler(degrees)));
}

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  MarkMoved();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent != nullptr && newParent->IsChildOf(*this)) return;  // would make a cycle
  // World values and activity depend on the old parent, so they are read before the link is cut.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();
  DetachFromParent();
  parent_ = newParent;
  if (newParent != nullptr) newParent->children_.push_back(this);
  MarkMoved();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divides the new parent's scale out: world scale 6 under a parent of 2 gives local 3. An axis
    // where the parent's scale is 0 gets 0 instead of a division by zero.
    const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3(1.0f);
    SetLocalScale(Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : 0));
  }
  // Comes last, so whatever this sets off sees the new parent and the final local values.
  gameObject().OnHierarchyActivityChanged(wasActive);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The range is taken after removal. In A, B, C, moving A to index 3 clamps to 2 and gives B, C,
  // A; SetAsLastSibling relies on this.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

// Each name is matched against the direct children of the current transform, and the first live
// match is taken without going back to try a later one of the same name. An empty path returns
// this transform itself.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->IsAlive() && child->gameObject().name() == name) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}
