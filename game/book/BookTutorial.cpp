// The first level's book tutorial, part of BookController.
//
// It runs only while the player is on level 1, and its stage is stored, so it
// runs once per installation:
//   stage 0, the book is interactive            -> 1: "hold to choose", the
//                                                  pointer taps an item
//   stage 1, the hand holds an item             -> 2: "drag to place", the
//                                                  drag demonstration
//   stage 2, the held item is in the doll's range -> 3: "swipe to turn", the
//                                                  pointer swipes the pages
//   stage 3 is never left; the swipe lesson ends at the next page turn or
//   item touch (any call that is not a release).

// ItemWearable.h and ModelController.h read these types in their inline
// accessors without including them.
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/book/BookController.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/wardrobe/ItemSets.h"

namespace game {

namespace {

// Seconds of the lessons' loops.
constexpr float kLessonPause = 1.0f;
constexpr float kSwipeSeconds = 1.0f;
constexpr float kFadeOutDelay = 0.5f;

}  // namespace

void BookController::TriggerTutorialStage(bool isClick) {
  if (UserData::CurrentLevel() > 1) return;
  const int stage = UserData::BookTutStage();
  const HandController* hand = hand_.get();
  const bool holding = hand && hand->ItemHold();
  switch (stage) {
    case 0:
      if (interactable_) {
        UserData::SetBookTutStage(1);
        StartTut1();
      }
      break;
    case 1:
      if (holding) {
        UserData::SetBookTutStage(2);
        StartTut2();
      }
      break;
    case 2:
      if (holding) {
        const ModelController* model = hand->GetModel();
        if (model && model->CheckInEquiqRangeByY(hand->TouchPos(), false)) {
          UserData::SetBookTutStage(3);
          StartTut3();
        }
      }
      break;
    default:
      if (!isClick) HideTutorial();
      break;
  }
}

void BookController::HideTutorial() {
  StopAllCoroutines();
  if (TutorialHand* tutorial = tutHand_.get()) tutorial->gameObject().SetActive(false);
  SetActive(tutSwipe_, false);
  SetActive(tutDrag_, false);
  ShowTextSwipeToPage(false);
}

void BookController::ShowTextHoldToChoose(bool show) {
  SetActive(holdText_, show);
}

void BookController::ShowTextDragToPlace(bool show) {
  SetActive(dragText_, show);
}

void BookController::ShowTextSwipeToPage(bool show) {
  SetActive(swipeText_, show);
}

void BookController::StartTut1() {
  ShowTextHoldToChoose(true);
  isEnableFlip_ = false;
  StartCoroutine(HoldLesson());
}

void BookController::StartTut2() {
  StopAllCoroutines();
  ShowTextHoldToChoose(false);
  ShowTextDragToPlace(true);
  if (TutorialHand* tutorial = tutHand_.get()) tutorial->gameObject().SetActive(false);
  SetActive(tutDrag_, true);
  isEnableFlip_ = false;
}

void BookController::StartTut3() {
  isEnableFlip_ = true;
  StopAllCoroutines();
  SetActive(tutDrag_, false);
  ShowTextDragToPlace(false);
  ShowTextSwipeToPage(true);
  SetActive(tutSwipe_, true);
  StartCoroutine(SwipeLesson());
}

// Each lap shows the pointer again from its start, so that the lesson
// repeats as a whole: appear on the item, rest, fade away, rest.
engine::Routine BookController::HoldLesson() {
  for (;;) {
    if (TutorialHand* tutorial = tutHand_.get()) {
      tutorial->SetupTutHand(TUT_HOLD_POSITION);
      tutorial->FadeIn();
    }
    co_await engine::WaitForSeconds(kLessonPause);
    if (TutorialHand* tutorial = tutHand_.get()) tutorial->FadeOut(kFadeOutDelay);
    co_await engine::WaitForSeconds(kLessonPause);
  }
}

// Appear on the right page, rest, swipe to the left, rest, fade, rest.
engine::Routine BookController::SwipeLesson() {
  for (;;) {
    if (TutorialHand* tutorial = tutHand_.get()) {
      tutorial->SetupTutHand(TUT_SWIPE_FROM);
      tutorial->FadeIn();
    }
    co_await engine::WaitForSeconds(kLessonPause);
    if (TutorialHand* tutorial = tutHand_.get()) {
      engine::tween::Move(tutorial->transform(), TUT_SWIPE_TO, kSwipeSeconds);
    }
    co_await engine::WaitForSeconds(kSwipeSeconds + kLessonPause);
    if (TutorialHand* tutorial = tutHand_.get()) tutorial->FadeOut(kFadeOutDelay);
    co_await engine::WaitForSeconds(kLessonPause);
  }
}

}  // namespace game
