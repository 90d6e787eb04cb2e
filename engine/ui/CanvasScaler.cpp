/*
 * Turns a screen size into a canvas scale by interpolating between the width and height ratios in
 * log space.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void CanvasScaler::setMatchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenPixels) const {
  if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f || reference_.x <= 0.0f ||
      reference_.y <= 0.0f) {
    return 1.0f;
  }
  const float widthLog = std::log2(screenPixels.x / reference_.x);
  const float heightLog = std::log2(screenPixels.y / reference_.y);
  // With a 1080 x 1920 reference, a 2160 x 1920 screen has logs 1 and 0, so a match of 0.5 gives
  // 2^0.5, about 1.41.
  return std::exp2(widthLog + (heightLog - widthLog) * match_);
}

}  // namespace engine::ui
