#pragma once
// One line that tells how big the wardrobe is ("Wardrobe: 14 sets, 126
// garments"), printed by the content check so that a new set that landed is
// seen to be counted.

#include <string>

namespace game {

class WardrobeData;

// Garments are the items of the book's pages; the makeup kit's layers are
// not counted.
std::string WardrobeSummary(const WardrobeData& wardrobe);

}  // namespace game
