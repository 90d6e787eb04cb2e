// The hand: it fetches a garment, follows the finger with its lag, and on
// release puts the garment back on its page, onto the doll, or keeps it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "tests/game/hand/DressUpScene.h"

namespace game::testing {
namespace {

// Drives the hand as a player would, by feeding pointer positions and ticking frames, then checks
// where hand and garment ended up. Most tests begin with PickUp, which leaves the finger down and
// the garment held; ReleaseAt then drags it and lets go. Frames must pass between the pointer
// steps and after them, because the fetch, the follow and the flights home all advance with the
// ticks. The scripted moves and animation states are checked on the same scene.
class HandControllerTest : public DressUpScene {
 protected:
  // A page with one garment on the right of the view, below the doll.
  static constexpr glm::vec3 kPagePlace{8.0f, -12.0f, 0.0f};

  void SetUp() override {
    // The base scene comes first: it makes the hand and also the object manager through which the
    // garment leaves its silhouette.
    DressUpScene::SetUp();
    page_ = &MakePage("Picnic", {glm::vec2(kPagePlace)});
    item_ = &ItemOf(*page_);
    Frames(1);  // the garment's first frame leaves its silhouette on the page
    hand_->EnableHand();
  }

  // Picks the garment up with the finger on it and waits for the fetch.
  void PickUp() {
    Press(ScreenOf(kPagePlace));
    hand_->PickItem(*item_);
    // The extra 0.05 s is three frames at 60 a second, so the fetch is over when this returns. The
    // finger stays down, as nothing is released here.
    Seconds(HandController::PICK_SECONDS + 0.05f);
  }

  // Drags the held garment to `world` and lets go there.
  void ReleaseAt(const glm::vec3& world) {
    Move(ScreenOf(world));
    // Lets the hand take in the new finger position before the release arrives, so the drop is
    // judged at the place dragged to.
    Frames(1);
    Release(ScreenOf(world));
    Frames(1);
  }

  ItemSets* page_ = nullptr;
  ItemWearable* item_ = nullptr;
};

TEST_F(HandControllerTest, FetchCarriesTheGarmentIntoTheHand) {
  PickUp();
  EXPECT_EQ(hand_->ItemHold(), item_);
  EXPECT_TRUE(hand_->IsEnableDrop());
  EXPECT_TRUE(hand_->Interactable());
  EXPECT_EQ(item_->transform().parent(), &hand_->transform());
  ASSERT_NE(hand_->Backdrop(), nullptr);
  EXPECT_TRUE(hand_->Backdrop()->activeSelf());
  // The garment itself has moved with the hand by now, so its way back depends on this stored
  // place.
  EXPECT_NEAR(glm::distance(item_->OriginPos(), kPagePlace), 0.0f, 1e-4f)
      << "the silhouette keeps the garment's page place";
}

TEST_F(HandControllerTest, PickWhileHoldingIsIgnored) {
  ItemWearable& other = ItemOf(MakePage("Party", {{-8.0f, -12.0f}}));
  // Gives the second garment its first frame too, so that it is as ready to be picked as the
  // first.
  Frames(1);
  PickUp();
  hand_->PickItem(other);
  EXPECT_EQ(hand_->ItemHold(), item_);
}

TEST_F(HandControllerTest, FollowsTheFingerByTheSameShareOfTheWayEachFrame) {
  PickUp();
  const glm::vec3 finger{-4.0f, 6.0f, 0.0f};
  Move(ScreenOf(finger));
  Frames(2);
  const float start = glm::distance(hand_->transform().position(), hand_->TouchPos());
  // Makes sure the hand is still well behind the finger, otherwise the shrinking distances below
  // would be too small to tell anything.
  ASSERT_GT(start, 5.0f);
  EXPECT_NEAR(glm::distance(hand_->TouchPos(), finger), 0.0f, 1e-3f);

  for (int frames : {1, 5, 12}) {
    const float before = glm::distance(hand_->transform().position(), finger);
    Frames(frames);
    const float after = glm::distance(hand_->transform().position(), finger);
    // The hand covers a fixed share of the remaining way each frame, so what is left shrinks as a
    // power. A share of 0.2, for example, would leave 8 of 10 units after one frame and about 3.28
    // after five. The rounds follow on from each other, each measured from where the last one
    // ended.
    const float expected = before * std::pow(1.0f - HandController::HAND_SPEED, frames);
    EXPECT_NEAR(after, expected, 1e-3f) << "after " << frames << " frames";
  }
}

TEST_F(HandControllerTest, DropRangeIsStrictlyBelowTheThreshold) {
  struct Case {
    glm::vec3 touch;
    bool drops;
  };
  // Away from zero on purpose: the touch at (5.99, 2) is 4.99 from here but about 6.3 from the
  // world's centre, so measuring from the wrong point would fail.
  const glm::vec3 origin{1.0f, 2.0f, 0.0f};
  const std::vector<Case> cases = {
      {origin, true},
      {origin + glm::vec3(4.99f, 0.0f, 0.0f), true},
      {origin + glm::vec3(3.0f, 4.0f, 0.0f), false},  // exactly 5 units away
      {origin + glm::vec3(0.0f, -5.01f, 0.0f), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandController::IsWithinDropRange(origin, c.touch), c.drops)
        << c.touch.x << ", " << c.touch.y;
  }
}

struct ReleaseCase {
  std::string name;
  glm::vec3 offsetFromPage;
  enum Outcome { BackToPage, OntoDoll, StaysInHand } outcome;
  // GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
  friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
};

class HandReleaseTest : public HandControllerTest,
                        public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(HandReleaseTest, GarmentGoesWhereTheReleaseSays) {
  const ReleaseCase& c = GetParam();
  PickUp();
  // The page place is (8, -12). An offset of (-8, 14.5) gives (0, 2.5), 12.5 units below the doll
  // and within her 13, while (-8, 13.9) gives (0, 1.9), 13.1 below and out of reach.
  ReleaseAt(kPagePlace + c.offsetFromPage);
  Seconds(1.0f);

  switch (c.outcome) {
    case ReleaseCase::BackToPage:
      EXPECT_EQ(hand_->ItemHold(), nullptr);
      EXPECT_FALSE(item_->IsEquipped());
      EXPECT_NE(item_->transform().parent(), &hand_->transform());
      EXPECT_NEAR(glm::distance(item_->transform().position(), kPagePlace), 0.0f, 1e-3f);
      break;
    case ReleaseCase::OntoDoll:
      EXPECT_EQ(hand_->ItemHold(), nullptr);
      EXPECT_TRUE(item_->IsEquipped());
      // The scene hangs slot anchors under the doll, so the garment need not be her direct child.
      EXPECT_TRUE(item_->transform().IsChildOf(doll_->transform()));
      break;
    case ReleaseCase::StaysInHand:
      EXPECT_EQ(hand_->ItemHold(), item_);
      EXPECT_EQ(item_->transform().parent(), &hand_->transform());
      EXPECT_FALSE(item_->IsEquipped());
      break;
  }
}

// The doll stands at y 15: her range reaches 13 units below her.
INSTANTIATE_TEST_SUITE_P(
    Releases, HandReleaseTest,
    ::testing::Values(
        ReleaseCase{"NearThePagePlace", {4.9f, 0.0f, 0.0f}, ReleaseCase::BackToPage},
        ReleaseCase{
            "JustOutOfDropRangeAndFarFromTheDoll", {5.1f, 0.0f, 0.0f}, ReleaseCase::StaysInHand},
        ReleaseCase{"InTheDollsRange", {-8.0f, 14.5f, 0.0f}, ReleaseCase::OntoDoll},
        ReleaseCase{"JustBelowTheDollsRange", {-8.0f, 13.9f, 0.0f}, ReleaseCase::StaysInHand}),
    [](const auto& test) { return test.param.name; });

TEST_F(HandControllerTest, GoesHomeWhenReleasedWithNothingHeld) {
  // Starts away from home, so that arriving there proves the hand moved.
  hand_->transform().setPosition({2.0f, 3.0f, 0.0f});
  Press(ScreenOf({2.0f, 3.0f, 0.0f}));
  Frames(1);
  EXPECT_TRUE(hand_->IsHold());
  Release(ScreenOf({2.0f, 3.0f, 0.0f}));
  Frames(1);
  EXPECT_FALSE(hand_->IsHold());
  // Used as a duration in seconds, despite its name.
  Seconds(HandController::HAND_OUT_SPEED + 0.05f);
  EXPECT_NEAR(glm::distance(hand_->transform().localPosition(), HandController::DEFAULT_POS), 0.0f,
              1e-4f);
}

TEST_F(HandControllerTest, CancelledFetchLeavesTheGarmentOnItsPage) {
  Press(ScreenOf(kPagePlace));
  hand_->PickItem(*item_);
  // Five frames are about 0.08 s, so the cancel comes while the hand is still on its way.
  Frames(5);
  hand_->CancelPick();
  Seconds(1.0f);
  EXPECT_EQ(hand_->ItemHold(), nullptr);
  EXPECT_NE(item_->transform().parent(), &hand_->transform());
  EXPECT_NEAR(glm::distance(item_->transform().position(), kPagePlace), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(hand_->transform().localPosition(), HandController::DEFAULT_POS), 0.0f,
              1e-4f);
}

// Once a book has shown the hand, a later release must not call it home in
// the middle of a scripted move: the tap on the chosen doll, or any move
// after the book has gone.
TEST_F(HandControllerTest, AReleaseDoesNotCutAScriptedMoveShort) {
  struct MoveCase {
    const char* name;
    // Kept as a function so that the move begins only once the loop has enabled the hand for that
    // case.
    std::function<void()> start;  // after the book showed the hand
    glm::vec3 end;
  };
  const glm::vec3 photo{4.0f, 6.0f, 0.0f};
  const std::vector<MoveCase> cases = {
      {"the tap on the chosen doll",
       [this] {
         hand_->SelectModel({0.0f, 10.0f, 0.0f});
       },
       {28.0f, -50.0f, 0.0f}},
      {"a move after the book is gone",
       [this, photo] {
         // Disabling comes before the move, so the hand is already out of play when the scripted
         // move starts.
         hand_->DisableHand();
         hand_->MoveHand(photo, 0.5f, 1.0f, nullptr);
       },
       photo},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    hand_->EnableHand();
    c.start();
    Frames(5);
    // The press and the release each get a frame of their own, so the hand sees a full tap while
    // the move is running.
    Press({540.0f, 900.0f});
    Frames(1);
    Release({540.0f, 900.0f});
    Frames(1);
    EXPECT_FALSE(hand_->Interactable());
    Seconds(3.0f);
    // A hand called home by the release would end at its default place and miss this point.
    EXPECT_NEAR(glm::distance(hand_->transform().position(), c.end), 0.0f, 1e-3f);
  }
}

TEST_F(HandControllerTest, DisablingTheHandSendsAHeldGarmentBack) {
  PickUp();
  ASSERT_EQ(hand_->ItemHold(), item_);
  // The finger is still down from PickUp, so it is this call and no release that sends the garment
  // back.
  hand_->DisableHand();
  Seconds(1.0f);
  EXPECT_EQ(hand_->ItemHold(), nullptr);
  EXPECT_FALSE(hand_->Interactable());
  EXPECT_NEAR(glm::distance(item_->transform().position(), kPagePlace), 0.0f, 1e-4f);
}

TEST_F(HandControllerTest, PlaysItsFourStatesAndKeepsTheTapSpeed) {
  engine::Animator* animator = hand_->Animator();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->IsInState(HandController::STATE_IDLE));
  PickUp();
  EXPECT_TRUE(animator->IsInState(HandController::STATE_PICK));
  hand_->CancelAnim();
  // No frame has passed since CancelAnim, so the change of state takes effect at once.
  EXPECT_TRUE(animator->IsInState(HandController::STATE_RELEASE));
  hand_->SelectModel({0.0f, 10.0f, 0.0f});
  EXPECT_TRUE(animator->IsInState(HandController::STATE_CLICK));
  // Adds up to 2.6 s, or 156 frames, enough for the whole tap and the way out of view.
  Seconds(0.5f + 1.0f + 1.0f + 0.1f);
  EXPECT_TRUE(animator->IsInState(HandController::STATE_IDLE));
  // Read after the tap has ended, to show that it leaves the animator at this speed in idle too.
  EXPECT_FLOAT_EQ(animator->speed(), HandController::ANIM_SPEED);
  EXPECT_NEAR(hand_->transform().position().y, -50.0f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
