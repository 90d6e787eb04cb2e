#pragma once
// The pictures and the type face the fashion book is built from: the
// wardrobe's book pieces (through the sprite library), the book's own
// lesson pictures and the title font of the font content. Any piece may be
// missing, and is then simply not drawn. Tests build one by hand from plain
// pictures.

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "game/book/EmoteBubble.h"

namespace engine {
class AssetSource;
class Sprite;
}  // namespace engine

namespace game {

class SpriteLibrary;

struct BookArt {
  // The font of the book's titles, captions and bubbles.
  static constexpr std::string_view kFontPath = "Fonts/Title";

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
  // The lessons: the caption strip (and its wide form for longer lines), the
  // drag arrow and the swipe chevrons; the glow round the place of a garment
  // the hand keeps.
  std::shared_ptr<engine::Sprite> caption;
  std::shared_ptr<engine::Sprite> captionWide;
  std::shared_ptr<engine::Sprite> placeGlow;
  std::shared_ptr<engine::Sprite> dragArrow;
  std::shared_ptr<engine::Sprite> swipeChevrons;
  EmoteBubble::Art bubble;
  // Titles, captions and bubbles.
  engine::Font font;

  // `source` gives the pictures the library does not know and the font.
  static BookArt Load(SpriteLibrary& sprites, engine::AssetSource& source);
  // What Load names by path, for the start-up check of required content.
  static std::vector<std::string> ContentPaths();
};

}  // namespace game
