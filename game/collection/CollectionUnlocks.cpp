/*
 * Answers which packs exist, which are owned and which wardrobe sets the chosen ones contribute.
 * The table is cached in the object manager, while ownership and choice are read from the user
 * data on each call, so nothing here has to be refreshed after a change. The overloads without
 * arguments run the same logic over the cached table.
 */
#include "game/collection/CollectionUnlocks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/scene/World.h"
#include "game/collection/CollectionDataSO.h"
#include "game/collection/CollectionSlots.h"
#include "game/core/GameWorld.h"
#include "game/core/ObjectsManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"

namespace game::collection {
namespace {

// The key is built from the pack's index, so moving a pack within the table also moves its
// ownership to another pack.
std::string UnlockKey(int index) {
  return fmt::format("{}{}", Configs::KEY_COLLECTION_DATA_PREFIX, index);
}

std::vector<std::shared_ptr<const CollectionDataSO>> LoadTable() {
  const engine::World* world = GameWorld::Find();
  engine::Resources* resources = world ? world->resources() : nullptr;
  if (resources == nullptr) return {};
  auto table = resources->Load<CollectionTableSO>(TABLE_PATH);
  if (!table) {
    spdlog::error("The collection has no packs: {}", table.ErrorText());
    return {};
  }
  return table->Packs();
}

}  // namespace

const std::vector<std::shared_ptr<const CollectionDataSO>>& Packs() {
  // Gives the returned reference something that outlives the call when there is no object manager.
  static const std::vector<std::shared_ptr<const CollectionDataSO>> none;
  ObjectsManager* objects = ObjectsManager::Instance();
  if (objects == nullptr) return none;
  // Emptiness is the sign of not being loaded yet, so a failed load or an empty table is tried
  // again on the next call.
  if (objects->CollectionData().empty()) objects->SetCollectionData(LoadTable());
  return objects->CollectionData();
}

bool IsUnlocked(int index) {
  return UserData::CheckUniqueKey(UnlockKey(index));
}

int UnlockNextPack(int packCount) {
  // Takes the lowest gap and not the one after the last owned pack: with 0 and 2 owned out of
  // three, pack 1 opens. A count of zero goes straight to -1.
  for (int index = 0; index < packCount; ++index) {
    if (IsUnlocked(index)) continue;
    UserData::SetUniqueKey(UnlockKey(index));
    UserData::SetIsNotifyNewCollection(true);
    spdlog::info("Collection: pack {} is open", index);
    return index;
  }
  return -1;
}

int UnlockNextPack() {
  return UnlockNextPack(static_cast<int>(Packs().size()));
}

std::vector<std::string> ChosenSetIds(
    const std::vector<std::shared_ptr<const CollectionDataSO>>& packs) {
  std::vector<std::string> ids;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const int entry = UserData::GetCollectionData(slot);
    if (entry == UserData::NO_COLLECTION_DATA) continue;
    // The stored number may come from a different table, so its range is tested before it is used
    // as an index, and a null entry is skipped as well.
    if (entry < 0 || entry >= static_cast<int>(packs.size()) || !packs[entry]) {
      spdlog::warn("Collection slot {} names pack {}, which the collection does not have", slot,
                   entry);
      continue;
    }
    // Ids are appended as they come, so a set named by two chosen packs appears twice.
    for (const std::string& id : packs[entry]->ItemSets()) ids.push_back(id);
  }
  if (!ids.empty())
    spdlog::info("Collection: the chosen packs add the pages {}", fmt::join(ids, ", "));
  return ids;
}

std::vector<std::string> ChosenSetIds() {
  return ChosenSetIds(Packs());
}

}  // namespace game::collection
