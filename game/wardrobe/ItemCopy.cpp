/*
 * Builds a second scene object that looks like a given wearable item. CopyObject clones the object
 * tree from the top down and records which new renderer stands for which old one; CopyItem then
 * adds the item component, copies its settings and uses that record to point the attachments at
 * the new renderers. The record lives only for the length of one CopyItem call.
 */
#include "game/wardrobe/ItemCopy.h"

#include <map>
#include <string_view>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {
namespace {

using RendererMap = std::map<const engine::SpriteRenderer*, engine::SpriteRenderer*>;

// Children are recognised by object name alone, so a new kind of page-only child must be added
// here or it will appear on every copy.
bool BelongsToPageItemOnly(std::string_view name) {
  return ItemLock::IsBadgeName(name) || name == ItemWearable::OUTLINE_NAME;
}

void CopyPose(const engine::Transform& from, engine::Transform& to) {
  to.setLocalPosition(from.localPosition());
  to.setLocalEulerAngles(from.localEulerAngles());
  to.setLocalScale(from.localScale());
}

void CopyRenderer(const engine::SpriteRenderer& from, engine::SpriteRenderer& to) {
  to.setSprite(from.sprite());
  to.setColor(from.color());
  to.setFlipX(from.flipX());
  to.setFlipY(from.flipY());
  to.setMaterial(from.material());
  to.setSortingLayer(from.sortingLayer());
  to.setSortingOrder(from.sortingOrder());
}

// The object's own look (pose, layer, renderer, collider) and its children's,
// recursively; the item component is added by the caller.
engine::GameObject& CopyObject(const engine::GameObject& from, engine::Transform* parent,
                               RendererMap& renderers) {
  engine::GameObject& to = from.world().CreateObject(from.name(), parent);
  to.setLayer(from.layer());
  to.SetActive(from.activeSelf());
  CopyPose(from.transform(), to.transform());
  if (const auto* renderer = from.GetComponent<engine::SpriteRenderer>()) {
    auto& copy = to.AddComponent<engine::SpriteRenderer>();
    CopyRenderer(*renderer, copy);
    // Remembered so that CopyItem can translate the attachments, which refer to the renderers of
    // the original.
    renderers[renderer] = &copy;
  }
  if (const auto* collider = from.GetComponent<engine::BoxCollider>()) {
    auto& copy = to.AddComponent<engine::BoxCollider>();
    copy.setCenter(collider->center());
    copy.setSize(collider->size());
    copy.setTrigger(collider->isTrigger());
    copy.setEnabled(collider->enabled());
  }
  for (const engine::Transform* child : from.transform().children()) {
    // Skips the child with everything below it. The root object is not tested, only its
    // descendants.
    if (BelongsToPageItemOnly(child->gameObject().name())) continue;
    CopyObject(child->gameObject(), &to.transform(), renderers);
  }
  return to;
}

}  // namespace

ItemWearable& CopyItem(const ItemWearable& item, engine::Transform* parent) {
  RendererMap renderers;
  engine::GameObject& object = CopyObject(item.gameObject(), parent, renderers);
  auto& copy = object.AddComponent<ItemWearable>();
  // The component comes last, when the whole tree of renderers and colliders already exists.
  copy.Configure(item.settings());
  copy.SetItemSet(item.ItemSet());
  // Carried over as it is: copying an item does not by itself mark the copy as a clone.
  copy.SetIsClone(item.IsClone());
  std::vector<engine::SpriteRenderer*> attachments;
  for (engine::SpriteRenderer* attachment : item.Attachments()) {
    const auto it = renderers.find(attachment);
    // An attachment whose renderer was not copied, because it lies outside the item's tree or
    // under a skipped child, is dropped. Keeping the old pointer would tie the copy to the
    // original's parts.
    if (it != renderers.end()) attachments.push_back(it->second);
  }
  copy.SetAttachments(std::move(attachments));
  return copy;
}

}  // namespace game
