/*
 * Turns an existing prefab instance into one particular doll by moving and redrawing its parts
 * instead of creating them. DressFromWardrobe first finds every part it needs and gives up before
 * the first change if one is missing. It then places body, face, anchors and defaults from the
 * rig, destroys the places this doll does not use, and registers each slot with the
 * ModelController.
 */
#include "game/doll/DollFromWardrobe.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/doll/ModelController.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/SpriteLibrary.h"
#include "game/wardrobe/WardrobeData.h"

namespace game {
namespace {

// These names are looked up in the prefab, so each must match an anchor's object name exactly, and
// their order must follow SLOT_ID because the loops use the index as the slot id.
constexpr std::array<std::string_view, Configs::SLOT_ID_COUNT> SLOT_OBJECT_NAMES = {
    "HEAD",    "HAIR",     "EYES",        "LIPS",      "UPPER",      "LOWER",
    "SHOE",    "CHEEK",    "PROP_CENTER", "PROP_LEFT", "PROP_RIGHT", "PROP_HAND",
    "INSHIRT", "OUTSHIRT", "EYELASH",     "HAND"};

glm::vec3 Flat(glm::vec2 v) {
  return {v.x, v.y, 0.0f};
}

// Where sprite `id` sits on the rig, relative to `origin` (doll-local).
glm::vec3 RigOffset(SpriteLibrary& sprites, std::string_view id, glm::vec2 origin) {
  // With no rig position the offset is zero and the part lands on its parent. For a sprite at (2,
  // 7) and an anchor at (2, 4) the result is (0, 3, 0).
  return Flat(sprites.RigPosition(id).value_or(origin) - origin);
}

// Returns null when `parent` has no such part, which callers use both to validate the prefab and
// to detect the optional back hair.
engine::GameObject* Part(engine::Transform& parent, std::string_view name) {
  engine::Transform* part = parent.Find(name);
  return part ? &part->gameObject() : nullptr;
}

// Shows `id` on the part's renderer at `localPosition`, sorted at `order`.
void Draw(engine::GameObject& part, SpriteLibrary& sprites, std::string_view id,
          const glm::vec3& localPosition, int order) {
  // The position is set even if the part has no renderer. The sorting layer is not touched, so the
  // one authored in the prefab stays in force.
  part.transform().setLocalPosition(localPosition);
  if (auto* renderer = part.GetComponent<engine::SpriteRenderer>()) {
    renderer->setSprite(sprites.Get(id));
    renderer->setSortingOrder(order);
  }
}

}  // namespace

bool DressFromWardrobe(ModelController& doll, SpriteLibrary& sprites, int dollIndex) {
  const WardrobeData& wardrobe = sprites.wardrobe();
  const ArtDoll* art = wardrobe.FindDoll(dollIndex);
  if (art == nullptr) {
    spdlog::warn("The art has no doll {}", dollIndex);
    return false;
  }
  engine::Transform& root = doll.transform();
  engine::GameObject* body = Part(root, DOLL_BODY_NAME);
  engine::GameObject* face = Part(root, DOLL_FACE_NAME);
  std::array<engine::GameObject*, Configs::SLOT_ID_COUNT> anchors{};
  for (size_t i = 0; i < anchors.size(); ++i) {
    anchors[i] = Part(root, SLOT_OBJECT_NAMES[i]);
    // The Default place is required even for slots this doll leaves empty, since unused ones are
    // removed only later. A doll that has already lost a Default that way is refused here, so
    // dress a fresh instance for each doll.
    if (anchors[i] == nullptr || !Part(anchors[i]->transform(), DOLL_DEFAULT_NAME)) {
      spdlog::error("The doll has no slot {} with its default place", SLOT_OBJECT_NAMES[i]);
      return false;
    }
  }
  if (body == nullptr || face == nullptr) {
    spdlog::error("The doll has no body or face to draw");
    return false;
  }

  engine::World& world = doll.world();
  doll.gameObject().setName(art->name);
  doll.SetModelIndex(dollIndex);
  Draw(*body, sprites, art->body, RigOffset(sprites, art->body, glm::vec2(0.0f)),
       wardrobe.rig.sortingOrder.body);
  if (art->face.empty()) {
    // A doll whose face is part of her body drawing, or who has none, keeps no empty face object.
    world.DestroyImmediate(*face);
  } else {
    Draw(*face, sprites, art->face, RigOffset(sprites, art->face, glm::vec2(0.0f)),
         wardrobe.rig.sortingOrder.face);
  }

  for (int index = 0; index < Configs::SLOT_ID_COUNT; ++index) {
    const auto id = static_cast<Configs::SLOT_ID>(index);
    const ArtRigSlot rig = wardrobe.Slot(id);
    engine::GameObject& anchor = *anchors[static_cast<size_t>(index)];
    anchor.transform().setLocalPosition(Flat(rig.anchor));
    engine::GameObject* defaultItem = Part(anchor.transform(), DOLL_DEFAULT_NAME);
    // Looked up before the default may be destroyed. Null is normal here: the code below handles a
    // slot with no back hair place.
    engine::GameObject* hairBack = Part(defaultItem->transform(), DOLL_HAIR_BACK_NAME);
    const auto it = art->defaults.find(id);
    if (it == art->defaults.end()) {
      // The back hair, if there is one, is a child of this object and needs no separate removal.
      // Clearing the pointer keeps the slot from recording a destroyed object as its default.
      world.DestroyImmediate(*defaultItem);
      defaultItem = nullptr;
    } else {
      Draw(*defaultItem, sprites, it->second, RigOffset(sprites, it->second, rig.anchor),
           rig.sortingOrder);
      // Her own hair comes in two parts too: a garment on HAIR replaces both.
      if (hairBack && id == Configs::SLOT_ID::HAIR && !art->hairBack.empty()) {
        // Measured from where the front hair really sits: its own rig position, or the anchor when
        // it has none, matching what RigOffset did for the front.
        const glm::vec2 frontRig = sprites.RigPosition(it->second).value_or(rig.anchor);
        Draw(*hairBack, sprites, art->hairBack, RigOffset(sprites, art->hairBack, frontRig),
             wardrobe.rig.sortingOrder.hairBack);
      } else if (hairBack) {
        world.DestroyImmediate(*hairBack);
      }
    }
    // Comes last in the loop so that the slot receives the final state of its default, either
    // placed and drawn or null.
    doll.SetSlot(id, SlotData(&anchor, defaultItem, rig.sortingOrder));
  }
  return true;
}

}  // namespace game
