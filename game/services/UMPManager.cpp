/*
 * Settles the consent step once per manager and passes the answer to analytics. RequestConsent
 * uses an answer fixed for the run, then a stored one, and only otherwise pauses the game and
 * opens the dialog. The dialog's answer returns through OnAnswered, which stores it, resumes the
 * game and calls Settle.
 */
#include "game/services/UMPManager.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/services/ConsentView.h"
#include "game/services/SDKManager.h"
#include "game/services/ServicesOverlay.h"
#include "services/log/ServicesLog.h"

namespace game {

using services::ServicesLog;

ConsentView* UMPManager::View() const {
  return view_.get();
}

void UMPManager::OnAwake() {
  world().DontDestroyOnLoad(gameObject());
}

// A missing key reads as 0. A value matching neither constant counts as unanswered, so the player
// is asked.
std::optional<bool> UMPManager::StoredAnswer() {
  engine::World* world = GameWorld::Find();
  if (world == nullptr) return std::nullopt;
  const int choice = world->store().GetInt(CHOICE_KEY, 0);
  if (choice == ALLOWED) return true;
  if (choice == DECLINED) return false;
  return std::nullopt;
}

// The callbacks are stored first because Settle may call onSettled before this method returns.
void UMPManager::RequestConsent(std::function<void()> onSettled, std::function<void()> pauseGame,
                                std::function<void()> resumeGame) {
  callback_ = std::move(onSettled);
  pauseFunc_ = std::move(pauseGame);
  resumeFunc_ = std::move(resumeGame);
  if (runAnswer_) {
    ServicesLog::Info("Consent answered for this run: {}", *runAnswer_ ? "allowed" : "declined");
    Settle(*runAnswer_);
    return;
  }
  if (const std::optional<bool> stored = StoredAnswer()) {
    ServicesLog::Info("Consent as the player answered before: {}",
                      *stored ? "allowed" : "declined");
    Settle(*stored);
    return;
  }
  PauseGame();
  ShowConsentDialog();
}

// Each failure resumes the game and settles as declined, so the start never hangs on a missing
// dialog. CHOICE_KEY is not written then, so the next run can ask again.
void UMPManager::ShowConsentDialog() {
  ConsentView* view = view_.get();
  if (view == nullptr) {
    engine::Resources* resources = world().resources();
    if (resources == nullptr) {
      ServicesLog::Error("The consent dialog cannot be shown without content; nothing is recorded");
      ResumeGame();
      Settle(false);
      return;
    }
    auto prefab = resources->Load<engine::Prefab>(VIEW_PATH);
    if (!prefab) {
      // Without its dialog the step cannot ask; nothing is recorded.
      ServicesLog::Error("The consent dialog cannot be shown ({}); nothing is recorded",
                         prefab.ErrorText());
      ResumeGame();
      Settle(false);
      return;
    }
    engine::GameObject& object = resources->Instantiate(*prefab, world(), &ServicesOverlay(*this));
    view = object.GetComponent<ConsentView>();
    if (view == nullptr) {
      ServicesLog::Error("The consent dialog has no ConsentView on its root");
      world().Destroy(object);
      ResumeGame();
      Settle(false);
      return;
    }
    view_ = view;
  }
  // The dialog's callback holds a handle instead of a bare this, and an answer arriving after the
  // manager is gone is ignored.
  const engine::Handle<UMPManager> self(this);
  view->Open([self](bool allowed) {
    if (UMPManager* manager = self.get()) manager->OnAnswered(allowed);
  });
}

void UMPManager::OnAnswered(bool allowed) {
  world().store().SetInt(CHOICE_KEY, allowed ? ALLOWED : DECLINED);
  ServicesLog::Info("Consent {} by the player", allowed ? "allowed" : "declined");
  if (settled_) {
    // Asked again from the settings: the records follow the new answer.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->StartServices(allowed);
    return;
  }
  ResumeGame();
  Settle(allowed);
}

void UMPManager::Settle(bool allowed) {
  if (settled_) return;
  // Set before any outside call, so a nested Settle returns at once.
  settled_ = true;
  if (SDKManager* sdk = SDKManager::Instance()) sdk->StartServices(allowed);
  // Analytics has its answer before the game continues. The exchange empties callback_ before the
  // call, so it runs once and may itself store a new one.
  if (callback_) std::exchange(callback_, {})();
}

void UMPManager::PauseGame() const {
  if (pauseFunc_) pauseFunc_();
}

void UMPManager::ResumeGame() const {
  if (resumeFunc_) resumeFunc_();
}

}  // namespace game
