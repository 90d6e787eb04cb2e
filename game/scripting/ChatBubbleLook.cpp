/*
 * Holds handles to a bubble's label and tails, mirrors the tails and works out where the first one
 * points. The order of the tails matters, because TailTip looks at the front one alone.
 */
#include "game/scripting/ChatBubbleLook.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

engine::ui::Text* ChatBubbleLook::Text() const {
  return text_.get();
}

void ChatBubbleLook::SetText(engine::ui::Text* text) {
  text_ = text;
}

std::vector<engine::ui::RectTransform*> ChatBubbleLook::Tails() const {
  std::vector<engine::ui::RectTransform*> tails;
  for (const auto& tail : tails_) tails.push_back(tail.get());
  return tails;
}

void ChatBubbleLook::SetTails(const std::vector<engine::ui::RectTransform*>& tails) {
  tails_.clear();
  for (engine::ui::RectTransform* tail : tails) tails_.emplace_back(tail);
}

void ChatBubbleLook::FlipTails() {
  for (const auto& handle : tails_) {
    engine::ui::RectTransform* tail = handle.get();
    if (tail == nullptr) continue;
    glm::vec3 scale = tail->transform().localScale();
    // Only the sign changes, so 0.8 becomes -0.8 and a second flip restores it.
    scale.x = -scale.x;
    tail->transform().setLocalScale(scale);
  }
}

bool ChatBubbleLook::TailTip(glm::vec3& world) const {
  engine::ui::RectTransform* tail = tails_.empty() ? nullptr : tails_.front().get();
  // With no tails, or with the first one gone, world is left untouched, so callers must check the
  // result before using it.
  if (tail == nullptr) return false;
  // The bottom right corner of the picture as drawn: with a mirrored tail
  // that corner lands on the left.
  const engine::ui::UiRect rect = tail->rect();
  world = tail->LocalToWorld({rect.max().x, rect.min.y});
  return true;
}

}  // namespace game
