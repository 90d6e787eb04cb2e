#pragma once
// The application manager: the long-lived manager of the start-up scene that
// every scene can reach. For now it carries the game's global events; scene
// loading, the loading screen, pausing and the doll-photo list join it later.

#include <functional>

#include "game/core/Action.h"
#include "game/core/Configs.h"
#include "game/core/Singleton.h"

namespace game {

class GameManager : public Singleton<GameManager> {
 public:
  // --- Global events ---------------------------------------------------------
  // Broadcasts one global event to its subscribers (and its follow-up, see
  // the .cpp). RESET has no effect.
  void EmitEvent(Configs::EVEN_TYPE eventType);

  Action<>& OnPlayerWin() { return onPlayerWin_; }
  Action<>& OnReset() { return onReset_; }
  Action<>& OnCoinChanged() { return onCoinChanged_; }
  Action<>& OnAudioChange() { return onAudioChange_; }
  Action<>& OnRemoteFetched() { return onRemoteFetched_; }
  Action<int>& OnLoadShirt() { return onLoadShirt_; }

 private:
  Action<> onPlayerWin_;
  Action<> onReset_;
  Action<> onCoinChanged_;
  Action<> onAudioChange_;
  Action<> onRemoteFetched_;
  Action<int> onLoadShirt_;

  // Follow-ups that run after the subscribers of their event. They belong to
  // managers that are not in the game yet and stay empty until those are:
  // the coin display refresh of the UI manager after COIN_CHANGED, and the
  // app-open advertisement check that may end the loading screen early
  // after REMOTE_FETCHED.
  std::function<void()> afterCoinChanged_;
  std::function<void()> afterRemoteFetched_;
};

}  // namespace game
