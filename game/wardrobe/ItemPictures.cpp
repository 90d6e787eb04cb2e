/*
 * Hands out outline and silhouette sprites for garments, making each on first request and keeping
 * it for later ones. Both public methods go through Cached with a cache of their own, since the
 * same garment is the key in both.
 */
#include "game/wardrobe/ItemPictures.h"

#include <spdlog/spdlog.h>

#include "engine/gfx/Sprite.h"
#include "game/wardrobe/ItemShapes.h"

namespace game {

std::shared_ptr<engine::Sprite> ItemPictures::OutlineOf(
    const std::shared_ptr<engine::Sprite>& garment) {
  return Cached(outlines_, garment, /*outline=*/true);
}

std::shared_ptr<engine::Sprite> ItemPictures::SilhouetteOf(
    const std::shared_ptr<engine::Sprite>& garment) {
  return Cached(silhouettes_, garment, /*outline=*/false);
}

std::shared_ptr<engine::Sprite> ItemPictures::Cached(Cache& cache,
                                                     const std::shared_ptr<engine::Sprite>& garment,
                                                     bool outline) {
  if (!garment) return nullptr;
  // The address alone is not proof: once a garment is freed, lock() gives null, which never equals
  // the live garment, and the entry is replaced below.
  if (const auto it = cache.find(garment.get());
      it != cache.end() && it->second.source.lock() == garment) {
    return it->second.picture;
  }
  std::shared_ptr<engine::Sprite> picture =
      outline ? MakeOutlineSprite(*garment, style_) : MakeSilhouetteSprite(*garment);
  if (!picture) spdlog::warn("A garment without kept pixels gets no outline or silhouette");
  // A null picture is stored too, so a garment that cannot be drawn is not tried, or warned about,
  // on each request.
  cache[garment.get()] = {garment, picture};
  return picture;
}

}  // namespace game
