#include "engine/storage/DataFolder.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <memory>
#include <system_error>

namespace engine {
namespace {

constexpr const char* ORGANISATION = "PaperDollStudio";
constexpr const char* APPLICATION = "PaperDollDiary";

struct SdlFree {
  void operator()(char* text) const { SDL_free(text); }
};

// SDL creates the preference folder itself; null when the platform has none.
std::optional<std::filesystem::path> PlatformPreferenceFolder() {
  const std::unique_ptr<char, SdlFree> prefPath(SDL_GetPrefPath(ORGANISATION, APPLICATION));
  if (!prefPath) {
    spdlog::warn("The platform has no preference folder: {}", SDL_GetError());
    return std::nullopt;
  }
  std::filesystem::path folder(
      std::u8string_view(reinterpret_cast<const char8_t*>(prefPath.get())));
  // SDL ends the path with a separator; drop it so the path compares and
  // prints like any other folder.
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder;
}

void EnsureFolderExists(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    spdlog::error("Could not create the data folder {}: {}", folder.string(), error.message());
}

// The reason `folder` cannot hold the player's data, creating it when it is
// missing; empty when it can.
std::string ProblemWithAskedFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status link = fs::symlink_status(folder, error);
  const fs::file_status target = fs::status(folder, error);
  if (fs::is_symlink(link) && !fs::exists(target)) return "it is a link to nothing";
  if (fs::exists(target) && !fs::is_directory(target)) return "it is not a folder";
  if (!fs::exists(target)) {
    fs::create_directories(folder, error);
    if (error) return "it cannot be created: " + error.message();
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "it is not writable";
  return {};
}

std::filesystem::path FolderUnderCurrentDirectory() {
  std::error_code error;
  std::filesystem::path base = std::filesystem::current_path(error);
  if (error) base.clear();  // a relative path still resolves against the current directory
  return base / APPLICATION;
}

}  // namespace

ResolvedDataFolder ResolveDataFolder(const std::optional<std::filesystem::path>& overrideDir) {
  if (overrideDir) return {*overrideDir, ProblemWithAskedFolder(*overrideDir)};
  if (auto folder = PlatformPreferenceFolder()) return {*folder, {}};

  std::filesystem::path fallback = FolderUnderCurrentDirectory();
  spdlog::warn("Keeping game data in {}", fallback.string());
  EnsureFolderExists(fallback);
  return {fallback, {}};
}

}  // namespace engine
