#pragma once
// Paints flat paper-craft pictures from shapes (PaintShapes.h) into an image:
// anti-aliased fills, outlines, soft shadows and the "sticker" look of the
// art direction (soft shadow, white cut margin, plum outline, flat fill).
// Used for the pictures the game draws in code until an artist's drawing
// replaces them, and for effects that need no drawing at all.
//
//   paint::Painter painter(100, 100);
//   painter.Sticker(paint::Star({50, 52}, 44, 20), palette::kGold);
//   engine::Image star = painter.TakeImage();

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Image.h"
#include "game/core/PaintShapes.h"
#include "game/core/Palette.h"

namespace game::paint {

// Colour at a pixel: gradients and patterns.
using Paint = std::function<glm::vec4(glm::vec2)>;

// A vertical blend through `stops` (y in pixels, colour), top to bottom.
Paint VerticalGradient(std::vector<std::pair<float, glm::vec4>> stops);

struct StickerStyle {
  float outline = 6.0f;  // plum ink, straddling the shape's edge
  float margin = 6.0f;   // white paper cut outside the outline; 0 for none
  glm::vec2 shadowOffset{0.0f, 6.0f};
  float shadowSoftness = 4.0f;
  glm::vec4 shadow = palette::kPaperShadow;  // alpha 0 for none
  glm::vec4 ink = palette::kInk;
};

class Painter {
 public:
  Painter(int width, int height, glm::vec4 background = glm::vec4(0.0f));

  int width() const { return width_; }
  int height() const { return height_; }

  void Fill(const Shape& shape, const glm::vec4& color);
  void Fill(const Shape& shape, const Paint& paint);
  // A line `width` pixels wide centred on the shape's edge.
  void Stroke(const Shape& shape, float width, const glm::vec4& color);
  // A dashed line along a straight segment (stitching, globe grid lines).
  void DashedLine(glm::vec2 from, glm::vec2 to, float width, float dash, float gap,
                  const glm::vec4& color, const Shape* clip = nullptr);
  // A blurred copy of the shape's silhouette, moved by `offset`.
  void Shadow(const Shape& shape, glm::vec2 offset, float softness, const glm::vec4& color);
  // Shadow, white margin, outline and fill, in that order.
  void Sticker(const Shape& shape, const glm::vec4& fill, const StickerStyle& style = {});
  void Sticker(const Shape& shape, const Paint& fill, const StickerStyle& style = {});
  // The shape's one shade tone: a crescent on its lower-right side, `depth`
  // pixels deep, painted inside the shape.
  void ShadeLowerRight(const Shape& shape, float depth, const glm::vec4& shade);
  // Paints `picture` with its top-left at `at` (straight alpha over).
  void Stamp(const engine::Image& picture, glm::ivec2 at);

  engine::Image TakeImage() const;

 private:
  // Blends `color` with extra coverage `coverage` over pixel (x, y).
  void Blend(int x, int y, const glm::vec4& color, float coverage);
  template <class Coverage, class ColorAt>
  void PaintRegion(glm::vec2 min, glm::vec2 max, Coverage coverage, ColorAt colorAt);

  int width_;
  int height_;
  std::vector<glm::vec4> pixels_;  // premultiplied, for exact blending
};

}  // namespace game::paint
