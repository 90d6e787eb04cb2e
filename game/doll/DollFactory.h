#pragma once
// Builds a doll on stage from the wardrobe, as a function so that a
// data-made template can take its place later.
//
// A built doll (every object on LAYER_MODEL):
//   "<Name>"              ModelController
//     Body, Face          her body (pivot at her hips, the doll's origin) and face
//     HEAD ... HAND       the 16 slot anchors at the rig's positions, in
//                         SLOT_ID order; a slot with a default item holds it as
//                         "Default" (the HAIR default carries the back hair as
//                         "HairBack", drawn behind the body)
//     PreviewBattle       the battle's preview overlay, hidden
//     PhotoCamera         orthographic, sees LAYER_MODEL only, frames her with
//                         every garment into PHOTO_SIZE at the art's density;
//                         its picture is a 1060 x 2048 render texture

#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class ModelController;
class SpriteLibrary;

inline constexpr std::string_view DOLL_BODY_NAME = "Body";
inline constexpr std::string_view DOLL_FACE_NAME = "Face";
inline constexpr std::string_view DOLL_DEFAULT_NAME = "Default";
inline constexpr std::string_view DOLL_HAIR_BACK_NAME = "HairBack";
inline constexpr std::string_view DOLL_PREVIEW_NAME = "PreviewBattle";
inline constexpr std::string_view DOLL_CAMERA_NAME = "PhotoCamera";
// Where the photo camera looks from, relative to the doll's origin: the
// middle of her from the top of the tallest hat to the soles of her shoes,
// from in front.
inline constexpr glm::vec3 DOLL_PHOTO_CAMERA_POSITION{0.0f, -1.0f, -20.0f};
// Pixels per unit of the doll art: the photo shows her at that density.
inline constexpr float DOLL_ART_PIXELS_PER_UNIT = 100.0f;
// The battle's preview overlay draws over everything she wears.
inline constexpr int DOLL_PREVIEW_ORDER = 100;

// Doll `dollIndex` (0..2 in the first wardrobe) at the origin under `parent`
// (a scene root when null); null when the wardrobe has no such doll.
ModelController* BuildDoll(engine::World& world, SpriteLibrary& sprites, int dollIndex,
                           engine::Transform* parent = nullptr);

}  // namespace game
