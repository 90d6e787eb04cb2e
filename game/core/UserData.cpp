/*
 * Keeps the player's progress, coins, settings and furniture unlocks under named keys in the game
 * world's key-value store. Single values are read from and written to the store on each call, with
 * a default for a key that is absent, and a few getters also bound what they read. Unlock lists
 * are stored as JSON text; the last one loaded stays in cacheUnlock_, with its catalogue's name in
 * cacheCatalog_, and checking and saving an unlock share that pair.
 */
#include "game/core/UserData.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/EventType.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/StorageKeys.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/dollhouse/ItemDollHouseSO.h"

namespace game {
namespace {

// Asks for the game world on each use, so no reference to a store is held between calls.
engine::KeyValueStore& Store() {
  return GameWorld::Get().store();
}

int ReadInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}
void WriteInt(std::string_view key, int value) {
  Store().SetInt(key, value);
}

// Only 1 reads as true: a stored 2 or -1 is false even when the default is true.
bool ReadBool(std::string_view key, bool defaultValue) {
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void WriteBool(std::string_view key, bool value) {
  Store().SetInt(key, value ? 1 : 0);
}

// A stored unlock list is a small JSON object: {"Data":[3,7,12]}.
constexpr std::string_view UNLOCK_LIST_FIELD = "Data";
// Being two characters long, this default makes ParseUnlockList return early for a catalogue with
// nothing saved.
constexpr std::string_view EMPTY_UNLOCK_LIST = "{}";

// A catalogue named "Beds" gives "Unlock_Beds"; an empty name would give "Unlock_", which is the
// CAPTURE_DOLL key.
std::string UnlockListKey(const std::string& catalogName) {
  return std::string(Configs::PREFIX_DATA_UNLOCK) + catalogName;
}

// Accepts whole JSON numbers that fit an int: 3.0 fails as a floating-point value and 3000000000
// fails as too large.
bool IsInt32(const nlohmann::json& value) {
  constexpr int64_t MIN = std::numeric_limits<int>::min();
  constexpr int64_t MAX = std::numeric_limits<int>::max();
  // Unsigned values also count as integers in this library, so they are tested first. Read as
  // int64_t, 18446744073709551615 would become -1 and pass the range test below.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(MAX);
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    return v >= MIN && v <= MAX;
  }
  return false;
}

// The ids of a stored list, in order. "{}", an empty text or anything of two
// characters or fewer is an empty list. A damaged text must not stop the doll
// house, so it also reads as empty, with a warning.
std::vector<int> ParseUnlockList(std::string_view key, const std::string& text) {
  if (text.size() <= 2) return {};
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // ends in the first warning below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  const auto warn = [&] {
    spdlog::warn("Unlock list under '{}' is damaged and reads as empty: {}", key, text);
    return std::vector<int>{};
  };
  if (!doc.is_object()) return warn();
  const auto field = doc.find(UNLOCK_LIST_FIELD);
  if (field == doc.end()) return {};  // an object without a list is an empty list
  if (!field->is_array()) return warn();
  std::vector<int> ids;
  ids.reserve(field->size());
  for (const auto& id : *field) {
    // One bad entry rejects the whole list: [3,"x",7] reads as empty, not as 3 and 7.
    if (!IsInt32(id)) return warn();
    ids.push_back(id.get<int>());
  }
  return ids;
}

std::string SerializeUnlockList(const std::vector<int>& ids) {
  // An empty vector becomes {"Data":[]}, which parses back to an empty list.
  nlohmann::json doc = nlohmann::json::object();
  doc[std::string(UNLOCK_LIST_FIELD)] = ids;
  return doc.dump();  // compact: {"Data":[3,7,12]}
}

// The catalogue's name, or nothing (with a warning) when the item cannot have
// a list: without a name its key would be the photographed-doll counter.
const std::string* CatalogNameOf(const ItemDollHouseSO& item) {
  if (item.Catalog == nullptr || item.Catalog->AssetName().empty()) {
    spdlog::warn("Furniture item {} has no named catalogue; its unlock is not kept", item.ItemID);
    return nullptr;
  }
  // This is the address of the string AssetName() refers to, not a copy, so use it at once and do
  // not store it.
  return &item.Catalog->AssetName();
}

}  // namespace

// --- Progress ------------------------------------------------------------------

int UserData::CurrentLevel() {
  // Bounds only the returned value; a level out of range stays in the store until
  // RepairCurrentLevel or SetCurrentLevel overwrites it.
  return std::clamp(ReadInt(Configs::CURRENT_LEVEL, 1), 1, MAX_CURRENT_LEVEL);
}
// Moves a stored level that is out of range to the nearest end and writes it back, so 0 becomes 1.
// Returns true only when it had to correct something; a missing level reads as 1 and is not
// written.
bool UserData::RepairCurrentLevel() {
  const int stored = ReadInt(Configs::CURRENT_LEVEL, 1);
  const int level = std::clamp(stored, 1, MAX_CURRENT_LEVEL);
  if (level == stored) return false;
  spdlog::warn("The stored level {} is outside 1..{}: playing level {}", stored, MAX_CURRENT_LEVEL,
               level);
  WriteInt(Configs::CURRENT_LEVEL, level);
  return true;
}
void UserData::SetCurrentLevel(int value) {
  WriteInt(Configs::CURRENT_LEVEL, value);
}
// Kept under its own key, apart from CurrentLevel, and returned without bounds.
int UserData::Level() {
  return ReadInt(Configs::LEVEL, 1);
}
void UserData::SetLevel(int value) {
  WriteInt(Configs::LEVEL, value);
}
int UserData::ModelIndex() {
  return ReadInt(Configs::SELECTED_MODEL_INDEX, 0);
}
void UserData::SetModelIndex(int value) {
  WriteInt(Configs::SELECTED_MODEL_INDEX, value);
}
int UserData::BookTutStage() {
  return ReadInt(Configs::BOOK_TUT_STAGE, 0);
}
void UserData::SetBookTutStage(int value) {
  WriteInt(Configs::BOOK_TUT_STAGE, value);
}
int UserData::CaptureDoll() {
  // The count is the level of the latest photo, and the doll-photo list
  // holds that many entries: a level lies within one cycle of stories, so
  // anything beyond it is a damaged store, not a reason to fill memory.
  const int stored = ReadInt(Configs::CAPTURE_DOLL, 0);
  // A stored -3 reads as 0. The store itself is not corrected, so the warning comes again on each
  // read.
  const int bounded = std::clamp(stored, 0, MAX_CAPTURE_DOLL);
  if (bounded != stored) {
    spdlog::warn("The stored photo count \"{}\" is {}, outside 0..{}; it reads as {}",
                 Configs::CAPTURE_DOLL, stored, MAX_CAPTURE_DOLL, bounded);
  }
  return bounded;
}
void UserData::SetCaptureDoll(int value) {
  WriteInt(Configs::CAPTURE_DOLL, value);
}
int UserData::LastRateLevel() {
  return ReadInt(Configs::LAST_RATE_LEVEL, 0);
}
void UserData::SetLastRateLevel(int value) {
  WriteInt(Configs::LAST_RATE_LEVEL, value);
}

// --- Coins ---------------------------------------------------------------------

int UserData::Coin() {
  return ReadInt(Configs::COIN, 0);
}

// The amount is stored before the event goes out, so a listener that calls Coin() reads the new
// value. Without a game manager the coins are still saved, but no event is sent.
void UserData::SetCoin(int value) {
  WriteInt(Configs::COIN, value);
  if (GameManager* manager = GameManager::Instance()) {
    manager->EmitEvent(Configs::EVENT_TYPE::COIN_CHANGED);
  }
}

// --- Settings ------------------------------------------------------------------

bool UserData::IsSound() {
  // Sound, music and vibration all count as on until a value has been stored.
  return ReadBool(Configs::IS_SOUND, true);
}
void UserData::SetIsSound(bool value) {
  WriteBool(Configs::IS_SOUND, value);
}
bool UserData::IsMusic() {
  return ReadBool(Configs::IS_MUSIC, true);
}
void UserData::SetIsMusic(bool value) {
  WriteBool(Configs::IS_MUSIC, value);
}
bool UserData::IsVibrate() {
  return ReadBool(Configs::IS_VIBRATE, true);
}
void UserData::SetIsVibrate(bool value) {
  WriteBool(Configs::IS_VIBRATE, value);
}
int UserData::LanguageId() {
  return ReadInt(Configs::LANGUAGE_ID, 0);
}
void UserData::SetLanguageId(int value) {
  WriteInt(Configs::LANGUAGE_ID, value);
}
int UserData::CurrentLanguage() {
  return ReadInt(Configs::CHECK_LANGUAGE, 0);
}
void UserData::SetCurrentLanguage(int value) {
  WriteInt(Configs::CHECK_LANGUAGE, value);
}

// --- Stories and battles ---------------------------------------------------------

int UserData::StoryConsecutive() {
  // This count and BattleConsecutive start at 1, not 0, when nothing is stored.
  return ReadInt(Configs::STORY_CONSECUTIVE, 1);
}
void UserData::SetStoryConsecutive(int value) {
  WriteInt(Configs::STORY_CONSECUTIVE, value);
}
int UserData::BattleConsecutive() {
  return ReadInt(Configs::BATTLE_CONSECUTIVE, 1);
}
void UserData::SetBattleConsecutive(int value) {
  WriteInt(Configs::BATTLE_CONSECUTIVE, value);
}
int UserData::LastScene() {
  return ReadInt(Configs::LAST_SCENE, 0);
}
void UserData::SetLastScene(int value) {
  WriteInt(Configs::LAST_SCENE, value);
}
int UserData::BattleCount() {
  // A damaged negative count reads as no battle yet.
  return std::max(ReadInt(Configs::BATTLE_COUNT, 0), 0);
}
void UserData::SetBattleCount(int value) {
  WriteInt(Configs::BATTLE_COUNT, value);
}
int UserData::CurrentDialogSet() {
  // A damaged value reads as the nearest of the ten sets.
  return std::clamp(ReadInt(Configs::CURRENT_DIALOG_SET, 1), 1, 10);
}

// Passing 11 stores 1. A value below 1 is stored as given, and CurrentDialogSet then reads it as
// 1.
void UserData::SetCurrentDialogSet(int value) {
  // There are ten dialog sets; running past the last starts over at the first.
  WriteInt(Configs::CURRENT_DIALOG_SET, value <= 10 ? value : 1);
}

int UserData::BattleAds() {
  return ReadInt(Configs::BATTLE_ADS, 0);
}
void UserData::SetBattleAds(int value) {
  WriteInt(Configs::BATTLE_ADS, value);
}

// --- Daily reward and collection -------------------------------------------------

std::string UserData::TimeDailyReward() {
  return Store().GetString(Configs::TIME_DAILY_REWARD, "");
}
void UserData::SetTimeDailyReward(std::string_view value) {
  Store().SetString(Configs::TIME_DAILY_REWARD, value);
}
int UserData::DailyRewardCount() {
  return ReadInt(Configs::DAILY_REWARD_COUNT, 0);
}
void UserData::SetDailyRewardCount(int value) {
  WriteInt(Configs::DAILY_REWARD_COUNT, value);
}
bool UserData::IsNotifyNewCollection() {
  return ReadBool(Configs::NOTIFY_NEW_COLLECTION, false);
}
void UserData::SetIsNotifyNewCollection(bool value) {
  WriteBool(Configs::NOTIFY_NEW_COLLECTION, value);
}

// Each slot has its own key, so index 4 is kept under "CollectionItemData4".
void UserData::SetCollectionData(int index, int value) {
  WriteInt(Configs::IndexedKey(Configs::COLLECTION_ITEM_DATA, index), value);
}

// A slot that was never written reads as NO_COLLECTION_DATA, and reading it does not create the
// key.
int UserData::GetCollectionData(int index) {
  return ReadInt(Configs::IndexedKey(Configs::COLLECTION_ITEM_DATA, index), NO_COLLECTION_DATA);
}

// --- Doll house ------------------------------------------------------------------

int UserData::IndexUnlockRoom() {
  return ReadInt(Configs::INDEX_UNLOCK_ROOM, 0);
}
void UserData::SetIndexUnlockRoom(int value) {
  WriteInt(Configs::INDEX_UNLOCK_ROOM, value);
}
int UserData::LevelUnLockNextRoom() {
  // The first threshold is level 2 until another is stored.
  return ReadInt(Configs::LEVEL_UNLOCK_NEXT_ROOM, 2);
}
void UserData::SetLevelUnLockNextRoom(int value) {
  WriteInt(Configs::LEVEL_UNLOCK_NEXT_ROOM, value);
}
int UserData::CountOfDoll() {
  return ReadInt(Configs::COUNT_OF_DOLL, 0);
}
void UserData::SetCountOfDoll(int value) {
  WriteInt(Configs::COUNT_OF_DOLL, value);
}
int UserData::DollInRoom(int room) {
  // The default is the same marker that Start writes, so an unset room reads alike before and
  // after Start has run.
  return ReadInt(Configs::IndexedKey(Configs::DOLL_IN_ROOM, room), NO_DOLL_IN_ROOM);
}
void UserData::SetDollInRoom(int room, int value) {
  WriteInt(Configs::IndexedKey(Configs::DOLL_IN_ROOM, room), value);
}

// --- Interface -------------------------------------------------------------------

bool UserData::FirstClickSkip() {
  return ReadBool(Configs::FIRST_SKIP, false);
}
void UserData::SetFirstClickSkip(bool value) {
  WriteBool(Configs::FIRST_SKIP, value);
}

// Asks the scene manager for the scene active now, whereas LastScene returns a value kept in the
// store.
int UserData::GetSceneIndex() {
  return GameWorld::Get().sceneManager().activeBuildIndex();
}

// --- Once-only keys ----------------------------------------------------------------

bool UserData::CheckUniqueKey(std::string_view eventName) {
  // The event name is itself the store key, so it must not equal a key that holds another value;
  // IsPlayerDataKey can test a name for that.
  return ReadInt(eventName, 0) == 1;
}
void UserData::SetUniqueKey(std::string_view eventName) {
  WriteInt(eventName, 1);
}
// With the key gone, CheckUniqueKey falls back to 0 and answers false again.
void UserData::DeleteUniqueKey(std::string_view eventName) {
  Store().DeleteKey(eventName);
}

// --- Furniture unlock lists ------------------------------------------------------

void UserData::LoadUnlockList(const std::string& catalogName) {
  const std::string key = UnlockListKey(catalogName);
  // The list and the name below must change together, because SaveUnlockData relies on the name to
  // tell whose ids are cached.
  cacheUnlock_ = ParseUnlockList(key, Store().GetString(key, EMPTY_UNLOCK_LIST));
  cacheCatalog_ = catalogName;
}

// Reloads the list on every call, even for the catalogue already cached, so the answer follows the
// store. An item without a named catalogue counts as locked.
bool UserData::CheckUnlockData(const ItemDollHouseSO& item) {
  cacheUnlock_.clear();
  const std::string* catalogName = CatalogNameOf(item);
  if (catalogName == nullptr) {
    // With no name cached, the next save has to load its list first instead of extending the one
    // just cleared.
    cacheCatalog_.reset();
    return false;
  }
  LoadUnlockList(*catalogName);
  return std::find(cacheUnlock_.begin(), cacheUnlock_.end(), item.ItemID) != cacheUnlock_.end();
}

// Adds the item's id to its catalogue's list and writes the whole list back: with 3 and 7 stored,
// saving item 12 gives {"Data":[3,7,12]}. The id is not searched for first, so saving it twice
// lists it twice, which does not alter what CheckUnlockData answers.
void UserData::SaveUnlockData(const ItemDollHouseSO& item) {
  const std::string* catalogName = CatalogNameOf(item);
  if (catalogName == nullptr) return;
  // Without this load, ids cached for another catalogue would be written under this one's key, or
  // the ids already stored here would be lost.
  if (cacheCatalog_ != *catalogName) LoadUnlockList(*catalogName);
  cacheUnlock_.push_back(item.ItemID);
  Store().SetString(UnlockListKey(*catalogName), SerializeUnlockList(cacheUnlock_));
}

// --- Start-up --------------------------------------------------------------------

void UserData::Start() {
  for (int room = 0; room < MAX_ROOM; ++room) {
    const std::string key = Configs::IndexedKey(Configs::DOLL_IN_ROOM, room);
    // Only rooms without a key get the marker, so a doll placed in an earlier session stays in its
    // room.
    if (!Store().HasKey(key)) WriteInt(key, NO_DOLL_IN_ROOM);
  }
}

}  // namespace game
