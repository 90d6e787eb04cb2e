#pragma once
// A pair of coloured lenses. Once the doll wears them the tool stays in the
// kit but invisible, until another pair is used or the kit is reset.

#include "game/makeup/MakeupTool.h"

namespace game {

class MkEyes : public MakeupTool {
 public:
  // The lens's size in its place in the kit.
  static constexpr float KIT_SCALE = 0.4f;

  MkEyes() { SetMkType(Configs::MAKE_UP_TYPE::LENS); }

  // Back into its place at KIT_SCALE, opaque, on LAYER_2D.
  void OnRelease() override;
  // Worn: hidden in its place.
  void EquipItem() override;
};

}  // namespace game
