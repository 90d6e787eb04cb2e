#include "engine/storage/DataFolder.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kOrganisation = "PaperDollStudio";
constexpr const char* kApplication = "PaperDollDiary";

struct SdlFree {
  void operator()(char* text) const { SDL_free(text); }
};

// SDL creates the preference folder itself; null when the platform has none.
std::optional<std::filesystem::path> PlatformPreferenceFolder() {
  const std::unique_ptr<char, SdlFree> prefPath(SDL_GetPrefPath(kOrganisation, kApplication));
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

std::filesystem::path FolderUnderCurrentDirectory() {
  std::error_code error;
  std::filesystem::path base = std::filesystem::current_path(error);
  if (error) base.clear();  // a relative path still resolves against the current directory
  return base / kApplication;
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& overrideDir) {
  if (overrideDir) {
    EnsureFolderExists(*overrideDir);
    return *overrideDir;
  }
  if (auto folder = PlatformPreferenceFolder()) return *folder;

  std::filesystem::path fallback = FolderUnderCurrentDirectory();
  spdlog::warn("Keeping game data in {}", fallback.string());
  EnsureFolderExists(fallback);
  return fallback;
}

}  // namespace engine
