#pragma once
// Fills an instance of the doll's prefab (content/Prefabs/Doll.json) with one
// doll of the wardrobe: her name, her body and face drawings where the rig
// puts them, the 16 slot anchors at the rig's positions and the defaults she
// wears (a slot's "Default" place, and the back hair under the hair's). The
// places the doll does not use are removed, so that every slot without a
// default is empty as the doll's slots expect.
//
// The prefab (every object on LAYER_MODEL):
//   Doll                  ModelController
//     Body, Face          her body (pivot at her hips, the doll's origin) and face
//     HEAD ... HAND       the slot anchors, in SLOT_ID order, each with a
//       Default           place for her default (HAIR's with a HairBack,
//                         drawn behind the body)
//     PreviewBattle       the battle's preview overlay, hidden
//     PhotoCamera         orthographic, sees LAYER_MODEL only, frames her with
//                         every garment into PHOTO_SIZE at the art's density

#include <string_view>

namespace game {

class ModelController;
class SpriteLibrary;

inline constexpr std::string_view DOLL_BODY_NAME = "Body";
inline constexpr std::string_view DOLL_FACE_NAME = "Face";
inline constexpr std::string_view DOLL_DEFAULT_NAME = "Default";
inline constexpr std::string_view DOLL_HAIR_BACK_NAME = "HairBack";
inline constexpr std::string_view DOLL_PREVIEW_NAME = "PreviewBattle";
inline constexpr std::string_view DOLL_CAMERA_NAME = "PhotoCamera";

// Dresses `doll` as doll `dollIndex` (0..2 in the first wardrobe); false
// (logged, the doll left as it is) when the wardrobe has no such doll or the
// instance lacks a part of the prefab.
bool DressFromWardrobe(ModelController& doll, SpriteLibrary& sprites, int dollIndex);

}  // namespace game
