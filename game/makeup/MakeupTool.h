#pragma once
// What the four makeup tools of the kit share: a scene object with a
// collider, answering to IMakeup. A tool knows its kind, the makeup layer it
// applies (its index in the kit's row) and its place in the kit (its slot);
// the kit does the hand work, the tools only go back into place, hide or
// show, play their sounds and log their first use.

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/Interfaces.h"
#include "game/makeup/MakeupCues.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class MakeupTool : public engine::Component, public IMakeup {
 public:
  // Seconds a tool takes to settle back into its place.
  static constexpr float RETURN_SECONDS = 0.25f;

  // --- Authoring ----------------------------------------------------------------
  void SetMkType(Configs::MAKE_UP_TYPE type) { mkType_ = type; }
  void SetIndex(int index) { index_ = index; }
  // The tool's place in the kit; without one it rests where it lies.
  void SetSlot(engine::Transform* slot);
  engine::Transform* Slot() const;
  void SetCues(MakeupCues cues) { cues_ = std::move(cues); }

  // --- IMakeup ------------------------------------------------------------------
  int Index() const override { return index_; }
  Configs::MAKE_UP_TYPE MkType() const override { return mkType_; }
  void OnPick() override {}
  void OnRelease() override {}
  void EquipItem() override {}
  engine::Transform& GetTransform() override;
  glm::vec3 GetOriginPos() const override;

 protected:
  const MakeupCues& cues() const { return cues_; }
  // Stops the tool's tweens and makes it a child of its slot again, where it
  // is now in the world.
  void BackUnderSlot();
  // The tool's own picture (null without one).
  engine::SpriteRenderer* Picture() const;
  // Its picture white with `alpha`, its layer (with children) `layer`.
  void ShowAs(int layer, float alpha);

 private:
  Configs::MAKE_UP_TYPE mkType_ = Configs::MAKE_UP_TYPE::CHEEK;
  int index_ = 0;
  engine::Handle<engine::GameObject> slot_;
  MakeupCues cues_;
};

}  // namespace game
