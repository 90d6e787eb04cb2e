#pragma once
// How the outline of a worn item and the silhouette left on the page look
// (the wardrobe's book settings, WardrobeData.h).

#include <glm/glm.hpp>

namespace game {

struct ArtItemShapes {
  glm::vec4 outlineColour{1.0f};
  float outlineWidthPx = 10.0f;
  glm::vec4 glowColour{1.0f};
  float glowWidthPx = 6.0f;
  glm::vec4 silhouetteColour{0.0f, 0.0f, 0.0f, 0.22f};  // alpha = opacity
};

}  // namespace game
