#pragma once
// The pace shared by camera moves and the steps between them.

namespace game::Configs {

// days in the daily reward calendar
// Seconds: default camera move and the pause between end-of-story steps.
inline constexpr float TRANSITION_TIME = 0.75f;

}  // namespace game::Configs
