/*
 * Maps a language to one of three font slots and the slot to its asset and face. The validator
 * reports a wrong count or an empty slot at load, while the lookups still tolerate both for lists
 * set in code.
 */
#include "game/localization/FontSlots.h"

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "game/localization/Languages.h"

namespace game {

int FontSlots::SlotOf(int languageId) {
  switch (languageId) {
    case language::RUSSIAN:
      return 0;
    case language::PORTUGUESE:
      return 1;
    default:
      return 2;
  }
}

const engine::FontAsset* FontSlots::AssetFor(int languageId) const {
  const auto slot = static_cast<size_t>(SlotOf(languageId));
  // Null comes back both for a list that is too short and for a slot that holds no font.
  return slot < slots_.size() ? slots_[slot].get() : nullptr;
}

engine::Font FontSlots::FontFor(int languageId) const {
  const engine::FontAsset* asset = AssetFor(languageId);
  return asset ? asset->font() : engine::Font{};
}

void RegisterFontSlotsType(engine::ComponentRegistry& types) {
  // Makes a second registration harmless.
  if (types.FindDataAsset("FontSlots")) return;
  types.RegisterDataAsset<FontSlots>("FontSlots")
      .Field("slots", &FontSlots::slots, &FontSlots::SetSlots);
  types.AddValidator<FontSlots>(
      "FontSlots", [](const FontSlots& fonts, engine::ValidationReport& report) {
        const auto& slots = fonts.slots();
        if (slots.size() != FontSlots::SLOT_COUNT) {
          report.Error(
              "slots",
              fmt::format("expected {} fonts (Russian, Portuguese, the other languages), not {}",
                          FontSlots::SLOT_COUNT, slots.size()));
        }
        // Runs even when the count is wrong, so one check names every empty slot by its index.
        for (size_t i = 0; i < slots.size(); ++i) {
          if (!slots[i]) report.Error(fmt::format("slots[{}]", i), "null: every slot needs a font");
        }
      });
}

}  // namespace game
