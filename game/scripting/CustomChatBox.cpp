/*
 * Makes a bubble from a prefab under a speaker, prepares it and hands it to
 * ChatBox::SetCustomData, which starts its timed life.
 */
#include "game/scripting/CustomChatBox.h"

#include "engine/content/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/scripting/ChatBox.h"

namespace game {

namespace {

void SetLayerOfTree(engine::Transform& part, int layer) {
  part.gameObject().setLayer(layer);
  for (engine::Transform* child : part.children()) SetLayerOfTree(*child, layer);
}

}  // namespace

ChatBox* ShowCustomChatBox(const engine::Prefab& prefab, engine::Transform& parent,
                           const glm::vec3& localPosition, float scale, std::string text,
                           std::shared_ptr<const engine::AudioClip> voice, bool flipTail) {
  engine::GameObject& object = engine::Instantiate(prefab, parent.gameObject().world(), &parent);
  ChatBox* bubble = object.GetComponent<ChatBox>();
  if (bubble == nullptr) {
    engine::Destroy(object);
    return nullptr;
  }
  SetLayerOfTree(object.transform(), parent.gameObject().layer());
  // Written after the copy is made, because enabling a ChatBox sets its scale to zero.
  object.transform().setLocalPosition(localPosition);
  object.transform().setLocalScale(scale);
  // SetCustomData records the tail's tip as the point to grow from, so a flip after it would leave
  // that point at the wrong corner.
  if (flipTail) bubble->FlipTail();
  bubble->SetCustomData(std::move(text), std::move(voice));
  return bubble;
}

}  // namespace game
