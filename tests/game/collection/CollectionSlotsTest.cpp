// The chosen packs of the collection and what they add to the fashion book:
// up to three, oldest let go first, the stored slots re-read in table order,
// the owned packs and the sets in slot order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/collection/CollectionDataSO.h"
#include "game/collection/CollectionSlots.h"
#include "game/collection/CollectionUnlocks.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"

namespace game::collection {
namespace {

// Exercises the choice of packs as a list in memory and as three numbers in UserData, where -1
// marks an empty slot. Taps change a CollectionSlots, Save writes it out, and Restore builds one
// from what is stored. Unlocking packs and collecting the chosen packs' set ids are checked
// against the same stored data. The helpers read and write the slots directly, so each expectation
// compares stored values and not just the object's own view.
class CollectionSlotsTest : public ::testing::Test {
 protected:
  static std::vector<int> StoredSlots() {
    return {UserData::GetCollectionData(0), UserData::GetCollectionData(1),
            UserData::GetCollectionData(2)};
  }
  static void Store(std::vector<int> slots) {
    // The list must have SLOT_COUNT entries, since each one is indexed without a check; unused
    // slots are passed as -1.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) UserData::SetCollectionData(slot, slots[slot]);
  }

  engine::Runtime rt_;
  GameWorld gameWorld_{rt_.world()};
};

struct ToggleCase {
  const char* name;
  std::vector<int> taps;
  std::vector<int> chosen;
  std::vector<int> stored;
};

TEST_F(CollectionSlotsTest, UpToThreeChosenOldestFirst) {
  const std::vector<ToggleCase> cases = {
      {"one", {4}, {4}, {4, -1, -1}},
      {"three", {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
      {"a fourth lets the oldest go", {0, 1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
      {"a chosen one tapped again goes, the later ones move up", {0, 1, 2, 1}, {0, 2}, {0, 2, -1}},
      {"chosen again after letting it go comes last", {0, 1, 0, 0}, {1, 0}, {1, 0, -1}},
      {"none left", {5, 5}, {}, {-1, -1, -1}},
  };
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty choice, while UserData carries over from the case before. The
    // expected -1 entries therefore also prove that Save clears the slots it does not fill: "none
    // left" runs after {1, 0, -1} was stored.
    CollectionSlots slots;
    for (int tap : c.taps) slots.Toggle(tap);
    EXPECT_EQ(slots.Chosen(), c.chosen);
    for (size_t i = 0; i < c.chosen.size(); ++i) {
      EXPECT_EQ(slots.SlotOf(c.chosen[i]), static_cast<int>(i));
    }
    slots.Save();
    EXPECT_EQ(StoredSlots(), c.stored);
  }
}

struct RestoreCase {
  const char* name;
  std::vector<int> stored;
  std::vector<int> restored;
};

TEST_F(CollectionSlotsTest, StoredSlotsAreReadBackInTableOrder) {
  const std::vector<RestoreCase> cases = {
      {"never set", {-1, -1, -1}, {}},
      {"out of order", {5, 2, -1}, {2, 5}},
      {"the same pack twice", {3, 3, -1}, {3}},
      {"a pack the table does not have", {9, 1, -7}, {1}},
      {"a gap", {-1, 4, 0}, {0, 4}},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.stored);
    // With 6 packs the valid indices are 0 to 5, so 9 and -7 are dropped while 5 stays. The stored
    // {5, 2, -1} becomes {2, 5}: the order of the taps is not kept over a restore.
    CollectionSlots slots = CollectionSlots::Restore(6);
    EXPECT_EQ(slots.Chosen(), c.restored);
    slots.Save();
    std::vector<int> expected = c.restored;
    expected.resize(SLOT_COUNT, UserData::NO_COLLECTION_DATA);
    EXPECT_EQ(StoredSlots(), expected);
  }
}

TEST_F(CollectionSlotsTest, PacksOpenInTableOrderAndFlagTheCollection) {
  EXPECT_FALSE(IsUnlocked(0));
  EXPECT_EQ(UnlockNextPack(3), 0);
  EXPECT_TRUE(IsUnlocked(0));
  EXPECT_TRUE(UserData::IsNotifyNewCollection());
  EXPECT_TRUE(UserData::CheckUniqueKey("CollectionData0"));
  // With the keys of packs 0 and 1 both set, the next unlock has to skip 1 and return 2. The flag
  // is cleared before each further call, so a true value can only come from that call.
  UserData::SetUniqueKey("CollectionData1");  // owned some other way
  UserData::SetIsNotifyNewCollection(false);
  EXPECT_EQ(UnlockNextPack(3), 2);
  EXPECT_TRUE(UserData::IsNotifyNewCollection());
  UserData::SetIsNotifyNewCollection(false);
  EXPECT_EQ(UnlockNextPack(3), -1) << "every pack is owned";
  EXPECT_FALSE(UserData::IsNotifyNewCollection());
}

TEST_F(CollectionSlotsTest, TheChosenPacksSetsFollowInSlotOrder) {
  std::vector<std::shared_ptr<const CollectionDataSO>> packs;
  for (const std::vector<std::string>& sets :
       std::vector<std::vector<std::string>>{{"picnic"}, {"party", "school"}, {"rainy"}}) {
    auto pack = std::make_shared<CollectionDataSO>();
    pack->SetIndex(static_cast<int>(packs.size()));
    pack->SetItemSets(sets);
    packs.push_back(pack);
  }
  Store({2, -1, 1});
  // Slots are followed as stored, not sorted by table as Restore does: pack 2 in slot 0 comes
  // before pack 1 in slot 2, and the empty slot between them is passed over.
  EXPECT_EQ(ChosenSetIds(packs), (std::vector<std::string>{"rainy", "party", "school"}));
  Store({7, 0, -1});
  EXPECT_EQ(ChosenSetIds(packs), (std::vector<std::string>{"picnic"}))
      << "a slot naming no pack adds nothing";
  Store({-1, -1, -1});
  EXPECT_TRUE(ChosenSetIds(packs).empty());
}

}  // namespace
}  // namespace game::collection
