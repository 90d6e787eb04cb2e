#pragma once
// The parts of a speech bubble's look, on the root of the shared bubble
// template (content/Prefabs/ChatBubble.json): the label its line is written
// into and its tails, the first of which marks where the bubble grows from.
// A tail's tip is the bottom right corner of its picture; mirroring a tail
// (a negative horizontal scale) puts the tip at the bottom left corner.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class ChatBubbleLook : public engine::Component {
 public:
  engine::ui::Text* Text() const;
  void SetText(engine::ui::Text* text);
  std::vector<engine::ui::RectTransform*> Tails() const;
  void SetTails(const std::vector<engine::ui::RectTransform*>& tails);

  // Mirrors every tail about its own centre.
  void FlipTails();
  // The first tail's tip in world space; none without a tail.
  bool TailTip(glm::vec3& world) const;

 private:
  engine::Handle<engine::ui::Text> text_;
  std::vector<engine::Handle<engine::ui::RectTransform>> tails_;
};

}  // namespace game
