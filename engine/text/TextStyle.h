#pragma once
// How a piece of text is set: face, size, colour, alignment in its box, line
// spacing, wrapping and whether colour markup is read.

#include <glm/glm.hpp>

#include "engine/text/Font.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
  Font font;
  int pixelSize = 32;                       // em size in pixels
  glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};  // of text outside colour tags
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  float lineSpacing = 1.0f;  // a multiple of the face's own line height
  bool wrap = true;          // break lines at the box width
  bool richText = true;      // read <color=...> tags

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine
