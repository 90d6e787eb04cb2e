/*
 * Turns a sprite id into a file path and that into a texture, with painting as the fallback when
 * no texture comes back.
 */
#include "game/core/CookedArt.h"

#include <spdlog/spdlog.h>

#include <string>
#include <system_error>

#include "engine/render/Texture.h"

namespace game {

std::filesystem::path CookedArt::PathOf(std::string_view id) const {
  if (contentFolder_.empty() || id.empty()) return {};
  // With the folder "content", the id "loading/star" gives "content/art/loading/star.png".
  return contentFolder_ / "art" / (std::string(id) + ".png");
}

std::shared_ptr<engine::Texture> CookedArt::Load(std::string_view id) const {
  const std::filesystem::path file = PathOf(id);
  std::error_code error;
  // The error code overload does not throw, so a failed file query counts as a missing picture.
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return nullptr;
  return engine::Texture::FromFile(file);
}

std::shared_ptr<engine::Texture> CookedArt::LoadOr(
    std::string_view id, const std::function<engine::Image()>& paint) const {
  if (auto cooked = Load(id)) return cooked;
  spdlog::debug("No cooked picture for '{}'; painting it", id);
  return engine::Texture::FromImage(paint());
}

}  // namespace game
