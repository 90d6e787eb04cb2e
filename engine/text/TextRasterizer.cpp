/*
 * Paints a layout into one bitmap in two passes. The first renders each non-empty line to its own
 * surface and widens the bounds to hold it; only then can the image be allocated. The second walks
 * lines and glyphs side by side, gives each pixel column a colour, and combines that colour with
 * the surface's coverage. Both passes use the line positions from the layout, and the bitmap's
 * origin records where the image sits in the box.
 */
#include "engine/text/TextRasterizer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Shaping.h"

namespace engine {
namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

// White text on transparent: the alpha of each pixel is the glyph coverage.
OwnedSurface RenderCoverage(TTF_Font* face, std::string_view text) {
  // The face gets the same direction and script as when the line was measured, so the rendered run
  // matches the laid-out widths.
  PrepareShaping(face, text);
  const std::string terminated(text);
  OwnedSurface surface(
      TTF_RenderUTF8_Blended(face, terminated.c_str(), SDL_Color{255, 255, 255, 255}));
  // Painting reads alpha from the top byte of 32-bit pixels, so other formats are converted. The
  // unconverted surface is freed on return, and a failed render is passed on as null.
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  return OwnedSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Clamping first keeps out-of-range colours from wrapping in the byte; 0.5 becomes 127.5 and
// rounds to 128.
uint8_t ToByte(float unit) {
  return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

TextBitmap RasterizeText(const TextLayout& layout) {
  TextBitmap bitmap;
  TTF_Font* face = layout.font().AtSize(layout.pixelSize());
  if (!face || layout.empty() || layout.boundsSize().x <= 0.0f) return bitmap;

  const std::string& visible = layout.visibleText();
  // Every line first: a line whose marks stack above the face's ascent
  // (Vietnamese) comes out taller than the layout's line, and the picture
  // grows to hold all of it rather than cutting its lowest rows.
  std::vector<OwnedSurface> surfaces(layout.lines().size());
  glm::vec2 low = layout.boundsMin();
  glm::vec2 high = layout.boundsMin() + layout.boundsSize();
  for (size_t lineIndex = 0; lineIndex < layout.lines().size(); ++lineIndex) {
    const LaidOutLine& line = layout.lines()[lineIndex];
    if (line.end <= line.begin) continue;
    surfaces[lineIndex] =
        RenderCoverage(face, std::string_view(visible).substr(line.begin, line.end - line.begin));
    if (const SDL_Surface* surface = surfaces[lineIndex].get()) {
      low = glm::min(low, line.position);
      high = glm::max(high, line.position + glm::vec2(surface->w, surface->h));
    }
  }
  // Floor and ceil round outwards, so a fractional height, possible with a scaled line advance,
  // still gets its last row.
  bitmap.origin = glm::ivec2(glm::floor(low));
  const glm::ivec2 far(glm::ceil(high));
  const glm::ivec2 size = glm::max(far - bitmap.origin, glm::ivec2(0));
  bitmap.image = Image(size.x, size.y);

  const auto& glyphs = layout.glyphs();
  size_t glyph = 0;
  for (size_t lineIndex = 0; lineIndex < layout.lines().size(); ++lineIndex) {
    const LaidOutLine& line = layout.lines()[lineIndex];
    // The glyph index moves past this line's characters before any skip below, so a line that is
    // not painted does not shift the colours of later ones.
    const size_t firstGlyph = glyph;
    while (glyph < glyphs.size() && glyphs[glyph].line == static_cast<int>(lineIndex)) ++glyph;
    if (line.end <= line.begin) continue;
    const OwnedSurface& surface = surfaces[lineIndex];
    if (!surface || SDL_LockSurface(surface.get()) != 0) continue;

    // The colour of every column of the line, from the character over it.
    std::vector<glm::u8vec4> columnColor(static_cast<size_t>(surface->w));
    // Each glyph colours from its pen to the right edge and the next overwrites its share. With
    // pens at 0 and 12 in 30 columns, the first keeps 0 to 11 and the second 12 to 29, including
    // any overhang.
    for (size_t g = firstGlyph; g < glyph; ++g) {
      const int from = g == firstGlyph
                           ? 0
                           : static_cast<int>(std::lround(glyphs[g].position.x - line.position.x));
      const glm::vec4& c = glyphs[g].color;
      const glm::u8vec4 color(ToByte(c.x), ToByte(c.y), ToByte(c.z), ToByte(c.w));
      for (int x = std::max(from, 0); x < surface->w; ++x)
        columnColor[static_cast<size_t>(x)] = color;
    }

    const glm::ivec2 at = glm::ivec2(line.position) - bitmap.origin;
    const auto* rows = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
      const int ty = at.y + y;
      if (ty < 0 || ty >= size.y) continue;
      // Rows are found through the pitch, in bytes, because a surface may pad its rows.
      const auto* row =
          reinterpret_cast<const uint32_t*>(rows + static_cast<ptrdiff_t>(y) * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        const int tx = at.x + x;
        if (tx < 0 || tx >= size.x) continue;
        const uint32_t coverage = row[x] >> 24;
        // Uncovered pixels are not written, so a line's transparent area does not erase an
        // overlapping line painted earlier.
        if (coverage == 0) continue;
        const glm::u8vec4& color = columnColor[static_cast<size_t>(x)];
        // Adding 127 rounds the division to nearest: coverage 200 with alpha 200 gives 40127 / 255
        // = 157, where plain truncation gives 156.
        bitmap.image.Set(tx, ty,
                         Rgba8{color.x, color.y, color.z,
                               static_cast<uint8_t>((coverage * color.w + 127) / 255)});
      }
    }
    SDL_UnlockSurface(surface.get());
  }
  return bitmap;
}

}  // namespace engine
