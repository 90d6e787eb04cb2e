/*
 * Fills the parts of the output outside the game's area in layers: a solid colour, an optional
 * picture, a shade and a shadow along the area's edge. Paint cuts the free space into at most four
 * rectangles and draws the layers into each one under a clip rectangle. The picture and shadow are
 * placed relative to the whole output and the area, so the clip alone decides which part of them a
 * band shows.
 */
#include "engine/gfx/ScreenBands.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Texture.h"

namespace engine {
namespace {

// Clamps before scaling, so a channel outside 0..1 cannot wrap around in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
uint8_t ChannelByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color BandColor(const glm::vec4& c) {
  return {ChannelByte(c.x), ChannelByte(c.y), ChannelByte(c.z), ChannelByte(c.w)};
}

void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, const glm::vec4& color) {
  const SDL_Color c = BandColor(color);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &rect);
}

// A band and the direction from the game's area into it, for the shadow.
struct Band {
  SDL_Rect rect;
  glm::ivec2 away;
};

// Left and right span the output's height; top and bottom only the area's
// width, so no pixel is painted twice.
std::vector<Band> BandsAround(glm::ivec2 output, const ScreenRect& area) {
  // For an output of 1920x1080 and an area of 1440x1080 at (240, 0), left is 240 and right is
  // 1680. That gives two side bands 240 wide, while the top and bottom ones have height 0.
  const int left = area.origin.x;
  const int right = area.origin.x + area.size.x;
  const int top = area.origin.y;
  const int bottom = area.origin.y + area.size.y;
  const std::array<Band, 4> all = {{
      {{0, 0, left, output.y}, {-1, 0}},
      {{right, 0, output.x - right, output.y}, {1, 0}},
      {{left, 0, area.size.x, top}, {0, -1}},
      {{left, bottom, area.size.x, output.y - bottom}, {0, 1}},
  }};
  std::vector<Band> bands;
  for (const Band& band : all) {
    // Drops bands without any surface, including negative sizes from an area that reaches past the
    // output.
    if (band.rect.w > 0 && band.rect.h > 0) bands.push_back(band);
  }
  return bands;
}

// The picture scaled to cover the output, centred.
SDL_Rect CoverRect(glm::ivec2 output, glm::ivec2 picture) {
  // The larger ratio covers both axes. For an output of 1600x900 and a picture of 800x600 the
  // ratios are 2 and 1.5, so the picture becomes 1600x1200 at (0, -150), losing 150 rows above and
  // below.
  const float scale = std::max(static_cast<float>(output.x) / static_cast<float>(picture.x),
                               static_cast<float>(output.y) / static_cast<float>(picture.y));
  // Rounded up so that a fractional size does not leave an uncovered line at the edge.
  const glm::ivec2 size(glm::ceil(glm::vec2(picture) * scale));
  const glm::ivec2 origin = (output - size) / 2;
  return {origin.x, origin.y, size.x, size.y};
}

// A strip along the edge of the area facing `band`, fading from the shadow
// colour at the edge to nothing.
void Shadow(SDL_Renderer* renderer, const Band& band, const ScreenRect& area, float reach,
            const glm::vec4& color) {
  const SDL_Color dark = BandColor(color);
  // Same colour with zero alpha, so only the opacity changes across the strip and not the hue.
  const SDL_Color clear = BandColor({color.x, color.y, color.z, 0.0f});
  const glm::vec2 a(area.origin);
  const glm::vec2 b(area.origin + area.size);
  glm::vec2 edgeFrom, edgeTo;  // along the area's edge
  if (band.away.x < 0) {
    edgeFrom = {a.x, a.y}, edgeTo = {a.x, b.y};
  } else if (band.away.x > 0) {
    edgeFrom = {b.x, a.y}, edgeTo = {b.x, b.y};
  } else if (band.away.y < 0) {
    edgeFrom = {a.x, a.y}, edgeTo = {b.x, a.y};
  } else {
    edgeFrom = {a.x, b.y}, edgeTo = {b.x, b.y};
  }
  // Since away is a unit step along one axis, this moves the outer two corners straight out from
  // the edge by reach pixels.
  const glm::vec2 out = glm::vec2(band.away) * reach;
  const std::array<SDL_Vertex, 4> vertices = {{
      {{edgeFrom.x, edgeFrom.y}, dark, {0, 0}},
      {{edgeTo.x, edgeTo.y}, dark, {0, 0}},
      {{edgeTo.x + out.x, edgeTo.y + out.y}, clear, {0, 0}},
      {{edgeFrom.x + out.x, edgeFrom.y + out.y}, clear, {0, 0}},
  }};
  // Two triangles share the diagonal from corner 0 to corner 2 and together form the strip.
  const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

}  // namespace

void ScreenBands::Paint(GraphicsDevice& device, glm::ivec2 output,
                        const ScreenRect& screenArea) const {
  const std::vector<Band> bands = BandsAround(output, screenArea);
  if (bands.empty()) return;
  SDL_Renderer* renderer = device.renderer();
  // From here on the device draws to the screen with the whole output as viewport, and Paint
  // leaves both set that way. The band rectangles are in output pixels, so they need this
  // viewport.
  device.SetTarget(nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
  TextureBinding picture;
  if (look_.picture) picture = look_.picture->Bind(device);
  const SDL_Rect cover =
      picture.texture ? CoverRect(output, look_.picture->size()) : SDL_Rect{0, 0, 0, 0};
  for (const Band& band : bands) {
    SDL_RenderSetClipRect(renderer, &band.rect);
    // The base colour replaces whatever the output held, with its alpha forced to 1. The shade and
    // shadow need blending, so the mode is switched back right after it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    Fill(renderer, band.rect, {glm::vec3(look_.color), 1.0f});
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (picture.texture) SDL_RenderCopy(renderer, picture.texture, nullptr, &cover);
    if (look_.shade.w > 0.0f) Fill(renderer, band.rect, look_.shade);
    if (look_.shadow.w > 0.0f) {
      // With an area of 1440x1080 and a shadowReach of 2.5 this is 1080 * 2.5 / 100 = 27 pixels.
      const float reach = static_cast<float>(std::min(screenArea.size.x, screenArea.size.y)) *
                          look_.shadowReach / 100.0f;
      Shadow(renderer, band, screenArea, reach, look_.shadow);
    }
  }
  // Without this, later drawing to the screen would stay limited to the last band.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
