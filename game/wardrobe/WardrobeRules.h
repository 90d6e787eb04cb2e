#pragma once
// The rules of a wardrobe beyond what each field says, checked whenever the
// wardrobe loads (and by content validation), each problem at the field it
// concerns:
//   - item ids are unique and none is a key of the player data (an item's id
//     is the key that remembers it is unlocked);
//   - every item a set lists exists and names that set as its own, and every
//     item is listed by the set it names;
//   - a top (UPPER) has one picture per doll, in doll order;
//   - prices are not negative, and a coins lock has a price;
//   - the rig has every slot once, under its own number;
//   - the book has a left and a right page and name tag.

#include "engine/content/Validator.h"

namespace game {

class WardrobeData;

void CheckWardrobe(const WardrobeData& wardrobe, engine::ValidationReport& report);

}  // namespace game
