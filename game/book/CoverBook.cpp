/*
 * Plays the opening and closing animations of a book and its cover through two animators, and
 * switches the pages together. Animators and pages are held by handle and checked at each use, so
 * a missing one is skipped.
 */
#include "game/book/CoverBook.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace game {

void CoverBook::Awake() {
  // Keeps an animator that Setup has already given.
  if (!localAnim_) localAnim_ = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
}

void CoverBook::Setup(engine::Animator* bookAnimator, engine::Animator* coverAnimator,
                      std::vector<engine::GameObject*> pages) {
  anim_ = engine::Handle<engine::Animator>(bookAnimator);
  localAnim_ = engine::Handle<engine::Animator>(coverAnimator ? coverAnimator
                                                              : GetComponent<engine::Animator>());
  pages_.clear();
  for (engine::GameObject* page : pages) pages_.emplace_back(page);
}

void CoverBook::MoveCoverBook() {
  if (engine::Animator* cover = localAnim_.get()) cover->Play(MOVE_COVER_BOOK);
}

void CoverBook::PlayAnimCoverBook() {
  if (engine::Animator* book = anim_.get()) book->Play(OPEN_BOOK);
}

void CoverBook::StatePages(bool isActive) {
  for (const auto& page : pages_) {
    if (engine::GameObject* object = page.get()) object->SetActive(isActive);
  }
}

void CoverBook::CloseBook(std::function<void()> callback) {
  StartCoroutine(Closing(std::move(callback)));
}

// The callback is taken by value so that it lives in the routine across both waits. It runs after
// 1.25 + 0.45 = 1.7 s, even without animators, but not if the routine is stopped earlier.
engine::Routine CoverBook::Closing(std::function<void()> callback) {
  if (engine::Animator* book = anim_.get()) book->SetTrigger(CLOSE_TRIGGER);
  co_await engine::WaitForSeconds(CLOSE_BOOK_SECONDS);
  if (engine::Animator* cover = localAnim_.get()) cover->Play(BACK_COVER_BOOK);
  co_await engine::WaitForSeconds(BACK_COVER_SECONDS);
  if (callback) callback();
}

}  // namespace game
