/*
 * Runs the checks one after another over a loaded wardrobe, which they only read. Each check adds
 * its findings to the shared report under the path of the field at fault, and none stops the ones
 * after it, so one run shows the problems of different rules together. Where two checks could meet
 * the same mistake, the later one skips what an earlier one has already reported.
 */
#include "game/wardrobe/WardrobeRules.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "game/core/PlayerDataKeys.h"
#include "game/wardrobe/MakeupPageRules.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/SlotNames.h"
#include "game/wardrobe/WardrobeData.h"

namespace game {
namespace {

using engine::ValidationReport;

// Remembers the first index of each id. With the same id at items 0, 2 and 5, emplace fails for 2
// and 5, and both errors point at items[0].
void CheckItemIds(const WardrobeData& wardrobe, ValidationReport& report) {
  std::map<std::string, size_t, std::less<>> first;
  for (size_t i = 0; i < wardrobe.items.size(); ++i) {
    const std::string& id = wardrobe.items[i].id;
    const std::string field = fmt::format("items[{}].id", i);
    if (id.empty()) {
      report.Error(field, "an item needs an id");
      // Without this, two items with empty ids would also be reported as duplicates of each other.
      continue;
    }
    if (const auto [it, added] = first.emplace(id, i); !added) {
      report.Error(field, fmt::format("\"{}\" is also the id of items[{}]", id, it->second));
    }
    // Runs for duplicates as well: an id can break both rules and then gets two errors.
    if (IsPlayerDataKey(id)) {
      report.Error(field, fmt::format("\"{}\" is a key of the player's data; unlocking the item "
                                      "would overwrite that value",
                                      id));
    }
  }
}

// Checks the link between sets and items from both ends. The first pass walks the sets' lists and
// records in listedBy who lists each item; the second looks for items that no list mentioned. An
// item that names set "x" but is listed only by "y" is reported once, at the entry in "y".
void CheckSetMembership(const WardrobeData& wardrobe, ValidationReport& report) {
  // Which set lists each item, to compare with the set the item names.
  std::map<std::string, std::string, std::less<>> listedBy;
  for (size_t s = 0; s < wardrobe.sets.size(); ++s) {
    const ArtItemSet& set = wardrobe.sets[s];
    for (size_t k = 0; k < set.items.size(); ++k) {
      const std::string& id = set.items[k];
      const std::string field = fmt::format("sets[{}].items[{}]", s, k);
      const ArtItem* item = wardrobe.FindItem(id);
      if (!item) {
        report.Error(field, fmt::format("no item \"{}\"", id));
        continue;
      }
      // The first set to list an item keeps it, and a repeat within the same set counts as a
      // duplicate too. The entry is made before the set names are compared, so that an item on the
      // wrong set still counts as listed in the second pass.
      if (const auto [it, added] = listedBy.emplace(id, set.id); !added) {
        report.Error(field, fmt::format("\"{}\" is already on set \"{}\"", id, it->second));
        continue;
      }
      if (item->set != set.id) {
        report.Error(field, fmt::format("item \"{}\" says it belongs to set \"{}\", not \"{}\"", id,
                                        item->set, set.id));
      }
    }
  }
  for (size_t i = 0; i < wardrobe.items.size(); ++i) {
    const ArtItem& item = wardrobe.items[i];
    // An empty id was reported by CheckItemIds, and a listed item has had its set compared above.
    if (item.id.empty() || listedBy.contains(item.id)) continue;
    const std::string field = fmt::format("items[{}].set", i);
    // Tells a set that does not exist from one that exists but leaves the item out, since the two
    // are mended in different places.
    if (!wardrobe.FindSet(item.set)) {
      report.Error(field, fmt::format("no set \"{}\"", item.set));
    } else {
      report.Error(field, fmt::format("set \"{}\" does not list \"{}\"", item.set, item.id));
    }
  }
}

void CheckTops(const WardrobeData& wardrobe, ValidationReport& report) {
  const size_t dolls = wardrobe.dolls.size();
  for (size_t i = 0; i < wardrobe.items.size(); ++i) {
    const ArtItem& item = wardrobe.items[i];
    if (item.slot != Configs::SLOT_ID::UPPER) continue;
    // The count must match first, because the index of a picture is the doll it belongs to; with a
    // wrong count the comparison below would name the wrong dolls.
    if (item.shirts.size() != dolls) {
      report.Error(fmt::format("items[{}].shirts", i),
                   fmt::format("a top needs one picture per doll ({}), in doll order; it has {}",
                               dolls, item.shirts.size()));
      continue;
    }
    // Each doll holds her arms her own way: one doll's drawing given to
    // another would show her arms through the sleeves.
    for (size_t doll = 1; doll < item.shirts.size(); ++doll) {
      // Compares each picture with those before it and stops at the first match, so a picture gets
      // at most one error. For "a", "b", "a" the error is at shirts[2] and names doll 0; for "a",
      // "a", "a" both shirts[1] and shirts[2] name doll 0.
      for (size_t earlier = 0; earlier < doll; ++earlier) {
        if (item.shirts[doll] != item.shirts[earlier]) continue;
        report.Error(fmt::format("items[{}].shirts[{}]", i, doll),
                     fmt::format("\"{}\" is the picture of doll {} too; a top is drawn for "
                                 "each doll with her own arms",
                                 item.shirts[doll], earlier));
        break;
      }
    }
  }
}

void CheckPrices(const WardrobeData& wardrobe, ValidationReport& report) {
  for (size_t i = 0; i < wardrobe.items.size(); ++i) {
    const ArtLock& lock = wardrobe.items[i].lock;
    const std::string field = fmt::format("items[{}].lock.coins", i);
    // Applies to every kind of lock, even a free one. A coins lock at -5 gets this error alone,
    // one at 0 gets the next, and a free item at 0 passes.
    if (lock.coins < 0) {
      report.Error(field, fmt::format("a price cannot be negative ({})", lock.coins));
    } else if (lock.kind == ArtLockKind::Coins && lock.coins == 0) {
      report.Error(field, "a coins lock needs a price above 0 (or make the item free)");
    }
  }
}

void CheckRig(const WardrobeData& wardrobe, ValidationReport& report) {
  // Walks the slot numbers rather than the map's entries, since a missing slot has no entry to
  // find. The cast relies on the SLOT_ID values running from 0 to SLOT_ID_COUNT - 1.
  for (int n = 0; n < Configs::SLOT_ID_COUNT; ++n) {
    const auto slot = static_cast<Configs::SLOT_ID>(n);
    const auto it = wardrobe.rig.slots.find(slot);
    if (it == wardrobe.rig.slots.end()) {
      report.Error("rig.slots",
                   fmt::format("no slot {}: the rig needs every slot", SlotName(slot)));
    } else if (it->second.index != n) {
      report.Error(
          fmt::format("rig.slots.{}.index", SlotName(slot)),
          fmt::format("{} is slot number {}, not {}", SlotName(slot), n, it->second.index));
    }
  }
}

void CheckBook(const WardrobeData& wardrobe, ValidationReport& report) {
  if (wardrobe.book.pages.size() != 2) {
    report.Error("book.pages", fmt::format("needs a left and a right page; it has {} pictures",
                                           wardrobe.book.pages.size()));
  }
  if (wardrobe.book.nameTags.size() != 2) {
    report.Error("book.nameTags", fmt::format("needs a left and a right name tag; it has {}",
                                              wardrobe.book.nameTags.size()));
  }
}

}  // namespace

// The order of the calls sets the order of the errors in the report.
void CheckWardrobe(const WardrobeData& wardrobe, ValidationReport& report) {
  CheckItemIds(wardrobe, report);
  CheckSetMembership(wardrobe, report);
  CheckTops(wardrobe, report);
  CheckPrices(wardrobe, report);
  CheckRig(wardrobe, report);
  CheckBook(wardrobe, report);
  CheckMakeupPages(wardrobe, report);
}

}  // namespace game
