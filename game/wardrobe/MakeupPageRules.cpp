/*
 * Checks the rows of the makeup kit and reports each problem under a field path such as
 * makeupPages[1].layers[2]. CheckMakeupPages walks the rows once, remembering the kinds it has
 * met, and hands each row to CheckLayers, which compares the slot of every layer named there with
 * the slot SlotOfMakeup gives for the row's kind. A problem doesn't end the walk, so one run can
 * report several, and the wardrobe is only read.
 */
#include "game/wardrobe/MakeupPageRules.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "game/wardrobe/SlotNames.h"
#include "game/wardrobe/WardrobeData.h"

namespace game {
namespace {

std::string KindName(Configs::MAKE_UP_TYPE kind) {
  switch (kind) {
    case Configs::MAKE_UP_TYPE::CHEEK:
      return "CHEEK";
    case Configs::MAKE_UP_TYPE::LIPS:
      return "LIPS";
    case Configs::MAKE_UP_TYPE::LENS:
      return "LENS";
    case Configs::MAKE_UP_TYPE::EYELASH:
      return "EYELASH";
  }
  // A value outside the four kinds still shows up in the message, as its number.
  return std::to_string(static_cast<int>(kind));
}

void CheckLayers(const WardrobeData& wardrobe, const ArtMakeupPage& page, const std::string& at,
                 engine::ValidationReport& report) {
  const Configs::SLOT_ID wanted = SlotOfMakeup(page.kind);
  for (size_t j = 0; j < page.layers.size(); ++j) {
    const int layer = page.layers[j];
    const std::string field = fmt::format("{}.layers[{}]", at, j);
    if (layer < 0 || layer >= static_cast<int>(wardrobe.makeup.size())) {
      report.Error(
          field, fmt::format("no makeup layer {}: makeup has {} (0 to {})", layer,
                             wardrobe.makeup.size(), static_cast<int>(wardrobe.makeup.size()) - 1));
      // Skips the slot check, which would otherwise index past the makeup list.
      continue;
    }
    const Configs::SLOT_ID slot = wardrobe.makeup[static_cast<size_t>(layer)].slot;
    if (slot != wanted) {
      report.Error(field, fmt::format("makeup layer {} goes on {}, but {} tools paint {}", layer,
                                      SlotName(slot), KindName(page.kind), SlotName(wanted)));
    }
  }
}

}  // namespace

Configs::SLOT_ID SlotOfMakeup(Configs::MAKE_UP_TYPE kind) {
  switch (kind) {
    case Configs::MAKE_UP_TYPE::CHEEK:
      return Configs::SLOT_ID::CHEEK;
    case Configs::MAKE_UP_TYPE::LIPS:
      return Configs::SLOT_ID::LIPS;
    case Configs::MAKE_UP_TYPE::LENS:
      return Configs::SLOT_ID::EYES;
    case Configs::MAKE_UP_TYPE::EYELASH:
      return Configs::SLOT_ID::EYELASH;
  }
  return Configs::SLOT_ID::EYES;
}

void CheckMakeupPages(const WardrobeData& wardrobe, engine::ValidationReport& report) {
  std::set<Configs::MAKE_UP_TYPE> seen;
  for (size_t i = 0; i < wardrobe.makeupPages.size(); ++i) {
    const ArtMakeupPage& page = wardrobe.makeupPages[i];
    const std::string at = fmt::format("makeupPages[{}]", i);
    // insert gives false in second when the kind is already in the set. The repeated row still
    // goes through the checks below.
    if (!seen.insert(page.kind).second) {
      report.Error(at + ".kind", fmt::format("a second row of {} tools; the kit has one per kind",
                                             KindName(page.kind)));
    }
    if (page.layers.empty()) report.Error(at + ".layers", "a row of the kit needs a tool");
    CheckLayers(wardrobe, page, at, report);
    // Pots count from 0, so the number of colours is also the index of the first pot without one:
    // 5 pots with 3 colours report pot 3. Spare colours pass.
    if (page.kind == Configs::MAKE_UP_TYPE::CHEEK && page.colours.size() < page.layers.size()) {
      report.Error(at + ".colours",
                   fmt::format("blush pot {} has no colour for the brush tip ({} pots, {} "
                               "colours)",
                               page.colours.size(), page.layers.size(), page.colours.size()));
    }
    // With 3 dolls, a row of 2 layers is reported and a row of 3 passes.
    if (page.kind == Configs::MAKE_UP_TYPE::EYELASH && page.layers.size() < wardrobe.dolls.size()) {
      report.Error(at + ".layers",
                   fmt::format("the eyelash row starts with each doll's own lashes: it needs at "
                               "least {} layers, it has {}",
                               wardrobe.dolls.size(), page.layers.size()));
    }
  }
}

}  // namespace game
