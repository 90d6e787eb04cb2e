/*
 * Runs the theme draw from shuffle to reveal. GenerateBg draws an order of theme indices, sets up
 * both rollers from it and reports the first two entries, the left and right themes, through
 * links_. Only then does isReady_ let OnClickReveal spin the rollers and start FinishAnimation, a
 * timed coroutine that plays the slash, fades the boxes and calls for the background reveal. The
 * slash, glow and boxes are reused from draw to draw, so their state is reset before each showing.
 */
#include "game/battle/ThemeRandomize.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SFXManager.h"
#include "game/battle/ItemRoller.h"
#include "game/core/GameManager.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/services/AppOpenAdManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void PlaceCaption(engine::ui::RectTransform* rect, glm::vec2 position) {
  if (rect != nullptr) rect->setAnchoredPosition(position);
}

// The emblems at `indices` of the drawn list.
std::vector<std::shared_ptr<engine::Sprite>> EmblemsAt(
    const std::vector<std::shared_ptr<engine::Sprite>>& emblems, const std::vector<int>& list,
    std::initializer_list<size_t> indices) {
  std::vector<std::shared_ptr<engine::Sprite>> picked;
  for (size_t index : indices) {
    // Positions past the drawn list, or themes without an emblem, are skipped. The result may then
    // be shorter than asked, and the roller hides its spare images.
    if (index < list.size() && static_cast<size_t>(list[index]) < emblems.size()) {
      picked.push_back(emblems[static_cast<size_t>(list[index])]);
    }
  }
  return picked;
}

}  // namespace

// Returns the indices 0 to count - 1 in random order, except that battle counts covered by
// FIXED_DATA get a set pair in front. If the shuffle gave 3, 1, 0, 4, 5, 2 and the pair were 4 and
// 1, the result would be 4, 1, 3, 0, 5, 2.
std::vector<int> ThemeRandomize::RandomizeListIndex(int count, int battleCount) {
  std::vector<int> list;
  for (int i = 0; i < count; ++i) list.push_back(i);
  Utils::ShuffleTheme(list);
  if (battleCount >= 0 && battleCount < static_cast<int>(FIXED_DATA.size())) {
    const auto [left, right] = FIXED_DATA[static_cast<size_t>(battleCount)];
    // A pair naming a theme beyond the count is ignored and the plain shuffle stands.
    if (left < count && right < count) {
      std::erase(list, left);
      std::erase(list, right);
      // The right theme goes in first, so that the left one, inserted at the same place, ends up
      // ahead of it.
      list.insert(list.begin(), right);
      list.insert(list.begin(), left);
    }
  }
  return list;
}

void ThemeRandomize::setBtnReveal(engine::GameObject* button) {
  btnReveal_ = button;
  // The old subscription is dropped before a new one is made, so a replaced button no longer
  // triggers the reveal and setting the same button twice does not double it.
  revealClick_ = {};
  auto* tap = button ? button->GetComponent<engine::ui::Button>() : nullptr;
  if (tap != nullptr) revealClick_ = tap->onClick().Subscribe([this] { OnClickReveal(); });
}

void ThemeRandomize::Awake() {
  // Passes the button already held back through the setter, for its click subscription.
  setBtnReveal(btnReveal_.get());
}

void ThemeRandomize::GenerateBg() {
  if (UIManager* ui = UIManager::Instance()) {
    ui->EnableSetting(false);
    ui->EnableTextCoin(false);
  }
  for (const auto& box : boxGroup_) {
    if (engine::ui::CanvasGroup* group = box.get()) {
      // A fade left from the last draw would pull the alpha down again after it is set to 1.
      engine::tween::Kill(*group);
      group->setAlpha(1.0f);
    }
  }
  // Stays false until both rollers are set up. With too few themes the method returns early, and a
  // tap on the button does nothing.
  isReady_ = false;
  SetShown(btnReveal_.get(), true);

  const int count = static_cast<int>(listTheme_.size());
  if (count < MIN_THEMES) {
    spdlog::error("The theme draw needs at least {} emblems and has {}", MIN_THEMES, count);
    return;
  }
  drawnList_ = RandomizeListIndex(count, UserData::BattleCount());
  const std::vector<int>& list = drawnList_;
  spdlog::info("Randomize left {0} right {1}", list[0], list[1]);

  // Entries 0 and 1 are the chosen themes and the decoys come from entry 2 on, so a chosen theme
  // does not pass by early. For 4, 1, 3, 0, 5, 2 the left strip passes 3, 0, 5 and stops on 4; the
  // right passes 0, 5, 2 and stops on 1.
  if (ItemRoller* left = itemRoller_[0].get()) {
    left->SetupItem(listTheme_[static_cast<size_t>(list[0])],
                    EmblemsAt(listTheme_, list, {2, 3, 4}));
  }
  if (ItemRoller* right = itemRoller_[1].get()) {
    right->SetupItem(listTheme_[static_cast<size_t>(list[1])],
                     EmblemsAt(listTheme_, list, {3, 4, 5}));
  }
  isReady_ = true;
  // The pair is reported as soon as it is drawn, while the rollers still wait for the player's
  // tap.
  if (links_.loadBattleTheme) links_.loadBattleTheme({list[0], list[1]});
  SetShown(textVs_.get(), true);

  GameManager* game = GameManager::Instance();
  if (game != nullptr && game->isMrecInGame()) {
    SetupUIShowMrec();
    if (AppOpenAdManager* ads = AppOpenAdManager::Instance()) ads->ShowMrecAds(true);
  }
}

// Moves the captions and boxes to the places used while the ad is on screen. Each piece is
// optional and is skipped when content has not set it.
void ThemeRandomize::SetupUIShowMrec() {
  spdlog::info("Show UI Mrec Battle");
  PlaceCaption(rectTextReveal_.get(), POS_TEXT_REVEAL);
  if (engine::GameObject* vs = textVs_.get()) {
    if (auto* rect = vs->GetComponent<engine::ui::RectTransform>()) PlaceCaption(rect, POS_TEXT_VS);
  }
  for (const auto& caption : rectTextStyle_) PlaceCaption(caption.get(), POS_TEXT_STYLE);
  if (engine::ui::CanvasGroup* left = boxGroup_[0].get()) {
    PlaceCaption(left->GetComponent<engine::ui::RectTransform>(), POS_BOX_LEFT);
  }
  if (engine::ui::CanvasGroup* right = boxGroup_[1].get()) {
    PlaceCaption(right->GetComponent<engine::ui::RectTransform>(), POS_BOX_RIGHT);
  }
}

void ThemeRandomize::OnClickReveal() {
  if (!isReady_) return;
  // Cleared on the first tap, so another tap cannot restart the spin; only a new GenerateBg sets
  // it again.
  isReady_ = false;
  spdlog::info("Click Reveal");
  SetShown(btnReveal_.get(), false);
  for (const auto& roller : itemRoller_) {
    if (ItemRoller* spinning = roller.get()) spinning->RollItem();
  }
  // A sequence left from an earlier reveal is stopped, or two would play the slash and the fades
  // over each other.
  StopCoroutine(finishing_);
  finishing_ = StartCoroutine(FinishAnimation());
}

// Runs on fixed waits and does not ask the rollers whether they have stopped, so a change to their
// spin times or number of spins is not followed here.
engine::Routine ThemeRandomize::FinishAnimation() {
  co_await engine::WaitForSeconds(SETTLE_SECONDS);
  ShowSlash();
  co_await engine::WaitForSeconds(FADE_SECONDS);
  for (const auto& box : boxGroup_) {
    // The fades only start here; the background reveal is called in the same step, without waiting
    // for the boxes to vanish.
    if (engine::ui::CanvasGroup* group = box.get()) engine::tween::Fade(*group, 0.0f, FADE_SECONDS);
  }
  if (links_.revealBgSelector) links_.revealBgSelector();
  GameManager* game = GameManager::Instance();
  if (game != nullptr && game->isMrecInGame()) {
    if (AppOpenAdManager* ads = AppOpenAdManager::Instance()) ads->ShowMrecAds(false);
  }
  co_await engine::WaitForSeconds(0.25);
  HideSlash();
}

void ThemeRandomize::ShowSlash() {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::ENTER_BATTLE);
  engine::ui::Image* slash = slash_.get();
  engine::ui::Image* glow = slashGlow_.get();
  // The last showing left the glow enlarged and transparent. It is reset while hidden and appears
  // only when the slash lands.
  if (glow != nullptr) {
    engine::tween::Kill(*glow);
    engine::tween::Kill(glow->gameObject());
    glow->gameObject().SetActive(false);
    glow->transform().setLocalScale(1.0f);
    glow->setAlpha(1.0f);
  }
  SetShown(textVs_.get(), false);
  if (slash == nullptr) return;
  engine::tween::Kill(*slash);
  engine::tween::Kill(slash->rectTransform());
  slash->rectTransform().setAnchoredPosition(SLASH_START);
  slash->gameObject().SetActive(true);
  slash->setAlpha(1.0f);
  // The tween finishes later, when the glow may be gone; the handle then gives null and the
  // callback returns, which a raw pointer could not tell.
  engine::Handle<engine::ui::Image> glowHandle(glow);
  engine::tween::AnchorPos(slash->rectTransform(), glm::vec2(0.0f), SLASH_SECONDS)
      .SetEase(engine::Ease::InSine)
      .OnComplete([glowHandle] {
        engine::ui::Image* landed = glowHandle.get();
        if (landed == nullptr) return;
        landed->gameObject().SetActive(true);
        engine::tween::Fade(*landed, 0.0f, GLOW_FADE_SECONDS);
        engine::tween::Scale(landed->transform(), GLOW_SCALE, GLOW_GROW_SECONDS);
      });
}

void ThemeRandomize::HideSlash() {
  engine::ui::Image* slash = slash_.get();
  if (slash == nullptr) return;
  engine::GameObject& object = slash->gameObject();
  // The object is switched off only after the fade, which would otherwise not be seen. ShowSlash
  // restores the alpha.
  engine::tween::Fade(*slash, 0.0f, FADE_SECONDS).OnComplete([&object] {
    object.SetActive(false);
  });
}

// Each effect is stopped through what it was started on: fades on the image or group, the slash's
// move on its rectangle, the glow's growth through its object. A new effect needs its own line
// here.
void ThemeRandomize::KillTweens() {
  if (engine::ui::Image* slash = slash_.get()) {
    engine::tween::Kill(*slash);
    engine::tween::Kill(slash->rectTransform());
  }
  if (engine::ui::Image* glow = slashGlow_.get()) {
    engine::tween::Kill(*glow);
    engine::tween::Kill(glow->gameObject());
  }
  for (const auto& box : boxGroup_) {
    if (engine::ui::CanvasGroup* group = box.get()) engine::tween::Kill(*group);
  }
}

void ThemeRandomize::OnDisable() {
  KillTweens();
}

}  // namespace game
