/*
 * Keeps each object's local pose, derives its world pose from the chain of parents, and edits the
 * hierarchy. Setters store local values and call MarkDirty, which flags the whole subtree;
 * localToWorldMatrix then rebuilds a matrix only when it is next asked for. Setters of world
 * values convert into the parent's space first and end in the local setters. Roots have no parent
 * list to sit in, so their order is kept by the world.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;  // z first, then x, then y
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  // Inverse of EulerToQuat: R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]
  const float sx = -m[2][1];
  float x, y, z;
  // Within about a quarter of a degree of x = 90 or -90, y and z turn about the same axis and only
  // their combination can be read. z is then set to 0 and y takes it all: (90, 50, 20) comes back
  // as (90, 30, 0), the same rotation.
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(std::clamp(sx, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (deg[i] < 0) deg[i] += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which this brings back to 0.
    if (deg[i] >= 360.0f) deg[i] -= 360.0f;
  }
  return deg;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// An empty path gives this transform itself. Each part follows the first child of that name not
// marked for destruction, without trying later namesakes; inactive children count too.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_) {
      if (c->owner_.name() == part && !c->owner_.isDestroyed()) {
        next = c;
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.world().RootSiblingIndex(owner_);
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    owner_.world().SetRootSiblingIndex(owner_, index);
    return;
  }
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  // Clamped against the list without this child: moving A in [A, B, C] to 1 gives [B, A, C], and 3
  // becomes 2, the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  const bool wasActive = owner_.activeInHierarchy();
  // The world pose must be read before the links change, since it is derived from the old parents.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();

  const bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  if (newParent) {
    if (wasRoot) owner_.world().RemoveRoot(owner_);
    parent_ = newParent;
    newParent->children_.push_back(this);
  } else {
    owner_.world().AddRoot(owner_, owner_.scene_);
  }
  if (newParent) owner_.scene_ = newParent->owner_.scene();

  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    glm::vec3 scale = worldScale;
    for (int i = 0; i < 3; ++i) {
      // World scale 2 under a parent scale of 4 gives 2 / 4 = 0.5; a parent axis of 0 cannot be
      // divided out and keeps the world value.
      if (parentScale[i] != 0.0f) scale[i] /= parentScale[i];
    }
    setLocalScale(scale);
  }
  MarkDirty();
  // Left to the end, so that callbacks see the new parent and pose.
  if (wasActive != owner_.activeInHierarchy()) owner_.world().RefreshActivation(owner_);
}

void Transform::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
  localEuler_ = degrees;
  MarkDirty();
}

glm::quat Transform::localRotation() const {
  return EulerToQuat(localEuler_);
}

void Transform::setLocalRotation(const glm::quat& q) {
  // Whole turns are lost on this way: a y of 400 degrees comes back as 40.
  setLocalEulerAngles(QuatToEuler(q));
}

void Transform::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation()) * glm::scale(glm::mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

glm::vec3 Transform::position() const {
  return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::setPosition(const glm::vec3& worldPosition) {
  setLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation();
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation() * q;
  return q;
}

void Transform::setRotation(const glm::quat& worldRotation) {
  const glm::quat parentRot = parent_ ? parent_->rotation() : glm::quat(1, 0, 0, 0);
  setLocalRotation(glm::inverse(parentRot) * worldRotation);
}

glm::vec3 Transform::eulerAngles() const {
  return QuatToEuler(rotation());
}

void Transform::setEulerAngles(const glm::vec3& worldDegrees) {
  if (!parent_) {
    // A root stores the degrees as given, so 720 stays 720; a child goes through a quaternion and
    // loses whole turns.
    setLocalEulerAngles(worldDegrees);
    return;
  }
  setRotation(EulerToQuat(worldDegrees));
}

glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
  return s;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
  return rotation() * local;
}

uint64_t Transform::version() const {
  return version_;
}

void Transform::MarkDirty() {
  dirty_ = true;
  ++version_;
  // Children that are already dirty are still visited, because their version must rise as well.
  // One SetParent that keeps the world pose raises it four times, so compare versions for change,
  // not for steps.
  for (Transform* c : children_) c->MarkDirty();
}

}  // namespace engine
