#include "game/wardrobe/SpriteLibrary.h"

#include <spdlog/spdlog.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace game {

SpriteLibrary::SpriteLibrary(std::filesystem::path contentFolder, const ArtManifest& manifest)
    : art_(std::move(contentFolder)), manifest_(manifest) {}

std::shared_ptr<engine::Sprite> SpriteLibrary::Get(std::string_view id) {
  if (id.empty()) return nullptr;
  if (const auto it = loaded_.find(id); it != loaded_.end()) return it->second;

  std::shared_ptr<engine::Sprite> sprite;
  if (const ArtSprite* entry = manifest_.FindSprite(id)) {
    if (auto texture = art_.Load(id)) {
      const engine::PixelRect whole{0, 0, static_cast<float>(texture->width()),
                                    static_cast<float>(texture->height())};
      sprite =
          engine::Sprite::Create(std::move(texture), whole, entry->pivot, entry->pixelsPerUnit);
    } else {
      spdlog::warn("Sprite '{}' is not cooked ({})", id, art_.PathOf(id).string());
    }
  } else {
    spdlog::warn("Sprite '{}' is not in the art manifest", id);
  }
  loaded_.emplace(std::string(id), sprite);
  return sprite;
}

}  // namespace game
