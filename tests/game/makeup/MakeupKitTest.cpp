// The makeup kit with its hand and doll: where a released tool goes, the
// brush tip's colour, lenses and lashes taking each other's place, and the
// taps the kit does not take.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "engine/scene/World.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"
#include "game/makeup/MakeupRelease.h"
#include "tests/game/makeup/MakeupScene.h"

namespace game::testing {
namespace {

// Compares colours channel by channel, alpha included, and holds when all four differ by no more
// than the tolerance.
bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance = 1e-3f) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec4(tolerance)));
}

// --- Where a released tool goes -------------------------------------------------------

struct ReleaseCase {
  // It also becomes the last part of the test's name, where GoogleTest accepts no spaces or
  // punctuation.
  const char* name;
  // Offset of the touch from the doll's origin (y) and from the tool's place (x).
  float aboveDoll;
  // Signed: a negative value is a touch to the left of the tool's place.
  float sideways;
  MakeupRelease expected;

  // GoogleTest finds this friend by the argument's type and prints the name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
};

// The scene is already a fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in the Test base a second time.
class MakeupReleaseTest : public MakeupScene, public ::testing::WithParamInterface<ReleaseCase> {};

// Each case is checked twice: first the bare decision from the touch, then the same release played
// through the kit, so the rule and its use cannot drift apart.
TEST_P(MakeupReleaseTest, TheDollTheKitOrTheHandKeepsTheTool) {
  const ReleaseCase& c = GetParam();
  const glm::vec3 doll = doll_->transform().position();
  // The two offsets have different origins. Height is measured from the doll, because it decides
  // whether the touch is over the face; x is measured from the lens's place in the kit, because it
  // decides whether the tool is home.
  const glm::vec3 touch{lenses_[0]->GetOriginPos().x + c.sideways, doll.y + c.aboveDoll, 0.0f};
  const bool overFace = doll_->CheckInEquipRangeByY(touch, true);
  EXPECT_EQ(DecideMakeupRelease(overFace, touch.x, lenses_[0]->GetOriginPos().x), c.expected);

  // The same release in the kit, with the lens in the hand.
  ShowKit();
  TakeTool(kLens0);
  ASSERT_TRUE(kit_->IsHoldItem());
  LetGoAt(touch);
  // Longer than the hand's way back, so that the outcome is settled before it is checked.
  Seconds(MakeupKit::RETURN_HAND_SECONDS + 0.3f);
  switch (c.expected) {
    // Over the face: the doll wears something in the eye slot, the kit remembers which lens it
    // was, and the hand is empty.
    case MakeupRelease::Apply:
      EXPECT_EQ(kit_->LastEquipedLens(), lenses_[0]);
      EXPECT_NE(Worn(Configs::SLOT_ID::EYES), nullptr);
      EXPECT_FALSE(kit_->IsHoldItem());
      break;
    // Back home: the lens hangs under its own slot again, nothing is worn and the selection is
    // cleared, so another tool can be taken.
    case MakeupRelease::PutBack:
      EXPECT_EQ(lenses_[0]->transform().parent(), lenses_[0]->Slot());
      EXPECT_EQ(Worn(Configs::SLOT_ID::EYES), nullptr);
      EXPECT_FALSE(kit_->IsHoldItem());
      EXPECT_EQ(kit_->SelectedMakeup(), nullptr);
      break;
    // Neither: the lens remains a child of the hand and the player can try again.
    case MakeupRelease::Keep:
      EXPECT_TRUE(kit_->IsHoldItem());
      EXPECT_EQ(lenses_[0]->transform().parent(), &hand_->transform());
      EXPECT_EQ(Worn(Configs::SLOT_ID::EYES), nullptr);
      break;
  }
}

// The cases stand close to the borders. At 18 above the doll and 0 sideways both rules fit, and
// the face wins. A distance of 10 to the left is still home, so the border is included and the
// sign does not count. At 16.5 the touch is below the face, and 10.5 sideways is too far for home.
INSTANTIATE_TEST_SUITE_P(
    Rules, MakeupReleaseTest,
    ::testing::Values(ReleaseCase{"OverTheFace", 19.0f, 12.0f, MakeupRelease::Apply},
                      ReleaseCase{"OverTheFaceRightAboveTheTool", 18.0f, 0.0f,
                                  MakeupRelease::Apply},
                      ReleaseCase{"NearItsPlace", 5.0f, 3.0f, MakeupRelease::PutBack},
                      ReleaseCase{"TenSidewaysStillHome", 5.0f, -10.0f, MakeupRelease::PutBack},
                      ReleaseCase{"JustBelowTheFaceFarSideways", 16.5f, 10.5f, MakeupRelease::Keep},
                      ReleaseCase{"FarFromBoth", 2.0f, 14.0f, MakeupRelease::Keep}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- The brush ------------------------------------------------------------------------

TEST_F(MakeupScene, TheTipTakesThePotsColourHalfASecondAfterThePickOverOneSecond) {
  ShowKit();
  Tap(kPot1);
  // Fetching the brush: the hand holds it once it has arrived and gripped it.
  Seconds(HandController::FETCH_TOOL_SECONDS + HandController::TOOL_GRIP_SECONDS);
  // One more frame, so that the hold is not judged on the very edge of the waiting time.
  Frames(1);
  ASSERT_TRUE(kit_->IsHoldItem());
  EXPECT_TRUE(Near(tip_->color(), kCleanTip)) << "the tip is clean when the brush is picked";
  // Counted from the hold, the checks fall at about 0.4, 1.0 and 1.6 seconds. Colouring runs from
  // 0.5 to 1.5, so they see a clean tip, a mixture and the full colour of the pot.
  Seconds(0.4f);
  EXPECT_TRUE(Near(tip_->color(), kCleanTip)) << "no colour before half a second";
  Seconds(0.6f);
  // Compared with both ends, because a tip that jumped straight to the pot's colour would pass the
  // first check alone.
  const glm::vec4 halfway = tip_->color();
  EXPECT_FALSE(Near(halfway, kCleanTip, 0.02f)) << "colouring has started";
  EXPECT_FALSE(Near(halfway, kPotColour[1], 0.02f)) << "and takes a second";
  Seconds(0.6f);
  EXPECT_TRUE(Near(tip_->color(), kPotColour[1], 0.01f));

  // Let go near the pot (not over the face): the brush goes home, and the tip
  // is clean the moment it arrives.
  ASSERT_TRUE(kit_->Interactable()) << "the dip is over";
  LetGoAt(kPot1 + glm::vec3(2.0f, 3.0f, 1.0f));
  // The return has two stages. After the hand's way back the tip must be clean, but the brush
  // counts as ready, and hangs in its slot, only after the reset time as well.
  Seconds(MakeupKit::RETURN_HAND_SECONDS + 0.05f);
  EXPECT_TRUE(Near(tip_->color(), kCleanTip));
  Seconds(MakeupKit::RESET_BRUSH_SECONDS + 0.1f);
  EXPECT_TRUE(kit_->IsBrushReady());
  EXPECT_EQ(kit_->Brush()->parent(), kit_->BrushSlot());
}

TEST_F(MakeupScene, BlushOnTheCheekFadesInAndTheBrushComesHome) {
  ShowKit();
  TakeTool(kPot0);
  // The kit takes no input during the dip, so the release has to wait until it is over.
  WaitDip();
  ASSERT_TRUE(kit_->Interactable()) << "the dip is over";
  LetGoAt(kFace);
  ItemWearable* blush = Worn(Configs::SLOT_ID::CHEEK);
  ASSERT_NE(blush, nullptr);
  // The doll wears a copy, so the kit's own layer remains available for the next use.
  EXPECT_TRUE(blush->IsClone());
  // Read directly after the release, while the fade has hardly begun. The last lines wait out the
  // fade and expect the same layer at full alpha.
  EXPECT_LT(blush->Renderer()->color().w, 0.5f) << "blush fades in";
  // Searched for anywhere in the list, since the order of the two sounds and what else was played
  // do not matter here.
  EXPECT_NE(std::find(sounds_.begin(), sounds_.end(), Configs::SOUND_INDEX::DIP_BRUSH),
            sounds_.end());
  EXPECT_NE(std::find(sounds_.begin(), sounds_.end(), Configs::SOUND_INDEX::BRUSHING),
            sounds_.end());
  WaitDip();
  // The way back and the reset follow the work on the face. Only then are the brush and the kit
  // expected to be free again.
  Seconds(MakeupKit::RETURN_HAND_SECONDS + MakeupKit::RESET_BRUSH_SECONDS + 0.2f);
  EXPECT_TRUE(kit_->IsBrushReady());
  EXPECT_TRUE(kit_->Interactable());
  EXPECT_TRUE(events_.contains(std::string(Configs::KEY_CHEEK_TAP)));
  EXPECT_TRUE(events_.contains(std::string(Configs::KEY_CHEEK_FINISH)));
  Seconds(ItemWearable::FADE_SECONDS);
  EXPECT_NEAR(blush->Renderer()->color().w, 1.0f, 1e-3f);
}

TEST_F(MakeupScene, TheLipstickPaintsAndFliesBackClosed) {
  ShowKit();
  TakeTool(kLipstick);
  ASSERT_TRUE(kit_->IsHoldItem());
  // Here the latest sound counts: opening must be the last thing heard on the pick, and closing
  // the last after the whole return.
  EXPECT_EQ(sounds_.back(), Configs::SOUND_INDEX::LIPSTICK_OPEN);
  LetGoAt(kFace);
  EXPECT_NE(Worn(Configs::SLOT_ID::LIPS), nullptr);
  WaitDip();
  // The extra 0.6 seconds leave time for the cap, whose alpha and height are checked at their
  // final values.
  Seconds(MakeupKit::RETURN_HAND_SECONDS + MakeupKit::RESET_BRUSH_SECONDS + 0.6f);
  EXPECT_EQ(lipstick_->transform().parent(), lipstick_->Slot());
  EXPECT_EQ(sounds_.back(), Configs::SOUND_INDEX::LIPSTICK_CLOSE);
  EXPECT_NEAR(lipstick_->Cap()->color().w, 1.0f, 1e-3f) << "the cap is back on";
  EXPECT_NEAR(lipstick_->Cap()->transform().localPosition().y, MkLips::CAP_CLOSE_Y, 1e-3f);
  EXPECT_TRUE(events_.contains(std::string(Configs::KEY_LIPSTICK_FINISH)));
  EXPECT_TRUE(kit_->Interactable());
}

// --- Lenses and lashes ----------------------------------------------------------------

TEST_F(MakeupScene, ASecondLensSendsTheFirstBackAndReplacesItsLayerAtOnce) {
  ShowKit();
  TakeTool(kLens0);
  LetGoAt(kFace);
  Seconds(MakeupKit::RETURN_HAND_SECONDS + 0.1f);
  ASSERT_EQ(kit_->LastEquipedLens(), lenses_[0]);
  EXPECT_FLOAT_EQ(Alpha(*lenses_[0]), 0.0f) << "a worn lens hides in the kit";
  // The pointer is used only up to the swap. The second lens takes this layer off the doll, so it
  // must not be read after that.
  const ItemWearable* first = Worn(Configs::SLOT_ID::EYES);
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->Renderer()->color().w, 1.0f, 1e-3f) << "lenses go in at once";

  // The worn lens is not taken again.
  Tap(kLens0);
  // No selection and a kit that still takes input: the refused tap must not leave it locked.
  EXPECT_EQ(kit_->SelectedMakeup(), nullptr);
  EXPECT_TRUE(kit_->Interactable());

  TakeTool(kLens1);
  LetGoAt(kFace);
  Seconds(MakeupKit::RETURN_HAND_SECONDS + 0.1f);
  EXPECT_EQ(kit_->LastEquipedLens(), lenses_[1]);
  EXPECT_FLOAT_EQ(Alpha(*lenses_[1]), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(*lenses_[0]), 1.0f) << "the first lens is back in the kit";
  EXPECT_EQ(lenses_[0]->transform().parent(), lenses_[0]->Slot());
  // Alpha and parent of the first lens are right straight away, but its size needs this time to
  // reach the kit's scale.
  Seconds(MkEyes::RETURN_SECONDS + 0.05f);
  EXPECT_NEAR(lenses_[0]->transform().localScale().x, MkEyes::KIT_SCALE, 1e-3f);
  // Counting the children catches an old layer that lingers or fades out under the new one: there
  // would be two.
  EXPECT_EQ(doll_->Slot(Configs::SLOT_ID::EYES).Slot()->childCount(), 1)
      << "the first lens layer is gone from the doll at once";

  // Lens 1 is still worn and hidden at this point, so the reset has to show it again as well as
  // forget it.
  kit_->ResetKit();
  EXPECT_EQ(kit_->LastEquipedLens(), nullptr);
  EXPECT_FLOAT_EQ(Alpha(*lenses_[1]), 1.0f) << "reset brings every lens back";
}

// The layer of the first tool depends on the doll. With model 2 it is layer 2, while the second
// tool is given layer 3.
TEST_F(MakeupScene, TheFirstEyelashToolPutsOnTheDollsOwnLashes) {
  // Set before the kit is shown, so that the layers asked for below are those of this doll.
  modelIndex_ = 2;
  ShowKit();
  EXPECT_EQ(kit_->LayerOf(*lashes_[0]), lashLayers_[2]);
  EXPECT_EQ(kit_->LayerOf(*lashes_[1]), lashLayers_[3]);
  TakeTool(kOwnLashes);
  LetGoAt(kFace);
  Seconds(MakeupKit::RETURN_HAND_SECONDS + 0.1f);
  ASSERT_EQ(kit_->LastEquipedEyelash(), lashes_[0]);
  TakeTool(kLashStyle);
  LetGoAt(kFace);
  // The return time of the lashes is added because the first tool, replaced by the second, first
  // has to travel back.
  Seconds(MakeupKit::RETURN_HAND_SECONDS + MkEyelash::RETURN_SECONDS + 0.1f);
  EXPECT_EQ(kit_->LastEquipedEyelash(), lashes_[1]);
  EXPECT_FLOAT_EQ(Alpha(*lashes_[0]), 1.0f) << "the doll's own lashes are back in the kit";
  // Compared exactly, not within a tolerance: the movement has to end on the stored place itself.
  EXPECT_EQ(lashes_[0]->transform().localPosition(), lashes_[0]->LocalPos());
}

// --- Taps the kit does not take ---------------------------------------------------------

struct IgnoredTapCase {
  const char* name;
  // Exactly one of the two flags is set in each case, so each reason for ignoring a tap is tested
  // by itself.
  bool popup;
  bool overInterface;

  friend void PrintTo(const IgnoredTapCase& c, std::ostream* os) { *os << c.name; }
};

class IgnoredTapTest : public MakeupScene, public ::testing::WithParamInterface<IgnoredTapCase> {};

TEST_P(IgnoredTapTest, ChangesNothing) {
  ShowKit();
  popupShown_ = GetParam().popup;
  overUI_ = GetParam().overInterface;
  // One tool of each kind: blush, lipstick, lens and lashes. A check that covered some kinds and
  // not others would show here.
  for (const glm::vec3& tool : {kPot0, kLipstick, kLens1, kLashStyle}) {
    Tap(tool);
    // Long enough for a pick that was wrongly accepted to show itself. The brush must still be
    // ready too, which rules out a fetch that has begun.
    Seconds(0.8f);
    EXPECT_EQ(kit_->SelectedMakeup(), nullptr);
    EXPECT_FALSE(kit_->IsHoldItem());
    EXPECT_TRUE(kit_->IsBrushReady());
  }
  // With both flags cleared, the same kit must accept a tool. The refused taps may leave nothing
  // behind that blocks it.
  popupShown_ = false;
  overUI_ = false;
  TakeTool(kLipstick);
  EXPECT_TRUE(kit_->IsHoldItem()) << "once the popup has closed the kit takes taps again";
}

INSTANTIATE_TEST_SUITE_P(Taps, IgnoredTapTest,
                         ::testing::Values(IgnoredTapCase{"WhileAPopupIsOpen", true, false},
                                           IgnoredTapCase{"OverAnInterfaceControl", false, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MakeupScene, AReleaseWhileAPopupIsOpenLeavesTheToolInTheHand) {
  ShowKit();
  TakeTool(kLens0);
  // Opened after the lens has been taken, since with a popup open the tap itself would be ignored.
  // The release is over the face, where it would otherwise put the lens on.
  popupShown_ = true;
  LetGoAt(kFace);
  Seconds(MakeupKit::RETURN_HAND_SECONDS + 0.1f);
  EXPECT_TRUE(kit_->IsHoldItem());
  EXPECT_EQ(Worn(Configs::SLOT_ID::EYES), nullptr);
}

TEST_F(MakeupScene, BlushIsNotTakenWhileTheBrushIsAway) {
  ShowKit();
  TakeTool(kPot0);
  ASSERT_FALSE(kit_->IsBrushReady());
  WaitDip();
  // Called directly and not through a tap, with the dip already over, so the refusal has to come
  // from SelectItem itself while the brush is away.
  kit_->SelectItem(*pots_[1]);
  EXPECT_EQ(kit_->SelectedMakeup(), pots_[0]) << "the pot being used stays the selection";
  LetGoAt(kFace);
  WaitDip();
  Seconds(MakeupKit::RETURN_HAND_SECONDS + MakeupKit::RESET_BRUSH_SECONDS + 0.2f);
  // The doll wears a copy, so the layers are compared by their sprites. Pot 0's sprite shows that
  // the refused pot 1 had no effect on what was painted.
  EXPECT_EQ(Worn(Configs::SLOT_ID::CHEEK)->Renderer()->sprite(),
            cheekLayers_[0]->Renderer()->sprite());
}

// --- The first time ever ------------------------------------------------------------------

TEST_F(MakeupScene, TheFirstKitTeachesAndHidesNextUntilAToolComesBack) {
  engine::GameObject& next = rt_.world().CreateObject("Next");
  // Handed over before the kit is shown, because showing it is what hides the button the first
  // time.
  kit_->SetBtnNext(&next);
  ShowKit();
  EXPECT_FALSE(next.activeSelf()) << "the tutorial shows first";
  // The key is already stored when the kit has been shown, before the player has done anything.
  EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_IS_TUT_MAKEUP));
  TakeTool(kLens0);
  // Let go at its own place, not on the face: a tool coming back is enough to bring up Next, and
  // nothing has to be worn.
  LetGoAt(kLens0);
  Seconds(MakeupKit::RETURN_HAND_SECONDS + 0.1f);
  EXPECT_TRUE(next.activeSelf());

  // Hides, deactivates and resets the kit to get a second showing in the same test. The stored key
  // is what makes this one skip the tutorial.
  kit_->HideKit();
  kit_->gameObject().SetActive(false);
  kit_->ResetKit();
  ShowKit();
  EXPECT_TRUE(next.activeSelf()) << "afterwards Next shows as soon as the kit is ready";
}

}  // namespace
}  // namespace game::testing
