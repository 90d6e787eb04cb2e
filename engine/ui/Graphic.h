#pragma once
// Base of every visible interface element (images, labels). A graphic has a
// colour, may be a target for the pointer, and describes itself as quads
// for its canvas to draw.
//
// The colour drawn is colour x feedback tint x the alpha of the canvas groups
// above it. The feedback tint belongs to buttons (their pressed and disabled
// looks), so that tweens of the colour and button feedback never fight.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  const glm::vec4& color() const { return color_; }
  void setColor(const glm::vec4& color) { color_ = color; }
  float alpha() const { return color_.w; }
  void setAlpha(float alpha) { color_.w = alpha; }

  // Whether the pointer can hit this graphic (and so press what owns it).
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

  const glm::vec4& feedbackTint() const { return tint_; }
  void setFeedbackTint(const glm::vec4& tint) { tint_ = tint; }

  RectTransform& rectTransform() const;
  // The nearest canvas on this object or above it; null outside a canvas.
  Canvas* canvas() const;

  // Fills `mesh` (already cleared) with this graphic's quads.
  virtual void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) = 0;
  // Whether a point of this graphic's rect space counts as a hit; the whole
  // rect by default.
  virtual bool HitTest(glm::vec2 localPoint) const;

 protected:
  void Awake() override;

 private:
  glm::vec4 color_{1.0f};
  glm::vec4 tint_{1.0f};
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
