#pragma once
// The application manager: the long-lived manager of the start-up scene that
// every scene can reach.
//
// It fixes the frame rate, shows the loading screen while the main scene
// loads and the advertising services start, closes it behind the splash
// curtain and hands over to the home screen (or, on the very first level, to
// doll selection). Afterwards it loads scenes, broadcasts the game's global
// events and pauses and resumes the game for popups and dialogs. It carries
// the small managers the whole game reaches through it: the network check
// while the player dresses the doll, the photos of finished dolls for the
// doll house, the doll-house badge and the advertising start-up.
//
// Its object survives scene loads; so do the loading screen, the UI manager
// and the services that the same object carries.

#include <functional>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Routine.h"
#include "game/core/AdStartup.h"
#include "game/core/ConnectionCheck.h"
#include "game/core/DollHouseBadge.h"
#include "game/core/DollPhotos.h"
#include "game/core/EventType.h"
#include "game/core/SceneIndex.h"
#include "game/core/Singleton.h"

namespace game {

class Loading;

class GameManager : public Singleton<GameManager> {
 public:
  // Game seconds a freshly loaded scene gets to settle before the caller
  // goes on.
  static constexpr double SCENE_SETTLE_SECONDS = 0.5;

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

  engine::Action<>& OnPlayerWin() { return onPlayerWin_; }
  engine::Action<>& OnReset() { return onReset_; }
  engine::Action<>& OnCoinChanged() { return onCoinChanged_; }
  engine::Action<>& OnAudioChange() { return onAudioChange_; }
  engine::Action<>& OnRemoteFetched() { return onRemoteFetched_; }
  engine::Action<int>& OnLoadShirt() { return onLoadShirt_; }
  // Raised when the loading screen closes on level 1: doll selection opens.
  // The level controller subscribes and shows its doll choice.
  engine::Action<>& OnShowSelectModel() { return onShowSelectModel_; }

  // --- Pause -----------------------------------------------------------------------
  // Stops game time (0) or lets it run again (1), then raises the
  // pause-changed event (the sound manager holds its voice and prop channels
  // with the game).
  void PauseGame(bool isPause);
  engine::Action<bool>& OnPauseChanged() { return onPauseChanged_; }

  // --- What the game reaches through the manager ----------------------------------
  ConnectionCheck& connection() { return connection_; }
  DollPhotos& dollPhotos() { return dollPhotos_; }
  const DollPhotos& dollPhotos() const { return dollPhotos_; }
  DollHouseBadge& dollHouseBadge() { return dollHouseBadge_; }
  AdStartup& ads() { return ads_; }

  // --- Home screen -------------------------------------------------------------------
  // Skipping a story moves the player on by one level.
  void OnClickSkipStory();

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

  // Content that no object uses any more (the pictures and sounds of a story
  // that was replaced, the loading screen's art) leaves the content cache at
  // the start of the next frame, once the objects destroyed this frame are
  // gone. What is needed again is read again.
  void ReleaseUnusedContent();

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
  // The screen is covered by the curtain: the loading screen goes.
  void OnLoadingCovered();
  // The curtain is gone: the home screen or doll selection takes over.
  void OnLoadingClosed();
  Loading* FindLoading();

  engine::Routine LoadSceneRoutine(int buildIndex, std::function<void()> callback);
  engine::Routine ReleaseUnusedContentNextFrame();
  bool releaseAsked_ = false;

  engine::Handle<Loading> loading_;
  ConnectionCheck connection_{*this};
  DollPhotos dollPhotos_;
  DollHouseBadge dollHouseBadge_;
  AdStartup ads_{*this};

  engine::Action<> onPlayerWin_;
  engine::Action<> onReset_;
  engine::Action<> onCoinChanged_;
  engine::Action<> onAudioChange_;
  engine::Action<> onRemoteFetched_;
  engine::Action<int> onLoadShirt_;
  engine::Action<> onShowSelectModel_;
  engine::Action<bool> onPauseChanged_;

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
