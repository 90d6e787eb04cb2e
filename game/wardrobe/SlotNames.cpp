/*
 * Turns slots into names and back through one table indexed by the slot's number, so the order of
 * the names must match SLOT_ID.
 */
#include "game/wardrobe/SlotNames.h"

#include <array>

#include "game/wardrobe/SlotId.h"

namespace game {
namespace {

constexpr std::array<std::string_view, Configs::SLOT_ID_COUNT> SLOT_NAMES = {
    "HEAD",    "HAIR",     "EYES",        "LIPS",      "UPPER",      "LOWER",
    "SHOE",    "CHEEK",    "PROP_CENTER", "PROP_LEFT", "PROP_RIGHT", "PROP_HAND",
    "INSHIRT", "OUTSHIRT", "EYELASH",     "HAND"};

}  // namespace

std::string_view SlotName(Configs::SLOT_ID slot) {
  // A negative value becomes a huge size_t here, so the single comparison below covers both ends.
  const auto index = static_cast<size_t>(slot);
  return index < SLOT_NAMES.size() ? SLOT_NAMES[index] : std::string_view("?");
}

std::optional<Configs::SLOT_ID> SlotIdFromName(std::string_view name) {
  for (size_t i = 0; i < SLOT_NAMES.size(); ++i) {
    if (SLOT_NAMES[i] == name) return static_cast<Configs::SLOT_ID>(i);
  }
  return std::nullopt;
}

}  // namespace game
