#pragma once
// The body slots by the names content and Configs give them ("HAIR",
// "PROP_LEFT", ...).

#include <optional>
#include <string_view>

#include "game/wardrobe/SlotId.h"

namespace game {

std::string_view SlotName(Configs::SLOT_ID slot);
std::optional<Configs::SLOT_ID> SlotIdFromName(std::string_view name);

}  // namespace game
