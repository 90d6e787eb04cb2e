#pragma once
// The only gateway to the player's saved state.
//
// Every value the game remembers between runs has a typed accessor pair here
// with a fixed key and default (the key names are in Configs). Nothing is
// cached: each read goes to the store and each write goes straight to it, so
// every scene sees the same state at once, and the static accessors work at
// any time, before the component exists too. Flags are stored as 0/1 and
// only 1 reads as true.
//
// The component itself is a one-instance manager; only the furniture unlock
// lists and the start-up seeding of the doll-house rooms need the instance.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/Stories.h"

namespace game {

struct ItemDollHouseSO;

class UserData : public Singleton<UserData> {
 public:
  // Doll-house rooms whose doll slot is seeded at start.
  static constexpr int MAX_ROOM = 6;
  // What a seeded room slot holds: no doll photo placed.
  static constexpr int NO_DOLL_IN_ROOM = -2;
  // What a collection slot reads before it was ever set.
  static constexpr int NO_COLLECTION_DATA = -1;

  // --- Progress ----------------------------------------------------------------
  // Level the player is on, 1-based; returns to 1 after the tenth story. It
  // is 11 only between the tenth story's win and the start of the new cycle;
  // a stored value outside 1..MAX_CURRENT_LEVEL reads as the nearer bound.
  static constexpr int MAX_CURRENT_LEVEL = Configs::TOTAL_STORY + 1;
  static int CurrentLevel();
  // Writes back a stored level outside 1..MAX_CURRENT_LEVEL as the nearer
  // bound and logs it; true when it had to.
  static bool RepairCurrentLevel();
  static void SetCurrentLevel(int value);
  // Stories won plus one, never reset; the level number analytics use.
  static int Level();
  static void SetLevel(int value);
  // Index of the chosen doll in the level controller's doll list.
  static int ModelIndex();
  static void SetModelIndex(int value);
  static int BookTutStage();
  static void SetBookTutStage(int value);
  // Level at which the latest finished doll was photographed: 0 (none yet)
  // up to the last level of a cycle; a stored value outside reads as the
  // nearer bound.
  static constexpr int MAX_CAPTURE_DOLL = Configs::TOTAL_STORY;
  static int CaptureDoll();
  static void SetCaptureDoll(int value);
  static int LastRateLevel();
  static void SetLastRateLevel(int value);

  // --- Coins -----------------------------------------------------------------
  static int Coin();
  // Writes the balance, then broadcasts COIN_CHANGED through the application
  // manager when there is one, even when the value did not change, so that
  // the coin display always shows what is stored.
  static void SetCoin(int value);

  // --- Settings ----------------------------------------------------------------
  static bool IsSound();
  static void SetIsSound(bool value);
  static bool IsMusic();
  static void SetIsMusic(bool value);
  static bool IsVibrate();
  static void SetIsVibrate(bool value);
  static int LanguageId();
  static void SetLanguageId(int value);
  // 1 once the player has chosen a language; while 0 the device's language
  // is followed.
  static int CurrentLanguage();
  static void SetCurrentLanguage(int value);

  // --- Stories and battles -------------------------------------------------------
  static int StoryConsecutive();
  static void SetStoryConsecutive(int value);
  static int BattleConsecutive();
  static void SetBattleConsecutive(int value);
  // What was started last: 1 = a story, 2 = a battle.
  static int LastScene();
  static void SetLastScene(int value);
  static int BattleCount();
  static void SetBattleCount(int value);
  // Battle dialog set in use, 1..10; writing a value above 10 stores 1.
  static int CurrentDialogSet();
  static void SetCurrentDialogSet(int value);
  static int BattleAds();
  static void SetBattleAds(int value);

  // --- Daily reward and collection ---------------------------------------------
  // Local date and time of the last claim as written by Utils::SetTimeStamp;
  // empty before the first.
  static std::string TimeDailyReward();
  static void SetTimeDailyReward(std::string_view value);
  static int DailyRewardCount();
  static void SetDailyRewardCount(int value);
  static bool IsNotifyNewCollection();
  static void SetIsNotifyNewCollection(bool value);
  static void SetCollectionData(int index, int value);
  static int GetCollectionData(int index);  // NO_COLLECTION_DATA when never set

  // --- Doll house ------------------------------------------------------------------
  static int IndexUnlockRoom();
  static void SetIndexUnlockRoom(int value);
  static int LevelUnLockNextRoom();
  static void SetLevelUnLockNextRoom(int value);
  static int CountOfDoll();
  static void SetCountOfDoll(int value);
  // The doll photo shown in `room` ("doll_in_room" + room), NO_DOLL_IN_ROOM for none.
  static int DollInRoom(int room);
  static void SetDollInRoom(int room, int value);

  // --- Interface -----------------------------------------------------------------
  static bool FirstClickSkip();
  static void SetFirstClickSkip(bool value);

  // Build index of the active scene, to compare with Configs::SCENE_INDEX.
  static int GetSceneIndex();

  // --- Once-only keys ----------------------------------------------------------------
  // Whether the thing named by the key has happened (the store holds 1).
  static bool CheckUniqueKey(std::string_view eventName);
  static void SetUniqueKey(std::string_view eventName);
  // Forgets a once-only key, so its event is sent again.
  static void DeleteUniqueKey(std::string_view eventName);

  // --- Furniture unlock lists (per catalogue, need the instance) --------------
  // Loads the list of the item's catalogue into the cache and answers whether
  // the item is on it. False for an item without a named catalogue.
  bool CheckUnlockData(const ItemDollHouseSO& item);
  // Appends the item to its catalogue's list (no duplicate check) and writes
  // the list back as {"Data":[...]}.
  void SaveUnlockData(const ItemDollHouseSO& item);
  // The ids of the catalogue most recently loaded, in saved order.
  const std::vector<int>& CacheUnlock() const { return cacheUnlock_; }

 protected:
  // Gives every doll-house room slot that has none yet the "no doll" value.
  void Start() override;

 private:
  void LoadUnlockList(const std::string& catalogName);

  std::vector<int> cacheUnlock_;
  // Which catalogue cacheUnlock_ was loaded for; empty before the first load.
  std::optional<std::string> cacheCatalog_;
};

}  // namespace game
