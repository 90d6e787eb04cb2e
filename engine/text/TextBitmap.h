#pragma once
// Painted text: straight-alpha RGBA pixels (rows from the top) and where they
// sit in the layout box.

#include <glm/glm.hpp>

#include "engine/gfx/Image.h"

namespace engine {

struct TextBitmap {
  Image image;
  glm::ivec2 origin{0};  // top-left of the image in box coordinates (y down)

  bool empty() const { return image.empty(); }
  glm::ivec2 size() const { return {image.width, image.height}; }
};

}  // namespace engine
