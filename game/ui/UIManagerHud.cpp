// The UI manager's heads-up display operations: what each request asks for
// is kept as a flag, then put on screen (ApplyAll and the Apply* helpers).

#include <spdlog/spdlog.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/SceneIndex.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/services/VM_Data.h"
#include "game/ui/AnimateText.h"
#include "game/ui/HudView.h"
#include "game/ui/LevelSelectList.h"
#include "game/ui/TagController.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Accepts handles to components and to game objects alike, and skips a handle whose get() returns
// null, so callers need no check of their own for a part the HUD lacks.
template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
  if (T* p = part.get()) {
    // Decided at compile time for each T: a GameObject is switched directly, while a component has
    // to go through the object that owns it.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      p->SetActive(shown);
    } else {
      p->gameObject().SetActive(shown);
    }
  }
}

}  // namespace

// --- Putting the flags on screen ------------------------------------------------------

void UIManager::ApplyButton(engine::ui::Button* button, bool wanted, bool linked) {
  // Being asked for is not enough: with isBattleShown_ true but links_.enterBattle empty, true &&
  // false keeps the battle button inactive. The flag stays set, so the button appears on the first
  // ApplyAll after the link is filled in.
  if (button) button->gameObject().SetActive(wanted && linked);
}

// Writes the stored flags to the HUD without changing any of them, so it can be repeated after a
// change of flag or link. With no HUD it returns at once, and the flags hold the requests for a
// later call.
void UIManager::ApplyAll() {
  HudView* hud = hud_.get();
  if (!hud) return;
  SetShown(hud->settingPanel, isSettingEnabled_);
  ApplyCoinCounter();
  ApplyTopButtons();
  ApplyDailyReward();
  ApplyCollection();
  ApplyButton(hud->btnNextStory.get(), isNextStoryShown_, static_cast<bool>(links_.selectStory));
  ApplyButton(hud->btnBattle.get(), isBattleShown_, static_cast<bool>(links_.enterBattle));
  ApplyButton(hud->btnBuild.get(), isBuildShown_, static_cast<bool>(links_.enterDollHouse));
  ApplyButton(hud->btnBack.get(), isBackShown_, static_cast<bool>(links_.leaveDollHouse));
  ApplyButton(hud->btnSkip.get(), isSkipShown_, static_cast<bool>(links_.skipStory));
  SetShown(hud->iconAds, isSkipAdMarkShown_);
  SetShown(hud->txtTab, isTabTextShown_);
  SetShown(hud->mask, isMaskShown_);
  // The hand depends on the same link as the build button, so both stay hidden while
  // enterDollHouse is empty.
  SetShown(hud->handTut, isHandTutShown_ && static_cast<bool>(links_.enterDollHouse));
  SetShown(hud->tagController, isTagShown_);
  if (TagController* tag = hud->tagController.get()) {
    tag->SetGoalSource(links_.goalText);
  }
  // The cheat button and the level list both need developer tools and restartLevel; the list also
  // needs its own toggle. With tools on, the link set and the toggle off, the button shows alone.
  ApplyButton(hud->btnCheat.get(), isDeveloperTools_, static_cast<bool>(links_.restartLevel));
  SetShown(hud->scrollSelectLv,
           isDeveloperTools_ && isSelectLevelShown_ && static_cast<bool>(links_.restartLevel));
}

void UIManager::ApplyCoinCounter() {
  if (HudView* hud = hud_.get()) SetShown(hud->coinPanel, isTextCoinEnabled_);
}

void UIManager::ApplyTopButtons() {
  HudView* hud = hud_.get();
  if (!hud) return;
  // The settings button depends on no link, hence the constant true.
  ApplyButton(hud->btnSetting.get(), isTopButtonShown_, true);
  SetShown(hud->btnCoin, isTopButtonShown_);
}

void UIManager::ApplyDailyReward() {
  HudView* hud = hud_.get();
  if (!hud) return;
  engine::ui::Button* button = hud->btnDailyReward.get();
  if (!button) return;
  ApplyButton(button, isDailyRewardShown_, static_cast<bool>(links_.showDailyRewardView));
  // The badge is taken as the button's first child, so the order of children in the template
  // matters here. It follows its own flag, apart from the button's.
  if (engine::Transform* badge = button->transform().GetChild(0)) {
    badge->gameObject().SetActive(isDailyBadgeShown_);
  }
}

void UIManager::ApplyCollection() {
  HudView* hud = hud_.get();
  if (!hud) return;
  ApplyButton(hud->btnCollection.get(), isCollectionShown_,
              static_cast<bool>(links_.showCollectionView));
  // Unlike the other parts, this badge has no flag in the manager: it is read from UserData on
  // each call, so a change there shows only after another ApplyCollection or ApplyAll.
  SetShown(hud->collectionBadge, UserData::IsNotifyNewCollection());
}

// --- Coins ------------------------------------------------------------------------------

void UIManager::UpdateCoin() {
  // The balance is stored before the HUD is looked up, so shownCoin_ is current even when there is
  // no counter to write to.
  shownCoin_ = UserData::Coin();
  HudView* hud = hud_.get();
  if (AnimateText* number = hud ? hud->textCoin.get() : nullptr) number->SetText(shownCoin_, true);
  spdlog::debug("Coin counter counts to {}", shownCoin_);
}

// Rereads the balance and rewrites the number even when hiding, whereas ActiveCoinPanel switches
// the same flag and leaves the number alone. The number is set before the panel is switched, so it
// does not appear with an old value.
void UIManager::EnableTextCoin(bool isEnable) {
  shownCoin_ = UserData::Coin();
  HudView* hud = hud_.get();
  if (AnimateText* number = hud ? hud->textCoin.get() : nullptr) number->SetText(shownCoin_, false);
  if (isTextCoinEnabled_ != isEnable) {
    spdlog::debug("Coin counter {}", isEnable ? "shown" : "hidden");
  }
  isTextCoinEnabled_ = isEnable;
  ApplyCoinCounter();
}

void UIManager::ActiveCoinPanel(bool isActive) {
  isTextCoinEnabled_ = isActive;
  ApplyCoinCounter();
}

// Gives a world position, or the origin when there is no HUD or no coin icon; the caller cannot
// tell that fallback from an icon that really sits at the origin.
glm::vec3 UIManager::CoinPos() const {
  const HudView* hud = hud_.get();
  const engine::GameObject* icon = hud ? hud->iconCoin.get() : nullptr;
  return icon ? icon->transform().position() : glm::vec3(0.0f);
}

// --- Buttons ----------------------------------------------------------------------------

void UIManager::EnableSetting(bool isEnable) {
  if (isSettingEnabled_ != isEnable) {
    spdlog::debug("Settings button {}", isEnable ? "shown" : "hidden");
  }
  isSettingEnabled_ = isEnable;
  if (HudView* hud = hud_.get()) SetShown(hud->settingPanel, isEnable);
}

// The daily-reward flag is set directly rather than through EnableDailyReward, so the badge keeps
// the state it was last given.
void UIManager::ActiveButton(bool isActive) {
  EnableSetting(isActive);
  ActiveCoinPanel(isActive);
  isDailyRewardShown_ = isActive;
  ApplyDailyReward();
}

void UIManager::ActiveTopButton(bool isActive) {
  isTopButtonShown_ = isActive;
  ApplyTopButtons();
  const GameManager* manager = GameManager::Instance();
  // The daily-reward button follows the top buttons only at home with MAIN as the stored scene
  // index. Elsewhere, or without a game manager, its flag is left as it was.
  if (manager && manager->IsHome() &&
      UserData::GetSceneIndex() == static_cast<int>(Configs::SCENE_INDEX::MAIN)) {
    isDailyRewardShown_ = isActive;
    ApplyDailyReward();
  }
}

void UIManager::InteractButton() {
  StartCoroutine(HideTopButtonsAWhile());
}

engine::Routine UIManager::HideTopButtonsAWhile() {
  isTopButtonShown_ = false;
  ApplyTopButtons();
  // The routine is suspended here while the game goes on. ApplyTopButtons looks the HUD up again
  // afterwards, so no pointer to it is held across the wait.
  co_await engine::WaitForSeconds(INTERACT_HIDE_SECONDS);
  isTopButtonShown_ = true;
  ApplyTopButtons();
}

void UIManager::EnableDailyReward(bool isEnable) {
  if (isEnable) {
    // Only showing is refused during a connection block, and before any flag changes. Hiding must
    // still work, because ConnectionView::OnShow hides the button while the block is already set.
    if (isBlockConnection_) return;
    isDailyBadgeShown_ = Utils::CheckValidDailyBonus();
  }
  isDailyRewardShown_ = isEnable;
  ApplyDailyReward();
}

// Acts on the battle and next-story buttons, not on the daily-reward one. Showing them also makes
// them clickable again; hiding leaves their interactable state alone.
void UIManager::SetActiveButtonDaily(bool isActive) {
  isBattleShown_ = isActive;
  isNextStoryShown_ = isActive;
  ApplyAll();
  if (!isActive) return;
  if (HudView* hud = hud_.get()) {
    if (engine::ui::Button* battle = hud->btnBattle.get()) battle->setInteractable(true);
    if (engine::ui::Button* story = hud->btnNextStory.get()) story->setInteractable(true);
  }
}

void UIManager::EnableCollection(bool isEnable) {
  // ConnectionView::OnClickHide has to clear the block before it asks for this button, or the
  // request would end here.
  if (isEnable && isBlockConnection_) return;
  if (isCollectionShown_ != isEnable) {
    spdlog::debug("Collection button {}", isEnable ? "shown" : "hidden");
  }
  isCollectionShown_ = isEnable;
  ApplyCollection();
}

void UIManager::SetActiveBtnBuildHome(bool isActive) {
  isBuildShown_ = isActive;
  ApplyAll();
}

void UIManager::ActiveButtonWhenBuildHome(bool isActive) {
  isBattleShown_ = isActive;
  isNextStoryShown_ = isActive;
  // The house button is a home-screen button like these two.
  isBuildShown_ = isActive;
  // Back is the inverse of the three home buttons: true asks for battle, story and build and hides
  // back, false does the opposite. Each still needs its link in ApplyAll.
  isBackShown_ = !isActive;
  ApplyAll();
}

void UIManager::ShowDollHouseCaption(bool isShown) {
  isTabTextShown_ = isShown;
  ApplyAll();
}

void UIManager::ActiveButtonClickDollHouse(bool isActive) {
  isBackShown_ = isActive;
  isTextCoinEnabled_ = !isActive;
  // Leaving clears the caption, but entering does not raise it; that takes a separate
  // ShowDollHouseCaption(true).
  if (!isActive) isTabTextShown_ = false;
  ApplyAll();
}

bool UIManager::RemoteSkipStory() const {
  return VM_Data::GetBoolData(REMOTE_SKIP_STORY);
}

void UIManager::ActiveButtonSkipStory(bool isActive) {
  // With the remote setting off, the button is hidden whatever was asked for, and the ad mark's
  // flag is not touched.
  if (!RemoteSkipStory()) {
    isSkipShown_ = false;
    ApplyAll();
    return;
  }
  if (isActive) isSkipAdMarkShown_ = UserData::FirstClickSkip();
  isSkipShown_ = isActive;
  ApplyAll();
}

void UIManager::ActiveMask(bool isActive) {
  isMaskShown_ = isActive;
  if (HudView* hud = hud_.get()) SetShown(hud->mask, isActive);
}

void UIManager::SetPositionButton(glm::vec2 pos) {
  HudView* hud = hud_.get();
  if (!hud) return;
  for (engine::ui::Button* arrow : {hud->btnPrev.get(), hud->btnNext.get()}) {
    if (!arrow) continue;
    const glm::vec3 at = arrow->transform().position();
    // Only pos.y is used. An arrow at (120, 50, 3) given pos (0, 200) moves to (120, 200, 0): its
    // own x is kept and z is flattened.
    arrow->transform().setPosition({at.x, pos.y, 0.0f});
  }
}

void UIManager::SetPopupCamera(engine::Camera* camera) {
  popupCamera_ = camera;
}

// SetPopupCamera only stores the camera; this call hands it to the popup layer's canvas, so it has
// to come after. Without a HUD, layer or canvas nothing happens.
void UIManager::SetCameraForPopup() {
  HudView* hud = hud_.get();
  engine::GameObject* layer = hud ? hud->popup.get() : nullptr;
  engine::ui::Canvas* canvas = layer ? layer->GetComponent<engine::ui::Canvas>() : nullptr;
  if (canvas) canvas->setWorldCamera(popupCamera_.get());
}

// --- Goal tag ---------------------------------------------------------------------------

void UIManager::SetDataTag(std::shared_ptr<engine::Sprite> icon, std::string text) {
  tagIcon_ = std::move(icon);
  tagText_ = std::move(text);
  isTagShown_ = true;
  spdlog::info("Goal tag shows \"{}\"{}", tagText_, tagIcon_ ? " with its icon" : "");
  HudView* hud = hud_.get();
  TagController* tag = hud ? hud->tagController.get() : nullptr;
  if (!tag) return;
  tag->gameObject().SetActive(true);
  // The members are passed because the parameters were moved from above. They are filled before
  // the HUD check, so the data is kept even with no tag on screen.
  tag->SetData(tagIcon_, tagText_);
}

void UIManager::SetActiveTag(bool isActive) {
  if (isTagShown_ != isActive) spdlog::info("Goal tag {}", isActive ? "shown" : "hidden");
  isTagShown_ = isActive;
  if (HudView* hud = hud_.get()) SetShown(hud->tagController, isActive);
}

// --- Developer tools ------------------------------------------------------------------------

void UIManager::ShowDeveloperTools(bool isShow) {
  isDeveloperTools_ = isShow;
  ApplyAll();
}

void UIManager::OnActiveSelectLevel() {
  // The toggle flips even while developer tools are off; ApplyAll then keeps the list hidden until
  // they are turned on.
  isSelectLevelShown_ = !isSelectLevelShown_;
  ApplyAll();
}

}  // namespace game
