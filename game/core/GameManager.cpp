/*
 * Takes the game from start-up to its first screen, and passes global events and pauses on to
 * listeners. Start shows the loading screen, loads the main scene and asks for ad consent.
 * DoneLoading then has the splash cover the screen, OnLoadingCovered removes the loading screen
 * behind it, and OnLoadingClosed chooses between home and doll selection by level. Callbacks that
 * can arrive late hold a handle to the manager and do nothing once it is gone.
 */
#include "game/core/GameManager.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/AppInterface.h"
#include "game/core/EventType.h"
#include "game/core/GameWorld.h"
#include "game/core/Loading.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/SceneIndex.h"
#include "game/core/UserData.h"
#include "services/ads/AppOpenAds.h"

namespace game {

// --- Creation and start ------------------------------------------------------------

void GameManager::OnAwake() {
  // Vertical sync stays off (the frame pacer holds the rate) and only the
  // first touch counts (the input reads one pointer): both are the
  // platform's nature, so only the rate is set here.
  world().time().targetFrameRate = 60;
  isDoneLoading_ = false;
  // The repair comes first because the first-level test and the badge check below both read the
  // level.
  UserData::RepairCurrentLevel();
  if (UserData::CurrentLevel() == 1) ResetTutorialsForFirstLevel();
  dollPhotos_.LoadSpritePersistentDataPath();
  dollHouseBadge_.CheckNotiDollHouse();
  // The manager has to outlive the scene change, since the routine that waits for the new scene
  // runs on it.
  world().DontDestroyOnLoad(gameObject());
}

// Runs at each start made at level 1, so a player who left during the first level begins the
// tutorials afresh.
void GameManager::ResetTutorialsForFirstLevel() {
  UserData::SetBookTutStage(0);
  UserData::SetModelIndex(0);
  UserData::SetStoryConsecutive(1);
  GameWorld::Get().store().SetInt(Configs::KEY_IS_TUT_MAKEUP, 0);
}

void GameManager::Start() {
  StartLoading();
  LoadScene(Configs::SCENE_INDEX::MAIN, [] {
    if (AppInterface* ui = AppInterface::Find()) ui->SetIsEnable(true);
  });
  const engine::Handle<GameManager> self(this);
  ads_.RequestConsent(
      [self] {
        if (self) self->DoneLoading();
      },
      [self](bool isPause) {
        if (self) self->PauseGame(isPause);
      });
}

// --- Scenes and the loading screen -----------------------------------------------

void GameManager::LoadScene(Configs::SCENE_INDEX scene, std::function<void()> callback) {
  // The poll does not carry over into the new scene; LoadScene leaves it stopped.
  connection_.StopCheckConnection();
  StartCoroutine(LoadSceneRoutine(static_cast<int>(scene), std::move(callback)));
}

engine::Routine GameManager::LoadSceneRoutine(int buildIndex, std::function<void()> callback) {
  std::shared_ptr<const engine::SceneLoad> load = world().sceneManager().LoadSceneAsync(buildIndex);
  while (!load->isDone) co_await engine::NextFrame();
  co_await engine::WaitForSeconds(SCENE_SETTLE_SECONDS);
  if (callback) callback();
}

void GameManager::ReleaseUnusedContent() {
  // Further requests before the next frame join the one already booked, so the content is swept
  // once.
  if (releaseAsked_) return;
  releaseAsked_ = true;
  StartCoroutine(ReleaseUnusedContentNextFrame());
}

engine::Routine GameManager::ReleaseUnusedContentNextFrame() {
  co_await engine::NextFrame();
  // Cleared before the sweep, so a request made from here on books a new one. Sweeping a frame
  // late lets the caller finish with what it still holds.
  releaseAsked_ = false;
  if (engine::Resources* resources = world().resources()) resources->UnloadUnused();
}

void GameManager::SetLoading(Loading* loading) {
  loading_ = loading;
}

Loading* GameManager::FindLoading() {
  // Inactive children are searched too, so a loading screen that starts hidden is still found; the
  // result is kept for later calls.
  if (!loading_) loading_ = gameObject().GetComponentInChildren<Loading>(/*includeInactive=*/true);
  return loading_.get();
}

void GameManager::StartLoading() {
  isLoading_ = true;
  if (Loading* loading = FindLoading()) {
    loading->StartLoading();
  } else {
    spdlog::warn("No loading screen to show");
  }
}

void GameManager::DoneLoading() {
  // Both the consent callback and CheckAOACondition can end the loading; the first call clears the
  // flag and later ones return here, so the splash sequence is not started twice.
  if (!isLoading_) return;
  isLoading_ = false;
  spdlog::info("Loading is done");
  if (Loading* loading = FindLoading()) loading->CloseLoad();
  const engine::Handle<GameManager> self(this);
  const auto covered = [self] {
    if (self) self->OnLoadingCovered();
  };
  if (AppInterface* ui = AppInterface::Find()) {
    ui->ShowSplash(true, covered);
  } else {
    // Without an interface there is no splash to report back, so the next step runs at once and
    // start-up does not stall.
    covered();
  }
}

void GameManager::OnLoadingCovered() {
  isDoneLoading_ = true;
  // The loading screen is shown once a run: it goes, and its art with it.
  if (Loading* loading = FindLoading()) {
    // Done only under the splash, so the player does not see the screen vanish. The release
    // follows the destruction, when the art may have lost its last user.
    loading->gameObject().SetActive(false);
    engine::Destroy(loading->gameObject());
    loading_.reset();
    ReleaseUnusedContent();
  }
  const engine::Handle<GameManager> self(this);
  const auto closed = [self] {
    if (self) self->OnLoadingClosed();
  };
  if (AppInterface* ui = AppInterface::Find()) {
    ui->ShowSplash(false, closed);
  } else {
    closed();
  }
}

void GameManager::OnLoadingClosed() {
  if (UserData::CurrentLevel() != 1) {
    // The player comes back to the home screen, where the banner and the
    // medium rectangle show.
    ads_.ShowHomeAds();
    return;
  }
  spdlog::info("First level: opening doll selection");
  onShowSelectModel_.Invoke();
  // Set after the broadcast, so listeners still find the old value while they run.
  isHome_ = false;
}

void GameManager::CheckAOACondition() {
  if (!isLoading_) return;
  const services::AppOpenAds* appOpenAds = ads_.GetAOA();
  // Ends the loading when no app-open ad can be shown; otherwise the screen stays until another
  // DoneLoading call, such as the one from the consent callback.
  if (!appOpenAds || !appOpenAds->CheckCanShow()) DoneLoading();
}

// --- Global events -------------------------------------------------------------------

void GameManager::EmitEvent(Configs::EVENT_TYPE eventType) {
  switch (eventType) {
    case Configs::EVENT_TYPE::WIN:
      onPlayerWin_.Invoke();
      return;
    case Configs::EVENT_TYPE::RESET:
      // Nothing listens for a reset broadcast; the level controller resets
      // the cycle itself.
      return;
    case Configs::EVENT_TYPE::COIN_CHANGED:
      onCoinChanged_.Invoke();
      // The shown amount is updated after the listeners have run.
      if (AppInterface* ui = AppInterface::Find()) ui->UpdateCoin();
      return;
    case Configs::EVENT_TYPE::AUDIO_CHANGED:
      onAudioChange_.Invoke();
      return;
    case Configs::EVENT_TYPE::REMOTE_FETCHED:
      onRemoteFetched_.Invoke();
      // Comes after the listeners, so they have handled the fetched values before the loading may
      // end.
      CheckAOACondition();
      return;
  }
  // Each known kind returns from the switch, so only a value outside the enum gets here.
  spdlog::warn("Ignoring global event of unknown kind {}", static_cast<int>(eventType));
}

// --- Pause -------------------------------------------------------------------------------

void GameManager::PauseGame(bool isPause) {
  // Pauses do not nest: one PauseGame(false) ends any number of earlier pauses, and it sets the
  // scale to 1 whatever it was before.
  world().time().timeScale = isPause ? 0.0f : 1.0f;
  onPauseChanged_.Invoke(isPause);
}

// --- Home screen -------------------------------------------------------------------------

void GameManager::OnClickSkipStory() {
  // Raising level 1 to 2 also means that OnLoadingClosed would take the home path instead of
  // opening doll selection.
  UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);
}

}  // namespace game
