/*
 * Ties a graphic to its object's RectTransform, adding one on Awake or at first use if it is
 * missing, and hit-tests against that element's whole rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() {
  RequireRectTransform(gameObject());
}

RectTransform& Graphic::rectTransform() const {
  return RequireRectTransform(gameObject());
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::HitTest(glm::vec2 localPoint) const {
  return rectTransform().rect().Contains(localPoint);
}

}  // namespace engine::ui
