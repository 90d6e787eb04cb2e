/*
 * Makes dialog assets loadable by type name and checks their content. Registration describes the
 * fields of one line and of the list; the validator then walks the list, taking each position as a
 * language id, and reports every fault it finds instead of stopping at the first.
 */
#include "game/localization/LocalizeSO.h"

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "game/audio/VoiceLines.h"
#include "game/localization/Languages.h"

namespace game {

std::shared_ptr<const engine::AudioClip> LocalizeInfo::Voice() const {
  return VoiceLines::Load(AudioData);
}

void RegisterLocalizeSOType(engine::ComponentRegistry& types) {
  // A second call returns here, so the type and its validator are not added twice.
  if (types.FindDataAsset("LocalizeSO")) return;
  types.RegisterStruct<LocalizeInfo>("LocalizeInfo")
      .Field("TextData", &LocalizeInfo::TextData)
      .Field("AudioData", &LocalizeInfo::AudioData);
  types.RegisterDataAsset<LocalizeSO>("LocalizeSO")
      .Field("listLocalizeInfo", &LocalizeSO::GetLocalizeInfo, &LocalizeSO::SetLocalizeInfo);
  types.AddValidator<LocalizeSO>("LocalizeSO", [](const LocalizeSO& dialog,
                                                  engine::ValidationReport& report) {
    const std::vector<LocalizeInfo>& lines = dialog.GetLocalizeInfo();
    // Only a shortfall is reported: six lines pass this check, and the sixth, if empty, is named
    // "another language" below.
    if (lines.size() < static_cast<size_t>(language::COUNT)) {
      report.Error("listLocalizeInfo",
                   fmt::format("{} lines; a dialog needs one per language ({}: {})", lines.size(),
                               language::COUNT, fmt::join(language::NAMES, ", ")));
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      const int languageId = static_cast<int>(i);
      if (lines[i].TextData.empty()) {
        report.Error(fmt::format("listLocalizeInfo[{}].TextData", i),
                     fmt::format("the {} line is empty", language::NameOf(languageId)));
      }
      if (!lines[i].AudioData.empty() && languageId < language::COUNT) {
        const std::string folder = VoiceLines::FolderOf(languageId);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        if (lines[i].AudioData.rfind(folder, 0) != 0) {
          report.Error(fmt::format("listLocalizeInfo[{}].AudioData", i),
                       fmt::format("\"{}\" is not a {} voice: those are under {}",
                                   lines[i].AudioData, language::NameOf(languageId), folder));
        }
      }
    }
  });
}

}  // namespace game
