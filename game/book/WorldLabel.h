#pragma once
// A line of text painted onto a box in the world: the titles on the book's
// name tags and the words of the emote bubble. The text is painted into a
// picture once per change (never per frame) and shown by the sprite renderer
// on the label's object, centred on the object. A label that has not woken
// (built asleep for a content check, or on an object never shown yet) paints
// when it wakes, so checking or preparing content rasterizes no text.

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
  // All three at once, painting the text kept so far.
  void Setup(engine::TextStyle style, glm::vec2 boxPixels, float pixelsPerUnit);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // The face the text is set in.
  const engine::Font& Font() const { return style_.font; }
  // Text and face at once, painted once (a change of language changes both).
  void SetTextAndFont(std::string text, engine::Font font);

  // Pictures painted so far.
  int PaintCount() const { return paintCount_; }
  // The pixel size the text was last painted at: the style's, or smaller
  // for a text that would not fit its box.
  int PaintedPixelSize() const { return fittedPixelSize_; }

 protected:
  void Awake() override;

 private:
  // Paints now when awake, else when the label wakes.
  void Repaint();
  void Paint();
  int FittedPixelSize() const;

  engine::TextStyle style_;
  glm::vec2 box_{0.0f};
  float pixelsPerUnit_ = 32.0f;
  std::string text_;
  int paintCount_ = 0;
  int fittedPixelSize_ = 0;
  bool paintPending_ = false;
};

}  // namespace game
