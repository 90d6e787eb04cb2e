#include "engine/platform/PointerMapping.h"

namespace engine {

glm::vec2 WindowPointToScreen(glm::vec2 point, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  const glm::vec2 drawable(drawableSize);
  const glm::vec2 scale = glm::vec2(windowSize.x > 0 ? drawable.x / windowSize.x : 1.0f,
                                    windowSize.y > 0 ? drawable.y / windowSize.y : 1.0f);
  const glm::vec2 pixels = point * scale;
  return {pixels.x, drawable.y - pixels.y};
}

glm::vec2 FingerToScreen(glm::vec2 normalized, glm::ivec2 drawableSize) {
  const glm::vec2 drawable(drawableSize);
  return {normalized.x * drawable.x, (1.0f - normalized.y) * drawable.y};
}

}  // namespace engine
