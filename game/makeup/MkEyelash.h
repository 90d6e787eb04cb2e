#pragma once
// A set of eyelashes. Like a lens, it hides in the kit while the doll wears
// it. Its place inside its slot is where it lay on its first frame.

#include "game/makeup/MakeupTool.h"

namespace game {

class MkEyelash : public MakeupTool {
 public:
  // The lashes' size in their place in the kit.
  static constexpr float KIT_SCALE = 0.5f;

  MkEyelash() { SetMkType(Configs::MAKE_UP_TYPE::EYELASH); }

  const glm::vec3& LocalPos() const { return localPos_; }

  // Back into its place at KIT_SCALE, opaque, on LAYER_2D.
  void OnRelease() override;
  // Worn: hidden in its place.
  void EquipItem() override;

 protected:
  void Awake() override;

 private:
  glm::vec3 localPos_{0.0f};
};

}  // namespace game
