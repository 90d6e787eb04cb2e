/*
 * Builds the hand's animator controller by loading one clip per entry of a fixed table. A clip
 * that fails is logged and reported to the caller, yet its state is still added, so playing by
 * name finds all four states.
 */
#include "game/hand/HandAnimations.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/content/AssetSource.h"
#include "game/hand/HandController.h"

namespace game {
namespace {

struct ClipFile {
  std::string_view state;
  std::string_view name;  // in CLIP_FOLDER
};

// Idle first: the first state added is the default one.
constexpr std::array<ClipFile, 4> CLIPS = {{{HandController::STATE_IDLE, "Idle"},
                                            {HandController::STATE_PICK, "Pick"},
                                            {HandController::STATE_RELEASE, "Release"},
                                            {HandController::STATE_CLICK, "Click"}}};

}  // namespace

HandAnimations::Loaded HandAnimations::Load(engine::AssetSource& source) {
  Loaded loaded;
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const ClipFile& entry : CLIPS) {
    auto clip = source.LoadAnimationClip(fmt::format("{}/{}", CLIP_FOLDER, entry.name));
    if (!clip) {
      // The text is logged before it is moved into the list; after that move it must not be read.
      std::string problem = clip.ErrorText();
      spdlog::warn("Hand animation '{}' plays nothing: {}", entry.state, problem);
      loaded.problems.push_back(std::move(problem));
    }
    // Runs for failed clips too: skipping a broken Idle here would make Pick the default state.
    controller->AddState(std::string(entry.state), std::move(clip.asset));
  }
  loaded.controller = std::move(controller);
  return loaded;
}

}  // namespace game
