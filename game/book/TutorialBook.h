#pragma once
// What the first level's book tutorial needs of its book: whether the book
// takes touches, the hand it works with, the sets on its pages, and the
// switch that keeps the player from turning pages during a lesson.

namespace game {

class HandController;
class ItemSets;

class TutorialBook {
 public:
  virtual bool Interactable() const = 0;
  virtual HandController* Hand() const = 0;
  // The set shown on page `page` (0 left, 1 right); null for none.
  virtual ItemSets* CurrentPage(int page) const = 0;
  virtual void SetEnableFlip(bool isEnableFlip) = 0;

 protected:
  ~TutorialBook() = default;
};

}  // namespace game
