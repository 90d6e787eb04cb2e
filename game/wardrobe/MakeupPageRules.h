#pragma once
// The rules of the makeup kit's rows in a wardrobe (WardrobeData::makeupPages),
// each problem at the field it concerns:
//   - a kind of tool has one row, and a row has at least one tool;
//   - every tool names a makeup layer that exists, on the slot of its kind
//     (blush on CHEEK, lipstick on LIPS, lenses on EYES, lashes on EYELASH);
//   - every blush pot has a brush-tip colour;
//   - the eyelash row starts with one layer per doll (her own lashes).

#include "engine/content/Validator.h"
#include "game/core/MakeUpType.h"
#include "game/wardrobe/SlotId.h"

namespace game {

class WardrobeData;

// The body slot that makeup of `kind` goes on.
Configs::SLOT_ID SlotOfMakeup(Configs::MAKE_UP_TYPE kind);

void CheckMakeupPages(const WardrobeData& wardrobe, engine::ValidationReport& report);

}  // namespace game
