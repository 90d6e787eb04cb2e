/*
 * Brings both kinds of pointer position to drawable pixels first, then through one shared step
 * that moves them into the game's area, clamps them and turns y upwards.
 */
#include "engine/platform/PointerMapping.h"

namespace engine {
namespace {

ScreenRect AreaOf(const WindowGeometry& geometry) {
  if (geometry.screenArea.size.x > 0 && geometry.screenArea.size.y > 0) return geometry.screenArea;
  return {{0, 0}, geometry.drawableSize};
}

// A drawable pixel (origin top-left) to the game's screen.
ScreenPoint DrawablePixelToScreen(glm::vec2 pixel, const WindowGeometry& geometry) {
  const ScreenRect area = AreaOf(geometry);
  const glm::vec2 origin(area.origin);
  const glm::vec2 size(area.size);
  // With an area of 900x1600 at (100, 0), pixel (50, 400) lies in the left band: x clamps from -50
  // to 0 and y flips to 1200, giving (0, 1200).
  const glm::vec2 inArea = glm::clamp(pixel - origin, glm::vec2(0.0f), size);
  return {{inArea.x, size.y - inArea.y}, area.Contains(pixel)};
}

}  // namespace

ScreenPoint WindowPointToScreen(glm::vec2 point, const WindowGeometry& geometry) {
  const glm::vec2 drawable(geometry.drawableSize);
  const glm::ivec2 window = geometry.windowSize;
  // Pixels per point: 2 for a 540-point window over 1080 pixels. A zero window size gives 1 and
  // avoids a division by zero.
  const glm::vec2 scale = glm::vec2(window.x > 0 ? drawable.x / window.x : 1.0f,
                                    window.y > 0 ? drawable.y / window.y : 1.0f);
  return DrawablePixelToScreen(point * scale, geometry);
}

ScreenPoint FingerToScreen(glm::vec2 normalized, const WindowGeometry& geometry) {
  return DrawablePixelToScreen(normalized * glm::vec2(geometry.drawableSize), geometry);
}

}  // namespace engine
