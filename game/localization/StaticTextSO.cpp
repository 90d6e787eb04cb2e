/*
 * Looks up a label's text by language id and registers the asset type with a validator that
 * reports a wrong number of texts and each empty one.
 */
#include "game/localization/StaticTextSO.h"

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "game/localization/Languages.h"

namespace game {

std::string_view StaticTextSO::TextFor(int languageId) const {
  // The result is a view into this asset's strings, so it must be copied before SetTextData
  // replaces them or the asset goes; StaticText::Refresh copies it.
  if (languageId >= 0 && languageId < static_cast<int>(textData_.size())) {
    return textData_[static_cast<size_t>(languageId)];
  }
  // The front entry is id 0, English. With two texts, id 3 gets the first one; with none, the view
  // is empty.
  return textData_.empty() ? std::string_view{} : std::string_view{textData_.front()};
}

void RegisterStaticTextSOType(engine::ComponentRegistry& types) {
  if (types.FindDataAsset("StaticTextSO")) return;
  types.RegisterDataAsset<StaticTextSO>("StaticTextSO")
      .Field("TextData", &StaticTextSO::TextData, &StaticTextSO::SetTextData);
  types.AddValidator<StaticTextSO>("StaticTextSO", [](const StaticTextSO& text,
                                                      engine::ValidationReport& report) {
    // Both too few and too many texts are errors.
    if (text.TextData().size() != static_cast<size_t>(language::COUNT)) {
      report.Error("TextData", fmt::format("{} texts; it needs one per language ({}: {})",
                                           text.TextData().size(), language::COUNT,
                                           fmt::join(language::NAMES, ", ")));
    }
    for (size_t i = 0; i < text.TextData().size(); ++i) {
      if (text.TextData()[i].empty()) {
        report.Error(fmt::format("TextData[{}]", i),
                     fmt::format("the {} text is empty", language::NameOf(static_cast<int>(i))));
      }
    }
  });
}

}  // namespace game
