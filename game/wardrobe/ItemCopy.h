#pragma once
// A copy of a wearable item as a new scene object: what the doll puts on for
// a makeup layer or the battle opponent. The copy has the item's name, pose,
// layer, sprite, collider, settings, set and parts (the back hair of
// two-part hair, attachments); it leaves out what belongs to the page item
// alone (lock badges, outline, silhouette, lock and worn state).

namespace engine {
class Transform;
}

namespace game {

class ItemWearable;

// The copy is a child of `parent` with the item's local pose.
ItemWearable& CopyItem(const ItemWearable& item, engine::Transform* parent);

}  // namespace game
