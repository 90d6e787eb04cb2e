#pragma once
// A bubble made at run time to say one line and go (the book's emotes,
// battle lines): an instance of a free bubble's prefab, whose root carries a
// ChatBox, made under the speaker and drawn on the speaker's layer, so that
// whoever sees the speaker sees the bubble.

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

class ChatBox;

// Places the bubble at `localPosition` and uniform `scale` under `parent`
// (its open pose), mirrors its tail when asked and starts it saying `text`
// with `voice` (may be null): ChatBox::SetCustomData. Null, and nothing
// left behind, when the prefab's root has no ChatBox.
ChatBox* ShowCustomChatBox(const engine::Prefab& prefab, engine::Transform& parent,
                           const glm::vec3& localPosition, float scale, std::string text,
                           std::shared_ptr<const engine::AudioClip> voice, bool flipTail = false);

}  // namespace game
