#include "game/core/GameManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <system_error>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/audio/SFXManager.h"
#include "game/core/Loading.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Doll photos are shown one texture pixel per world unit.
constexpr float kPhotoPixelsPerUnit = 1.0f;

std::shared_ptr<engine::Sprite> WholeTextureSprite(std::shared_ptr<engine::Texture> texture) {
  if (!texture) return nullptr;
  return engine::Sprite::Create(std::move(texture), kPhotoPixelsPerUnit);
}

}  // namespace

// --- Creation and start ------------------------------------------------------------

void GameManager::OnAwake() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // Vertical sync stays off (the frame pacer holds the rate) and only the
  // first touch counts (the input reads one pointer): both are the
  // platform's nature, so only the rate is set here.
  runtime.time().targetFrameRate = 60;
  isDoneLoading_ = false;
  if (UserData::CurrentLevel() == 1) ResetTutorialsForFirstLevel();
  LoadSpritePersistentDataPath();
  CheckNotiDollHouse();
  world().DontDestroyOnLoad(gameObject());
}

void GameManager::ResetTutorialsForFirstLevel() {
  UserData::SetBookTutStage(0);
  UserData::SetModelIndex(0);
  UserData::SetStoryConsecutive(1);
  engine::Runtime::Current().store().SetInt(Configs::KEY_IS_TUT_MAKEUP, 0);
}

void GameManager::Start() {
  StartLoading();
  LoadScene(Configs::SCENE_INDEX::MAIN, [] {
    if (UIManager* ui = UIManager::Instance()) ui->SetIsEnable(true);
  });
  ServiceHub* services = ServiceHub::Instance();
  if (!services) {
    spdlog::warn("No service hub: advertising stays off");
    return;
  }
  const engine::Handle<GameManager> self(this);
  services->consent().RequestConsent(
      [self] {
        if (self) self->InitializeAdvertising();
      },
      [self] {
        if (self) self->PauseGame(true);
      },
      [self] {
        if (self) self->PauseGame(false);
      });
}

void GameManager::InitializeAdvertising() {
  ServiceHub* services = ServiceHub::Instance();
  if (!services) return;
  services->mediation().Initialize();
  const engine::Handle<GameManager> self(this);
  services->appOpenAds().Initialize([self] {
    if (self) self->DoneLoading();
  });
}

// --- Scenes and the loading screen -----------------------------------------------

void GameManager::LoadScene(Configs::SCENE_INDEX scene, std::function<void()> callback) {
  StopCheckConnection();
  StartCoroutine(LoadSceneRoutine(static_cast<int>(scene), std::move(callback)));
}

engine::Routine GameManager::LoadSceneRoutine(int buildIndex, std::function<void()> callback) {
  std::shared_ptr<const engine::SceneLoad> load =
      engine::Runtime::Current().scenes().LoadSceneAsync(buildIndex);
  while (!load->isDone) co_await engine::NextFrame();
  co_await engine::WaitForSeconds(SCENE_SETTLE_SECONDS);
  if (callback) callback();
}

void GameManager::SetLoading(Loading* loading) {
  loading_ = loading;
}

Loading* GameManager::FindLoading() {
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
  if (!isLoading_) return;
  isLoading_ = false;
  spdlog::info("Loading is done");
  if (Loading* loading = FindLoading()) loading->CloseLoad();
  const engine::Handle<GameManager> self(this);
  const auto covered = [self] {
    if (self) self->OnLoadingCovered();
  };
  if (UIManager* ui = UIManager::Instance()) {
    ui->ShowSplash(true, covered);
  } else {
    covered();
  }
}

void GameManager::OnLoadingCovered() {
  isDoneLoading_ = true;
  if (Loading* loading = FindLoading()) loading->gameObject().SetActive(false);
  const engine::Handle<GameManager> self(this);
  const auto closed = [self] {
    if (self) self->OnLoadingClosed();
  };
  if (UIManager* ui = UIManager::Instance()) {
    ui->ShowSplash(false, closed);
  } else {
    closed();
  }
}

void GameManager::OnLoadingClosed() {
  if (UserData::CurrentLevel() != 1) {
    // The player comes back to the home screen, where the banner and the
    // medium rectangle show.
    if (ServiceHub* services = ServiceHub::Instance()) {
      services->mediation().ShowBanner(true);
      services->appOpenAds().ShowMrec(true);
    }
    return;
  }
  spdlog::info("First level: opening doll selection");
  onShowSelectModel_.Invoke();
  isHome_ = false;
}

void GameManager::CheckAOACondition() {
  if (!isLoading_) return;
  const services::AppOpenAds* appOpenAds = GetAOA();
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
      if (UIManager* ui = UIManager::Instance()) ui->UpdateCoin();
      return;
    case Configs::EVENT_TYPE::AUDIO_CHANGED:
      onAudioChange_.Invoke();
      return;
    case Configs::EVENT_TYPE::REMOTE_FETCHED:
      onRemoteFetched_.Invoke();
      CheckAOACondition();
      return;
  }
  spdlog::warn("Ignoring global event of unknown kind {}", static_cast<int>(eventType));
}

// --- Pause -------------------------------------------------------------------------------

void GameManager::PauseGame(bool isPause) {
  engine::Runtime::Current().time().timeScale = isPause ? 0.0f : 1.0f;
  // Voice lines and prop sounds hold with the game; effects and music go on.
  if (SFXManager* sfx = SFXManager::Instance()) sfx->CheckPause();
}

// --- Connection check ------------------------------------------------------------------

void GameManager::CheckConnection() {
  StopCheckConnection();
  checkConnection_ = StartCoroutine(ConnectionCheckRoutine());
}

void GameManager::StopCheckConnection() {
  if (!checkConnection_) return;
  StopCoroutine(checkConnection_);
  checkConnection_ = {};
}

engine::Routine GameManager::ConnectionCheckRoutine() {
  for (;;) {
    if (!Utils::CheckInternetConnection()) {
      UIManager* ui = UIManager::Instance();
      if (ui && !ui->IsBlockConnection()) ui->ShowConnectionView();
    }
    co_await engine::WaitForSeconds(CONNECTION_POLL_SECONDS);
  }
}

// --- Photos of finished dolls ---------------------------------------------------------

std::filesystem::path GameManager::DollPhotoPath() {
  const std::filesystem::path& folder = engine::Runtime::Current().dataFolder();
  if (folder.empty()) return {};
  return folder / DOLL_PHOTO_FILE;
}

std::shared_ptr<engine::Sprite> GameManager::LoadSprite(const std::filesystem::path& path) const {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return nullptr;
  std::optional<engine::Image> picture = engine::Image::Load(path);
  if (!picture) return nullptr;  // the image loader has said why
  return WholeTextureSprite(engine::Texture::FromImage(std::move(*picture)));
}

void GameManager::LoadSpritePersistentDataPath(std::function<void()> callback) {
  const int copies = UserData::CaptureDoll();
  if (copies > 0) {
    // Every entry is the same latest photo: read it once and share the
    // picture between the entries.
    if (std::shared_ptr<engine::Sprite> photo = LoadSprite(DollPhotoPath())) {
      listSpriteDoll_.push_back(photo);
      for (int i = 1; i < copies; ++i) {
        listSpriteDoll_.push_back(WholeTextureSprite(photo->texture()));
      }
    }
  }
  if (callback) callback();
}

std::shared_ptr<engine::Sprite> GameManager::ConvertTextureToSprite(
    std::shared_ptr<engine::Texture> texture) {
  spriteTemp_ = WholeTextureSprite(std::move(texture));
  return spriteTemp_;
}

void GameManager::AddToListSprite() {
  if (!spriteTemp_) return;
  if (std::find(listSpriteDoll_.begin(), listSpriteDoll_.end(), spriteTemp_) !=
      listSpriteDoll_.end()) {
    return;
  }
  listSpriteDoll_.push_back(spriteTemp_);
}

std::shared_ptr<engine::Sprite> GameManager::GetSpriteDoll() const {
  if (listSpriteDoll_.empty()) return nullptr;
  return listSpriteDoll_.back();
}

// --- Home screen -------------------------------------------------------------------------

void GameManager::SetDollHouseBadge(engine::GameObject* badge) {
  noti_ = badge;
  CheckNotiDollHouse();
}

void GameManager::CheckNotiDollHouse() {
  ActiveNotiDollHouse(UserData::CurrentLevel() >= UserData::LevelUnLockNextRoom());
}

void GameManager::ActiveNotiDollHouse(bool isActive) {
  if (engine::GameObject* badge = noti_.get()) badge->SetActive(isActive);
}

void GameManager::OnClickSkipStory() {
  UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);
}

void GameManager::CheckShowMrect() {
  StartCoroutine(ShowMrecLater());
}

engine::Routine GameManager::ShowMrecLater() {
  co_await engine::WaitForSeconds(MREC_DELAY_SECONDS);
  if (services::AppOpenAds* appOpenAds = GetAOA()) appOpenAds->ShowMrec(true);
}

services::AppOpenAds* GameManager::GetAOA() const {
  ServiceHub* services = ServiceHub::Instance();
  return services ? &services->appOpenAds() : nullptr;
}

}  // namespace game
