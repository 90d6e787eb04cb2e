// The book cover's closing sequence and its page switch.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/book/CoverBook.h"
#include "game/core/GameWorld.h"

namespace game {
namespace {

// Drives the cover's closing sequence, its two opening moves and its page switch in a small
// hand-built scene: a book object with one animator, and under it a cover with its own animator
// and two pages. Closing first brings the book's animator into CloseBook, later the cover's
// animator into its back state, and calls back only after that. The states are given null clips,
// so no clip length can set the times checked here.
std::shared_ptr<engine::AnimatorController> BookStates() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddTrigger(std::string(CoverBook::CLOSE_TRIGGER));
  controller->AddState("Idle", nullptr);
  controller->AddState(std::string(CoverBook::OPEN_BOOK), nullptr);
  controller->AddState("CloseBook", nullptr);
  controller->AddAnyStateTransition("CloseBook").OnTrigger(std::string(CoverBook::CLOSE_TRIGGER));
  return controller;
}

// No transition joins these states, so the cover's animator has to be put into each by name; in
// the book's controller a trigger leads to CloseBook.
std::shared_ptr<engine::AnimatorController> CoverStates() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Rest", nullptr);
  controller->AddState(std::string(CoverBook::MOVE_COVER_BOOK), nullptr);
  controller->AddState(std::string(CoverBook::BACK_COVER_BOOK), nullptr);
  return controller;
}

class CoverBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& book = rt_.world().CreateObject("Diary");
    bookAnimator_ = &book.AddComponent<engine::Animator>(BookStates());
    engine::GameObject& cover = rt_.world().CreateObject("Cover", &book.transform());
    coverAnimator_ = &cover.AddComponent<engine::Animator>(CoverStates());
    cover_ = &cover.AddComponent<CoverBook>();
    for (int i = 0; i < 2; ++i) {
      pages_.push_back(&rt_.world().CreateObject("Page" + std::to_string(i), &book.transform()));
    }
    cover_->Setup(bookAnimator_, nullptr, pages_);
  }

  // Counts 60 ticks to a second. Adding 0.5 before the cast rounds to the nearest tick, so a
  // product that lands just under a whole number loses none: 0.45 gives 27.
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) rt_.Tick();
  }

  engine::Runtime rt_;
  // Declared after the runtime because it is built from that runtime's world, and so it is also
  // destroyed first.
  game::GameWorld gameWorld_{rt_.world()};
  engine::Animator* bookAnimator_ = nullptr;
  engine::Animator* coverAnimator_ = nullptr;
  CoverBook* cover_ = nullptr;
  std::vector<engine::GameObject*> pages_;
};

// With the single tick at the start, the checks fall after 73, 79 and 106 ticks. The cover
// therefore settles between about 1.22 and 1.32 seconds, and the callback comes later, by about
// 1.77.
TEST_F(CoverBookTest, ClosesTheBookThenSettlesTheCoverThenCallsBack) {
  int called = 0;
  cover_->CloseBook([&] { ++called; });
  rt_.Tick();
  EXPECT_TRUE(bookAnimator_->IsInState("CloseBook"));
  Seconds(1.2f);
  EXPECT_FALSE(coverAnimator_->IsInState(CoverBook::BACK_COVER_BOOK));
  Seconds(0.1f);
  EXPECT_TRUE(coverAnimator_->IsInState(CoverBook::BACK_COVER_BOOK));
  EXPECT_EQ(called, 0);
  Seconds(0.45f);
  EXPECT_EQ(called, 1);
}

TEST_F(CoverBookTest, OpensAndMovesWithTheirOwnAnimators) {
  cover_->PlayAnimCoverBook();
  cover_->MoveCoverBook();
  rt_.Tick();
  EXPECT_TRUE(bookAnimator_->IsInState(CoverBook::OPEN_BOOK));
  EXPECT_TRUE(coverAnimator_->IsInState(CoverBook::MOVE_COVER_BOOK));
}

TEST_F(CoverBookTest, SwitchesEveryPageTogether) {
  cover_->StatePages(false);
  for (engine::GameObject* page : pages_) EXPECT_FALSE(page->activeSelf());
  cover_->StatePages(true);
  for (engine::GameObject* page : pages_) EXPECT_TRUE(page->activeSelf());
}

}  // namespace
}  // namespace game
