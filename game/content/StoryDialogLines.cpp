#include "game/content/StoryDialogLines.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/AssetSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Validator.h"
#include "game/audio/VoiceLines.h"
#include "game/core/Stories.h"
#include "game/level/StoryLoader.h"
#include "game/localization/BoxChatPath.h"
#include "game/localization/Languages.h"
#include "game/localization/LocalizeSO.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The content folder the lines were read from; none for a source that is
// not a folder of content.
const fs::path* ContentRootOf(engine::AssetSource* source) {
  const auto* store = dynamic_cast<const engine::ResourceStore*>(source);
  return store ? &store->contentRoot() : nullptr;
}

// Whether the content holds the voices of that language at all: without
// the speech synthesizer the build makes none, and the lines are read.
bool VoicesMadeFor(const fs::path& root, int languageId) {
  std::error_code error;
  return fs::is_directory(root / VoiceLines::FolderOf(languageId), error);
}

bool ClipIsThere(const fs::path& root, std::string_view clip) {
  std::error_code error;
  for (const char* extension : {".wav", ".ogg"}) {
    if (fs::is_regular_file(root / (std::string(clip) + extension), error)) return true;
  }
  return false;
}

}  // namespace

std::optional<int> StoryNumberOfFile(std::string_view file) {
  for (int story = 1; story <= Configs::TOTAL_STORY; ++story) {
    if (file == StoryLoader::PathOf(story) + ".json") return story;
  }
  return std::nullopt;
}

void CheckStoryDialogLine(Configs::LOCALIZE_TYPE type, int localizeId, int storyNumber,
                          engine::AssetSource* source, engine::ValidationReport& report) {
  using Configs::LOCALIZE_TYPE;
  if (source == nullptr || (type != LOCALIZE_TYPE::STORY && type != LOCALIZE_TYPE::STARTSTORY)) {
    return;
  }
  const std::string path = BoxChatPath(type, localizeId, storyNumber);
  const engine::LoadResult<engine::DataAsset> loaded = source->LoadDataAsset(path);
  if (loaded.notFound) {
    report.Error("_localizeId",
                 fmt::format("story {} has no line {} (no \"{}\")", storyNumber, localizeId, path));
    return;
  }
  const auto* line = dynamic_cast<const LocalizeSO*>(loaded.asset.get());
  if (line == nullptr) {
    // A line that misses a language (or is broken otherwise) does not load;
    // the story names the first reason.
    report.Error("_localizeId",
                 fmt::format("its line \"{}\" does not load: {}", path,
                             loaded.errors.empty() ? "not a dialog line"
                                                   : loaded.errors.front().ToString()));
    return;
  }
  // Loaded, the line has its words in every language (LocalizeSO.h).
  const std::vector<LocalizeInfo>& byLanguage = line->GetLocalizeInfo();
  const fs::path* root = ContentRootOf(source);
  for (int id = 0; id < language::COUNT && id < static_cast<int>(byLanguage.size()); ++id) {
    const std::string_view name = language::NameOf(id);
    const std::string& clip = byLanguage[static_cast<size_t>(id)].AudioData;
    if (clip.empty()) {
      report.Error("_localizeId",
                   fmt::format("its line \"{}\" names no {} voice clip", path, name));
    } else if (root && VoicesMadeFor(*root, id) && !ClipIsThere(*root, clip)) {
      report.Error("_localizeId", fmt::format("the {} voice clip \"{}\" of its line \"{}\" is "
                                              "missing",
                                              name, clip, path));
    }
  }
}

}  // namespace game
