#include "game/level/EmoteLines.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "game/audio/VoiceLines.h"
#include "game/localization/Languages.h"

namespace game {

std::vector<EmoteLine> EmoteLines::ForBook() const {
  std::vector<EmoteLine> emotes;
  emotes.reserve(lines_.size());
  for (const EmoteLineData& line : lines_) {
    EmoteLine emote;
    for (size_t language = 0; language < line.text.size(); ++language) {
      emote.byLanguage.push_back(
          {line.text[language], VoiceLines::Find(line.voice, static_cast<int>(language))});
    }
    emotes.push_back(std::move(emote));
  }
  return emotes;
}

std::vector<EmoteLine> LoadBookEmotes(engine::Resources* resources) {
  if (resources == nullptr) {
    spdlog::warn("No content to take the doll's comments from: she says nothing in the book");
    return {};
  }
  auto emotes = resources->Load<EmoteLines>(EmoteLines::kResourcePath);
  if (!emotes) {
    spdlog::warn("The doll says nothing in the book: {}", emotes.ErrorText());
    return {};
  }
  return emotes->ForBook();
}

void RegisterEmoteLinesType(engine::ComponentRegistry& types) {
  if (types.FindDataAsset("EmoteLines")) return;
  types.RegisterStruct<EmoteLineData>("EmoteLineData")
      .Field("voice", &EmoteLineData::voice)
      .Field("text", &EmoteLineData::text);
  types.RegisterDataAsset<EmoteLines>("EmoteLines")
      .Field("lines", &EmoteLines::lines, &EmoteLines::SetLines);
  types.AddValidator<EmoteLines>(
      "EmoteLines", [](const EmoteLines& emotes, engine::ValidationReport& report) {
        if (emotes.lines().empty()) report.Error("lines", "the doll needs at least one comment");
        for (size_t i = 0; i < emotes.lines().size(); ++i) {
          const EmoteLineData& line = emotes.lines()[i];
          if (line.text.size() != static_cast<size_t>(language::kCount)) {
            report.Error(
                fmt::format("lines[{}].text", i),
                fmt::format("{} lines; a comment needs one line per language ({}: {})",
                            line.text.size(), language::kCount, fmt::join(language::kNames, ", ")));
          }
          for (size_t t = 0; t < line.text.size(); ++t) {
            if (line.text[t].empty()) {
              report.Error(fmt::format("lines[{}].text[{}]", i, t), "an empty comment");
            }
          }
        }
      });
}

}  // namespace game
