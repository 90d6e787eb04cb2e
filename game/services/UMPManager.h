#pragma once
// The consent step, run once before any advertisement or analytics starts.
// A friendly dialog says what the game records (the levels played, the
// advertisements watched), that the records stay on this device, and that
// the advertisements are the game's own and never personalised; the player
// allows the records or declines them. The answer is stored ("consent_choice":
// 1 allowed, 2 declined) and asked again only from the settings.
//
// Either answer settles the step: the advertisements start (they use
// nothing about the player), and analytics record only when allowed. A run
// may answer for itself (--consent), which shows no dialog and stores
// nothing.

#include <functional>
#include <optional>

#include "engine/core/Handle.h"
#include "game/core/Singleton.h"
#include "services/consent/ConsentService.h"

namespace game {

class ConsentView;

class UMPManager : public Singleton<UMPManager>, public services::ConsentService {
 public:
  static constexpr std::string_view CHOICE_KEY = "consent_choice";
  static constexpr int ALLOWED = 1;
  static constexpr int DECLINED = 2;
  static constexpr std::string_view VIEW_PATH = "Views/ConsentView";

  // services::ConsentService (InitUMP)
  void RequestConsent(std::function<void()> onSettled, std::function<void()> pauseGame,
                      std::function<void()> resumeGame) override;

  // This run's answer, shown to nobody and stored nowhere.
  void SetRunAnswer(std::optional<bool> allowed) { runAnswer_ = allowed; }
  // The stored answer; none before the player has answered.
  static std::optional<bool> StoredAnswer();
  // The dialog again, as the settings open it; a new answer is stored and
  // applies at once.
  void ShowConsentDialog();
  ConsentView* View() const;

  void PauseGame() const;
  void ResumeGame() const;

 protected:
  void OnAwake() override;

 private:
  void OnAnswered(bool allowed);
  void Settle(bool allowed);

  std::optional<bool> runAnswer_;
  std::function<void()> callback_;
  std::function<void()> pauseFunc_;
  std::function<void()> resumeFunc_;
  engine::Handle<ConsentView> view_;
  bool settled_ = false;
};

}  // namespace game
