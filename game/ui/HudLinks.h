#pragma once
// What the heads-up display's buttons do in the game around it, handed to
// the UI manager by whoever builds that game (the level builder for the main
// scene). The settings button needs none: its view is the manager's own. The display keeps a button
// off screen while its link is empty, so a player never meets a button that does nothing; the
// button appears the day its subsystem fills the link.

#include <functional>
#include <optional>
#include <string>

namespace game {

struct HudLinks {
  // The daily-reward view.
  std::function<void()> showDailyRewardView;
  // The collection of outfit packs.
  std::function<void()> showCollectionView;
  // The next story from the home screen (the level controller's story choice).
  std::function<void()> selectStory;
  // Into a fashion battle.
  std::function<void()> enterBattle;
  // The doll house: open it (unlock its rooms, seat the dolls, move the
  // camera there; `onArrived` once the camera is there) and leave it (camera
  // back to the diary).
  std::function<void(std::function<void()> onArrived)> enterDollHouse;
  std::function<void()> leaveDollHouse;
  // Skips the story being played; `withInterstitial` for the free skip.
  std::function<void(bool withInterstitial)> skipStory;
  // A designer's jump to a level: the level starts over at the stored level.
  std::function<void()> restartLevel;
  // The goal line of the current story in the current language; nothing
  // when no story is loaded.
  std::function<std::optional<std::string>()> goalText;
};

}  // namespace game
