#pragma once
// The first level's book tutorial, a component on the book's object.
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

#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class TutorialBook;
class TutorialHand;

class BookTutorial : public engine::Component {
 public:
  // Where the tutorial hand shows the lessons (world) when the pages give no
  // better place: the hold lesson points at a free garment, the swipe lesson
  // runs at the height where no garment lies (see LessonPlaces).
  static constexpr glm::vec3 TUT_HOLD_POSITION{10.5f, -5.5f, 0.0f};
  static constexpr glm::vec3 TUT_SWIPE_FROM{3.0f, -8.0f, 0.0f};
  static constexpr glm::vec3 TUT_SWIPE_TO{-4.0f, -8.0f, 0.0f};
  // How far above and below the shown book's centre the swipe lesson may run.
  static constexpr float TUT_SWIPE_REACH = 8.0f;

  // `book` lives on the same object and so outlives the tutorial's use of it.
  void SetBook(TutorialBook* book) { book_ = book; }
  void SetTutorialHand(TutorialHand* tutorialHand);
  // The lessons' pieces (content: the book's prefab): the swipe and drag
  // demonstrations and the three captions.
  enum class Piece { SwipeDemo, DragDemo, HoldText, DragText, SwipeText };
  void SetPiece(Piece piece, engine::GameObject* object);
  engine::GameObject* GetPiece(Piece piece) const;

  // Advances the tutorial (see above); `isClick` is true for a release.
  void TriggerTutorialStage(bool isClick);
  // The lesson under way stops where it is.
  void StopLessonLoop();
  // The lesson under way stops and its pointer hides; the captions stay.
  void StopLesson();

  void ShowTextHoldToChoose(bool show);
  void ShowTextDragToPlace(bool show);
  void ShowTextSwipeToPage(bool show);
  // Where the lessons under way show the pointer (world).
  const glm::vec3& HoldLessonPoint() const { return holdPoint_; }
  const glm::vec3& SwipeLessonFrom() const { return swipeFrom_; }
  const glm::vec3& SwipeLessonTo() const { return swipeTo_; }

 private:
  void StartTut1();
  void StartTut2();
  void StartTut3();
  engine::Routine HoldLesson();
  engine::Routine SwipeLesson();
  void HideTutorial();
  void PlaceHoldLesson();
  void PlaceSwipeLesson();
  void SetActive(const engine::Handle<engine::GameObject>& object, bool active) const;

  TutorialBook* book_ = nullptr;
  engine::Handle<TutorialHand> tutHand_;
  engine::Handle<engine::GameObject> tutSwipe_;
  engine::Handle<engine::GameObject> tutDrag_;
  engine::Handle<engine::GameObject> holdText_;
  engine::Handle<engine::GameObject> dragText_;
  engine::Handle<engine::GameObject> swipeText_;

  // The handle of `piece`, const or not as `self` is.
  template <class Self>
  static auto& PieceOf(Self& self, Piece piece) {
    switch (piece) {
      case Piece::SwipeDemo:
        return self.tutSwipe_;
      case Piece::DragDemo:
        return self.tutDrag_;
      case Piece::HoldText:
        return self.holdText_;
      case Piece::DragText:
        return self.dragText_;
      case Piece::SwipeText:
        break;
    }
    return self.swipeText_;
  }
  glm::vec3 holdPoint_ = TUT_HOLD_POSITION;
  glm::vec3 swipeFrom_ = TUT_SWIPE_FROM;
  glm::vec3 swipeTo_ = TUT_SWIPE_TO;
};

}  // namespace game
