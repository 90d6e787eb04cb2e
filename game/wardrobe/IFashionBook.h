#pragma once
// What the doll and the garments need from the fashion book they are dressed
// from. The book component implements it; the doll keeps the book it is
// dressed from, and garments ask for the book of the active scene (the
// story's in the main scene, the battle's in the battle scene).

namespace engine {
class World;
}

namespace game {

class IFashionBook {
 public:
  virtual ~IFashionBook() = default;

  // The doll now wears `count` items; the book shows its continue button
  // once enough are worn.
  virtual void CheckEnableContinue(int count) = 0;
  // No comment bubble is on screen, so a new one may be shown.
  virtual bool IsEnableChatBox() const = 0;
  // Shows the next comment bubble about the outfit.
  virtual void ShowChatBox() = 0;
  // Whether items on the pages may be touched (false while one is carried).
  virtual bool IsClickItem() const = 0;
  virtual void SetClickItem(bool isClickItem) = 0;

 protected:
  IFashionBook() = default;
  IFashionBook(const IFashionBook&) = default;
  IFashionBook& operator=(const IFashionBook&) = default;
};

// The book on an active object of the active scene, else any active book,
// else null.
IFashionBook* FindActiveFashionBook(const engine::World& world);

}  // namespace game
