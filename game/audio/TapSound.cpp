/*
 * Times each press in real seconds and plays the button cue on release if it was short enough.
 */
#include "game/audio/TapSound.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/audio/SFXManager.h"
#include "game/audio/SoundIndex.h"
#include "game/ui/UIManager.h"

namespace game {

void TapSound::Update() {
  const UIManager* ui = UIManager::Instance();
  if (!ui || !ui->IsEnable()) return;
  const engine::Input& input = world().input();
  if (input.GetMouseButtonUp()) {
    if (holdCount_ < TAP_SECONDS) {
      if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON);
    }
    isHold_ = false;
    holdCount_ = 0.0f;
  }
  // Checked after the release, so a press in the same frame as a release starts a new hold from
  // zero.
  if (input.GetMouseButtonDown()) isHold_ = true;
  if (isHold_) holdCount_ += world().time().unscaledDeltaTime;
}

}  // namespace game
