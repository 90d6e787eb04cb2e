/*
 * Runs one calendar cell: its look, its pop and the opening of its box. InitItem sets the content
 * and SetState the marker and mask. On a claim the view calls CheckSpecialBox, which opens a box
 * still closed or goes straight on, and its callback calls OnClaim to pay and send the coins.
 * Whether the preview picture is active is the shared sign of a closed box, set by ShowPicture and
 * read by CheckSpecialBox.
 */
#include "game/daily/ItemDailyReward.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SFXManager.h"
#include "game/daily/DailyRewardCalendar.h"
#include "game/daily/DailyRewardSO.h"
#include "game/localization/InterfaceTexts.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/ui/popups/FlyingCoins.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.get()) o->SetActive(show);
}

}  // namespace

void ItemDailyReward::Awake() {
  engine::Handle<ItemDailyReward> self(this);
  // The listener holds a handle rather than the bare pointer, so a call that finds the cell gone
  // does nothing.
  language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE, [self] {
    if (ItemDailyReward* cell = self.get()) cell->ChangeLanguage();
  });
}

void ItemDailyReward::OnDestroy() {
  engine::tween::Kill(gameObject());
  // The rocking of a box loops without end on the picture's own object, so it is stopped
  // separately from the cell's tweens.
  if (engine::ui::Image* picture = preview.get()) engine::tween::Kill(picture->gameObject());
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
}

void ItemDailyReward::OnEnable() {
  transform().setLocalScale(glm::vec3(REST_SCALE));
}

void ItemDailyReward::Update() {
  engine::GameObject* glow = highLight.get();
  if (glow == nullptr || !glow->activeInHierarchy()) return;
  // Unscaled time keeps the glow turning while the game is paused. A frame of 0.02 s turns it by
  // -0.7 degrees.
  const float turn = HIGHLIGHT_DEGREES_PER_SECOND * world().time().unscaledDeltaTime;
  engine::Transform& t = glow->transform();
  t.setLocalEulerAngles(t.localEulerAngles() + glm::vec3(0.0f, 0.0f, turn));
}

// The picture and the amount with its coin exclude each other: showing one hides the other.
void ItemDailyReward::ShowPicture(bool picture) {
  if (engine::ui::Image* image = preview.get()) image->gameObject().SetActive(picture);
  if (engine::ui::Text* amount = txtValue.get()) amount->gameObject().SetActive(!picture);
  if (engine::GameObject* coin = iconDiamond.get()) coin->SetActive(!picture);
}

// Null data is accepted and gives an amount of 0 and no box. index_ has to be set before
// ChangeLanguage, which builds the title from it.
void ItemDailyReward::InitItem(std::shared_ptr<const DailyRewardSO> data, int index) {
  data_ = std::move(data);
  index_ = index;
  const bool box = data_ && data_->IsSpecialBox();
  if (engine::ui::Text* amount = txtValue.get()) {
    amount->setText(fmt::format("{}", data_ ? data_->Value() : 0));
  }
  if (box) {
    if (engine::ui::Image* image = preview.get()) {
      image->setSprite(data_->Preview());
      image->SetNativeSize();
    }
  }
  // A box shows until it has been opened; a claimed one shows what it held.
  const bool closedBox = box && index >= daily::NextDay();
  ShowPicture(closedBox);
  Show(highLight, closedBox);
  Show(effects, false);
  ChangeLanguage();
  Show(iconNext, false);
  Show(mask, false);
}

// A state other than AVAILABLE or CLAIMED shows neither marker nor mask.
void ItemDailyReward::SetState(Configs::DAILY_BONUS_STATE state) {
  state_ = state;
  Show(iconNext, state == Configs::DAILY_BONUS_STATE::AVAILABLE);
  Show(mask, state == Configs::DAILY_BONUS_STATE::CLAIMED);
}

void ItemDailyReward::ChangeLanguage() {
  engine::ui::Text* title = textTitle.get();
  const Localization* localization = Localization::Instance();
  if (title == nullptr || localization == nullptr) return;
  title->setText(fmt::format("{} {}", localization->GetStr(InterfaceTexts::DAY), index_ + 1));
  title->setFont(localization->GetFont());
}

void ItemDailyReward::ShowBox(float delay) {
  engine::Transform& t = transform();
  // Ends a pop still running from an earlier opening, so two tweens do not pull at the same scale.
  // The scale then goes from 0.9 to 1.1 and settles at 1.0.
  engine::tween::Kill(gameObject());
  t.setLocalScale(glm::vec3(REST_SCALE));
  engine::Handle<ItemDailyReward> self(this);
  engine::tween::Scale(t, POP_SCALE, POP_SECONDS)
      .SetDelay(delay)
      .SetUpdate(true)
      .OnComplete([self] {
        if (ItemDailyReward* cell = self.get()) {
          engine::tween::Scale(cell->transform(), 1.0f, POP_SECONDS).SetUpdate(true);
        }
      });
}

// The callback may run before this returns, so callers must have their state ready. A box already
// opened has its picture hidden and takes this direct path too.
void ItemDailyReward::CheckSpecialBox(std::function<void()> callback) {
  const engine::ui::Image* image = preview.get();
  if (image == nullptr || !image->sprite() || !image->gameObject().activeSelf()) {
    if (callback) callback();
    return;
  }
  StartCoroutine(OpenBox(std::move(callback)));
}

engine::Routine ItemDailyReward::OpenBox(std::function<void()> callback) {
  isOpening_ = true;
  engine::Transform& box = preview->transform();
  engine::tween::Kill(box.gameObject());  // a rock left from an opening cut short
  // Starts at one end of the swing, so the yoyo loop covers -12 to 12 degrees, 0.15 s each way.
  box.setLocalEulerAngles(glm::vec3(0.0f, 0.0f, -ROCK_DEGREES));
  engine::tween::LocalRotate(box, {0.0f, 0.0f, ROCK_DEGREES}, ROCK_SECONDS)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true);
  co_await engine::WaitForSecondsRealtime(BURST_SECONDS);
  if (engine::GameObject* burst = effects.get()) {
    burst->SetActive(true);
    burst->transform().setLocalScale(glm::vec3(0.2f));
    engine::tween::Scale(burst->transform(), BURST_SCALE, BURST_FADE_SECONDS)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true);
    if (auto* group = burst->GetComponent<engine::ui::CanvasGroup>()) {
      // A previous burst left the group faded to 0, so the alpha is restored first. The fade runs
      // from 0.4 s to 1.0 s, inside the 1.2 s still to wait.
      group->setAlpha(1.0f);
      engine::tween::Fade(*group, 0.0f, BURST_FADE_SECONDS).SetDelay(0.4f).SetUpdate(true);
    }
  }
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::REWARD_APPEAR);
  co_await engine::WaitForSecondsRealtime(OPEN_SECONDS - BURST_SECONDS);
  // The endless rock stops at any angle, so the picture is set upright afterwards.
  engine::tween::Kill(box.gameObject());
  box.setLocalEulerAngles(glm::vec3(0.0f));
  // The box is open: what it held shows in its place.
  ShowPicture(false);
  Show(highLight, false);
  isOpening_ = false;
  // Called last, so the amount and the coin icon are already showing when OnClaim starts the coins
  // from that icon.
  if (callback) callback();
}

// The cell is masked as claimed even when there is no data or PayClaim returns false; the sound
// and the coins come only after a payment.
void ItemDailyReward::OnClaim(engine::Transform& effectSlot) {
  SetState(Configs::DAILY_BONUS_STATE::CLAIMED);
  if (!data_ || !daily::PayClaim(*data_)) return;
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::COIN);
  if (engine::GameObject* coin = iconDiamond.get()) {
    FlyCoins(*coin, effectSlot, CoinCounterPosition(*coin),
             CoinFlight{.unscaled = true, .shrink = true});
  }
}

}  // namespace game
