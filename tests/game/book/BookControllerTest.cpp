// The fashion book: rising and sinking, swipes and their 25-pixel threshold,
// page indexes that wrap, a page turn of one second, the Next button, the
// first level's tutorial, emote bubbles and the once-only first-flip event.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/ui/Text.h"
#include "game/book/BookController.h"
#include "game/book/FlipMechanic.h"
#include "game/book/WorldLabel.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/Transitions.h"
#include "game/core/UserData.h"
#include "game/hand/TutorialHand.h"
#include "game/scripting/ChatBox.h"
#include "game/scripting/CustomChatBox.h"
#include "tests/game/hand/DressUpScene.h"

namespace game::testing {
namespace {

// Drives the fashion book both as a player would, with presses, moves and releases at screen
// positions, and by direct calls such as ChangePage. SetUp links the book with the scene's hand,
// the doll and the tutorial hand; Open then builds the sets and waits for the book to rise, which
// the page and garment helpers rely on. The tests read back page indexes, sets, titles, pictures,
// the held garment and the tutorial stage, mostly just before or after an animation ends. Derived
// fixtures add parameters or start on level 1 for the tutorial.
class BookTest : public DressUpScene {
 protected:
  // A spot on the left page where no garment lies.
  static constexpr glm::vec3 kEmptySpot{-8.0f, -20.0f, 0.0f};

  void SetUp() override {
    // Comes first because the resources, world, hand and doll used below belong to the base
    // fixture.
    DressUpScene::SetUp();
    UserData::SetCurrentLevel(2);  // past the first level's tutorial
    tutorial_ = PlacePrefab<TutorialHand>(*resources_, rt_.world(), "Prefabs/TutorialHand");
    book_ = PlacePrefab<BookController>(*resources_, rt_.world(), "Prefabs/FashionBook");
    // Stops the set-up here if the prefab gave no book, before the pointer is used below.
    ASSERT_NE(book_, nullptr);
    book_->SetHand(hand_);
    book_->SetTutorialHand(tutorial_);
    // The name arrives as a view and is stored as a string of its own, so the record does not
    // depend on the caller's storage.
    book_->Links().trackEvent = [this](std::string_view event) { events_.emplace_back(event); };
    doll_->SetupBook(book_);
  }

  // Builds the book from `count` pages and waits until it has risen.
  void Open(int count) {
    // Emptied first so that a test can open the book twice and get `count` sets again, not the old
    // ones plus the new. The titles carry the index, which lets checks compare a name tag with a
    // page number.
    sources_.clear();
    for (int i = 0; i < count; ++i) sources_.push_back(PageSource("Page" + std::to_string(i)));
    book_->InitBookContent(sources_, true, false, 0);
    // Covers the delay and the rise, with 0.05 s to spare so that the end of the movement has been
    // handled.
    Seconds(BookController::SHOW_DELAY + Configs::TRANSITION_TIME + 0.05f);
  }

  // Gives the indexes, which change as soon as a turn starts. The set on the left page, as
  // CurrentPage gives it, follows later in a forward turn, when the sheet lands.
  std::array<int, 2> Pages() const {
    return {book_->CurrentPageIndex(0), book_->CurrentPageIndex(1)};
  }

  // Swipes from the empty spot by `offset` screen pixels.
  void Swipe(glm::vec2 offset) {
    const glm::vec2 from = ScreenOf(kEmptySpot);
    Press(from);
    // Frames run between the steps so that press, move and release are seen as separate events.
    Frames(1);
    Move(from + offset);
    Frames(1);
    Release(from + offset);
    Frames(1);
  }

  // Waits until the sheet is down, because ChangePage is ignored while a turn is running; calls to
  // this helper can therefore follow one another directly.
  void TurnAndLand(bool isNext) {
    book_->ChangePage(isNext);
    Seconds(FlipMechanic::FLIP_SECONDS + 0.05f);
  }

  // Needs an opened book with a set on that page, since the page is dereferenced; with a single
  // set, page 1 has none.
  ItemWearable& GarmentOnPage(int page) { return ItemOf(*book_->CurrentPage(page)); }

  int CountEvents(std::string_view event) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), event));
  }

  TutorialHand* tutorial_ = nullptr;
  BookController* book_ = nullptr;
  std::vector<ItemSetSource> sources_;
  std::vector<std::string> events_;
};

TEST_F(BookTest, RisesAfterASecondAndSinksAway) {
  Open(2);
  EXPECT_TRUE(book_->gameObject().activeSelf());
  EXPECT_NEAR(book_->transform().position().y, BookController::SHOWN_Y, 1e-4f);
  EXPECT_TRUE(book_->Interactable());
  EXPECT_TRUE(book_->IsClickItem());
  EXPECT_TRUE(hand_->Interactable());

  book_->HideBook();
  // Input is refused at once, while the book is still visible and sinking. It is switched off only
  // after the movement.
  EXPECT_FALSE(book_->Interactable());
  Seconds(Configs::TRANSITION_TIME + 0.05f);
  EXPECT_FALSE(book_->gameObject().activeSelf());
  EXPECT_NEAR(book_->transform().position().y, BookController::ORG_POSITION.y, 1e-4f);
}

TEST_F(BookTest, StillHiddenDuringTheDelayBeforeRising) {
  sources_ = {PageSource("A"), PageSource("B")};
  book_->InitBookContent(sources_, true, false, 0);
  // Just inside the delay: the book must still be at its lower place and refuse input.
  Seconds(0.9f);
  EXPECT_NEAR(book_->transform().position().y, BookController::ORG_POSITION.y, 1e-4f);
  EXPECT_FALSE(book_->Interactable());
}

TEST_F(BookTest, TheFirstTwoPagesGoUnderTheAnchorsWithTheirTitles) {
  Open(3);
  EXPECT_EQ(Pages(), (std::array<int, 2>{0, 1}));
  EXPECT_EQ(book_->CurrentPage(0)->CatalogName(), "Page0");
  EXPECT_EQ(book_->CurrentPage(1)->CatalogName(), "Page1");
  EXPECT_EQ(book_->NameTagText(0), "Page0");
  EXPECT_EQ(book_->NameTagText(1), "Page1");
  // The third set is built as well, although no page shows it yet.
  EXPECT_EQ(book_->ListSet().size(), 3u);
  EXPECT_FALSE(book_->IsNextShown());
}

struct SwipeCase {
  std::string name;
  glm::vec2 offset;  // screen pixels
  std::array<int, 2> pages;
  // gtest finds this function through the argument's type and uses it to print the case by name in
  // its messages.
  friend void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }
};

class BookSwipeTest : public BookTest, public ::testing::WithParamInterface<SwipeCase> {};

// The threshold is exclusive and applies to the length of the swipe: {-15, 20} is sqrt(225 + 400)
// = 25 long and turns nothing, while 26 pixels do. A swipe to the left goes forward to {2, 3}; one
// to the right goes back from {0, 1} and wraps to {4, 5}.
TEST_P(BookSwipeTest, TurnsOnlyBeyondTwentyFivePixels) {
  Open(6);
  Swipe(GetParam().offset);
  EXPECT_EQ(Pages(), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Swipes, BookSwipeTest,
                         ::testing::Values(SwipeCase{"Left24", {-24.0f, 0.0f}, {0, 1}},
                                           SwipeCase{"Left25", {-25.0f, 0.0f}, {0, 1}},
                                           SwipeCase{"Diagonal25", {-15.0f, 20.0f}, {0, 1}},
                                           SwipeCase{"Left26", {-26.0f, 0.0f}, {2, 3}},
                                           SwipeCase{"Right24", {24.0f, 0.0f}, {0, 1}},
                                           SwipeCase{"Right26", {26.0f, 0.0f}, {4, 5}}),
                         [](const auto& test) { return test.param.name; });

struct WrapCase {
  std::string name;
  int count;
  std::vector<bool> turns;  // true: forward
  std::array<int, 2> pages;
  friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class BookWrapTest : public BookTest, public ::testing::WithParamInterface<WrapCase> {};

// A turn moves both indexes by two and wraps them at the count. With three sets, forward gives (0
// + 2) % 3 = 2 and (1 + 2) % 3 = 0, and back gives 1 and 2. With two sets the step is a full lap,
// so the same pages return.
TEST_P(BookWrapTest, PageIndexesWrapAtBothEnds) {
  const WrapCase& c = GetParam();
  Open(c.count);
  for (bool forward : c.turns) TurnAndLand(forward);
  EXPECT_EQ(Pages(), c.pages);
  // Matching indexes would not prove that the sets themselves were moved, so the set on each page
  // is compared too.
  EXPECT_EQ(book_->CurrentPage(0), book_->ListSet()[static_cast<size_t>(c.pages[0])].get());
  EXPECT_EQ(book_->CurrentPage(1), book_->ListSet()[static_cast<size_t>(c.pages[1])].get());
}

INSTANTIATE_TEST_SUITE_P(Wraps, BookWrapTest,
                         ::testing::Values(WrapCase{"TwoForward", 2, {true}, {0, 1}},
                                           WrapCase{"TwoBack", 2, {false}, {0, 1}},
                                           WrapCase{"FourForwardTwice", 4, {true, true}, {0, 1}},
                                           WrapCase{"SixBackFromTheStart", 6, {false}, {4, 5}},
                                           WrapCase{"SixForwardThenBack", 6, {true, false}, {0, 1}},
                                           WrapCase{"ThreeShiftsByOneEachLap", 3, {true}, {2, 0}},
                                           WrapCase{"ThreeTwiceForward", 3, {true, true}, {1, 2}},
                                           WrapCase{"ThreeBack", 3, {false}, {1, 2}}),
                         [](const auto& test) { return test.param.name; });

// Whatever the number of sets, each page shows the set its index names,
// lying under that page's anchor and on that side's paper, with its title;
// while the sheet turns no page is blank.
struct LoadCase {
  std::string name;
  int count;
  std::vector<bool> turns;                 // true: forward
  std::vector<std::array<int, 2>> landed;  // the pages after each turn; -1: no set

  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class BookLoadTest : public BookTest, public ::testing::WithParamInterface<LoadCase> {
 protected:
  engine::Transform* Anchor(int page) const {
    return book_->transform().Find(page == 0 ? "PageLeft" : "PageRight");
  }

  // Looks at the actual children of the anchor, not at what the book reports, and skips those that
  // are no sets. A set left behind by an earlier turn would therefore appear in the result.
  std::vector<ItemSets*> SetsUnder(int page) const {
    std::vector<ItemSets*> sets;
    for (engine::Transform* child : Anchor(page)->children()) {
      if (auto* set = child->gameObject().GetComponent<ItemSets>()) sets.push_back(set);
    }
    return sets;
  }

  // Meant for a book at rest, since IsStillShown may be true during a turn. An expected index of
  // -1 stands for an empty page: no set, nothing under the anchor and a hidden name tag. That
  // branch ends with `continue`, so -1 is never used to index the list.
  void ExpectPages(const std::array<int, 2>& expected) {
    for (int page = 0; page < 2; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      const int index = expected[static_cast<size_t>(page)];
      EXPECT_FALSE(book_->IsStillShown(page));
      if (index < 0) {
        EXPECT_EQ(book_->CurrentPage(page), nullptr);
        EXPECT_TRUE(SetsUnder(page).empty());
        EXPECT_FALSE(book_->transform()
                         .Find(page == 0 ? "NameTagLeft" : "NameTagRight")
                         ->gameObject()
                         .activeSelf())
            << "no title over an empty page";
        continue;
      }
      ItemSets* set = book_->ListSet()[static_cast<size_t>(index)].get();
      EXPECT_EQ(book_->CurrentPage(page), set);
      // Comparing the whole list catches a missing set as well as a second one under the same
      // anchor.
      EXPECT_EQ(SetsUnder(page), std::vector<ItemSets*>{set}) << "the set lies there, alone";
      EXPECT_EQ(set->Side(), page) << "on this side's paper";
      EXPECT_EQ(book_->NameTagText(page), "Page" + std::to_string(index));
    }
  }
};

TEST_P(BookLoadTest, EveryPageShowsItsSetForAnyCount) {
  const LoadCase& c = GetParam();
  Open(c.count);
  ExpectPages({0, c.count > 1 ? 1 : -1});
  for (size_t turn = 0; turn < c.turns.size(); ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    book_->ChangePage(c.turns[turn]);
    Seconds(FlipMechanic::FLIP_SECONDS / 2.0f);
    // A single set leaves the right page empty and gives nothing to turn, so the check for blank
    // pages starts at two sets.
    if (c.count > 1) {
      for (int page = 0; page < 2; ++page) {
        // Half-way through, a page may have no current set as long as its old one is still shown.
        EXPECT_TRUE(book_->CurrentPage(page) != nullptr || book_->IsStillShown(page))
            << "page " << page << " is blank half-way through the turn";
      }
    }
    Seconds(FlipMechanic::FLIP_SECONDS / 2.0f + 0.05f);
    ExpectPages(c.landed[turn]);
  }
}

// With an odd count a set changes sides: over three sets, {0, 1} turns forward to {2, 0}, so set 0
// goes from the left page to the right and its paper must follow. Five sets give {2, 3}, {4, 0}
// and {1, 2} for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Counts, BookLoadTest,
    ::testing::Values(LoadCase{"One", 1, {true, false}, {{0, -1}, {0, -1}}},
                      LoadCase{"Two", 2, {true, false}, {{0, 1}, {0, 1}}},
                      LoadCase{
                          "Three", 3, {true, true, true, false}, {{2, 0}, {1, 2}, {0, 1}, {1, 2}}},
                      LoadCase{"Four", 4, {true, false, false}, {{2, 3}, {0, 1}, {2, 3}}},
                      LoadCase{"Five", 5, {true, true, true}, {{2, 3}, {4, 0}, {1, 2}}}),
    [](const auto& test) { return test.param.name; });

// Only the sets near the pages shown hold a picture, and the turning sheet
// always carries the pictures of the pages it turns, whichever sets held
// them before: a book of six needs no more than four pictures.
struct PicturesCase {
  std::string name;
  int count;
  std::vector<bool> turns;  // true: forward
  std::vector<std::vector<int>>
      held;  // the sets holding a picture, at the start and after each turn
  friend void PrintTo(const PicturesCase& c, std::ostream* os) { *os << c.name; }
};

class BookPicturesTest : public BookTest, public ::testing::WithParamInterface<PicturesCase> {
 protected:
  // Returns the indexes of the sets that have a picture now and also notes each picture in
  // `seen_`. The notes add up over the whole test, so pictures that were replaced between two
  // calls still count.
  std::vector<int> Held() {
    std::vector<int> held;
    for (size_t i = 0; i < book_->ListSet().size(); ++i) {
      if (const auto& picture = book_->ListSet()[i]->Texture()) {
        held.push_back(static_cast<int>(i));
        seen_.insert(picture.get());
      }
    }
    return held;
  }
  std::shared_ptr<engine::Texture> Picture(int index) const {
    return book_->ListSet()[static_cast<size_t>(index)]->Texture();
  }
  // In both directions face 0 carries a right page and face 1 a left page.
  std::shared_ptr<engine::Texture> OnSheet(int face) const {
    return book_->GetFlipMechanic()->PageMaterial(face)->GetTexture(engine::Material::MAIN_TEX);
  }
  // The addresses tell pictures apart and are not read through.
  std::set<const engine::Texture*> seen_;
};

TEST_P(BookPicturesTest, OnlyTheSetsNearThePagesHoldOne) {
  const PicturesCase& c = GetParam();
  Open(c.count);
  EXPECT_EQ(Held(), c.held[0]);
  for (size_t turn = 0; turn < c.turns.size(); ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    const std::array<int, 2> before = Pages();
    book_->ChangePage(c.turns[turn]);
    // Can be read straight after the call because the indexes move on when the turn starts, not
    // when it lands.
    const std::array<int, 2> after = Pages();
    // Forward the sheet lifts the old right page and lands the new left one;
    // back it lifts the new right page and lands on the old left one.
    const int front = c.turns[turn] ? before[1] : after[1];
    const int back = c.turns[turn] ? after[0] : before[0];
    // Both pictures must exist, or two null textures would compare equal in the checks below.
    ASSERT_NE(Picture(front), nullptr);
    ASSERT_NE(Picture(back), nullptr);
    EXPECT_EQ(OnSheet(0), Picture(front));
    EXPECT_EQ(OnSheet(1), Picture(back));
    Seconds(FlipMechanic::FLIP_SECONDS + 0.05f);
    EXPECT_EQ(Held(), c.held[turn + 1]);
  }
  EXPECT_LE(seen_.size(), 4u) << "pictures are handed on, not made for every set";
}

// The sets that hold a picture are the two shown, the left page of the next pair and the right
// page of the previous one, which are what a turn either way puts on the sheet. For six sets at
// {0, 1} the neighbours are {2, 3} and {4, 5}, giving 0, 1, 2 and 5. For three sets both
// neighbours are set 2, so three pictures do.
INSTANTIATE_TEST_SUITE_P(
    Counts, BookPicturesTest,
    ::testing::Values(
        PicturesCase{"Two", 2, {true}, {{0, 1}, {0, 1}}},
        PicturesCase{"Three", 3, {true, false}, {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}}},
        PicturesCase{"SixForward",
                     6,
                     {true, true, true},
                     {{0, 1, 2, 5}, {1, 2, 3, 4}, {0, 3, 4, 5}, {0, 1, 2, 5}}},
        PicturesCase{"SixBack", 6, {false, false}, {{0, 1, 2, 5}, {0, 3, 4, 5}, {1, 2, 3, 4}}},
        PicturesCase{"Seven", 7, {true, true}, {{0, 1, 2, 6}, {1, 2, 3, 4}, {3, 4, 5, 6}}}),
    [](const auto& test) { return test.param.name; });

TEST_F(BookTest, ABookBuiltAgainHandsItsPicturesToTheNewSets) {
  Open(6);
  // Remembers the first book's pictures by address, for comparison after its sets have been
  // replaced.
  std::set<const engine::Texture*> before;
  for (const auto& set : book_->ListSet()) {
    if (set->Texture()) before.insert(set->Texture().get());
  }
  Open(6);
  int reused = 0;
  for (const auto& set : book_->ListSet()) {
    if (set->Texture()) reused += before.contains(set->Texture().get()) ? 1 : 0;
  }
  // Six sets opened at {0, 1} hold four pictures, so all of the new book's pictures come from the
  // old one.
  EXPECT_EQ(reused, 4) << "no new picture while the old ones are still there";
}

TEST_F(BookTest, OneSetGivesNothingToTurnTo) {
  Open(1);
  book_->ChangePage(true);
  EXPECT_FALSE(book_->GetFlipMechanic()->IsFlipping());
  EXPECT_TRUE(book_->Interactable());
  // The event belongs to a real turn; a request that turns nothing must not use it up.
  EXPECT_EQ(CountEvents("First_page_flip"), 0);
}

TEST_F(BookTest, ShownAgainSoonAfterBeingHiddenItStillOpens) {
  Open(2);
  book_->HideBook();
  Seconds(0.3f);  // still sinking
  // The new show has to win over the hide still in progress: the end of the sinking must not put
  // the book away once it has been asked back.
  book_->ShowBook(false);
  Seconds(BookController::SHOW_DELAY + Configs::TRANSITION_TIME + 0.1f);
  EXPECT_TRUE(book_->gameObject().activeSelf());
  EXPECT_TRUE(book_->Interactable());
  EXPECT_NEAR(book_->transform().position().y, BookController::SHOWN_Y, 1e-4f);
}

TEST_F(BookTest, HiddenDuringATurnTheTurnLands) {
  Open(4);
  book_->ChangePage(true);
  Seconds(0.3f);
  // Hiding finishes the turn on the spot instead of letting it run on. The new sets, their anchor
  // and the titles must be right immediately, before the book has sunk.
  book_->HideBook();
  EXPECT_FALSE(book_->GetFlipMechanic()->IsFlipping());
  EXPECT_FALSE(book_->IsTurning());
  EXPECT_EQ(Pages(), (std::array<int, 2>{2, 3}));
  EXPECT_EQ(book_->CurrentPage(0), book_->ListSet()[2].get()) << "not the old page";
  EXPECT_EQ(book_->CurrentPage(0)->transform().parent(), book_->transform().Find("PageLeft"));
  EXPECT_EQ(book_->NameTagText(0), "Page2");
  EXPECT_EQ(book_->NameTagText(1), "Page3");

  // If anything of the shortened turn were still pending, it would act during this wait and the
  // checks after the reopening would show it.
  Seconds(1.0f);  // past the moment the turn would have landed
  book_->ShowBook(false);
  Seconds(BookController::SHOW_DELAY + Configs::TRANSITION_TIME + 0.1f);
  EXPECT_EQ(book_->CurrentPage(0), book_->ListSet()[2].get());
  EXPECT_EQ(book_->NameTagText(0), "Page2");
  ASSERT_TRUE(book_->Interactable());
  TurnAndLand(true);
  // With four sets, {2, 3} moves on by two and wraps to {0, 1}; the turn starts from the pages
  // reached before hiding.
  EXPECT_EQ(Pages(), (std::array<int, 2>{0, 1}));
}

TEST_F(BookTest, APageTurnTakesOneSecondAndBlocksInput) {
  Open(4);
  // The sets are taken from the list before the turn, so the checks compare the sets themselves
  // while the pages change.
  ItemSets* third = book_->ListSet()[2].get();
  ItemSets* fourth = book_->ListSet()[3].get();
  ItemSets* first = book_->ListSet()[0].get();
  FlipMechanic* flip = book_->GetFlipMechanic();
  ASSERT_NE(flip, nullptr);

  book_->ChangePage(true);
  EXPECT_TRUE(flip->IsFlipping());
  EXPECT_FALSE(book_->Interactable());
  EXPECT_EQ(book_->CurrentPage(1), fourth) << "revealed under the lifting sheet at once";
  EXPECT_EQ(book_->CurrentPage(0), first) << "covered by the sheet only when it lands";

  book_->ChangePage(true);  // ignored while turning
  // Just short of the one-second turn; the 0.1 s further down passes its end. Had the second call
  // counted, four sets would have brought the pages back to {0, 1} instead of {2, 3}.
  Seconds(0.95f);
  EXPECT_TRUE(flip->IsFlipping());
  EXPECT_EQ(book_->CurrentPage(0), first);
  Seconds(0.1f);
  EXPECT_FALSE(flip->IsFlipping());
  EXPECT_TRUE(book_->Interactable());
  EXPECT_EQ(book_->CurrentPage(0), third);
  EXPECT_EQ(Pages(), (std::array<int, 2>{2, 3}));
  EXPECT_EQ(book_->NameTagText(0), "Page2");
  EXPECT_EQ(book_->NameTagText(1), "Page3");
}

TEST_F(BookTest, FirstPageFlipIsLoggedOnce) {
  Open(4);
  EXPECT_FALSE(UserData::CheckUniqueKey(Configs::KEY_FIRST_PAGE_FLIP));
  // The first turn logs the event and stores the key; the two later turns, one back and one
  // forward, find the key and log nothing.
  TurnAndLand(true);
  TurnAndLand(false);
  TurnAndLand(true);
  EXPECT_EQ(CountEvents("First_page_flip"), 1);
  EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_FIRST_PAGE_FLIP));
}

TEST_F(BookTest, NoTurnWhileTheHandHoldsAGarment) {
  Open(4);
  hand_->PickItem(GarmentOnPage(1));
  Seconds(0.5f);
  // ChangePage itself refuses here, so the indexes do not move at all, whatever input might have
  // asked for the turn.
  book_->ChangePage(true);
  EXPECT_EQ(Pages(), (std::array<int, 2>{0, 1}));
  EXPECT_FALSE(book_->GetFlipMechanic()->IsFlipping());
}

TEST_F(BookTest, NextButtonShowsOnceAnItemIsWornAndOnlyWorksWithAnEmptyHand) {
  Open(2);
  EXPECT_FALSE(book_->IsNextShown());
  // A count of 0 must not bring the button up; the first worn item does.
  book_->CheckEnableContinue(0);
  EXPECT_FALSE(book_->IsNextShown());
  book_->CheckEnableContinue(1);
  Frames(1);
  EXPECT_TRUE(book_->IsNextShown());
  EXPECT_TRUE(book_->IsNextUsable());

  hand_->PickItem(GarmentOnPage(1));
  Frames(1);
  // Being shown and being usable are separate: a garment in the hand leaves the button visible but
  // blocks it until the hand is empty again.
  EXPECT_TRUE(book_->IsNextShown());
  EXPECT_FALSE(book_->IsNextUsable());
  hand_->CancelAnim();
  Frames(1);
  EXPECT_TRUE(book_->IsNextUsable());

  // Blocks the button even though the hand is empty and an item counts as worn.
  book_->UnClickBook();
  Frames(1);
  EXPECT_FALSE(book_->IsNextUsable());
}

TEST_F(BookTest, NextButtonFollowsTheDollsCount) {
  Open(2);
  // Read before the press, because the garment leaves its place once the hand takes it.
  const glm::vec3 garment = GarmentOnPage(1).transform().position();
  Press(ScreenOf(garment));
  Frames(1);
  Seconds(HandController::PICK_SECONDS + 0.05f);
  const glm::vec3 onDoll{0.0f, 6.0f, 0.0f};
  Move(ScreenOf(onDoll));
  Frames(2);
  Release(ScreenOf(onDoll));
  Seconds(0.5f);
  // Nothing here calls CheckEnableContinue directly: the count reaches the book from the doll,
  // which SetUp linked to it with SetupBook.
  EXPECT_EQ(doll_->TotalEquipped(), 1);
  EXPECT_TRUE(book_->IsNextShown());
  EXPECT_TRUE(book_->IsNextUsable());
}

TEST_F(BookTest, BackFromMakeupShowsNextAtOnce) {
  sources_ = {PageSource("A"), PageSource("B")};
  // Open is not used because it passes true here. This test passes false and shows the book itself
  // with ShowBook(true); no garment is worn, yet Next must be there once the book has risen.
  book_->InitBookContent(sources_, false, false, 0);
  book_->ShowBook(true);
  EXPECT_FALSE(book_->IsNextShown());
  Seconds(BookController::SHOW_DELAY + Configs::TRANSITION_TIME + 0.05f);
  EXPECT_TRUE(book_->IsNextShown());
}

// The two results are listed separately because a release can lead to neither: the garment goes
// back to its page and the page does not turn.
struct QuickReleaseCase {
  std::string name;
  glm::vec2 releaseOffset;  // screen pixels from the press, made near the garment's right edge
  bool keepsTheGarment;
  bool turns;
  friend void PrintTo(const QuickReleaseCase& c, std::ostream* os) { *os << c.name; }
};

class BookQuickReleaseTest : public BookTest,
                             public ::testing::WithParamInterface<QuickReleaseCase> {};

TEST_P(BookQuickReleaseTest, ReleaseBeforeTheHandArrives) {
  const QuickReleaseCase& c = GetParam();
  Open(4);
  ItemWearable& garment = GarmentOnPage(1);
  // Presses 0.8 units right of the garment's centre, so that moving 24 pixels further right leaves
  // the garment and still stays below the 25 pixels of a swipe.
  const glm::vec2 at = ScreenOf(garment.transform().position() + glm::vec3(0.8f, 0.0f, 0.0f));
  Press(at);
  Frames(3);
  // The garment counts as held as soon as the fetch starts; three frames are too few for the hand
  // to arrive.
  ASSERT_EQ(hand_->ItemHold(), &garment);
  Release(at + c.releaseOffset);
  Frames(1);
  // Long enough both for the hand to finish its way and for a page turn of one second to land.
  Seconds(1.1f);
  EXPECT_EQ(hand_->ItemHold() == &garment, c.keepsTheGarment);
  EXPECT_EQ(garment.transform().parent() == &hand_->transform(), c.keepsTheGarment);
  EXPECT_EQ(Pages() != (std::array<int, 2>{0, 1}), c.turns);
}

// The far release is sqrt(200 * 200 + 150 * 150) = 250 pixels away, so it counts as a swipe; the
// one at 24 pixels merely drops the garment.
INSTANTIATE_TEST_SUITE_P(
    QuickReleases, BookQuickReleaseTest,
    ::testing::Values(QuickReleaseCase{"OverTheGarment", {0.0f, 0.0f}, true, false},
                      QuickReleaseCase{"JustOffTheGarment", {24.0f, 0.0f}, false, false},
                      QuickReleaseCase{"FarAway", {-200.0f, -150.0f}, false, true}),
    [](const auto& test) { return test.param.name; });

// A swipe that starts on a garment: clearly sideways it turns the page and
// the garment stays on (or goes straight back to) its page; any other way
// the hand carries the garment on.
struct GarmentSwipeCase {
  std::string name;
  float waitSeconds;  // before the finger moves: 0.5 lets the hand arrive
  glm::vec2 move;     // screen pixels
  bool turns;

  friend void PrintTo(const GarmentSwipeCase& c, std::ostream* os) { *os << c.name; }
};

class BookGarmentSwipeTest : public BookTest,
                             public ::testing::WithParamInterface<GarmentSwipeCase> {};

TEST_P(BookGarmentSwipeTest, ClearlySidewaysTurnsThePageWhereverItStarts) {
  const GarmentSwipeCase& c = GetParam();
  Open(4);
  ItemWearable& garment = GarmentOnPage(1);
  // Kept from before the swipe: after a turn CurrentPage(1) is a different set, while the garment
  // must return to this one.
  ItemSets& page = *book_->CurrentPage(1);
  const glm::vec2 at = ScreenOf(garment.transform().position());
  Press(at);
  Frames(1);
  ASSERT_EQ(hand_->ItemHold(), &garment);
  Seconds(c.waitSeconds);
  // The finger moves in six equal steps with a frame after each, so the direction is judged during
  // the movement and not from a single jump.
  for (int step = 1; step <= 6; ++step) {
    Move(at + c.move * (static_cast<float>(step) / 6.0f));
    Frames(1);
  }
  // Checked before the release, because a sideways swipe turns the page while the finger is still
  // down.
  EXPECT_EQ(book_->IsTurning(), c.turns) << "before the finger lifts";
  EXPECT_EQ(hand_->ItemHold() == nullptr, c.turns) << "the hand lets go only for a turn";
  Release(at + c.move);
  Frames(1);
  Seconds(FlipMechanic::FLIP_SECONDS + 0.1f);
  EXPECT_EQ(Pages() != (std::array<int, 2>{0, 1}), c.turns);
  if (c.turns) {
    EXPECT_EQ(garment.transform().parent(), page.Content()) << "back on its own page";
    // A garment may have no silhouette; if it has one, it must be hidden again after the return.
    EXPECT_FALSE(garment.Silhouette() && garment.Silhouette()->gameObject().activeSelf());
    EXPECT_TRUE(book_->IsClickItem());
  }
}

// Sideways has to outweigh upwards clearly: {120, -30} is four to one and turns, {-100, 80} is
// 1.25 to one and does not. The nudge of 50 pixels is purely sideways but too short, although it
// would turn the page from an empty spot.
INSTANTIATE_TEST_SUITE_P(
    GarmentSwipes, BookGarmentSwipeTest,
    ::testing::Values(GarmentSwipeCase{"LeftAfterThePickUp", 0.5f, {-120.0f, 10.0f}, true},
                      GarmentSwipeCase{"RightAfterThePickUp", 0.5f, {120.0f, -30.0f}, true},
                      GarmentSwipeCase{"LeftDuringTheFetch", 0.0f, {-120.0f, 0.0f}, true},
                      GarmentSwipeCase{"UpTowardsTheDoll", 0.5f, {-40.0f, -160.0f}, false},
                      GarmentSwipeCase{"Diagonal", 0.5f, {-100.0f, 80.0f}, false},
                      GarmentSwipeCase{"AShortNudge", 0.5f, {-50.0f, 0.0f}, false}),
    [](const auto& test) { return test.param.name; });

TEST_F(BookTest, AGarmentLeftInTheHandShowsHowToGetItBack) {
  Open(2);
  ItemWearable& garment = GarmentOnPage(1);
  const glm::vec3 place = garment.transform().position();
  Press(ScreenOf(place));
  Frames(1);
  Seconds(HandController::PICK_SECONDS + 0.05f);
  // The hand already holds the garment here, so holding alone does not bring up the hint; the
  // finger must have let go as well.
  EXPECT_FALSE(book_->IsReturnHintShown()) << "not while the finger carries it";
  const glm::vec3 nowhere{-9.0f, -20.0f, 0.0f};  // far from its place, below the doll
  Move(ScreenOf(nowhere));
  Frames(2);
  Release(ScreenOf(nowhere));
  Frames(2);
  ASSERT_EQ(hand_->ItemHold(), &garment) << "kept in the hand";
  EXPECT_TRUE(book_->IsReturnHintShown());
  const engine::Transform* glow = book_->transform().Find("ReturnHint")->Find("Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->gameObject().activeSelf());
  // Compares x and y and leaves the depth out, so the glow may lie in front of or behind the
  // garment's place.
  EXPECT_NEAR(glm::distance(glm::vec2(glow->position()), glm::vec2(garment.OriginPos())), 0.0f,
              1e-3f)
      << "its place on the page glows";
  EXPECT_TRUE(book_->transform().Find("ReturnHint")->Find("ReturnText")->gameObject().activeSelf());

  // Tapping the glowing place puts it back.
  Press(ScreenOf(garment.OriginPos()));
  Frames(1);
  Release(ScreenOf(garment.OriginPos()));
  // Gives the hand time to carry the garment back before its parent is checked.
  Seconds(0.6f);
  EXPECT_EQ(hand_->ItemHold(), nullptr);
  EXPECT_EQ(garment.transform().parent(), book_->CurrentPage(1)->Content());
  EXPECT_FALSE(book_->IsReturnHintShown());
  EXPECT_FALSE(glow->gameObject().activeSelf());
}

TEST_F(BookTest, TouchingAWornGarmentTakesItOff) {
  Open(2);
  ItemWearable& garment = GarmentOnPage(1);
  // Puts the garment on directly, without the drag, since the test is about taking it off.
  doll_->EquipItem(garment);
  ASSERT_TRUE(garment.IsEquipped());
  Frames(1);
  // The position is read after equipping, so the press lands where the garment is worn and not on
  // its old place on the page.
  Press(ScreenOf(garment.transform().position()));
  Frames(1);
  Release(ScreenOf(garment.transform().position()));
  Frames(1);
  EXPECT_FALSE(garment.IsEquipped());
  EXPECT_EQ(hand_->ItemHold(), nullptr);
}

TEST_F(BookTest, EmotesAreUsedInOrderOneAtATime) {
  std::vector<std::string> said;
  engine::GameObject* shown = nullptr;
  // Stands in for the real bubble: it records the text and returns a bare object, which the book
  // uses to tell whether a bubble is still up. `shown` follows the newest one so that the loop
  // below can remove it.
  book_->Links().showEmoteBubble = [&](engine::Transform& parent, const glm::vec3&, float,
                                       const EmoteText& line) {
    said.push_back(line.text);
    shown = &rt_.world().CreateObject("Bubble", &parent);
    return shown;
  };
  book_->SetEmotes({EmoteLine{{{"Cute!", nullptr}, {"Dễ thương!", nullptr}}},
                    EmoteLine{{{"Love it", nullptr}}}, EmoteLine{{{"Wow", nullptr}}}});
  // Language 1 picks the second text of a line. The first line has one; the other two have a
  // single text and fall back to it.
  UserData::SetLanguageId(1);
  Open(2);

  EXPECT_TRUE(book_->IsEnableChatBox());
  book_->ShowChatBox();
  EXPECT_FALSE(book_->IsEnableChatBox());
  book_->ShowChatBox();  // one bubble at a time
  ASSERT_EQ(said.size(), 1u);
  // Three more bubbles after the first make four for three lines, so the last one shows that the
  // order starts again from the beginning.
  for (int i = 0; i < 3; ++i) {
    engine::Destroy(*shown);
    // A frame has to pass after Destroy before the book is asked, so that the removal has taken
    // effect.
    Frames(1);
    EXPECT_TRUE(book_->IsEnableChatBox()) << "a bubble that removed itself counts as none";
    book_->ShowChatBox();
  }
  EXPECT_EQ(said, (std::vector<std::string>{"Dễ thương!", "Love it", "Wow", "Dễ thương!"}))
      << "in the player's language, falling back to the first one";
}

TEST_F(BookTest, TheBubbleFromItsPrefabRemovesItself) {
  auto bubble = resources_->Load<engine::Prefab>("Prefabs/EmoteBubble");
  ASSERT_TRUE(bubble) << bubble.ErrorText();
  book_->Links().showEmoteBubble = [prefab = bubble.asset](
                                       engine::Transform& parent, const glm::vec3& position,
                                       float scale, const EmoteText& line) -> engine::GameObject* {
    game::ChatBox* said =
        ShowCustomChatBox(*prefab, parent, position, scale, line.text, line.voice);
    // Passes a missing bubble on as null instead of dereferencing it.
    return said ? &said->gameObject() : nullptr;
  };
  book_->SetEmotes({EmoteLine{{{"Cute!", nullptr}}}});
  Open(2);
  book_->ShowChatBox();
  ASSERT_NE(book_->ChatBox(), nullptr);
  EXPECT_EQ(book_->ChatBox()->transform().localPosition(), BookController::CHAT_BOX_POSITION);
  const auto* said = book_->ChatBox()->GetComponent<game::ChatBox>();
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(said->Line(), "Cute!");
  ASSERT_NE(said->DialogText(), nullptr);
  EXPECT_EQ(said->DialogText()->text(), "Cute!");
  // The bubble is still up after 2.5 s and gone after 3.1 s, without the test destroying it.
  Seconds(2.5f);
  EXPECT_FALSE(book_->IsEnableChatBox());
  Seconds(0.6f);
  EXPECT_TRUE(book_->IsEnableChatBox());
}

// --- The first level's tutorial ------------------------------------------------------

class BookTutorialTest : public BookTest {
 protected:
  // The level is set after BookTest::SetUp, which sets it to 2. This is still in time, as the
  // lesson starts when the book opens.
  void SetUp() override {
    BookTest::SetUp();
    UserData::SetCurrentLevel(1);
  }

  // A child that cannot be found counts as not shown, so the name has to match the prefab for a
  // false result to mean hidden.
  bool Shown(std::string_view name) const {
    engine::Transform* child = book_->transform().Find(name);
    return child && child->gameObject().activeSelf();
  }
};

TEST_F(BookTutorialTest, WalksThroughHoldDragAndSwipe) {
  EXPECT_EQ(UserData::BookTutStage(), 0);
  Open(4);
  EXPECT_EQ(UserData::BookTutStage(), 1) << "opening the book starts the lesson";
  EXPECT_TRUE(Shown("HoldText"));
  EXPECT_TRUE(tutorial_->gameObject().activeSelf());
  // Turning is locked from the start of the lesson until the swipe stage, so the player cannot
  // skip ahead.
  EXPECT_FALSE(book_->IsEnableFlip());

  const glm::vec3 garment = GarmentOnPage(1).transform().position();
  Press(ScreenOf(garment));
  Frames(1);
  // The stage moves on with the press, before the hand has reached the garment; the wait for the
  // pick-up comes further down.
  EXPECT_EQ(UserData::BookTutStage(), 2) << "picking an item moves on";
  EXPECT_FALSE(Shown("HoldText"));
  EXPECT_TRUE(Shown("DragText"));
  EXPECT_TRUE(Shown("TutDrag"));
  EXPECT_FALSE(tutorial_->gameObject().activeSelf());

  Seconds(HandController::PICK_SECONDS + 0.05f);
  const glm::vec3 belowTheDoll{0.0f, -10.0f, 0.0f};  // out of her range
  Move(ScreenOf(belowTheDoll));
  Frames(2);
  Release(ScreenOf(belowTheDoll));
  Frames(1);
  // A release outside her range does not advance the lesson, and the garment stays in the hand.
  EXPECT_EQ(UserData::BookTutStage(), 2);
  const glm::vec3 onDoll{0.0f, 6.0f, 0.0f};
  // Presses where the garment was left, to take up the drag again from there.
  Press(ScreenOf(belowTheDoll));
  Frames(1);
  Move(ScreenOf(onDoll));
  Frames(2);
  Release(ScreenOf(onDoll));
  Frames(1);
  EXPECT_EQ(UserData::BookTutStage(), 3) << "carrying it into her range moves on";
  EXPECT_FALSE(Shown("DragText"));
  EXPECT_TRUE(Shown("SwipeText"));
  EXPECT_TRUE(Shown("TutSwipe"));
  // Reaching the swipe stage unlocks the turning that the earlier stages blocked.
  EXPECT_TRUE(book_->IsEnableFlip());

  Seconds(0.5f);
  // 60 pixels to the left, well over the threshold, so four sets move on from {0, 1} to {2, 3}.
  Swipe({-60.0f, 0.0f});
  EXPECT_EQ(Pages(), (std::array<int, 2>{2, 3}));
  EXPECT_EQ(UserData::BookTutStage(), 3) << "the last stage is never left";
  EXPECT_FALSE(Shown("SwipeText"));
  EXPECT_FALSE(Shown("TutSwipe"));
  EXPECT_FALSE(tutorial_->gameObject().activeSelf());
}

TEST_F(BookTutorialTest, RunsOnlyOnTheFirstLevel) {
  // Replaces the level 1 from SetUp before the book opens, so the stage must stay at 0 and turning
  // is free from the start.
  UserData::SetCurrentLevel(2);
  Open(2);
  EXPECT_EQ(UserData::BookTutStage(), 0);
  EXPECT_FALSE(Shown("HoldText"));
  EXPECT_TRUE(book_->IsEnableFlip());
}

TEST_F(BookTutorialTest, RunsOnlyOncePerInstallation) {
  // Stage 3 is the last one, so a stored 3 means the lesson has been taken. Level 1 alone must not
  // start it again or lock the turning.
  UserData::SetBookTutStage(3);
  Open(2);
  EXPECT_EQ(UserData::BookTutStage(), 3);
  EXPECT_FALSE(Shown("HoldText"));
  EXPECT_FALSE(tutorial_->gameObject().activeSelf());
  EXPECT_TRUE(book_->IsEnableFlip());
}

}  // namespace
}  // namespace game::testing
