/*
 * Turns a clip id and language into a resource path and loads the clip through the current world's
 * Resources. Find builds the path and passes it to Load, which can also be given a full path; each
 * failure comes back as null, so callers need one check.
 */
#include "game/audio/VoiceLines.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>

#include "engine/content/Resources.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"

namespace game::VoiceLines {
namespace {

// By language id; the folders the voice maker writes each language's clips to.
constexpr std::array<std::string_view, 5> LANGUAGE_CODES = {"en", "vi", "ru", "pt", "id"};

}  // namespace

std::string_view LanguageCode(int languageId) {
  if (languageId < 0 || languageId >= static_cast<int>(LANGUAGE_CODES.size())) {
    // Ids outside 0 to 4 fall back to English: 3 gives "pt", 7 gives "en".
    return LANGUAGE_CODES[0];
  }
  return LANGUAGE_CODES[static_cast<size_t>(languageId)];
}

std::string FolderOf(int languageId) {
  return fmt::format("Voice/{}/", LanguageCode(languageId));
}

std::string PathOf(std::string_view clipId, int languageId) {
  return FolderOf(languageId) + std::string(clipId);
}

std::shared_ptr<const engine::AudioClip> Find(std::string_view clipId, int languageId) {
  // Load could not catch this case: an empty id in English makes "Voice/en/", which is not an
  // empty path.
  if (clipId.empty()) return nullptr;
  return Load(PathOf(clipId, languageId));
}

std::shared_ptr<const engine::AudioClip> Load(std::string_view resourcePath) {
  if (resourcePath.empty()) return nullptr;
  const engine::World* world = GameWorld::Find();
  engine::Resources* resources = world ? world->resources() : nullptr;
  if (resources == nullptr) return nullptr;
  auto clip = resources->Load<engine::AudioClip>(resourcePath);
  // Tested before the general failure, so a clip that was never made leaves a debug line and one
  // that exists but fails to load leaves a warning.
  if (clip.notFound) {
    // Expected on machines that made no voice lines: the line is read, not heard.
    spdlog::debug("No voice line {}", resourcePath);
    return nullptr;
  }
  if (!clip) {
    spdlog::warn("The voice line {} cannot be played: {}", resourcePath, clip.ErrorText());
    return nullptr;
  }
  return clip.asset;
}

}  // namespace game::VoiceLines
