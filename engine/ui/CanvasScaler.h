#pragma once
// Scales a screen canvas so that layouts made for one reference resolution
// (the portrait phone, 1080 x 1920) fit any real screen.
//
// matchWidthOrHeight blends between fitting the width (0) and fitting the
// height (1). The blend is logarithmic, so a screen twice as wide and half as
// tall as the reference with 0.5 keeps the scale at exactly 1.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasScaler : public Component {
 public:
  static constexpr glm::vec2 PORTRAIT_REFERENCE{1080.0f, 1920.0f};

  const glm::vec2& referenceResolution() const { return reference_; }
  void setReferenceResolution(glm::vec2 pixels) { reference_ = pixels; }
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match);

  // Screen pixels per canvas unit for a screen of `screenPixels`.
  float ScaleFactorFor(glm::vec2 screenPixels) const;

 private:
  glm::vec2 reference_ = PORTRAIT_REFERENCE;
  float match_ = 0.0f;
};

}  // namespace engine::ui
