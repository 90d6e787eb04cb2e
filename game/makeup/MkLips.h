#pragma once
// A lipstick. Its cap lifts off and fades while the hand holds it, and
// drops back on when it is home again.

#include "engine/core/Handle.h"
#include "game/makeup/MakeupTool.h"

namespace game {

class MkLips : public MakeupTool {
 public:
  // Local y of the cap, open and closed.
  static constexpr float CAP_OPEN_Y = 0.8f;
  static constexpr float CAP_CLOSE_Y = 0.325f;
  static constexpr float CAP_SECONDS = 0.5f;

  MkLips() { SetMkType(Configs::MAKE_UP_TYPE::LIPS); }

  void SetCap(engine::SpriteRenderer* cap);
  engine::SpriteRenderer* Cap() const;

  // Plays LIPSTICK_OPEN and opens the cap; the first time ever, logs
  // "Lipstick_tap".
  void OnPick() override;
  // Back into its place upright at scale 1, on LAYER_3D; closes the cap
  // with LIPSTICK_CLOSE.
  void OnRelease() override;
  // Lifts (fades out) or puts back (fades in) the cap.
  void EnableCap(bool isOpen);

 private:
  engine::Handle<engine::SpriteRenderer> cap_;
};

}  // namespace game
