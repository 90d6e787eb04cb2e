#pragma once
// The small comment bubble the fashion book pops up beside the doll's head
// when she receives an item: it grows out of its tail with the whole line,
// stays two seconds, shrinks back into the tail and removes itself.
//
// The book only asks for "a bubble under me saying this"
// (BookLinks::showEmoteBubble) and watches whether it is still there, so the
// story's dialog bubble can take its place without the book changing. The
// bubble itself is silent: whoever shows it plays the line's voice.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class WorldLabel;

class EmoteBubble : public engine::Component {
 public:
  static constexpr float SHOW_DELAY = 0.25f;
  static constexpr float OPEN_SECONDS = 0.5f;
  // From the start of the opening to the start of the closing delay.
  static constexpr float STAY_SECONDS = 2.0f;
  static constexpr float CLOSE_DELAY = 0.25f;
  static constexpr float CLOSE_SECONDS = 0.5f;

  // The bubble's look: its frame (pivot at the tail's tip) and how its text
  // is set in the frame's text box.
  struct Art {
    std::shared_ptr<engine::Sprite> frame;
    glm::vec4 textRectPx{40.0f, 36.0f, 340.0f, 160.0f};  // x, y, w, h from the top-left
    float pixelsPerUnit = 140.0f;
    engine::TextStyle textStyle;
  };

  // Builds a bubble under `parent` at `localPosition`, scale `scale`, and
  // starts it saying `text`.
  static EmoteBubble& Create(engine::Transform& parent, const Art& art,
                             const glm::vec3& localPosition, float scale, std::string text);

  // Shows `text` at once: records the current pose as the open one, shrinks
  // to nothing at the tail and plays the bubble's life from there.
  void SetCustomData(std::string text);
  const std::string& Text() const { return text_; }

 private:
  engine::Routine Life();

  engine::Handle<WorldLabel> label_;
  std::string text_;
  glm::vec3 openScale_{1.0f};
};

}  // namespace game
