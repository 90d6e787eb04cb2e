#pragma once
// The three fonts the game's text is set in, one per group of languages,
// named by content so the choice of face is data:
//
//   Localization/FontSlots.json
//     { "type": "FontSlots", "slots": ["Fonts/Body", "Fonts/Display", "Fonts/Display"] }
//
// each entry the resource path of a Font asset (engine/content/FontAsset.h),
// in slot order:
//   slot 0   Russian (a face with Cyrillic letters)
//   slot 1   Portuguese
//   slot 2   every other language: English, Vietnamese, Indonesian, and any
//            id the game does not know
// Exactly three slots, none null; anything else is an error of the file.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FontAsset.h"
#include "engine/text/Font.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

class FontSlots final : public engine::DataAsset {
 public:
  static constexpr int SLOT_COUNT = 3;
  static constexpr std::string_view RESOURCE_PATH = "Localization/FontSlots";

  // The slot a language's text is set in.
  static int SlotOf(int languageId);

  const std::vector<std::shared_ptr<const engine::FontAsset>>& slots() const { return slots_; }
  void SetSlots(std::vector<std::shared_ptr<const engine::FontAsset>> slots) {
    slots_ = std::move(slots);
  }

  // The Font asset of a language's slot; null when the slot is missing (only
  // for slots set in code: loaded slots are checked).
  const engine::FontAsset* AssetFor(int languageId) const;
  // That asset's face; invalid when the slot is missing.
  engine::Font FontFor(int languageId) const;

 private:
  std::vector<std::shared_ptr<const engine::FontAsset>> slots_;
};

// Registers "FontSlots" and its checks.
void RegisterFontSlotsType(engine::ComponentRegistry& types);

}  // namespace game
