/*
 * Builds a complete doll out of wardrobe data: a root with its ModelController, then body, face,
 * slot anchors with their default items, the battle preview and the photo camera. Part creates
 * each child object on the model layer and Draw gives it a renderer, while RigOffset turns rig
 * positions into positions local to the parent. BuildDoll hands the finished pieces to the
 * controller through its setters, so the controller can dress and photograph the doll without
 * searching the scene.
 */
#include "game/doll/DollFactory.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string>

#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/core/RenderLayers.h"
#include "game/doll/ModelController.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/SpriteLibrary.h"
#include "game/wardrobe/WardrobeData.h"

namespace game {
namespace {

// Indexed by the numeric value of SLOT_ID, so the order must follow that enum. A missing name at
// the end would still compile and leave an anchor with an empty name.
constexpr std::array<std::string_view, Configs::SLOT_ID_COUNT> kSlotObjectNames = {
    "HEAD",    "HAIR",     "EYES",        "LIPS",      "UPPER",      "LOWER",
    "SHOE",    "CHEEK",    "PROP_CENTER", "PROP_LEFT", "PROP_RIGHT", "PROP_HAND",
    "INSHIRT", "OUTSHIRT", "EYELASH",     "HAND"};

glm::vec3 Flat(glm::vec2 v) {
  return {v.x, v.y, 0.0f};
}

// Where sprite `id` sits on the rig, relative to `origin` (doll-local).
glm::vec3 RigOffset(SpriteLibrary& sprites, std::string_view id, glm::vec2 origin) {
  // A sprite without a rig position falls back to `origin`, which gives a zero offset and puts it
  // exactly on its parent. Otherwise the parent's place is taken away: a sprite at (1, 5) under an
  // anchor at (1, 4) gets (0, 1, 0).
  return Flat(sprites.RigPosition(id).value_or(origin) - origin);
}

engine::GameObject& Part(engine::World& world, engine::Transform& parent, std::string_view name,
                         const glm::vec3& localPosition) {
  engine::GameObject& object = world.CreateObject(std::string(name), &parent);
  object.setLayer(Configs::LAYER_MODEL);
  object.transform().setLocalPosition(localPosition);
  return object;
}

// Adds a new renderer each time, so it is meant to be called once per object. All doll parts share
// one sorting layer, and `order` alone decides which covers which.
engine::SpriteRenderer& Draw(engine::GameObject& object, SpriteLibrary& sprites,
                             std::string_view id, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.setSprite(sprites.Get(id));
  renderer.setSortingLayer(ItemWearable::SORTING_LAYER_MODEL);
  renderer.setSortingOrder(order);
  return renderer;
}

void BuildPhotoCamera(engine::World& world, ModelController& doll) {
  engine::GameObject& lens =
      Part(world, doll.transform(), DOLL_CAMERA_NAME, DOLL_PHOTO_CAMERA_POSITION);
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.setOrthographic(true);
  // Half the picture's height in world units: 2048 * 0.5 / 100 = 10.24. With the camera at y = -1
  // the view runs from -11.24 to 9.24 around the doll's origin.
  camera.setOrthographicSize(static_cast<float>(ModelController::PHOTO_SIZE.y) * 0.5f /
                             DOLL_ART_PIXELS_PER_UNIT);
  // The mask holds one bit per layer, so a part left off LAYER_MODEL would be missing from the
  // photo.
  camera.setCullingMask(1 << Configs::LAYER_MODEL);
  camera.setClearColor(glm::vec4(0.0f));  // the doll alone on a transparent ground
  // Must come after the orthographic size is set, because SetCam reads it as the framing to keep.
  doll.SetCam(&camera);
  doll.SetTargetTexture(engine::RenderTexture::Create(ModelController::PHOTO_SIZE));
}

}  // namespace

ModelController* BuildDoll(engine::World& world, SpriteLibrary& sprites, int dollIndex,
                           engine::Transform* parent) {
  const WardrobeData& wardrobe = sprites.wardrobe();
  const ArtDoll* art = wardrobe.FindDoll(dollIndex);
  // Checked before anything is created, so an unknown index leaves no half-built doll in the
  // world.
  if (art == nullptr) {
    spdlog::warn("The art has no doll {}", dollIndex);
    return nullptr;
  }
  engine::GameObject& root = world.CreateObject(art->name, parent);
  root.setLayer(Configs::LAYER_MODEL);
  auto& doll = root.AddComponent<ModelController>();
  doll.SetModelIndex(dollIndex);

  engine::GameObject& body =
      Part(world, root.transform(), DOLL_BODY_NAME, RigOffset(sprites, art->body, glm::vec2(0.0f)));
  doll.SetModel(&Draw(body, sprites, art->body, wardrobe.rig.sortingOrder.body));
  if (!art->face.empty()) {
    engine::GameObject& face = Part(world, root.transform(), DOLL_FACE_NAME,
                                    RigOffset(sprites, art->face, glm::vec2(0.0f)));
    Draw(face, sprites, art->face, wardrobe.rig.sortingOrder.face);
  }

  for (int index = 0; index < Configs::SLOT_ID_COUNT; ++index) {
    const auto id = static_cast<Configs::SLOT_ID>(index);
    const ArtRigSlot rig = wardrobe.Slot(id);
    engine::GameObject& anchor = Part(
        world, root.transform(), kSlotObjectNames[static_cast<size_t>(index)], Flat(rig.anchor));
    // Stays null when the doll has no default for this slot; the controller tests for that before
    // showing or hiding it.
    engine::GameObject* defaultItem = nullptr;
    if (const auto it = art->defaults.find(id); it != art->defaults.end()) {
      defaultItem = &Part(world, anchor.transform(), DOLL_DEFAULT_NAME,
                          RigOffset(sprites, it->second, rig.anchor));
      Draw(*defaultItem, sprites, it->second, rig.sortingOrder);
      // Her own hair comes in two parts too: a garment on HAIR replaces both.
      if (id == Configs::SLOT_ID::HAIR && !art->hairBack.empty()) {
        // The back hair hangs under the front hair, so its offset is taken from the front's rig
        // position. When the front has none it sits on the anchor, hence the same fallback here.
        // Front at (0, 6) and back at (0, 5) give a local offset of (0, -1).
        const glm::vec2 frontRig = sprites.RigPosition(it->second).value_or(rig.anchor);
        engine::GameObject& back = Part(world, defaultItem->transform(), DOLL_HAIR_BACK_NAME,
                                        RigOffset(sprites, art->hairBack, frontRig));
        Draw(back, sprites, art->hairBack, wardrobe.rig.sortingOrder.hairBack);
      }
    }
    doll.SetSlot(id, SlotData(&anchor, defaultItem, rig.sortingOrder));
  }

  engine::GameObject& preview = Part(world, root.transform(), DOLL_PREVIEW_NAME, glm::vec3(0.0f));
  doll.SetPreviewBattle(&Draw(preview, sprites, {}, DOLL_PREVIEW_ORDER));
  preview.SetActive(false);

  BuildPhotoCamera(world, doll);
  return &doll;
}

}  // namespace game
