#pragma once
// The hand's animator: four states, each a clip authored as data in
// content/data/animation/hand/ (idle.json, pick.json, release.json,
// click.json). The clips swap the pose drawing of the hand's "Pose" child
// and give it a small squeeze or tap; they never move the hand itself, which
// belongs to the hand's tweens.
//
// States are played by name; there are no transitions, so a state holds its
// last frame until another is played.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace game {

class HandAnimations {
 public:
  HandAnimations() = delete;

  // Where the clips live, under the content data folder.
  static constexpr std::string_view CLIP_FOLDER = "animation/hand";

  struct Loaded {
    std::shared_ptr<const engine::AnimatorController> controller;
    // One line per clip that could not be read; its state stays, empty, so
    // that playing it is harmless.
    std::vector<std::string> problems;
  };

  // Reads the four clips from `dataFolder`/animation/hand. "Idle" is the
  // default state.
  static Loaded Load(const std::filesystem::path& dataFolder);
};

}  // namespace game
