// The per-catalogue lists of unlocked furniture and their stored JSON form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/dollhouse/ItemDollHouseSO.h"

namespace {

using game::CatalogSO;
using game::ItemDollHouseSO;
using game::UserData;

class UnlockDataTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  engine::KeyValueStore& store = rt.store();
  UserData& data = rt.world().CreateObject("UserData").AddComponent<UserData>();

  CatalogSO sofas{"Sofa"};
  CatalogSO lamps{"Lamp"};
  // Two items share the sofas and one belongs to the lamps, so the tests can tell a mix-up of ids
  // within a catalogue from one between catalogues.
  ItemDollHouseSO redSofa{3, &sofas};
  ItemDollHouseSO blueSofa{7, &sofas};
  ItemDollHouseSO deskLamp{12, &lamps};

  std::string Stored(const CatalogSO& catalog) const {
    // The fallback text sets a key that was never written apart from one that holds an empty
    // string.
    return store.GetString("Unlock_" + catalog.AssetName(), "<absent>");
  }
};

TEST_F(UnlockDataTest, CatalogueWithoutListHasNothingUnlocked) {
  EXPECT_FALSE(data.CheckUnlockData(redSofa));
  EXPECT_TRUE(data.CacheUnlock().empty());
  EXPECT_EQ(Stored(sofas), "<absent>") << "checking writes nothing";
}

TEST_F(UnlockDataTest, SavingStoresTheCompactRecordAndUnlocks) {
  // This check loads the sofas' empty list, so the save below extends a list that is already in
  // memory.
  data.CheckUnlockData(redSofa);
  data.SaveUnlockData(redSofa);
  EXPECT_EQ(Stored(sofas), R"({"Data":[3]})");
  EXPECT_TRUE(data.CheckUnlockData(redSofa));
  EXPECT_FALSE(data.CheckUnlockData(blueSofa));
}

TEST_F(UnlockDataTest, SavingWithoutCheckingFirstLoadsTheStoredList) {
  store.SetString("Unlock_Sofa", R"({"Data":[3,7]})");
  // No check came before, so the save has to read the store itself. Starting from an empty list it
  // would write only 12 and lose 3 and 7.
  data.SaveUnlockData(ItemDollHouseSO{12, &sofas});
  EXPECT_EQ(Stored(sofas), R"({"Data":[3,7,12]})");
}

TEST_F(UnlockDataTest, SavingTheSameItemTwiceKeepsBothEntries) {
  data.SaveUnlockData(redSofa);
  data.SaveUnlockData(redSofa);
  // Saving appends without looking for the id, so a list may hold duplicates and its length is not
  // a count of distinct items.
  EXPECT_EQ(Stored(sofas), R"({"Data":[3,3]})");
}

TEST_F(UnlockDataTest, ListsOfDifferentCataloguesStaySeparate) {
  data.SaveUnlockData(redSofa);
  data.SaveUnlockData(blueSofa);
  ASSERT_TRUE(data.CheckUnlockData(redSofa));  // the cache now holds the sofas

  // The save must switch the cache to the lamps' list first. Appending to the cached sofas would
  // store 3, 7 and 12 under the lamps.
  data.SaveUnlockData(deskLamp);
  EXPECT_EQ(Stored(lamps), R"({"Data":[12]})") << "no sofa leaks into the lamps";
  EXPECT_EQ(Stored(sofas), R"({"Data":[3,7]})");

  data.SaveUnlockData(ItemDollHouseSO{9, &sofas});
  EXPECT_EQ(Stored(sofas), R"({"Data":[3,7,9]})") << "no lamp leaks into the sofas";
  // Id 12 is unlocked among the lamps only. An id counts within its own catalogue, so the same
  // number asked of the sofas is still locked.
  EXPECT_FALSE(data.CheckUnlockData(ItemDollHouseSO{12, &sofas}));
  EXPECT_EQ(data.CacheUnlock(), (std::vector<int>{3, 7, 9}));
}

TEST_F(UnlockDataTest, ShortTextsAreEmptyLists) {
  for (const char* text : {"", "{}", "[]", "{ }"}) {
    SCOPED_TRACE(text);
    store.SetString("Unlock_Sofa", text);
    EXPECT_FALSE(data.CheckUnlockData(redSofa));
    EXPECT_TRUE(data.CacheUnlock().empty());
  }
}

TEST_F(UnlockDataTest, DamagedListReadsAsEmptyAndIsReplacedOnSave) {
  // One wrong entry discards the whole list, so the valid 3 beside "7" does not count either. The
  // last two texts hold numbers too big for an int: 4294967299 is 2^32 + 3 and would become 3, the
  // red sofa's own id, if it were cut to 32 bits, while 18446744073709551615 would become -1.
  const std::vector<std::string> damaged = {
      "{\"Data\":[3,",
      "not json at all",
      R"({"Data":3})",
      R"({"Data":[3,"7"]})",
      R"([3,7,12])",
      R"({"Data":[3.5]})",
      R"({"Data":[4294967299]})",
      R"({"Data":[18446744073709551615]})",
  };
  for (const auto& text : damaged) {
    SCOPED_TRACE(text);
    store.SetString("Unlock_Sofa", text);
    EXPECT_FALSE(data.CheckUnlockData(redSofa));
    EXPECT_TRUE(data.CacheUnlock().empty());
    data.SaveUnlockData(redSofa);
    EXPECT_EQ(Stored(sofas), R"({"Data":[3]})");
  }
}

TEST_F(UnlockDataTest, ItemWithoutNamedCatalogueIsNeverKept) {
  UserData::SetCaptureDoll(4);  // "Unlock_" with nothing after it is this counter
  CatalogSO unnamed{""};
  // A null catalogue and an empty name both leave nothing to put after the prefix. A list saved
  // under the bare prefix would overwrite the counter set above, which the last check expects to
  // be still 4.
  for (const ItemDollHouseSO& item : {ItemDollHouseSO{5, nullptr}, ItemDollHouseSO{5, &unnamed}}) {
    data.SaveUnlockData(item);
    EXPECT_FALSE(data.CheckUnlockData(item));
    EXPECT_TRUE(data.CacheUnlock().empty());
  }
  EXPECT_EQ(UserData::CaptureDoll(), 4);
}

}  // namespace
