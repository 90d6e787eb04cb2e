// The collection popup from the game's own template: a cell per pack of the
// table, locked packs that only show their hint, the choice stored as it is
// made, the restored choice re-ordered, and the new-pack flag cleared.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/collection/CollectionDataSO.h"
#include "game/collection/CollectionUnlocks.h"
#include "game/collection/CollectionView.h"
#include "game/collection/ItemCollection.h"
#include "game/collection/ShowCollection.h"
#include "game/core/ObjectsManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"
#include "game/ui/Toast.h"
#include "tests/game/ui/popups/PopupFixture.h"

namespace game::testing {
namespace {

// Drives the collection popup through its cells and checks what ends up in UserData. Ownership and
// stored slots are set up first, then Open() shows the popup and lets it run for half a second
// before a test looks at it. Taps go straight to a cell's OnClickItem, and the tests compare the
// stored slots with the marks and page numbers the cells show. The popup is never closed here, so
// the stored values must already be right while it is open.
class CollectionViewTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The collection's table lives on the object manager, kept over the
    // scene loads of the start-up.
    engine::GameObject& objects = rt_.world().CreateObject("Objects");
    rt_.world().DontDestroyOnLoad(objects);
    objects.AddComponent<ObjectsManager>();
  }
  CollectionView& Open() {
    collection::ShowCollectionView();
    CollectionView* view = collection::FindCollectionView(ui());
    EXPECT_NE(view, nullptr);
    Seconds(0.5);
    return *view;
  }
  // Uses the same unique key that UnlockNextPack sets, but leaves the new-pack flag alone, so a
  // test that needs the flag sets it itself.
  static void Own(int pack) { UserData::SetUniqueKey(fmt::format("CollectionData{}", pack)); }
  int Toasts() { return static_cast<int>(rt_.world().FindObjectsOfType<Toast>().size()); }
};

TEST_F(CollectionViewTest, EveryPackOfTheTableHasItsCellAndLook) {
  CollectionView& view = Open();
  const auto& packs = collection::Packs();
  ASSERT_GE(packs.size(), 6u);
  ASSERT_EQ(view.Cells().size(), packs.size());
  for (size_t i = 0; i < packs.size(); ++i) {
    const ItemCollection& cell = *view.Cells()[i];
    EXPECT_EQ(cell.Data(), packs[i]);
    EXPECT_EQ(cell.preview->sprite(), packs[i]->Preview());
    EXPECT_FALSE(cell.IsUnlocked());
    EXPECT_TRUE(cell.mask[0]->activeSelf());
    // Compares each pair of packs once. Two packs sharing a preview or a list of sets would point
    // to a table entry copied and not filled in.
    for (size_t j = 0; j < i; ++j) {
      EXPECT_NE(packs[j]->Preview(), packs[i]->Preview()) << "packs " << j << " and " << i;
      EXPECT_NE(packs[j]->ItemSets(), packs[i]->ItemSets()) << "packs " << j << " and " << i;
    }
  }
}

TEST_F(CollectionViewTest, ALockedPackShowsItsHintAndIsNeverChosen) {
  CollectionView& view = Open();
  ItemCollection& locked = *view.Cells()[1];
  // Counted before the tap, so a toast already on screen cannot pass for the hint.
  const int before = Toasts();
  locked.OnClickItem();
  Frames(2);
  EXPECT_GT(Toasts(), before);
  EXPECT_FALSE(locked.IsSelected());
  EXPECT_EQ(UserData::GetCollectionData(0), UserData::NO_COLLECTION_DATA);
  EXPECT_FALSE(UserData::CheckUniqueKey(Configs::KEY_COLLECTION_USE));
}

TEST_F(CollectionViewTest, OwnedPacksAreChosenAndStoredAsTapped) {
  for (int pack : {0, 2, 3, 4}) Own(pack);
  UserData::SetIsNotifyNewCollection(true);
  CollectionView& view = Open();
  EXPECT_FALSE(UserData::IsNotifyNewCollection()) << "opening looks at the new pack";
  // The fourth tap exceeds the three slots: {0, 2, 3} becomes {2, 3, 4}, and pack 0 loses its mark
  // without being tapped itself.
  for (int pack : {0, 2, 3, 4}) view.Cells()[pack]->OnClickItem();
  EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_COLLECTION_USE));
  EXPECT_EQ(UserData::GetCollectionData(0), 2);
  EXPECT_EQ(UserData::GetCollectionData(1), 3);
  EXPECT_EQ(UserData::GetCollectionData(2), 4);
  EXPECT_FALSE(view.Cells()[0]->IsSelected()) << "the oldest choice let go";
  EXPECT_FALSE(view.Cells()[0]->iconSelect->activeSelf());
  EXPECT_TRUE(view.Cells()[4]->bgPage->activeSelf());
  // The label is the slot counted from one, so pack 4 in slot 2 shows "3". Once pack 2 is let go
  // below, pack 3 moves from slot 1 to slot 0 and its label must be refreshed to "1".
  EXPECT_EQ(view.Cells()[4]->textPage->text(), "3");
  view.Cells()[2]->OnClickItem();
  EXPECT_EQ(UserData::GetCollectionData(0), 3);
  EXPECT_EQ(UserData::GetCollectionData(1), 4);
  EXPECT_EQ(UserData::GetCollectionData(2), UserData::NO_COLLECTION_DATA);
  EXPECT_EQ(view.Cells()[3]->textPage->text(), "1");
}

TEST_F(CollectionViewTest, TheStoredChoiceIsRewrittenInTableOrderOnFirstOpening) {
  Own(2);
  Own(5);
  // Stored against table order on purpose. No cell is tapped in this test, so the change from {5,
  // 2, -1} to {2, 5, -1} can only come from the opening.
  UserData::SetCollectionData(0, 5);
  UserData::SetCollectionData(1, 2);
  UserData::SetCollectionData(2, -1);
  CollectionView& view = Open();
  EXPECT_EQ(UserData::GetCollectionData(0), 2);
  EXPECT_EQ(UserData::GetCollectionData(1), 5);
  EXPECT_EQ(UserData::GetCollectionData(2), -1);
  EXPECT_TRUE(view.Cells()[5]->IsSelected());
  EXPECT_EQ(view.Cells()[5]->textPage->text(), "2");
}

}  // namespace
}  // namespace game::testing
