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

#include <optional>
#include <vector>

// ItemWearable.h and ModelController.h read these types in their inline
// accessors without including them.
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/book/BookController.h"
#include "game/book/LessonPlaces.h"
#include "game/book/LoopingNudge.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {

namespace {

// Seconds of the lessons' loops.
constexpr float kLessonPause = 1.0f;
constexpr float kSwipeSeconds = 1.0f;
constexpr float kFadeOutDelay = 0.5f;
// Where a lock badge lies, about its centre (world units).
constexpr glm::vec3 kBadgeReach{1.2f, 0.8f, 1.0f};

// What lies on the shown pages, as the lessons see it.
std::vector<lesson::PageGarment> GarmentsShown(const BookController& book) {
  std::vector<lesson::PageGarment> garments;
  for (int page = 1; page >= 0; --page) {  // the right page first, where the lesson points
    const ItemSets* set = book.CurrentPage(page);
    if (set == nullptr) continue;
    for (ItemWearable* item : set->GetAllItem()) {
      const engine::SpriteRenderer* renderer = item->Renderer();
      if (renderer == nullptr || !item->isActiveAndEnabled() || item->IsEquipped()) continue;
      lesson::PageGarment garment;
      garment.box = renderer->bounds();
      garment.free = !item->IsLock() && item->Collider() && item->Collider()->enabled();
      if (const engine::GameObject* badge = item->IconLock(); badge && badge->activeInHierarchy()) {
        const glm::vec3 at = badge->transform().position();
        garment.badge = engine::Bounds{at - kBadgeReach, at + kBadgeReach};
      }
      garments.push_back(garment);
    }
  }
  return garments;
}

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
        if (model && model->CheckInEquipRangeByY(hand->TouchPos(), false)) {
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

void BookController::PlaceHoldLesson() {
  holdPoint_ = TUT_HOLD_POSITION;
  TutorialHand* tutorial = tutHand_.get();
  if (tutorial == nullptr) return;
  // The pointer's drawing about its tip.
  const glm::vec3 tip = tutorial->transform().position();
  std::optional<engine::Bounds> drawing;
  for (const engine::SpriteRenderer* part :
       tutorial->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (!part->sprite()) continue;
    const engine::Bounds box = part->bounds();
    drawing = drawing
                  ? engine::Bounds{glm::min(drawing->min, box.min), glm::max(drawing->max, box.max)}
                  : box;
  }
  const engine::Bounds pointer =
      drawing ? engine::Bounds{drawing->min - tip, drawing->max - tip} : engine::Bounds{};
  const std::vector<lesson::PageGarment> garments = GarmentsShown(*this);
  if (const std::optional<glm::vec3> point = lesson::HoldPoint(garments, pointer)) {
    holdPoint_ = {point->x, point->y, TUT_HOLD_POSITION.z};
  }
}

void BookController::PlaceSwipeLesson() {
  const float centre = transform().position().y;
  const float y =
      lesson::SwipeHeight(GarmentsShown(*this), TUT_SWIPE_FROM.x, TUT_SWIPE_TO.x,
                          centre - TUT_SWIPE_REACH, centre + TUT_SWIPE_REACH, TUT_SWIPE_FROM.y);
  swipeFrom_ = {TUT_SWIPE_FROM.x, y, TUT_SWIPE_FROM.z};
  swipeTo_ = {TUT_SWIPE_TO.x, y, TUT_SWIPE_TO.z};
  // The chevrons lie on the same empty stretch, between its ends.
  if (engine::GameObject* chevrons = tutSwipe_.get()) {
    const glm::vec3 middle = (swipeFrom_ + swipeTo_) * 0.5f;
    const glm::vec3 local = transform().InverseTransformPoint(middle);
    if (auto* nudge = chevrons->GetComponent<LoopingNudge>()) {
      nudge->MoveRestTo(local);
    } else {
      chevrons->transform().setLocalPosition(local);
    }
  }
}

void BookController::StartTut1() {
  PlaceHoldLesson();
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
  PlaceSwipeLesson();
  SetActive(tutSwipe_, true);
  StartCoroutine(SwipeLesson());
}

// Each lap shows the pointer again from its start, so that the lesson
// repeats as a whole: appear on the item, rest, fade away, rest.
engine::Routine BookController::HoldLesson() {
  for (;;) {
    if (TutorialHand* tutorial = tutHand_.get()) {
      tutorial->SetupTutHand(holdPoint_);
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
      tutorial->SetupTutHand(swipeFrom_);
      tutorial->FadeIn();
    }
    co_await engine::WaitForSeconds(kLessonPause);
    if (TutorialHand* tutorial = tutHand_.get()) {
      engine::tween::Move(tutorial->transform(), swipeTo_, kSwipeSeconds);
    }
    co_await engine::WaitForSeconds(kSwipeSeconds + kLessonPause);
    if (TutorialHand* tutorial = tutHand_.get()) tutorial->FadeOut(kFadeOutDelay);
    co_await engine::WaitForSeconds(kLessonPause);
  }
}

}  // namespace game
