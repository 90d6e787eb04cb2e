/*
 * Formats both counts into one line, dropping the plural "s" only at exactly 1: "Wardrobe: 1 set,
 * 0 garments".
 */
#include "game/wardrobe/WardrobeSummary.h"

#include <fmt/format.h>

#include "game/wardrobe/WardrobeData.h"

namespace game {

std::string WardrobeSummary(const WardrobeData& wardrobe) {
  const size_t sets = wardrobe.sets.size();
  const size_t garments = wardrobe.items.size();
  return fmt::format("Wardrobe: {} set{}, {} garment{}", sets, sets == 1 ? "" : "s", garments,
                     garments == 1 ? "" : "s");
}

}  // namespace game
