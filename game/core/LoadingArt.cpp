/*
 * Reads the loading screen's pictures by walking two parallel lists, the resource paths and the
 * members they fill.
 */
#include "game/core/LoadingArt.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string_view>

#include "engine/content/AssetSource.h"
#include "engine/gfx/Sprite.h"

namespace game {
namespace {

// The order must match `into` in Load, entry for entry: a path moved here alone would put its
// picture in another piece's place.
constexpr std::array<std::string_view, 6> PATHS = {
    "art/loading/background", "art/loading/logo",      "art/loading/globe",
    "art/loading/star",       "art/loading/bar_frame", "art/loading/bar_fill"};

}  // namespace

LoadingArt LoadingArt::Load(engine::AssetSource& source) {
  LoadingArt art;
  const std::array<std::shared_ptr<engine::Sprite>*, PATHS.size()> into = {
      &art.background, &art.logo, &art.globe, &art.star, &art.barFrame, &art.barFill};
  for (size_t i = 0; i < PATHS.size(); ++i) {
    engine::LoadResult<engine::Sprite> sprite = source.LoadSprite(PATHS[i]);
    // A failed picture only earns a warning; the loop goes on to the others.
    if (!sprite) spdlog::warn("The loading screen goes without a picture: {}", sprite.ErrorText());
    *into[i] = sprite.asset;
  }
  return art;
}

std::vector<std::string> LoadingArt::PicturePaths() {
  return {PATHS.begin(), PATHS.end()};
}

}  // namespace game
