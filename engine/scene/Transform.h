#pragma once
// Position, rotation and scale of a scene object, and its place in the
// hierarchy. Rotation is kept as Euler degrees (applied z, then x, then y) so
// that turns of more than 360 degrees survive, as rotation tweens need.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // --- Hierarchy -----------------------------------------------------------
  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world pose is kept, otherwise the
  // local pose is kept. A null parent makes the object a root of its scene.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view childName) const;  // direct child by name, or a/b/c path
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // --- Local pose ----------------------------------------------------------
  const glm::vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const glm::vec3& p);
  const glm::vec3& localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(const glm::vec3& degrees);
  glm::quat localRotation() const;
  void setLocalRotation(const glm::quat& q);
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s);
  void setLocalScale(float uniform) { setLocalScale(glm::vec3(uniform)); }

  // --- World pose ----------------------------------------------------------
  glm::vec3 position() const;
  void setPosition(const glm::vec3& worldPosition);
  glm::quat rotation() const;
  void setRotation(const glm::quat& worldRotation);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& worldDegrees);
  glm::vec3 lossyScale() const;

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 right() const { return TransformDirection({1, 0, 0}); }
  glm::vec3 up() const { return TransformDirection({0, 1, 0}); }
  glm::vec3 forward() const { return TransformDirection({0, 0, 1}); }

  void Translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
  void Rotate(const glm::vec3& localDegrees) { setLocalEulerAngles(localEuler_ + localDegrees); }

  // Increments whenever this transform or any ancestor moves; lets caches
  // (sprite vertices, colliders) skip work for still objects.
  uint64_t version() const;

  // Euler helpers shared with tweens: z, then x, then y, in degrees.
  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::vec3 localEuler_{0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool dirty_ = true;
  mutable uint64_t version_ = 1;
};

}  // namespace engine
