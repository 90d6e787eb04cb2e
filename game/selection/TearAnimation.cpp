/*
 * Builds the resting clip and the tear clip of a paper sheet and joins them in one controller.
 * MakeController takes the starting places from the layout, and AddFlyingPiece gives the halves
 * and the bits the same four tracks: active, position, rotation and alpha. The tracks share the
 * clip's clock, so a piece's path starts at time zero although it is first visible at SPLIT_AT.
 */
#include "game/selection/TearAnimation.h"

#include <array>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "game/selection/PaperTear.h"

namespace game {
namespace {

using engine::ActiveKey;
using engine::FloatKey;
using engine::Vec3Key;

// Shown from the split on, hidden before it.
std::vector<ActiveKey> AppearAtSplit() {
  return {{0.0f, false}, {TearAnimation::SPLIT_AT, true}};
}

// Alpha stays full until 0.45 s and reaches zero at 0.8 s, just as the flight ends; the remaining
// 0.2 s of the clip pass before its event.
std::vector<FloatKey> FadeOutTowardsEnd() {
  return {{0.0f, 1.0f}, {0.45f, 1.0f}, {TearAnimation::APART_SECONDS, 0.0f}};
}

void AddFlyingPiece(engine::AnimationClip& clip, const std::string& path, glm::vec3 from,
                    glm::vec3 to, float turnDegrees) {
  clip.AddActiveTrack(path, AppearAtSplit());
  const std::array<Vec3Key, 2> moves{{{0.0f, from}, {TearAnimation::APART_SECONDS, to}}};
  clip.AddPositionTrack(path, moves);
  const std::array<Vec3Key, 2> turns{
      {{0.0f, glm::vec3(0.0f)}, {TearAnimation::APART_SECONDS, {0.0f, 0.0f, turnDegrees}}}};
  clip.AddRotationTrack(path, turns);
  clip.AddAlphaTrack(path, FadeOutTowardsEnd());
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> TearAnimation::MakeController(
    const TearLayout& layout) {
  auto idle = std::make_shared<engine::AnimationClip>(PaperTear::IDLE, 0.0f, false);

  auto tear = std::make_shared<engine::AnimationClip>(PaperTear::SWIPE_PAPER, LENGTH, false);
  tear->AddActiveTrack(SHEET, {{0.0f, true}, {SPLIT_AT, false}});
  const glm::vec3 top(layout.topPosition, 0.0f);
  const glm::vec3 bottom(layout.bottomPosition, 0.0f);
  AddFlyingPiece(*tear, TOP, top, top + glm::vec3(-1.5f, 7.0f, 0.0f), 24.0f);
  AddFlyingPiece(*tear, BOTTOM, bottom, bottom + glm::vec3(1.5f, -7.5f, 0.0f), -16.0f);
  // The bits leave the tear line in four directions, spinning.
  const std::array<glm::vec3, BIT_COUNT> bitTargets{
      {{-1.2f, 3.5f, 0.0f}, {1.4f, 4.5f, 0.0f}, {-1.6f, -3.0f, 0.0f}, {1.1f, -4.0f, 0.0f}}};
  for (int i = 0; i < BIT_COUNT; ++i) {
    // Even bits start left and turn by -200 degrees, odd ones mirror them. With the default layout
    // bit 0 starts at (-2.4, -1) and ends at (-4.32, 4.6), its target being scaled by 1.6.
    const float side = (i % 2 == 0) ? -1.0f : 1.0f;
    const glm::vec3 from(side * layout.halfWidth * 0.6f, layout.tearLineY, 0.0f);
    AddFlyingPiece(*tear, BITS + std::to_string(i), from,
                   from + bitTargets[static_cast<size_t>(i)] * 1.6f, side * 200.0f);
  }
  tear->AddEvent(LENGTH, PaperTear::COMPLETE_TEAR_EVENT);

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(PaperTear::IDLE, idle);  // first state: the default
  controller->AddState(PaperTear::SWIPE_PAPER, tear);
  return controller;
}

}  // namespace game
