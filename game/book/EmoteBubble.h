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
#include "game/book/BookLinks.h"

namespace engine {
class Prefab;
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

  // The label the line is painted on (content: the bubble's prefab, whose
  // root's origin is the tail's tip).
  void SetLabel(WorldLabel* label);
  WorldLabel* Label() const;

  // The book's link that shows a bubble (BookLinks::showEmoteBubble): an
  // instance of `prefab`, whose root carries the bubble, under the speaker;
  // the doll says the line's voice as it shows.
  static decltype(BookLinks::showEmoteBubble) ShowFrom(
      std::shared_ptr<const engine::Prefab> prefab);

  // Places this bubble (made under its speaker) at `localPosition`, scale
  // `scale`, on its parent's layer (so that it is seen by whoever sees the
  // speaker), and starts it saying `text`.
  void Place(const glm::vec3& localPosition, float scale, std::string text);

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
