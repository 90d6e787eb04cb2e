#pragma once
// The content the build cooks (content/art/... and the data beside it), found
// beside the test program or one folder up, as the build lays it out.

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace game::test {

// Empty when the art has not been cooked.
inline std::filesystem::path CookedContentFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  const std::filesystem::path folder(base);
  SDL_free(base);
  for (const std::filesystem::path& candidate : {folder / "content", folder / ".." / "content"}) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate / "Wardrobe" / "Wardrobe.json", error)) {
      return std::filesystem::weakly_canonical(candidate, error);
    }
  }
  return {};
}

}  // namespace game::test
