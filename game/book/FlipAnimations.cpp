#include "game/book/FlipAnimations.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "game/book/FlipMechanic.h"

namespace game {
namespace {

// Samples of the shadow and shade curves per turn; enough that the linear
// pieces between them read as a smooth motion.
constexpr int SAMPLES = 16;

float Smoothstep(float t) {
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float FlipAnimations::TurnedDegrees(float progress) {
  const float t = std::clamp(progress, 0.0f, 1.0f);
  return 180.0f * Smoothstep(t);
}

engine::AnimationClip FlipAnimations::MakeTurn(bool forward) {
  const float length = FlipMechanic::FLIP_SECONDS;
  engine::AnimationClip clip(
      std::string(forward ? FlipMechanic::STATE_NEXT_PAGE : FlipMechanic::STATE_PREV_PAGE), length,
      false);

  // Forward the root goes from -360 to -180 degrees, backward from -180 to
  // -360: either way the free edge lifts towards the camera. Two smooth keys
  // with flat ends are exactly the smoothstep of TurnedDegrees.
  const float from = FlipMechanic::ROOT_ANGLE[forward ? 1 : 0];
  const float to = forward ? from + 180.0f : from - 180.0f;
  const std::vector<engine::Vec3Key> rotation = {{0.0f,
                                                  {0.0f, from, 0.0f},
                                                  engine::KeyInterpolation::Smooth,
                                                  glm::vec3(0.0f),
                                                  glm::vec3(0.0f)},
                                                 {length,
                                                  {0.0f, to, 0.0f},
                                                  engine::KeyInterpolation::Smooth,
                                                  glm::vec3(0.0f),
                                                  glm::vec3(0.0f)}};
  clip.AddRotationTrack(std::string(ROOT_PATH), rotation);

  // The face that starts on top shows until the sheet stands on its edge.
  // Forward that is the front (over the right page), backward the back.
  const float half = length * 0.5f;
  const std::string first(forward ? FRONT_PATH : BACK_PATH);
  const std::string second(forward ? BACK_PATH : FRONT_PATH);
  clip.AddActiveTrack(first, {{0.0f, true}, {half, false}});
  clip.AddActiveTrack(second, {{0.0f, false}, {half, true}});

  std::vector<engine::FloatKey> firstShade;
  std::vector<engine::FloatKey> secondShade;
  std::vector<engine::FloatKey> shadowAlpha;
  std::vector<engine::Vec3Key> shadowScale;
  for (int i = 0; i <= SAMPLES; ++i) {
    const float t = static_cast<float>(i) / SAMPLES;
    const float angle = glm::radians(TurnedDegrees(t));
    const float lift = std::sin(angle);  // 0 flat, 1 on its edge
    firstShade.push_back({t * length, t <= 0.5f ? SHADE_ALPHA * lift : 0.0f});
    secondShade.push_back({t * length, t >= 0.5f ? SHADE_ALPHA * lift : 0.0f});
    shadowAlpha.push_back({t * length, SHADOW_ALPHA * lift});
    // The footprint of the sheet on the pages, on the side the sheet is over;
    // the shadow's pivot is at the spine and its width that of a page.
    const float footprint = std::cos(angle) * (forward ? 1.0f : -1.0f);
    shadowScale.push_back({t * length, {footprint, 1.0f, 1.0f}});
  }
  clip.AddAlphaTrack(std::string(forward ? FRONT_SHADE_PATH : BACK_SHADE_PATH), firstShade);
  clip.AddAlphaTrack(std::string(forward ? BACK_SHADE_PATH : FRONT_SHADE_PATH), secondShade);
  clip.AddAlphaTrack(std::string(SHADOW_PATH), shadowAlpha);
  clip.AddAlphaTrack(std::string(SPINE_SHADOW_PATH), shadowAlpha);
  clip.AddScaleTrack(std::string(SHADOW_PATH), shadowScale);
  return clip;
}

std::shared_ptr<const engine::AnimatorController> FlipAnimations::MakeController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(std::string(FlipMechanic::STATE_NEXT_PAGE),
                       std::make_shared<const engine::AnimationClip>(MakeTurn(true)));
  controller->AddState(std::string(FlipMechanic::STATE_PREV_PAGE),
                       std::make_shared<const engine::AnimationClip>(MakeTurn(false)));
  return controller;
}

}  // namespace game
