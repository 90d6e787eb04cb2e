/*
 * Loads a catalogue's whole item folder and keeps the items of one room in their loaded order,
 * logging the load errors.
 */
#include "game/house/RoomItems.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/dollhouse/ItemDollHouseSO.h"

namespace game {

std::vector<std::shared_ptr<const ItemDollHouseSO>> RoomItems(engine::Resources& resources,
                                                              const CatalogSO& catalog, int room) {
  const std::string folder = CatalogItemFolder(catalog);
  auto all = resources.LoadAll<ItemDollHouseSO>(folder);
  for (const auto& error : all.errors) spdlog::error("Doll house: {}", error.ToString());
  std::vector<std::shared_ptr<const ItemDollHouseSO>> items;
  for (auto& item : all.assets) {
    // Items of other rooms leave no gap: for files of rooms 1, 2, 1, room 1 gets the third file at
    // index 1.
    if (item && item->IndexRoom() == room) items.push_back(std::move(item));
  }
  return items;
}

}  // namespace game
