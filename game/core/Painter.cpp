/*
 * Rasterises shapes onto a canvas of floating-point colours premultiplied by alpha. Fills, strokes
 * and shadows go through PaintRegion, which asks for coverage at pixel centres and passes colours
 * to Blend; Stamp does its own clipping and calls Blend directly. New paint lands over what is
 * there, so the order of calls is the order of layers. TakeImage converts the canvas to straight
 * 8-bit colour and leaves it unchanged.
 */
#include "game/core/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::paint {
namespace {

// Coverage of a pixel whose centre is `distance` from an edge: one pixel of
// anti-aliasing.
float EdgeCoverage(float distance) {
  // A centre right on the edge is half covered; half a pixel inside it is full, half a pixel
  // outside nothing.
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float SmoothStep(float edge0, float edge1, float x) {
  // The edges may come in falling order, as in Shadow, which turns the ramp round. They must not
  // be equal, as their difference divides.
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

uint8_t ToByte(float unit) {
  return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Paint VerticalGradient(std::vector<std::pair<float, glm::vec4>> stops) {
  // The lookup walks neighbouring stops, so they must be in ascending order. Positions are y in
  // image pixels, not fractions of the height.
  std::sort(stops.begin(), stops.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return [stops = std::move(stops)](glm::vec2 p) {
    if (stops.empty()) return glm::vec4(0.0f);
    if (p.y <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
      if (p.y <= stops[i].first) {
        const float span = stops[i].first - stops[i - 1].first;
        const float t = span > 0.0f ? (p.y - stops[i - 1].first) / span : 1.0f;
        // Smooth between stops, so the wash shows no bands at the stops.
        return glm::mix(stops[i - 1].second, stops[i].second, SmoothStep(0.0f, 1.0f, t));
      }
    }
    return stops.back().second;
  };
}

// `pixels_` is sized from `width_` and `height_`, so both must be declared before it in the class.
// Negative sizes become an empty canvas.
Painter::Painter(int width, int height, glm::vec4 background)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_,
              glm::vec4(glm::vec3(background) * background.w, background.w)) {}

void Painter::Blend(int x, int y, const glm::vec4& color, float coverage) {
  const float a = color.w * coverage;
  if (a <= 0.0f) return;
  glm::vec4& dst = pixels_[static_cast<size_t>(y) * width_ + x];
  // Source-over with premultiplied colours. Opaque white at coverage 0.5 over opaque black gives
  // grey 0.5 with alpha still 1. There is no bounds check, so callers clip first.
  dst = glm::vec4(glm::vec3(color) * a, a) + dst * (1.0f - a);
}

template <class Coverage, class ColorAt>
void Painter::PaintRegion(glm::vec2 min, glm::vec2 max, Coverage coverage, ColorAt colorAt) {
  // The extra pixel on each side leaves room for anti-aliasing just outside the box; the clamps
  // keep Blend on the canvas.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(max.x)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(max.y)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float c = coverage(centre);
      if (c > 0.0f) Blend(x, y, colorAt(centre), c);
    }
  }
}

void Painter::Fill(const Shape& shape, const glm::vec4& color) {
  PaintRegion(
      shape.min, shape.max, [&](glm::vec2 p) { return EdgeCoverage(shape(p)); },
      [&](glm::vec2) { return color; });
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
  PaintRegion(
      shape.min, shape.max, [&](glm::vec2 p) { return EdgeCoverage(shape(p)); }, paint);
}

void Painter::Stroke(const Shape& shape, float width, const glm::vec4& color) {
  const float half = width * 0.5f;
  PaintRegion(
      shape.min - half, shape.max + half,
      [&](glm::vec2 p) { return EdgeCoverage(std::abs(shape(p)) - half); },
      [&](glm::vec2) { return color; });
}

void Painter::DashedLine(glm::vec2 from, glm::vec2 to, float width, float dash, float gap,
                         const glm::vec4& color, const Shape* clip) {
  const float length = glm::length(to - from);
  if (length <= 0.0f || dash <= 0.0f) return;
  const glm::vec2 along = (to - from) / length;
  for (float at = 0.0f; at < length; at += dash + gap) {
    const glm::vec2 a = from + along * at;
    // The last dash is cut at the end of the line. Round caps add half the width at each end, so a
    // gap of 6 at width 4 shows as 2.
    const glm::vec2 b = from + along * std::min(at + dash, length);
    Shape piece = Capsule(a, b, width * 0.5f);
    if (clip) {
      Fill(Intersection(std::move(piece), *clip), color);
    } else {
      Fill(piece, color);
    }
  }
}

void Painter::Shadow(const Shape& shape, glm::vec2 offset, float softness, const glm::vec4& color) {
  // A floor on the softness keeps the ramp's two edges apart.
  const float soft = std::max(softness, 0.5f);
  PaintRegion(
      shape.min + offset - soft, shape.max + offset + soft,
      [&](glm::vec2 p) { return SmoothStep(soft, -soft, shape(p - offset)); },
      [&](glm::vec2) { return color; });
}

void Painter::Sticker(const Shape& shape, const glm::vec4& fill, const StickerStyle& style) {
  Sticker(shape, Paint([fill](glm::vec2) { return fill; }), style);
}

void Painter::Sticker(const Shape& shape, const Paint& fill, const StickerStyle& style) {
  // Layers go down from back to front. With outline 4 and margin 6, white reaches 8 pixels out,
  // ink 2 out, and the fill stops 2 inside. Ink lies under the whole fill, so a translucent fill
  // lets it show through.
  const float rim = style.outline * 0.5f;
  if (style.shadow.w > 0.0f) {
    Shadow(Grown(shape, rim + style.margin), style.shadowOffset, style.shadowSoftness,
           style.shadow);
  }
  if (style.margin > 0.0f) Fill(Grown(shape, rim + style.margin), palette::kWhite);
  if (style.outline > 0.0f) Fill(Grown(shape, rim), style.ink);
  Fill(Grown(shape, -rim), fill);
}

void Painter::ShadeLowerRight(const Shape& shape, float depth, const glm::vec4& shade) {
  // Cutting away a copy moved up and left leaves a crescent along the lower right edge.
  Fill(Subtraction(shape, Translated(shape, glm::vec2(-depth, -depth))), shade);
}

void Painter::Stamp(const engine::Image& picture, glm::ivec2 at) {
  for (int y = 0; y < picture.height; ++y) {
    const int ty = at.y + y;
    if (ty < 0 || ty >= height_) continue;
    for (int x = 0; x < picture.width; ++x) {
      const int tx = at.x + x;
      if (tx < 0 || tx >= width_) continue;
      const engine::Rgba8 c = picture.Get(x, y);
      if (c.a == 0) continue;
      // Blend multiplies by alpha itself, so the picture's colours are taken as straight, not
      // premultiplied.
      Blend(tx, ty, glm::vec4(c.r, c.g, c.b, c.a) / 255.0f, 1.0f);
    }
  }
}

engine::Image Painter::TakeImage() const {
  engine::Image image(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const glm::vec4& p = pixels_[static_cast<size_t>(y) * width_ + x];
      // Undoes the premultiplication; fully transparent pixels become black with alpha 0 instead
      // of dividing by zero.
      const glm::vec3 straight = p.w > 0.0f ? glm::vec3(p) / p.w : glm::vec3(0.0f);
      image.Set(x, y, {ToByte(straight.x), ToByte(straight.y), ToByte(straight.z), ToByte(p.w)});
    }
  }
  return image;
}

}  // namespace game::paint
