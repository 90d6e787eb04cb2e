#pragma once
// The rules for a story's spoken lines: a bubble of a story template says the
// line its kind and number name in that story's folder
// (BoxChatLocalizeData/Story/StoryNN/..., BoxChatPath.h). That line must be
// there and load (so it has its words in every language), and each
// language's words must have a voice clip; where the content holds the voices of a language (they
// are made at build time and are optional as a whole), the clip must be among them.

#include <optional>
#include <string_view>

#include "game/localization/LocalizeType.h"

namespace engine {
class AssetSource;
class ValidationReport;
}  // namespace engine

namespace game {

// The story number of a story template's file ("Stories/Story3.json" -> 3);
// none for any other file.
std::optional<int> StoryNumberOfFile(std::string_view file);

// Reports at "_localizeId" what is wrong with the line a bubble of story
// `storyNumber` says. Bubbles of kinds that are not a story's own are left
// alone.
void CheckStoryDialogLine(Configs::LOCALIZE_TYPE type, int localizeId, int storyNumber,
                          engine::AssetSource* source, engine::ValidationReport& report);

}  // namespace game
