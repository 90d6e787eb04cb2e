/*
 * Runs the diary's two-page spread, its pen hand and the passage to the next story. Pages drive
 * the hand through MoveHand and WriteAction; ContinueStory sends it home and then asks the level
 * for the next story through links_, and ShowNextStory turns the sheet. pages_ holds the pages the
 * diary owns on the spread and changes in InitDiary or when a turn is complete. The hand carries
 * one tween at a time, so each new move first kills the last.
 */
#include "game/diary/DiaryController.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/book/FlipMechanic.h"
#include "game/core/AdServices.h"
#include "game/core/GameManager.h"
#include "game/diary/DiaryPage.h"
#include "game/ui/UIManager.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AppOpenAds.h"

namespace game {

namespace {

// Null becomes an empty handle, so the setters can also clear a field.
engine::Handle<engine::GameObject> ObjectOf(engine::Transform* transform) {
  return engine::Handle<engine::GameObject>(transform ? &transform->gameObject() : nullptr);
}

engine::Transform* TransformOf(const engine::Handle<engine::GameObject>& object) {
  return object ? &object->transform() : nullptr;
}

}  // namespace

// --- Set-up ------------------------------------------------------------------------------

FlipMechanic* DiaryController::GetFlipMechanic() const {
  return flipMechanic_.get();
}
void DiaryController::SetFlipMechanic(FlipMechanic* flip) {
  flipMechanic_ = engine::Handle<FlipMechanic>(flip);
}
// Only 0 and 1 are valid; at() throws for anything else. The result is null while no anchor is
// set.
engine::Transform* DiaryController::PageParent(int index) const {
  return TransformOf(pageParent_.at(static_cast<size_t>(index)));
}
void DiaryController::SetPageParent(int index, engine::Transform* anchor) {
  pageParent_.at(static_cast<size_t>(index)) = ObjectOf(anchor);
}
engine::Transform* DiaryController::Hand() const {
  return TransformOf(hand_);
}
void DiaryController::SetHand(engine::Transform* hand) {
  hand_ = ObjectOf(hand);
}
engine::Animator* DiaryController::HandAnimator() const {
  return animator_.get();
}
void DiaryController::SetHandAnimator(engine::Animator* animator) {
  animator_ = engine::Handle<engine::Animator>(animator);
}
engine::GameObject* DiaryController::BtnContinueStory() const {
  return btnContinueStory_.get();
}
void DiaryController::SetBtnContinueStory(engine::GameObject* button) {
  btnContinueStory_ = engine::Handle<engine::GameObject>(button);
}
engine::GameObject* DiaryController::FrameBattle() const {
  return frameBattle_.get();
}
void DiaryController::SetFrameBattle(engine::GameObject* frame) {
  frameBattle_ = engine::Handle<engine::GameObject>(frame);
}

// The button must be set before this runs, as SetBtnContinueStory does not subscribe to its
// clicks.
void DiaryController::Awake() {
  if (engine::GameObject* button = btnContinueStory_.get()) {
    if (auto* press = button->GetComponent<engine::ui::Button>()) {
      continueClicked_ = press->onClick().Subscribe([this] { ContinueStory(); });
    }
  }
}

void DiaryController::OnDestroy() {
  // The click handler captures the bare this pointer, so the subscription goes before the diary
  // does.
  continueClicked_ = {};
  engine::tween::Kill(gameObject());
  if (engine::GameObject* hand = hand_.get()) engine::tween::Kill(*hand);
}

// --- The spread ----------------------------------------------------------------------------

DiaryPage* DiaryController::Page(int index) const {
  return pages_.at(static_cast<size_t>(index)).get();
}

void DiaryController::PlacePage(DiaryPage& page, int anchor) {
  page.transform().SetParent(PageParent(anchor), false);
  page.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  page.gameObject().SetActive(true);
}

// Entries past the second are ignored, and a shorter span leaves the remaining slots as they are.
// A null entry destroys the old page and empties its slot. With A and B on the spread and A and C
// passed in, A stays untouched, B is destroyed and C goes under anchor 1.
void DiaryController::InitDiary(std::span<DiaryPage* const> pages) {
  for (size_t i = 0; i < pages_.size() && i < pages.size(); ++i) {
    DiaryPage* page = pages[i];
    if (pages_[i].get() == page) continue;
    if (DiaryPage* old = pages_[i].get()) world().Destroy(old->gameObject());
    if (page) {
      PlacePage(*page, static_cast<int>(i));
      page->AttachDiary(this);
    }
    pages_[i] = engine::Handle<DiaryPage>(page);
  }
  if (engine::GameObject* hand = hand_.get()) {
    // A move still running would drag the hand away from its rest position again.
    engine::tween::Kill(*hand);
    hand->transform().setPosition(defaultHandPos_);
  }
  SetAnimation(false);
  // Also cancels a pending DelayEnableNext from the spread before.
  EnableContinueStory(false);
}

// Only the false branch stops coroutines, so EnableNextLater can call this with true without
// stopping itself.
void DiaryController::EnableContinueStory(bool isEnable) {
  UIManager* ui = UIManager::Instance();
  if (isEnable) {
    if (ui) {
      ui->SetActiveButtonDaily(true);
      ui->EnableCollection(true);
      ui->EnableDailyReward(true);
      ui->EnableSetting(true);
      ui->ActiveButtonWhenBuildHome(true);
    }
  } else {
    // A pending DelayEnableNext must not bring the button back late.
    StopAllCoroutines();
  }
  // While isSkip returns true the button keeps whatever state it had; an unset link counts as not
  // skipping.
  if (!(links_.isSkip && links_.isSkip())) SetActiveContinue(isEnable);
  if (ui) ui->CheckTutClickDollHouse();
}

void DiaryController::SetActiveContinue(bool isEnable) {
  if (engine::GameObject* button = btnContinueStory_.get()) button->SetActive(isEnable);
}

bool DiaryController::IsContinueShown() const {
  const engine::GameObject* button = btnContinueStory_.get();
  return button && button->activeSelf();
}

void DiaryController::ActiveFrameBattle(bool isActive) {
  if (engine::GameObject* frame = frameBattle_.get()) frame->SetActive(isActive);
}

void DiaryController::DelayEnableNext() {
  StartCoroutine(EnableNextLater());
}

engine::Routine DiaryController::EnableNextLater() {
  co_await engine::WaitForSeconds(ENABLE_NEXT_DELAY);
  EnableContinueStory(true);
}

// --- The pen hand --------------------------------------------------------------------------

void DiaryController::SetAnimation(bool isWriting) {
  if (engine::Animator* animator = animator_.get()) animator->SetBool(IS_WRITING, isWriting);
}

bool DiaryController::IsWriting() const {
  const engine::Animator* animator = animator_.get();
  return animator && animator->GetBool(IS_WRITING);
}

// Without a hand the callback runs at once, inside this call, so a sequence of moves still goes on
// to its next step.
void DiaryController::MoveHand(glm::vec3 position, float duration, std::function<void()> callBack) {
  engine::GameObject* hand = hand_.get();
  if (!hand) {
    if (callBack) callBack();
    return;
  }
  engine::tween::Kill(*hand);
  SetAnimation(false);
  engine::tween::Move(hand->transform(), position, duration).OnComplete(std::move(callBack));
}

void DiaryController::WriteAction(glm::vec3 position, float duration,
                                  std::function<void()> callBack) {
  engine::GameObject* hand = hand_.get();
  if (!hand) {
    if (callBack) callBack();
    return;
  }
  engine::tween::Kill(*hand);
  SetAnimation(true);
  const engine::Handle<DiaryController> self(this);
  engine::tween::Move(hand->transform(), position, duration)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, callBack = std::move(callBack)] {
        // The pen lifts at the end of the line, also after the last one,
        // while the narration may still be reading.
        if (DiaryController* diary = self.get()) diary->SetAnimation(false);
        if (callBack) callBack();
      });
}

// --- Next story -------------------------------------------------------------------------------

void DiaryController::ContinueStory() {
  engine::GameObject* hand = hand_.get();
  SetAnimation(false);
  // No hand means nothing to wait for, so the next story is prepared straight away.
  if (!hand) {
    OnContinueHome();
    return;
  }
  engine::tween::Kill(*hand);
  const engine::Handle<DiaryController> self(this);
  engine::tween::Move(hand->transform(), defaultHandPos_, HAND_HOME_SECONDS).OnComplete([self] {
    if (DiaryController* diary = self.get()) diary->OnContinueHome();
  });
}

// Runs once the hand is home. Missing services skip only the adverts; the next story is prepared
// all the same. The interstitial gets no completion callback, so prepareNextStory is called
// without waiting for it to close.
void DiaryController::OnContinueHome() {
  const GameManager* manager = GameManager::Instance();
  AdServices* services = AdServices::Find();
  if (services) {
    if (manager && manager->isMrecInGame()) services->appOpenAds().ShowMrec(false);
    // The mediation decides whether one shows; none changes nothing.
    services->mediation().ShowInterstitial(std::string(CONTINUE_PLACEMENT), nullptr);
  }
  if (links_.prepareNextStory) links_.prepareNextStory();
}

bool DiaryController::IsFlipping() const {
  const FlipMechanic* flip = flipMechanic_.get();
  return flip && flip->IsFlipping();
}

// Sets up both faces of the turning sheet and the page beneath it, then leaves the change of
// pages_ to laidDown. A span without two pages changes nothing, and neither does a call during a
// turn. Without a page turner the same steps run and laidDown is called directly.
void DiaryController::ShowNextStory(std::span<DiaryPage* const> nextPages) {
  if (nextPages.size() < 2 || !nextPages[0] || !nextPages[1]) {
    spdlog::warn("The diary turns only to a story with both its pages");
    return;
  }
  FlipMechanic* flip = flipMechanic_.get();
  if (!flip) {
    spdlog::warn("The diary has no page turner: the next story's pages are laid down at once");
  } else if (flip->IsFlipping()) {
    return;
  }
  ActiveFrameBattle(false);
  DiaryPage* nextLeft = nextPages[0];
  DiaryPage* nextRight = nextPages[1];
  // The back of the turning sheet shows the next left page with its cover.
  if (!nextLeft->gameObject().activeSelf()) nextLeft->gameObject().SetActive(true);
  // The cover has to be on before UpdateTexture, and the texture updated before SetTexture hands
  // it to the sheet, or the sheet would not carry the covered page.
  nextLeft->ShowProcess(true);
  nextLeft->UpdateTexture();
  if (DiaryPage* right = pages_[1].get()) {
    // Face 0 takes over the look of the old right page, which can then be hidden. It is destroyed
    // only in laidDown, as the sheet uses its texture during the turn.
    if (flip) flip->SetTexture(0, right->Texture());
    right->gameObject().SetActive(false);
  }
  if (flip) flip->SetTexture(1, nextLeft->Texture());
  // Lies under anchor 1 from the start, so it comes into view as the sheet lifts off.
  PlacePage(*nextRight, 1);
  nextRight->AttachDiary(this);

  const engine::Handle<DiaryController> self(this);
  const engine::Handle<DiaryPage> left(nextLeft);
  const engine::Handle<DiaryPage> right(nextRight);
  // Holds handles because the diary or a page may be destroyed during the turn; a missing diary
  // ends it and a missing left page is passed over.
  auto laidDown = [self, left, right] {
    DiaryController* diary = self.get();
    if (!diary) return;
    for (engine::Handle<DiaryPage>& old : diary->pages_) {
      DiaryPage* page = old.get();
      // A page that also belongs to the new spread is spared.
      if (page && page != left.get() && page != right.get()) {
        diary->world().Destroy(page->gameObject());
      }
      old = {};
    }
    if (DiaryPage* page = left.get()) {
      diary->PlacePage(*page, 0);
      page->AttachDiary(diary);
      page->ProcessStoryPage(UNLOCK_DELAY);
    }
    diary->pages_[0] = left;
    diary->pages_[1] = right;
    // Started when the sheet is down, so the continue button returns 1.5 s after that, while the
    // cover is asked to unlock with a delay of 0.25 s.
    diary->DelayEnableNext();
    diary->ActiveFrameBattle(true);
    if (const DiaryPage* page = left.get()) {
      spdlog::info("Diary: the spread shows story {} now", page->PageIndex());
    }
  };
  if (flip) {
    flip->DoFlip(true, std::move(laidDown));
  } else {
    laidDown();
  }
}

}  // namespace game
