#pragma once
// The application manager: the long-lived manager of the start-up scene that
// every scene can reach.
//
// It fixes the frame rate, shows the loading screen while the main scene
// loads and the advertising services start, closes it behind the splash
// curtain and hands over to the home screen (or, on the very first level, to
// doll selection). Afterwards it loads scenes, broadcasts the game's global
// events, pauses and resumes the game for popups and dialogs, polls the
// network while the player dresses the doll, keeps the photos of finished
// dolls for the doll house and drives the doll-house badge.
//
// Its object survives scene loads; so do the loading screen, the UI manager
// and the services that the same object carries.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/sequence/Routine.h"
#include "game/core/Action.h"
#include "game/core/Configs.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Sprite;
class Texture;
}  // namespace engine

namespace services {
class AppOpenAds;
}

namespace game {

class Loading;

class GameManager : public Singleton<GameManager> {
 public:
  // Game seconds a freshly loaded scene gets to settle before the caller
  // goes on.
  static constexpr double SCENE_SETTLE_SECONDS = 0.5;
  // Game seconds between two looks at the network while the check runs.
  static constexpr double CONNECTION_POLL_SECONDS = 0.05;
  // Game seconds before the medium rectangle shows on the home screen.
  static constexpr double MREC_DELAY_SECONDS = 3.0;
  // The photo of the most recently finished doll, in the data folder.
  static constexpr std::string_view DOLL_PHOTO_FILE = "CaptureImage/CameraScreenShot.png";

  // --- Scenes and the loading screen -------------------------------------------
  // Stops the connection check, then replaces the active scene with `scene`;
  // `callback` runs half a second of game time after the scene is in.
  void LoadScene(Configs::SCENE_INDEX scene, std::function<void()> callback = {});
  // Opens the loading screen (the bar fills for ten seconds).
  void StartLoading();
  // Closes the loading screen behind the splash curtain and hands over to
  // the home screen or doll selection. Only the first call after
  // StartLoading does anything.
  void DoneLoading();
  // While loading: closes it now when no app-open advertisement may show.
  void CheckAOACondition();
  bool IsLoading() const { return isLoading_; }
  bool IsDoneLoading() const { return isDoneLoading_; }
  // The loading screen this manager drives (found on its object when unset).
  void SetLoading(Loading* loading);

  // --- Global events -------------------------------------------------------------
  // Broadcasts one global event to its subscribers, then its follow-up:
  // COIN_CHANGED refreshes the coin display, REMOTE_FETCHED may end the
  // loading screen. RESET has no effect.
  void EmitEvent(Configs::EVENT_TYPE eventType);

  Action<>& OnPlayerWin() { return onPlayerWin_; }
  Action<>& OnReset() { return onReset_; }
  Action<>& OnCoinChanged() { return onCoinChanged_; }
  Action<>& OnAudioChange() { return onAudioChange_; }
  Action<>& OnRemoteFetched() { return onRemoteFetched_; }
  Action<int>& OnLoadShirt() { return onLoadShirt_; }
  // Raised when the loading screen closes on level 1: doll selection opens.
  // The level controller subscribes and shows its doll choice.
  Action<>& OnShowSelectModel() { return onShowSelectModel_; }

  // --- Pause -----------------------------------------------------------------------
  // Stops game time (0) or lets it run again (1); the sound manager holds
  // the voice and prop channels with it (SFXManager::CheckPause).
  void PauseGame(bool isPause);

  // --- Connection check --------------------------------------------------------------
  // Starts polling the network (the running check, if any, is replaced): each
  // poll without a network shows the lost-connection popup unless it is up.
  void CheckConnection();
  void StopCheckConnection();
  // The check that runs now; empty when none does.
  engine::RoutineHandle connectionCheck() const { return checkConnection_; }

  // --- Photos of finished dolls ------------------------------------------------------
  // The picture in the file as a sprite (pivot in the middle, one pixel per
  // unit); null for an empty path, a missing file or one that is no image.
  std::shared_ptr<engine::Sprite> LoadSprite(const std::filesystem::path& path) const;
  // Adds the latest doll photo `CaptureDoll` times (the list the doll house
  // indexes), then calls `callback`.
  void LoadSpritePersistentDataPath(std::function<void()> callback = {});
  // A sprite over the whole photo, remembered for AddToListSprite.
  std::shared_ptr<engine::Sprite> ConvertTextureToSprite(std::shared_ptr<engine::Texture> texture);
  // Appends the remembered photo unless it is already on the list.
  void AddToListSprite();
  // The newest photo; null when there is none.
  std::shared_ptr<engine::Sprite> GetSpriteDoll() const;
  const std::vector<std::shared_ptr<engine::Sprite>>& ListSpriteDoll() const {
    return listSpriteDoll_;
  }
  // Where the latest doll photo is kept; empty when the run keeps no files.
  static std::filesystem::path DollPhotoPath();

  // --- Home screen -------------------------------------------------------------------
  // The doll-house badge of the home screen (set by the scene that has it).
  void SetDollHouseBadge(engine::GameObject* badge);
  // Shows the badge once the player's level opens the next room.
  void CheckNotiDollHouse();
  void ActiveNotiDollHouse(bool isActive);
  // Skipping a story moves the player on by one level.
  void OnClickSkipStory();
  // Shows the medium-rectangle advertisement after three seconds.
  void CheckShowMrect();
  // The app-open advertisement service; null without a service hub.
  services::AppOpenAds* GetAOA() const;

  // --- Shared flags ----------------------------------------------------------------
  // A medium rectangle is requested on screen.
  bool IsShowMrec() const { return isShowMrec_; }
  void SetIsShowMrec(bool value) { isShowMrec_ = value; }
  // The home screen (the diary with the next story) is showing.
  bool IsHome() const { return isHome_; }
  void SetIsHome(bool value) { isHome_ = value; }
  bool IsShowDollHouse() const { return isShowDollHouse_; }
  void SetIsShowDollHouse(bool value) { isShowDollHouse_ = value; }
  // A designer's switch: every wearable item counts as unlocked.
  bool isCheat() const { return isCheat_; }
  void SetIsCheat(bool value) { isCheat_ = value; }
  // The layout in which a medium rectangle stays on screen during play.
  bool isMrecInGame() const { return isMrecInGame_; }
  void SetIsMrecInGame(bool value) { isMrecInGame_ = value; }
  // A second doll is being dressed in the middle of a story.
  bool isMidStory() const { return isMidStory_; }
  void SetIsMidStory(bool value) { isMidStory_ = value; }

 protected:
  // Frame settings, the level-1 resets, the doll photos and the badge; keeps
  // the object alive across scene loads.
  void OnAwake() override;
  // Opens the loading screen, loads the main scene and runs the consent step.
  void Start() override;

 private:
  // The first story runs its tutorials again for a new player (or one who
  // finished the cycle).
  static void ResetTutorialsForFirstLevel();
  // Consent is settled: the advertisement services may start.
  void InitializeAdvertising();
  // The screen is covered by the curtain: the loading screen goes.
  void OnLoadingCovered();
  // The curtain is gone: the home screen or doll selection takes over.
  void OnLoadingClosed();
  Loading* FindLoading();

  engine::Routine LoadSceneRoutine(int buildIndex, std::function<void()> callback);
  engine::Routine ConnectionCheckRoutine();
  engine::Routine ShowMrecLater();

  engine::Handle<Loading> loading_;
  engine::Handle<engine::GameObject> noti_;
  std::vector<std::shared_ptr<engine::Sprite>> listSpriteDoll_;
  std::shared_ptr<engine::Sprite> spriteTemp_;
  engine::RoutineHandle checkConnection_;

  Action<> onPlayerWin_;
  Action<> onReset_;
  Action<> onCoinChanged_;
  Action<> onAudioChange_;
  Action<> onRemoteFetched_;
  Action<int> onLoadShirt_;
  Action<> onShowSelectModel_;

  bool isShowMrec_ = false;
  bool isHome_ = true;
  bool isShowDollHouse_ = false;
  bool isCheat_ = false;
  bool isMrecInGame_ = false;
  bool isMidStory_ = false;
  bool isDoneLoading_ = false;
  bool isLoading_ = false;
};

}  // namespace game
