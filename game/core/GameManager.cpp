#include "game/core/GameManager.h"

#include <spdlog/spdlog.h>

namespace game {

void GameManager::EmitEvent(Configs::EVEN_TYPE eventType) {
  switch (eventType) {
    case Configs::EVEN_TYPE::WIN:
      onPlayerWin_.Invoke();
      return;
    case Configs::EVEN_TYPE::RESET:
      // Nothing listens for a reset broadcast; the level controller resets
      // the cycle itself.
      return;
    case Configs::EVEN_TYPE::COIN_CHANGED:
      onCoinChanged_.Invoke();
      if (afterCoinChanged_) afterCoinChanged_();
      return;
    case Configs::EVEN_TYPE::AUDIO_CHANGED:
      onAudioChange_.Invoke();
      return;
    case Configs::EVEN_TYPE::REMOTE_FETCHED:
      onRemoteFetched_.Invoke();
      if (afterRemoteFetched_) afterRemoteFetched_();
      return;
  }
  spdlog::warn("Ignoring global event of unknown kind {}", static_cast<int>(eventType));
}

}  // namespace game
