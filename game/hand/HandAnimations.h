#pragma once
// The hand's animator: four states, each a clip authored as content,
// "Animation/Hand/Idle", ".../Pick", ".../Release" and ".../Click". The clips swap the pose drawing
// of the hand's "Pose" child and give it a small squeeze or tap; they never move the hand itself,
// which belongs to the hand's tweens.
//
// States are played by name; there are no transitions, so a state holds its
// last frame until another is played.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {
class AssetSource;
}

namespace game {

class HandAnimations {
 public:
  HandAnimations() = delete;

  // The resource folder of the clips.
  static constexpr std::string_view CLIP_FOLDER = "Animation/Hand";

  struct Loaded {
    std::shared_ptr<const engine::AnimatorController> controller;
    // The problems of each clip that could not be loaded ("file: field:
    // message"); its state stays, empty, so that playing it is harmless.
    std::vector<std::string> problems;
  };

  // Loads the four clips from `source` (the game's Resources). "Idle" is the
  // default state.
  static Loaded Load(engine::AssetSource& source);
};

}  // namespace game
