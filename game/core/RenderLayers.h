#pragma once
// The render layers: which camera draws what, and which touches belong to
// the interface.

namespace game::Configs {

// Everything worn by the doll; the doll camera renders it for photos.
inline constexpr int LAYER_MODEL = 3;
// Makeup tools at rest.
inline constexpr int LAYER_3D = 7;
// Items lying in the book or kit (not held, not worn).
inline constexpr int LAYER_2D = 8;
// Whatever the hand carries, drawn above the doll; also the story photo.
inline constexpr int LAYER_3D_OVERLAY = 9;
// A diary page's own drawings; only its page camera renders them into the
// page's picture (the story photo and the pen hand lying on it stay out).
inline constexpr int LAYER_DIARY_PAGE = 10;
// Interface; a touch over this layer or LAYER_UI_OVERLAY is an interface
// touch.
inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_UI_OVERLAY = 11;

}  // namespace game::Configs
