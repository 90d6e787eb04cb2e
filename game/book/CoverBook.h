#pragma once
// The cover of a book that opens and closes (the diary): it drives the
// book's animator (state "OpenBook", trigger "Close") and the cover's own
// ("MoveCoverBook", "BackCoverBook"), and switches the page objects on and
// off together. Its operations are called from animation events and the
// cover's controls rather than from code.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class CoverBook : public engine::Component {
 public:
  static constexpr std::string_view MOVE_COVER_BOOK = "MoveCoverBook";
  static constexpr std::string_view BACK_COVER_BOOK = "BackCoverBook";
  static constexpr std::string_view OPEN_BOOK = "OpenBook";
  static constexpr std::string_view CLOSE_TRIGGER = "Close";
  // Seconds of the closing sequence: the book closes, then the cover
  // settles back.
  static constexpr float CLOSE_BOOK_SECONDS = 1.25f;
  static constexpr float BACK_COVER_SECONDS = 0.45f;

  // `bookAnimator`: the whole book's; `coverAnimator`: the cover's own (on
  // this object when null).
  void Setup(engine::Animator* bookAnimator, engine::Animator* coverAnimator,
             std::vector<engine::GameObject*> pages);

  void MoveCoverBook();
  void PlayAnimCoverBook();
  void StatePages(bool isActive);
  // Closes the book, lets the cover settle, then `callback` (may be empty).
  void CloseBook(std::function<void()> callback);

 protected:
  void Awake() override;

 private:
  engine::Routine Closing(std::function<void()> callback);

  engine::Handle<engine::Animator> anim_;
  engine::Handle<engine::Animator> localAnim_;
  std::vector<engine::Handle<engine::GameObject>> pages_;
};

}  // namespace game
