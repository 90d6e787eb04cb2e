#pragma once
// The outline and silhouette pictures of the garments of a wardrobe, drawn
// from each garment's pixels (ItemShapes) the first time they are asked for
// and shared from then on: by every item showing that sprite, the copies on
// the battle opponent included. The sets of one wardrobe share one.
//
// The pictures are white; the renderers that show them (the scene object
// manager's outline and silhouette templates) give them their colour.

#include <map>
#include <memory>

#include "game/wardrobe/ItemShapeStyle.h"

namespace engine {
class Sprite;
}

namespace game {

class ItemPictures {
 public:
  explicit ItemPictures(ArtItemShapes style = {}) : style_(style) {}

  // Null for a null sprite or one whose pixels are not kept.
  std::shared_ptr<engine::Sprite> OutlineOf(const std::shared_ptr<engine::Sprite>& garment);
  std::shared_ptr<engine::Sprite> SilhouetteOf(const std::shared_ptr<engine::Sprite>& garment);

  const ArtItemShapes& style() const { return style_; }

 private:
  struct Derived {
    std::weak_ptr<engine::Sprite> source;  // a new sprite at a reused address is not a hit
    std::shared_ptr<engine::Sprite> picture;
  };
  using Cache = std::map<const engine::Sprite*, Derived>;
  std::shared_ptr<engine::Sprite> Cached(Cache& cache,
                                         const std::shared_ptr<engine::Sprite>& garment,
                                         bool outline);

  ArtItemShapes style_;
  Cache outlines_;
  Cache silhouettes_;
};

}  // namespace game
