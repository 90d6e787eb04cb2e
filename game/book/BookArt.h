#pragma once
// The pictures and the type face the fashion book is built from. Loaded from
// the cooked art (through the sprite library); any piece may be missing, and
// is then simply not drawn. Tests build one by hand from plain pictures.

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "engine/text/Font.h"
#include "game/book/EmoteBubble.h"

namespace engine {
class Sprite;
}

namespace game {

class SpriteLibrary;

struct BookArt {
  std::shared_ptr<engine::Sprite> spread;
  // Page backgrounds, left and right, at the page picture's density.
  std::array<std::shared_ptr<engine::Sprite>, 2> pages;
  std::array<std::shared_ptr<engine::Sprite>, 2> nameTags;
  // Where a tag's title goes (x, y, w, h from the top-left, pixels) and its
  // colour.
  glm::vec4 nameTagTextRectPx{96.0f, 34.0f, 288.0f, 58.0f};
  glm::vec4 nameTagTextColour{1.0f};
  std::shared_ptr<engine::Sprite> nextButton;
  std::shared_ptr<engine::Sprite> nextButtonGlow;
  EmoteBubble::Art bubble;
  // Titles, captions and bubbles.
  engine::Font font;

  static BookArt Load(SpriteLibrary& sprites);
};

}  // namespace game
