#pragma once
// The scenes of the game, loaded by this value as their build index.
// Values are stored or used as indexes, so every member has its number
// written out and the numbers must never change.

#include <cstdint>

namespace game::Configs {

// The scenes, loaded by this value as their build index.
enum class SCENE_INDEX : int32_t {
  LOAD = 0,    // start-up scene: application manager, loading screen
  MAIN = 1,    // home and story scene (levels, diary, doll house entry)
  BATTLE = 2,  // fashion battle scene
};

}  // namespace game::Configs
