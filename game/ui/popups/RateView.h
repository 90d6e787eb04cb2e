#pragma once
// The rating view, offered once per install: five stars; a tap on a star
// lights it and the ones before it and marks the view as offered. Five stars
// lead to the store page; fewer close the view. Closing without a star
// remembers the level, so the offer is not repeated on it.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "game/ui/popups/Popup.h"

namespace game {

class RateView : public Popup {
 public:
  static constexpr int STAR_COUNT = 5;
  // The once-only key of the offer.
  static constexpr std::string_view RATED_KEY = "IsRated_Q7";
  // The store page of the game: this prefix and the package identifier.
  static constexpr std::string_view STORE_LINK_PREFIX = "market://details?id=";
  static constexpr std::string_view PACKAGE_ID = "com.paperdollstudio.paperdolldiary";

  // The lit star objects, first star first, and the buttons under them
  // (button i passes star i).
  std::vector<engine::GameObject*> stars() const;
  void SetStars(std::vector<engine::GameObject*> stars);
  std::vector<engine::GameObject*> starButtons() const;
  void SetStarButtons(std::vector<engine::GameObject*> buttons);
  engine::GameObject* androidLayout() const { return androidLayout_.get(); }
  void SetAndroidLayout(engine::GameObject* layout) { androidLayout_ = layout; }
  engine::GameObject* iosLayout() const { return iosLayout_.get(); }
  void SetIosLayout(engine::GameObject* layout) { iosLayout_ = layout; }
  bool IsAndroid() const { return isAndroid_; }

  // Star `i` shows exactly when `curStarIndex` >= i.
  void UpdateStars(int curStarIndex);
  // A star's button (0 = first star).
  void OnClickStars(int star);
  // The close button: the level is remembered and the view closes.
  void OnClickClose();
  // Opens the store page and closes.
  void DirectStore();
  // The link the store button opens.
  static std::string StoreLink();
  // How many times this run asked for the store page.
  int StoreRequests() const { return storeRequests_; }

 protected:
  void Awake() override;
  void OnCloseButton() override { OnClickClose(); }

 private:
  std::vector<engine::Handle<engine::GameObject>> stars_;
  std::vector<engine::Handle<engine::GameObject>> starButtons_;
  engine::Handle<engine::GameObject> androidLayout_;
  engine::Handle<engine::GameObject> iosLayout_;
  bool isAndroid_ = true;
  int storeRequests_ = 0;
};

}  // namespace game
