#pragma once
// The furniture items a room offers from one catalogue: every item of the
// catalogue's folder (in file-name order) whose room is `room`. The saved
// choices index this list, so pieces and the panel both take it from here.

#include <memory>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

class CatalogSO;
class ItemDollHouseSO;

std::vector<std::shared_ptr<const ItemDollHouseSO>> RoomItems(engine::Resources& resources,
                                                              const CatalogSO& catalog, int room);

}  // namespace game
