/*
 * Loads the art of the two drawn hands and assembles their object trees in code. HandArt::Load
 * gathers the shared art once, and both build methods read it without changing it. Each draws its
 * hand in the first skin's pose sprites and puts a skin material on it, which it also hands back,
 * so that a later texture change on that material reaches the hand. Missing art does not stop a
 * build: the objects and components are created all the same.
 */
#include "game/hand/HandBuilder.h"

#include <spdlog/spdlog.h>

#include <array>
#include <map>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/AssetSource.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/camera/CameraDistances.h"
#include "game/core/RenderLayers.h"
#include "game/hand/HandAnimations.h"
#include "game/hand/HandController.h"
#include "game/hand/HandSkin.h"
#include "game/hand/TutorialHand.h"

namespace game {
namespace {

// Load and PicturePaths both use these two paths, so the start-up check names exactly the pictures
// that are loaded.
constexpr std::string_view kBackdropPath = "art/hand/backdrop";
// The touch mark drawn under the pointer's fingertip: a soft white ring.
constexpr std::string_view kTouchRingPath = "art/hand/touch_ring";

// A failed load is only logged, and the result's asset is passed on as it is, so one missing
// picture does not keep the hand from being built.
std::shared_ptr<engine::Sprite> LoadSprite(engine::AssetSource& source, std::string_view path) {
  engine::LoadResult<engine::Sprite> sprite = source.LoadSprite(path);
  if (!sprite) spdlog::warn("The hand goes without {}: {}", path, sprite.ErrorText());
  return sprite.asset;
}

// The given material, else a new one; it wears the first skin until the
// scene object manager draws one.
std::shared_ptr<engine::Material> SkinMaterial(const HandArt& art,
                                               std::shared_ptr<engine::Material> material) {
  if (!material) material = engine::Material::Create();
  // A texture already on the material wins. When the caller shares a material whose skin has been
  // drawn, building a hand must not put it back to the first skin.
  if (!art.skins.empty() && !material->GetTexture(engine::Material::MAIN_TEX)) {
    material->SetTexture(engine::Material::MAIN_TEX, art.skins.front());
  }
  return material;
}

// Creates a child object with a sprite on the overlay layer. The layer is set on the child itself
// as well as on the root, since the builders do not rely on it being inherited.
engine::SpriteRenderer& AddRenderer(engine::World& world, engine::Transform& parent,
                                    std::string name, std::shared_ptr<engine::Sprite> sprite,
                                    int order) {
  engine::GameObject& object = world.CreateObject(std::move(name), &parent);
  object.setLayer(Configs::LAYER_3D_OVERLAY);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.setSprite(std::move(sprite));
  renderer.setSortingOrder(order);
  return renderer;
}

}  // namespace

HandArt HandArt::Load(engine::AssetSource* source) {
  HandArt art;
  // Skins are asked for before the null check, so LoadSkins has to cope with a null source; the
  // loads below dereference it and must stay after the check.
  art.skins = HandSkin::LoadSkins(source);
  if (!source) return art;
  art.backdrop = LoadSprite(*source, kBackdropPath);
  art.touchRing = LoadSprite(*source, kTouchRingPath);
  // Only the controller is kept. The list of clip problems is dropped here because
  // HandAnimations::Load has already logged each one.
  art.animations = HandAnimations::Load(*source).controller;
  return art;
}

// Lists the two pictures only; a picture added to Load has to be added here too, or the start-up
// check will not know of it.
std::vector<std::string> HandArt::PicturePaths() {
  return {std::string(kBackdropPath), std::string(kTouchRingPath)};
}

HandBuilder::BuiltHand HandBuilder::BuildHand(engine::World& world, engine::Camera& camera,
                                              const HandArt& art,
                                              std::shared_ptr<engine::Material> skinMaterial) {
  engine::Transform& cameraTransform = camera.transform();

  // The plane the finger moves on: the scene's plane, a sliver deep, its
  // front face exactly on it.
  engine::GameObject& surface = world.CreateObject("TouchSurface", &cameraTransform);
  surface.setLayer(TOUCH_SURFACE_LAYER);
  constexpr float kDepth = 0.1f;
  // The box is centred on its position, so half the depth is added: with a depth of 0.1 the centre
  // lies 0.05 beyond -CAM_Z and the faces lie at -CAM_Z and -CAM_Z + 0.1. Without the shift, hits
  // would land 0.05 off the scene's plane.
  surface.transform().setLocalPosition({0.0f, 0.0f, -Configs::CAM_Z + kDepth * 0.5f});
  surface.AddComponent<engine::BoxCollider>().setSize({400.0f, 400.0f, kDepth});

  engine::GameObject& object = world.CreateObject("Hand", &cameraTransform);
  object.setLayer(Configs::LAYER_3D_OVERLAY);
  BuiltHand built;
  built.skinMaterial = SkinMaterial(art, std::move(skinMaterial));

  engine::SpriteRenderer& backdrop =
      AddRenderer(world, object.transform(), "Backdrop", art.backdrop, BACKDROP_ORDER);
  engine::SpriteRenderer& pose = AddRenderer(
      world, object.transform(), "Pose",
      art.skins.empty() ? nullptr : HandSkin::PoseSprite(art.skins.front(), HandPose::Idle),
      POSE_ORDER);
  pose.setMaterial(built.skinMaterial);

  auto& animator = object.AddComponent<engine::Animator>();
  // Clips name their pose drawings; the sprites are rectangles of the skin
  // layout, so the first skin's serve every skin.
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> poses;
  if (!art.skins.empty()) {
    // The cast needs the HandPose values to run from 0 to HAND_POSE_COUNT - 1 without gaps.
    for (int i = 0; i < HAND_POSE_COUNT; ++i) {
      const auto which = static_cast<HandPose>(i);
      poses.emplace(std::string(HandSkin::PoseName(which)),
                    HandSkin::PoseSprite(art.skins.front(), which));
    }
  }
  // The lambda takes over the map, so the sprites live as long as the resolver does. A name that
  // is not a pose yields null, and with no skins every name does.
  animator.binders().setSpriteResolver(
      [poses = std::move(poses)](std::string_view name) -> std::shared_ptr<engine::Sprite> {
        const auto found = poses.find(name);
        return found == poses.end() ? nullptr : found->second;
      });
  if (art.animations) animator.setController(art.animations);

  auto& hand = object.AddComponent<HandController>();
  HandController::Parts parts;
  parts.animator = &animator;
  parts.backdrop = &backdrop.gameObject();
  parts.camera = &camera;
  parts.touchLayerMask = 1 << TOUCH_SURFACE_LAYER;
  hand.Setup(parts);
  built.hand = &hand;
  return built;
}

HandBuilder::BuiltTutorialHand HandBuilder::BuildTutorialHand(
    engine::World& world, const HandArt& art, std::shared_ptr<engine::Material> skinMaterial) {
  engine::GameObject& object = world.CreateObject("TutorialHand");
  object.setLayer(Configs::LAYER_3D_OVERLAY);
  BuiltTutorialHand built;
  built.skinMaterial = SkinMaterial(art, std::move(skinMaterial));
  // The ring gets a material of its own so that it does not wear the skin texture. TutorialHand is
  // given both materials below.
  auto ringMaterial = engine::Material::Create();

  // One below the pointer, 1099 against 1100, so the ring is drawn under the fingertip.
  engine::SpriteRenderer& ring =
      AddRenderer(world, object.transform(), "Ring", art.touchRing, POINTER_ORDER - 1);
  ring.setMaterial(ringMaterial);
  engine::SpriteRenderer& pointer = AddRenderer(
      world, object.transform(), "Pointer",
      art.skins.empty() ? nullptr
                        : HandSkin::PoseSprite(art.skins.front(), HandPose::TutorialPointer),
      POINTER_ORDER);
  pointer.setMaterial(built.skinMaterial);

  auto& tutorial = object.AddComponent<TutorialHand>();
  tutorial.SetMaterials({built.skinMaterial, ringMaterial});
  object.SetActive(false);
  built.tutorialHand = &tutorial;
  return built;
}

}  // namespace game
