#pragma once
// A blush pot. The hand never takes the pot: tapping it sends the hand for
// the brush, which it dips here. The pot's index is its place among its
// siblings, so reordering the pots changes which layer and brush colour
// each gives.

#include "game/makeup/MakeupTool.h"

namespace game {

class MkCheeks : public MakeupTool {
 public:
  MkCheeks() { SetMkType(Configs::MAKE_UP_TYPE::CHEEK); }

  int Index() const override;
  // The pot's own place.
  glm::vec3 GetOriginPos() const override;
  // The first time ever, logs "Cheek_tap".
  void OnPick() override;
};

}  // namespace game
