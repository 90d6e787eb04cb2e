#pragma once
// The turning sheet's two animations, made in code because they follow the
// geometry of a turn: the root bone turns half a turn about the spine with an
// ease in and out, the faces swap when the sheet stands on its edge (half-way
// in time, where the eased angle is exactly 90 degrees), the face turned
// towards the light darkens a little as it rises, and the shadow on the pages
// follows the sheet's footprint (the cosine of its angle), darkest mid-turn.
//
// Paths are relative to the sheet object that carries the animator.

#include <memory>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace game {

class FlipAnimations {
 public:
  FlipAnimations() = delete;

  static constexpr std::string_view ROOT_PATH = "RootSkeleton";
  static constexpr std::string_view FRONT_PATH = "RootSkeleton/Front";
  static constexpr std::string_view BACK_PATH = "RootSkeleton/Back";
  static constexpr std::string_view FRONT_SHADE_PATH = "RootSkeleton/Front/Shade";
  static constexpr std::string_view BACK_SHADE_PATH = "RootSkeleton/Back/Shade";
  static constexpr std::string_view SHADOW_PATH = "Shadow";
  // The gutter darkens while the sheet stands up.
  static constexpr std::string_view SPINE_SHADOW_PATH = "SpineShadow";

  // How dark the sheet and the shadow get at the middle of a turn.
  static constexpr float SHADE_ALPHA = 0.18f;
  static constexpr float SHADOW_ALPHA = 0.45f;

  // Degrees the sheet has turned after `progress` (0..1) of a turn.
  static float TurnedDegrees(float progress);
  // One turn: forward (right page over to the left) or backward.
  static engine::AnimationClip MakeTurn(bool forward);
  // "NextPage" and "PrevPage" (the default state is NextPage; the turner
  // plays the one it needs).
  static std::shared_ptr<const engine::AnimatorController> MakeController();
};

}  // namespace game
