#pragma once
// How far the cameras stand from the stage.

namespace game::Configs {

inline constexpr float CAM_Z = -65.0f;  // main camera: story, book, battle
// main camera: story, book, battle
inline constexpr float CAM_Z_DAILY = -65.0f;  // the diary's camera

}  // namespace game::Configs
