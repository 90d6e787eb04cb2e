#pragma once
// Converts where SDL reports the pointer into screen pixels as Input wants
// them: origin at the bottom-left, in drawable pixels. Window coordinates are
// in points (smaller than pixels on high-density displays) from the top-left;
// fingers are 0..1 across the window from the top-left.

#include <glm/glm.hpp>

namespace engine {

glm::vec2 WindowPointToScreen(glm::vec2 point, glm::ivec2 windowSize, glm::ivec2 drawableSize);
glm::vec2 FingerToScreen(glm::vec2 normalized, glm::ivec2 drawableSize);

}  // namespace engine
