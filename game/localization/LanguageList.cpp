/*
 * Looks up interface texts by position and language, and registers the table's type with checks
 * that keep positions and ids in step. Lookups stay tolerant of gaps, because a table filled
 * through SetLanguageData need not have passed those checks.
 */
#include "game/localization/LanguageList.h"

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "game/localization/Languages.h"

namespace game {

// The view points into the table's own strings, so it is valid only until the table is replaced or
// destroyed.
std::string_view LanguageList::Text(int position, int languageId) const {
  if (position < 0 || position >= size()) return {};
  const std::vector<std::string>& texts = languageData_[static_cast<size_t>(position)].stringData;
  // With two texts in an entry, language 3 is out of range and the English text is returned; an
  // entry with no texts gives an empty view.
  if (languageId >= 0 && languageId < static_cast<int>(texts.size())) {
    return texts[static_cast<size_t>(languageId)];
  }
  return texts.empty() ? std::string_view{} : std::string_view{texts[language::ENGLISH]};
}

void RegisterLanguageListType(engine::ComponentRegistry& types) {
  if (types.FindDataAsset("LanguageList")) return;
  types.RegisterStruct<MultipleLang>("MultipleLang")
      .Field("textId", &MultipleLang::textId)
      .Field("stringData", &MultipleLang::stringData);
  types.RegisterDataAsset<LanguageList>("LanguageList")
      .Field("languageData", &LanguageList::languageData, &LanguageList::SetLanguageData);
  types.AddValidator<LanguageList>("LanguageList", [](const LanguageList& table,
                                                      engine::ValidationReport& report) {
    if (table.languageData().empty()) report.Error("languageData", "the table has no texts");
    // Goes on after an error, so one load reports all the bad entries together.
    for (size_t i = 0; i < table.languageData().size(); ++i) {
      const MultipleLang& entry = table.languageData()[i];
      // If an entry is inserted at position 5, the old entry 5 moves to 6 but still says 5, and is
      // reported here.
      if (entry.textId != static_cast<int>(i)) {
        report.Error(fmt::format("languageData[{}].textId", i),
                     fmt::format("is {}; a text's id is its position, {}", entry.textId, i));
      }
      if (entry.stringData.size() != static_cast<size_t>(language::COUNT)) {
        report.Error(fmt::format("languageData[{}].stringData", i),
                     fmt::format("{} texts; every text needs one per language ({}: {})",
                                 entry.stringData.size(), language::COUNT,
                                 fmt::join(language::NAMES, ", ")));
      }
      // Walks the texts the entry really has, so a list that is too short is checked without
      // reading past its end.
      for (size_t t = 0; t < entry.stringData.size(); ++t) {
        if (entry.stringData[t].empty()) {
          report.Error(fmt::format("languageData[{}].stringData[{}]", i, t),
                       fmt::format("the {} text is empty", language::NameOf(static_cast<int>(t))));
        }
      }
    }
  });
}

}  // namespace game
