#include "game/audio/TapSound.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "game/audio/SFXManager.h"
#include "game/audio/SoundIndex.h"
#include "game/ui/UIManager.h"

namespace game {

void TapSound::Update() {
  const UIManager* ui = UIManager::Instance();
  if (!ui || !ui->IsEnable()) return;
  engine::Runtime& runtime = engine::Runtime::Current();
  const engine::Input& input = runtime.input();
  if (input.GetMouseButtonUp()) {
    if (holdCount_ < TAP_SECONDS) {
      if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON);
    }
    isHold_ = false;
    holdCount_ = 0.0f;
  }
  if (input.GetMouseButtonDown()) isHold_ = true;
  if (isHold_) holdCount_ += runtime.time().unscaledDeltaTime;
}

}  // namespace game
