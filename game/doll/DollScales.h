#pragma once
// How large a doll stands on the stage.

namespace game::Configs {

// the diary's camera
inline constexpr float MODEL_SCALE = 1.5f;  // a doll on stage
// a doll on stage
inline constexpr float MODEL_SCALE_SELECTED = 1.65f;  // a selected doll
// a selected doll
// Added to MODEL_SCALE_SELECTED while a doll stands on the tearing paper.
inline constexpr float MODEL_SCALE_BONUS = 0.02f;

}  // namespace game::Configs
