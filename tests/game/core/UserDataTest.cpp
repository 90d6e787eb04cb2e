// Player data: defaults of a fresh install, which key each property lives
// under, the flag encoding, the setters with rules of their own, once-only
// keys, collection slots and the start-up seeding of the doll-house rooms.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/SceneIndex.h"
#include "game/core/StorageKeys.h"
#include "game/core/UserData.h"

namespace {

namespace Configs = game::Configs;
using game::UserData;

class UserDataTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  // The UserData accessors used here are static and take no store, so the tests compare what they
  // do with the contents of this runtime's store.
  engine::KeyValueStore& store = rt.store();
};

// Getter and setter are held as callables so that one loop can put every property through the same
// checks.
struct IntProperty {
  const char* name;
  std::string_view key;
  std::function<int()> get;
  std::function<void(int)> set;
  int freshValue;
};

// Every integer property with its key and the value a fresh install reads.
std::vector<IntProperty> IntProperties() {
  // The loops cover just the properties listed here, so a new one needs its own row. Fresh values
  // are not all 0: the levels, the two consecutive counters and the dialog set begin at 1, and
  // LevelUnLockNextRoom at 2.
  return {
      {"CurrentLevel", Configs::CURRENT_LEVEL, UserData::CurrentLevel, UserData::SetCurrentLevel,
       1},
      {"Level", Configs::LEVEL, UserData::Level, UserData::SetLevel, 1},
      {"ModelIndex", Configs::SELECTED_MODEL_INDEX, UserData::ModelIndex, UserData::SetModelIndex,
       0},
      {"BookTutStage", Configs::BOOK_TUT_STAGE, UserData::BookTutStage, UserData::SetBookTutStage,
       0},
      {"Coin", Configs::COIN, UserData::Coin, UserData::SetCoin, 0},
      {"LanguageId", Configs::LANGUAGE_ID, UserData::LanguageId, UserData::SetLanguageId, 0},
      {"CurrentLanguage", Configs::CHECK_LANGUAGE, UserData::CurrentLanguage,
       UserData::SetCurrentLanguage, 0},
      {"StoryConsecutive", Configs::STORY_CONSECUTIVE, UserData::StoryConsecutive,
       UserData::SetStoryConsecutive, 1},
      {"BattleConsecutive", Configs::BATTLE_CONSECUTIVE, UserData::BattleConsecutive,
       UserData::SetBattleConsecutive, 1},
      {"LastScene", Configs::LAST_SCENE, UserData::LastScene, UserData::SetLastScene, 0},
      {"BattleCount", Configs::BATTLE_COUNT, UserData::BattleCount, UserData::SetBattleCount, 0},
      {"CurrentDialogSet", Configs::CURRENT_DIALOG_SET, UserData::CurrentDialogSet,
       UserData::SetCurrentDialogSet, 1},
      {"BattleAds", Configs::BATTLE_ADS, UserData::BattleAds, UserData::SetBattleAds, 0},
      {"LastRateLevel", Configs::LAST_RATE_LEVEL, UserData::LastRateLevel,
       UserData::SetLastRateLevel, 0},
      {"DailyRewardCount", Configs::DAILY_REWARD_COUNT, UserData::DailyRewardCount,
       UserData::SetDailyRewardCount, 0},
      {"CaptureDoll", Configs::CAPTURE_DOLL, UserData::CaptureDoll, UserData::SetCaptureDoll, 0},
      {"IndexUnlockRoom", Configs::INDEX_UNLOCK_ROOM, UserData::IndexUnlockRoom,
       UserData::SetIndexUnlockRoom, 0},
      {"LevelUnLockNextRoom", Configs::LEVEL_UNLOCK_NEXT_ROOM, UserData::LevelUnLockNextRoom,
       UserData::SetLevelUnLockNextRoom, 2},
      {"CountOfDoll", Configs::COUNT_OF_DOLL, UserData::CountOfDoll, UserData::SetCountOfDoll, 0},
  };
}

struct BoolProperty {
  const char* name;
  std::string_view key;
  std::function<bool()> get;
  std::function<void(bool)> set;
  bool freshValue;
};

// The three settings for sound, music and vibration are on in a fresh install, while the other two
// flags start off. A shared default for all flags would therefore be wrong.
std::vector<BoolProperty> BoolProperties() {
  return {
      {"IsSound", Configs::IS_SOUND, UserData::IsSound, UserData::SetIsSound, true},
      {"IsMusic", Configs::IS_MUSIC, UserData::IsMusic, UserData::SetIsMusic, true},
      {"IsVibrate", Configs::IS_VIBRATE, UserData::IsVibrate, UserData::SetIsVibrate, true},
      {"IsNotifyNewCollection", Configs::NOTIFY_NEW_COLLECTION, UserData::IsNotifyNewCollection,
       UserData::SetIsNotifyNewCollection, false},
      {"FirstClickSkip", Configs::FIRST_SKIP, UserData::FirstClickSkip, UserData::SetFirstClickSkip,
       false},
  };
}

TEST_F(UserDataTest, FreshInstallReadsTheDefaults) {
  for (const auto& p : IntProperties()) EXPECT_EQ(p.get(), p.freshValue) << p.name;
  for (const auto& p : BoolProperties()) EXPECT_EQ(p.get(), p.freshValue) << p.name;
  EXPECT_EQ(UserData::TimeDailyReward(), "");
  // An empty collection slot reads -1, which keeps it apart from a slot that holds the value 0.
  EXPECT_EQ(UserData::GetCollectionData(0), -1);
  EXPECT_EQ(UserData::GetCollectionData(17), -1);
}

TEST_F(UserDataTest, EachIntegerPropertyLivesUnderItsOwnKey) {
  for (const auto& p : IntProperties()) {
    SCOPED_TRACE(p.name);
    // 7 passes unchanged through the setters and getters with limits, since it lies within levels
    // 1 to 11 and below the dialog set's top of 10. It also differs from every fresh value, so a
    // setter that did nothing would be noticed.
    p.set(7);
    // The fallback of -100 is a value no test expects, so a missing key cannot pass for a stored
    // one.
    EXPECT_EQ(store.GetInt(p.key, -100), 7);
    EXPECT_EQ(p.get(), 7);
    store.SetInt(p.key, 4);  // written elsewhere: the getter must not cache
    EXPECT_EQ(p.get(), 4);
    // Wiping the store keeps a value left by one property from hiding that the next one uses the
    // wrong key.
    store.DeleteAll();
  }
}

TEST_F(UserDataTest, AStoredLevelOutsideTheCycleReadsAndIsRepairedAsTheNearestLevel) {
  const struct {
    int stored;
    int read;
  } cases[] = {{1, 1}, {11, 11}, {0, 1}, {-3, 1}, {12, 11}, {9999, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The value goes straight into the store, so the reading and the repair are tested without the
    // setter.
    store.SetInt(Configs::CURRENT_LEVEL, c.stored);
    EXPECT_EQ(UserData::CurrentLevel(), c.read);
    // The read above must leave the store alone. With 12 stored it returns 11, and the repair
    // still has to find 12, write 11 and report true. For a stored 11 nothing changes and the
    // result is false.
    EXPECT_EQ(UserData::RepairCurrentLevel(), c.stored != c.read);
    EXPECT_EQ(store.GetInt(Configs::CURRENT_LEVEL, -100), c.read);
  }
}

TEST_F(UserDataTest, FlagsAreStoredAsZeroOrOneAndOnlyOneReadsTrue) {
  for (const auto& p : BoolProperties()) {
    SCOPED_TRACE(p.name);
    p.set(true);
    EXPECT_EQ(store.GetInt(p.key, -100), 1);
    EXPECT_TRUE(p.get());
    p.set(false);
    EXPECT_EQ(store.GetInt(p.key, -100), 0);
    EXPECT_FALSE(p.get());
    // The setters write only 0 and 1, so a 2 has to be put in the store directly. It shows that
    // the getter compares with 1 and does not take every non-zero number as true.
    store.SetInt(p.key, 2);
    EXPECT_FALSE(p.get()) << "anything but 1 is false";
    store.DeleteAll();
  }
}

TEST_F(UserDataTest, TimeStampIsAStoredString) {
  // The time stamp is kept as text, character for character, so its format is up to the code that
  // writes and reads it.
  UserData::SetTimeDailyReward("03/04/2024 05:06:07");
  EXPECT_EQ(store.GetString(Configs::TIME_DAILY_REWARD, ""), "03/04/2024 05:06:07");
  EXPECT_EQ(UserData::TimeDailyReward(), "03/04/2024 05:06:07");
}

TEST_F(UserDataTest, DialogSetAboveTenStartsOverAtOne) {
  // 10 is the last value kept. Anything above it goes back to 1 and is not wrapped round: 42
  // becomes 1, where counting in tens would give 2.
  const std::vector<std::pair<int, int>> writtenToStored = {
      {1, 1}, {5, 5}, {10, 10}, {11, 1}, {42, 1},
  };
  for (const auto& [written, stored] : writtenToStored) {
    UserData::SetCurrentDialogSet(written);
    EXPECT_EQ(store.GetInt(Configs::CURRENT_DIALOG_SET, -100), stored) << "wrote " << written;
  }
}

TEST_F(UserDataTest, CollectionSlotsAreKeyedByDecimalIndex) {
  UserData::SetCollectionData(3, 9);
  // The key is spelled out here, so a change to the prefix or to the way the index is joined fails
  // the test. Such a change would leave data already stored under the old keys unread.
  EXPECT_EQ(store.GetInt("CollectionItemData3", -100), 9);
  EXPECT_EQ(UserData::GetCollectionData(3), 9);
  EXPECT_EQ(UserData::GetCollectionData(30), -1) << "slot 30 is not slot 3";
}

TEST_F(UserDataTest, OnceOnlyKeysAreOneOnceSet) {
  EXPECT_FALSE(UserData::CheckUniqueKey(Configs::KEY_IS_PLAYED));
  UserData::SetUniqueKey(Configs::KEY_IS_PLAYED);
  EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_IS_PLAYED));
  EXPECT_EQ(store.GetInt("IsPlayed_Q7", -100), 1);
  EXPECT_FALSE(UserData::CheckUniqueKey(Configs::KEY_IS_RATED)) << "keys are independent";

  // The start-up code clears the makeup tutorial by storing 0.
  store.SetInt(Configs::KEY_IS_TUT_MAKEUP, 0);
  EXPECT_FALSE(UserData::CheckUniqueKey(Configs::KEY_IS_TUT_MAKEUP));

  // The prefix and the index are joined as they stand, giving Start_Story_4. The check below uses
  // the written-out key to confirm it.
  const std::string storyKey = Configs::IndexedKey(Configs::KEY_START_STORY_PREFIX, 4);
  UserData::SetUniqueKey(storyKey);
  EXPECT_TRUE(UserData::CheckUniqueKey("Start_Story_4"));
  EXPECT_FALSE(UserData::CheckUniqueKey("Start_Story_5"));
}

TEST_F(UserDataTest, SceneIndexIsTheActiveScenesBuildIndex) {
  // The scene can stay empty, because only the index it is registered under matters here.
  rt.scenes().Register(static_cast<int>(Configs::SCENE_INDEX::BATTLE), "Battle",
                       [](engine::World&) {});
  // No frame is run before the check, so the new scene has to be the active one as soon as this
  // call returns.
  rt.scenes().LoadScene(static_cast<int>(Configs::SCENE_INDEX::BATTLE));
  EXPECT_EQ(UserData::GetSceneIndex(), static_cast<int>(Configs::SCENE_INDEX::BATTLE));
}

TEST_F(UserDataTest, EveryCoinWriteRefreshesTheCoinDisplayEvenWhenUnchanged) {
  auto& manager = rt.world().CreateObject("GameManager").AddComponent<game::GameManager>();
  std::vector<int> seenBalances;
  // The subscriber reads the balance through the getter instead of being handed it, so the list
  // shows what was stored at each notice. Were the notice sent before the write, it would read 0,
  // 50, 50.
  auto sub = manager.OnCoinChanged().Subscribe([&] { seenBalances.push_back(UserData::Coin()); });

  UserData::SetCoin(50);
  UserData::SetCoin(50);
  UserData::SetCoin(20);
  EXPECT_EQ(seenBalances, (std::vector<int>{50, 50, 20})) << "subscribers run after the write";
}

TEST_F(UserDataTest, CoinWriteWithoutApplicationManagerOnlyStores) {
  // No GameManager exists in this test, so the setter must cope with having nobody to notify and
  // still store the coins.
  UserData::SetCoin(75);
  EXPECT_EQ(store.GetInt(Configs::COIN, -100), 75);
}

// --- Start-up seeding of the doll-house rooms ------------------------------------

TEST_F(UserDataTest, StartSeedsEveryAbsentRoomWithNoDoll) {
  store.SetInt("doll_in_room2", 3);  // a photo placed in an earlier run
  // -2 is the value that stands for a room without a doll, so this room looks the same before and
  // after seeding.
  store.SetInt("doll_in_room5", -2);
  rt.world().CreateObject("UserData").AddComponent<UserData>();
  EXPECT_FALSE(store.HasKey("doll_in_room0")) << "seeding happens on start, not creation";

  // The first frame starts the component, and that is when the rooms are filled in.
  rt.Tick();
  // Seeding writes only where the key is absent: room 2 keeps its 3, and rooms 0, 1, 3 and 4
  // receive -2.
  const std::vector<int> expected = {-2, -2, 3, -2, -2, -2};
  // The table above is indexed without a bounds check, so it needs one entry for each room below
  // MAX_ROOM.
  for (int room = 0; room < UserData::MAX_ROOM; ++room) {
    EXPECT_EQ(store.GetInt(Configs::IndexedKey(Configs::DOLL_IN_ROOM, room), -100), expected[room])
        << "room " << room;
  }
  EXPECT_FALSE(store.HasKey("doll_in_room6")) << "only six rooms";
}

}  // namespace
