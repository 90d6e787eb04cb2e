#pragma once
// Painted pictures of the shared effects (sparkles, equip stars, the glow of
// a score trail, the heart and laughing emojis) and stand-ins for the
// lock badges of the book until their drawings are cooked
// ("book/price_tag", "book/ad_badge"). Square pictures; the particle
// systems size them in world units.

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace game {

class EffectArt {
 public:
  EffectArt() = delete;

  // Size of the price tag stand-in and where its number goes (pixels from
  // the top-left), matching the drawing it stands in for.
  static constexpr glm::ivec2 PRICE_TAG_SIZE{236, 112};
  static constexpr glm::vec4 PRICE_TEXT_RECT{122.0f, 26.0f, 92.0f, 60.0f};  // x, y, w, h
  static constexpr int AD_BADGE_SIZE = 120;

  static engine::Image PaintSparkle(int size = 64);
  static engine::Image PaintStar(int size = 64);
  static engine::Image PaintGlow(int size = 32);
  static engine::Image PaintHeart(int size = 96);
  static engine::Image PaintLaughingFace(int size = 96);
  static engine::Image PaintPriceTag();
  static engine::Image PaintAdBadge();
};

}  // namespace game
