/*
 * Teaches the fashion book in three lessons: hold an item, drag it to the doll, swipe the page.
 * Control enters through TriggerTutorialStage, which reads the stored stage, tests one condition
 * for it and, when that is met, stores the next stage and starts its lesson. The hold and swipe
 * lessons first work out their places from the garments on the shown pages, then run an endless
 * routine that moves the shared tutorial hand between those places. Such a routine ends when the
 * component's coroutines are stopped, so a new lesson stops the old one before starting its own.
 */
#include "game/book/BookTutorial.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/book/LessonPlaces.h"
#include "game/book/LoopingNudge.h"
#include "game/book/TutorialBook.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {

namespace {

// Seconds of the lessons' loops.
constexpr float LESSON_PAUSE = 1.0f;
// Serves as the length of the swipe's move and as part of the wait after it, so the two stay in
// step: 1 s of moving, then 1 s of rest at the left end.
constexpr float SWIPE_SECONDS = 1.0f;
constexpr float FADE_OUT_DELAY = 0.5f;
// Where a lock badge lies, about its centre (world units).
constexpr glm::vec3 BADGE_REACH{1.2f, 0.8f, 1.0f};

// What lies on the shown pages, as the lessons see it.
std::vector<lesson::PageGarment> GarmentsShown(const TutorialBook& book) {
  // Locked garments are listed too, with free set to false, because they still cover part of the
  // page. Worn, inactive or undrawn ones are left out.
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
        // A badge at (2, 3, 0) gives a box from (0.8, 2.2, -1) to (3.2, 3.8, 1).
        garment.badge = engine::Bounds{at - BADGE_REACH, at + BADGE_REACH};
      }
      garments.push_back(garment);
    }
  }
  return garments;
}

}  // namespace

void BookTutorial::SetTutorialHand(TutorialHand* tutorialHand) {
  tutHand_ = engine::Handle<TutorialHand>(tutorialHand);
}

void BookTutorial::SetPiece(Piece piece, engine::GameObject* object) {
  PieceOf(*this, piece) = engine::Handle<engine::GameObject>(object);
}

engine::GameObject* BookTutorial::GetPiece(Piece piece) const {
  return PieceOf(*this, piece).get();
}

// The stage is read once, so a call advances by one stage at most, even if the next condition
// already holds. The null check on the book here covers the lesson starters, which use it
// unchecked.
void BookTutorial::TriggerTutorialStage(bool isClick) {
  if (book_ == nullptr || UserData::CurrentLevel() > 1) return;
  const int stage = UserData::BookTutStage();
  const HandController* hand = book_->Hand();
  const bool holding = hand && hand->ItemHold();
  switch (stage) {
    case 0:
      if (book_->Interactable()) {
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
        // The hand needs no null check here, since holding is true only when there is one.
        const ModelController* model = hand->GetModel();
        if (model && model->CheckInEquipRangeByY(hand->TouchPos(), false)) {
          UserData::SetBookTutStage(3);
          StartTut3();
        }
      }
      break;
    default:
      // Stage 3 begins while the item is still held. The release that follows must not end the
      // swipe lesson at once, so releases are ignored here.
      if (!isClick) HideTutorial();
      break;
  }
}

void BookTutorial::StopLessonLoop() {
  StopAllCoroutines();
}

// Hiding the pointer alone would not last: a loop left running would set it up again on its next
// lap.
void BookTutorial::StopLesson() {
  StopLessonLoop();
  if (TutorialHand* tutorial = tutHand_.get()) tutorial->gameObject().SetActive(false);
  SetActive(tutSwipe_, false);
}

void BookTutorial::HideTutorial() {
  StopLesson();
  SetActive(tutDrag_, false);
  ShowTextSwipeToPage(false);
}

void BookTutorial::ShowTextHoldToChoose(bool show) {
  SetActive(holdText_, show);
}

void BookTutorial::ShowTextDragToPlace(bool show) {
  SetActive(dragText_, show);
}

void BookTutorial::ShowTextSwipeToPage(bool show) {
  SetActive(swipeText_, show);
}

// The default point is set first, so it stands when there is no hand or when no garment offers a
// point.
void BookTutorial::PlaceHoldLesson() {
  holdPoint_ = TUT_HOLD_POSITION;
  TutorialHand* tutorial = tutHand_.get();
  if (tutorial == nullptr) return;
  // The pointer's drawing about its tip.
  const glm::vec3 tip = tutorial->transform().position();
  // Starts empty rather than as a box at the origin, which would stretch the union to the world's
  // origin.
  std::optional<engine::Bounds> drawing;
  for (const engine::SpriteRenderer* part :
       tutorial->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (!part->sprite()) continue;
    const engine::Bounds box = part->bounds();
    drawing = drawing
                  ? engine::Bounds{glm::min(drawing->min, box.min), glm::max(drawing->max, box.max)}
                  : box;
  }
  // Made relative to the tip so that it can be tried at any point. With the tip at (3, -2), a
  // drawing from (2.5, -5) to (4.5, -1.5) becomes (-0.5, -3) to (1.5, 0.5).
  const engine::Bounds pointer =
      drawing ? engine::Bounds{drawing->min - tip, drawing->max - tip} : engine::Bounds{};
  const std::vector<lesson::PageGarment> garments = GarmentsShown(*book_);
  if (const std::optional<glm::vec3> point = lesson::HoldPoint(garments, pointer)) {
    holdPoint_ = {point->x, point->y, TUT_HOLD_POSITION.z};
  }
}

// Just the height is searched for; both ends share it, so the swipe runs level from x = 3 to x =
// -4. With the book's centre at y = 0 the height is sought between -8 and 8.
void BookTutorial::PlaceSwipeLesson() {
  const float centre = transform().position().y;
  const float y =
      lesson::SwipeHeight(GarmentsShown(*book_), TUT_SWIPE_FROM.x, TUT_SWIPE_TO.x,
                          centre - TUT_SWIPE_REACH, centre + TUT_SWIPE_REACH, TUT_SWIPE_FROM.y);
  swipeFrom_ = {TUT_SWIPE_FROM.x, y, TUT_SWIPE_FROM.z};
  swipeTo_ = {TUT_SWIPE_TO.x, y, TUT_SWIPE_TO.z};
  // The chevrons lie on the same empty stretch, between its ends.
  if (engine::GameObject* chevrons = tutSwipe_.get()) {
    const glm::vec3 middle = (swipeFrom_ + swipeTo_) * 0.5f;
    // The middle, at x = (3 - 4) / 2 = -0.5, is a world point, while the chevrons are placed in
    // local coordinates. The conversion holds for chevrons directly under this object.
    const glm::vec3 local = transform().InverseTransformPoint(middle);
    if (auto* nudge = chevrons->GetComponent<LoopingNudge>()) {
      nudge->MoveRestTo(local);
    } else {
      chevrons->transform().setLocalPosition(local);
    }
  }
}

// The place must be known before the routine starts, because its first lap reads holdPoint_. Page
// turning is off so that the garment pointed at stays in view.
void BookTutorial::StartTut1() {
  PlaceHoldLesson();
  ShowTextHoldToChoose(true);
  book_->SetEnableFlip(false);
  StartCoroutine(HoldLesson());
}

void BookTutorial::StartTut2() {
  StopAllCoroutines();
  ShowTextHoldToChoose(false);
  ShowTextDragToPlace(true);
  if (TutorialHand* tutorial = tutHand_.get()) tutorial->gameObject().SetActive(false);
  SetActive(tutDrag_, true);
  // Set again because StartTut1 does not run when the game resumes at stage 1.
  book_->SetEnableFlip(false);
}

// Turning is allowed again first, since this lesson asks for it. The chevrons are moved before
// they are switched on, so they don't appear at their old place.
void BookTutorial::StartTut3() {
  book_->SetEnableFlip(true);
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
engine::Routine BookTutorial::HoldLesson() {
  for (;;) {
    // The handle is looked up again after each wait, as the hand may have gone meanwhile; the lap
    // then goes on without a pointer.
    if (TutorialHand* tutorial = tutHand_.get()) {
      tutorial->SetupTutHand(holdPoint_);
      tutorial->FadeIn();
    }
    co_await engine::WaitForSeconds(LESSON_PAUSE);
    if (TutorialHand* tutorial = tutHand_.get()) tutorial->FadeOut(FADE_OUT_DELAY);
    co_await engine::WaitForSeconds(LESSON_PAUSE);
  }
}

// Appear on the right page, rest, swipe to the left, rest, fade, rest.
engine::Routine BookTutorial::SwipeLesson() {
  for (;;) {
    if (TutorialHand* tutorial = tutHand_.get()) {
      tutorial->SetupTutHand(swipeFrom_);
      tutorial->FadeIn();
    }
    co_await engine::WaitForSeconds(LESSON_PAUSE);
    if (TutorialHand* tutorial = tutHand_.get()) {
      engine::tween::Move(tutorial->transform(), swipeTo_, SWIPE_SECONDS);
    }
    // Covers the whole move plus a rest. One lap lasts 1 + 2 + 1 = 4 s.
    co_await engine::WaitForSeconds(SWIPE_SECONDS + LESSON_PAUSE);
    if (TutorialHand* tutorial = tutHand_.get()) tutorial->FadeOut(FADE_OUT_DELAY);
    co_await engine::WaitForSeconds(LESSON_PAUSE);
  }
}

// A piece that was not set, or is gone, is skipped, so a lesson can run without it.
void BookTutorial::SetActive(const engine::Handle<engine::GameObject>& object, bool active) const {
  if (engine::GameObject* target = object.get()) target->SetActive(active);
}

}  // namespace game
