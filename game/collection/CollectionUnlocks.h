#pragma once
// Which outfit packs the player owns, and the collection's table of packs.
// A pack is owned once its once-only key "CollectionData{index}" is set; the
// daily calendar's special boxes open the packs one after another, in table
// order, and each opening flags the collection as having something new.

#include <memory>
#include <string>
#include <vector>

namespace game {

class CollectionDataSO;

namespace collection {

// The collection table (Collection/CollectionTable), loaded into the object
// manager on first use; empty without content.
inline constexpr const char* TABLE_PATH = "Collection/CollectionTable";
const std::vector<std::shared_ptr<const CollectionDataSO>>& Packs();

bool IsUnlocked(int index);
// Opens the first pack of `packCount` not owned yet and sets
// "NotifyNewCollection"; returns its index, or -1 when every pack is owned.
int UnlockNextPack(int packCount);
int UnlockNextPack();  // over the collection table

// The sets the chosen packs add to the fashion book: for slots 0, 1, 2 in
// order, the sets of the pack stored there. An empty slot adds nothing; a
// slot naming no pack of `packs` adds nothing and is logged.
std::vector<std::string> ChosenSetIds(
    const std::vector<std::shared_ptr<const CollectionDataSO>>& packs);
std::vector<std::string> ChosenSetIds();  // over the collection table

}  // namespace collection
}  // namespace game
