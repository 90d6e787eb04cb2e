/*
 * Draws the outline and the silhouette of a garment from its own pixels. GarmentPixels cuts the
 * garment's rect out of its texture, OutlinePicture or SilhouettePicture turns the cut into a new
 * image, and SpriteOver wraps that in a sprite whose pivot falls on the same spot of the garment.
 * The outline rests on a distance field: each pixel's distance to the nearest opaque garment pixel
 * decides between band, glow and nothing. No state is kept between calls.
 */
#include "game/wardrobe/ItemShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"

namespace game {
namespace {

// Pixels at least half opaque count as the garment.
constexpr uint8_t INSIDE_ALPHA = 128;
// Huge but finite on purpose: with real infinities the subtraction in DistanceTransform1D would
// give NaN. In a picture without inside pixels each distance ends near 1e10, far beyond any band,
// so the outline comes out clear.
constexpr double FAR = 1e20;  // squared distance of "no inside pixel yet"

// Clamping first keeps colours outside 0 to 1 from wrapping around in the byte.
uint8_t ToByte(float unit) {
  return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

// Exact squared distances along one line, as the lower envelope of the
// parabolas rooted at each sample: f holds squared distances in and gets the
// transformed ones out. Doubles, because "far" samples are huge.
void DistanceTransform1D(std::vector<double>& f, std::vector<double>& out, std::vector<int>& roots,
                         std::vector<double>& bounds) {
  const int n = static_cast<int>(f.size());
  // An empty line would leave bounds with a single slot, while bounds[1] is written below.
  if (n == 0) return;
  roots.assign(n, 0);
  bounds.assign(n + 1, 0.0);
  // The place where the parabolas of samples q and p are equally high; q must differ from p. With
  // f = 0 at samples 0 and 3 it is 9 / 6 = 1.5, midway between them.
  const auto crossing = [&f](int q, int p) {
    const double dq = q, dp = p;
    return ((f[q] + dq * dq) - (f[p] + dp * dp)) / (2.0 * (dq - dp));
  };
  int k = 0;
  // roots[k] is the lowest parabola from bounds[k] to bounds[k + 1]. The minus infinity at the
  // start also stops the loop below, since no finite crossing lies under it and k cannot fall
  // below 0.
  bounds[0] = -std::numeric_limits<double>::infinity();
  bounds[1] = std::numeric_limits<double>::infinity();
  for (int q = 1; q < n; ++q) {
    double s = crossing(q, roots[k]);
    // If the new parabola wins from before the last root's stretch begins, that root is nowhere
    // the lowest and is dropped.
    while (s <= bounds[k]) {
      --k;
      s = crossing(q, roots[k]);
    }
    ++k;
    roots[k] = q;
    bounds[k] = s;
    bounds[k + 1] = std::numeric_limits<double>::infinity();
  }
  out.assign(n, 0.0);
  k = 0;
  // Both q and the bounds grow, so k only moves forward and the pass stays linear. For f = {0,
  // FAR, FAR, 0} the roots are 0 and 3 with the bound at 1.5, and the result is {0, 1, 1, 0}.
  for (int q = 0; q < n; ++q) {
    while (bounds[k + 1] < q) ++k;
    const double d = q - roots[k];
    out[q] = d * d + f[roots[k]];
  }
  // The caller's line gets the result, and the old buffer stays in out as scratch for the next
  // line.
  f.swap(out);
}

// Distance in pixels from every pixel of a (width x height) grid to the
// nearest inside pixel.
std::vector<float> DistanceToInside(const std::vector<bool>& inside, int width, int height) {
  std::vector<double> squared(inside.size());
  for (size_t i = 0; i < inside.size(); ++i) squared[i] = inside[i] ? 0.0 : FAR;
  std::vector<double> line, scratch, bounds;
  std::vector<int> roots;
  // Squared distances add up by axis, so a pass over columns followed by one over rows is exact.
  // For an inside pixel 3 columns and 4 rows away, the first pass leaves 16 in its column, the
  // second adds 9, and the root of 25 is 5.
  for (int x = 0; x < width; ++x) {
    line.resize(height);
    for (int y = 0; y < height; ++y) line[y] = squared[static_cast<size_t>(y) * width + x];
    DistanceTransform1D(line, scratch, roots, bounds);
    for (int y = 0; y < height; ++y) squared[static_cast<size_t>(y) * width + x] = line[y];
  }
  for (int y = 0; y < height; ++y) {
    const auto row = squared.begin() + static_cast<ptrdiff_t>(y) * width;
    line.assign(row, row + width);
    DistanceTransform1D(line, scratch, roots, bounds);
    std::copy(line.begin(), line.end(), row);
  }
  std::vector<float> distance(squared.size());
  for (size_t i = 0; i < squared.size(); ++i)
    distance[i] = static_cast<float>(std::sqrt(squared[i]));
  return distance;
}

std::shared_ptr<engine::Sprite> SpriteOver(engine::Image picture, const engine::Sprite& garment,
                                           int padding) {
  const engine::PixelRect& rect = garment.rect();
  const glm::vec2 pivotPx = garment.pivot() * glm::vec2(rect.width, rect.height);
  // The size is read before the picture is moved into the texture.
  const glm::vec2 size(static_cast<float>(picture.width), static_cast<float>(picture.height));
  // Padding shifts the pivot along with the garment: pivot pixel (50, 0) of a 100 x 200 rect with
  // 17 pixels of padding becomes (67, 17) of 134 x 234.
  const glm::vec2 pivot = (pivotPx + glm::vec2(static_cast<float>(padding))) / size;
  auto texture = engine::Texture::FromImage(std::move(picture), {.keepCpuCopy = false});
  return engine::Sprite::Create(std::move(texture), {0, 0, size.x, size.y}, pivot,
                                garment.pixelsPerUnit());
}

// The garment's own pixels: its rect cut from its texture.
std::optional<engine::Image> GarmentPixels(const engine::Sprite& garment) {
  if (!garment.texture()) return std::nullopt;
  // Read for the outline or silhouette only: the garment's picture keeps no
  // copy of its pixels for it.
  const auto pixels = garment.texture()->PixelsForOneRead();
  if (!pixels) return std::nullopt;
  const engine::PixelRect& rect = garment.rect();
  const int width = static_cast<int>(rect.width);
  const int height = static_cast<int>(rect.height);
  // Rects count from the bottom-left; images are stored from the top.
  const int left = static_cast<int>(rect.x);
  // In a texture 512 high, a rect at y = 100 that is 200 high starts at row 512 - 100 - 200 = 212
  // from the top.
  const int top = pixels->height - static_cast<int>(rect.y) - height;
  engine::Image cut(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) cut.Set(x, y, pixels->Get(left + x, top + y));
  }
  return cut;
}

}  // namespace

engine::Image OutlinePicture(const engine::Image& source, const ArtItemShapes& style,
                             int& padding) {
  // Negative widths count as none.
  const float band = std::max(style.outlineWidthPx, 0.0f);
  const float glow = std::max(style.glowWidthPx, 0.0f);
  // The extra pixel leaves room for the soft edge drawn when there is no glow. A band of 10 and a
  // glow of 6 give 17.
  padding = static_cast<int>(std::ceil(band + glow)) + 1;
  const int width = source.width + 2 * padding;
  const int height = source.height + 2 * padding;
  std::vector<bool> inside(static_cast<size_t>(width) * height, false);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (source.Get(x, y).a >= INSIDE_ALPHA) {
        inside[static_cast<size_t>(y + padding) * width + x + padding] = true;
      }
    }
  }
  const std::vector<float> distance = DistanceToInside(inside, width, height);
  engine::Image picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = distance[static_cast<size_t>(y) * width + x];
      glm::vec4 colour(0.0f);
      // Garment pixels have distance 0 and are filled too, so the outline has to be drawn behind
      // the item.
      if (d <= band) {
        colour = style.outlineColour;
      } else if (glow > 0.0f && d <= band + glow) {
        colour = style.glowColour;
        // With a band of 10 and a glow of 6, a pixel at distance 13 keeps half of the glow's
        // alpha.
        colour.w *= 1.0f - (d - band) / glow;  // the glow fades out
      } else if (glow <= 0.0f && d < band + 1.0f) {
        colour = style.outlineColour;
        // With a band of 10, distance 10.25 keeps three quarters of the alpha.
        colour.w *= band + 1.0f - d;  // a soft outer edge
      }
      picture.Set(x, y, {ToByte(colour.x), ToByte(colour.y), ToByte(colour.z), ToByte(colour.w)});
    }
  }
  return picture;
}

engine::Image SilhouettePicture(const engine::Image& source) {
  engine::Image picture(source.width, source.height);
  for (int y = 0; y < source.height; ++y) {
    // The alpha is copied as it is, without the half-opaque cut of the outline, so soft edges stay
    // soft.
    for (int x = 0; x < source.width; ++x) picture.Set(x, y, {255, 255, 255, source.Get(x, y).a});
  }
  return picture;
}

std::shared_ptr<engine::Sprite> MakeOutlineSprite(const engine::Sprite& garment,
                                                  const ArtItemShapes& style) {
  const auto pixels = GarmentPixels(garment);
  if (!pixels) return nullptr;
  int padding = 0;
  // The call sets padding, which SpriteOver then needs to line the pivot up.
  engine::Image picture = OutlinePicture(*pixels, style, padding);
  return SpriteOver(std::move(picture), garment, padding);
}

std::shared_ptr<engine::Sprite> MakeSilhouetteSprite(const engine::Sprite& garment) {
  const auto pixels = GarmentPixels(garment);
  if (!pixels) return nullptr;
  return SpriteOver(SilhouettePicture(*pixels), garment, 0);
}

}  // namespace game
