#pragma once
// One template the scene object manager copies: a prefab from content (the
// game's own templates are content/Templates/*.json, named by the main
// scene's data) or, for tests and tools, any function that builds an object
// tree. Either way a copy is made under `parent` (a root of the world when
// null) and its root returned.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {
class GameObject;
class Prefab;
class Transform;
class World;
}  // namespace engine

namespace game {

class ObjectTemplate {
 public:
  using Build = std::function<engine::GameObject&(engine::World&, engine::Transform* parent)>;

  ObjectTemplate() = default;
  // From content; null leaves the template empty. Implicit, like the one
  // from code, so a Templates member can be assigned either.
  ObjectTemplate(std::shared_ptr<const engine::Prefab> prefab);
  // From code.
  template <class F>
  requires(std::is_invocable_r_v<engine::GameObject&, F&, engine::World&, engine::Transform*> &&
           !std::same_as<std::remove_cvref_t<F>, ObjectTemplate>) ObjectTemplate(F build)
      : build_(std::move(build)) {}

  explicit operator bool() const { return prefab_ != nullptr || static_cast<bool>(build_); }
  // The prefab it copies; null for one built in code.
  const std::shared_ptr<const engine::Prefab>& prefab() const { return prefab_; }

  engine::GameObject& Make(engine::World& world, engine::Transform* parent) const;

 private:
  std::shared_ptr<const engine::Prefab> prefab_;
  Build build_;
};

}  // namespace game
