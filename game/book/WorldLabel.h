#pragma once
// A line of text painted onto a box in the world: the titles on the book's
// name tags and the words of the emote bubble. The text is painted into a
// picture once per change (never per frame) and shown by the sprite renderer
// on the label's object, centred on the object.

#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class WorldLabel : public engine::Component {
 public:
  // How the text is set, the box it is set in (pixels) and how large the
  // painted pixels are in the world. Set before the text (content sets them
  // in that order); the style's font may be invalid, then nothing is painted
  // (the text is still kept).
  const engine::TextStyle& Style() const { return style_; }
  void SetStyle(engine::TextStyle style) { style_ = std::move(style); }
  glm::vec2 BoxPixels() const { return box_; }
  void SetBoxPixels(glm::vec2 boxPixels) { box_ = boxPixels; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  // Pictures painted so far.
  int PaintCount() const { return paintCount_; }

 private:
  void Paint();

  engine::TextStyle style_;
  glm::vec2 box_{0.0f};
  float pixelsPerUnit_ = 32.0f;
  std::string text_;
  int paintCount_ = 0;
};

}  // namespace game
