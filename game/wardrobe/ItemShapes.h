#pragma once
// The two pictures the wardrobe draws from a garment's own drawing: the
// outline that rings a worn item (a band around its opaque part, fading into
// a soft glow) and the silhouette left on the page while the item is away
// (its flat shape in white, to be tinted by the renderer that shows it).
//
// Both are sprites that sit exactly where the garment's sprite sits: give
// them the same transform and they line up.

#include <memory>

#include "engine/gfx/Image.h"
#include "game/wardrobe/ItemShapeStyle.h"

namespace engine {
class Sprite;
}

namespace game {

// The garment grown by the outline and glow widths; `padding` is set to the
// pixels added on every side.
engine::Image OutlinePicture(const engine::Image& source, const ArtItemShapes& style, int& padding);
// The garment's shape in white, with the garment's alpha.
engine::Image SilhouettePicture(const engine::Image& source);

// The same as sprites over `garment` (null when its pixels are not kept).
std::shared_ptr<engine::Sprite> MakeOutlineSprite(const engine::Sprite& garment,
                                                  const ArtItemShapes& style);
std::shared_ptr<engine::Sprite> MakeSilhouetteSprite(const engine::Sprite& garment);

}  // namespace game
