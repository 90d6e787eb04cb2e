/*
 * Lets content set a RectTransform through its getters and setters. Fields are applied in
 * declaration order whatever the order of the JSON keys, so any anchors and pivot given are in
 * place before anchoredPosition and sizeDelta are set.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/ui/RectTransform.h"

namespace engine::engine_types {

void RegisterRectTransform(ComponentRegistry& types) {
  types.RegisterComponent<ui::RectTransform>("RectTransform")
      .Field("anchorMin", &ui::RectTransform::anchorMin, &ui::RectTransform::setAnchorMin)
      .Field("anchorMax", &ui::RectTransform::anchorMax, &ui::RectTransform::setAnchorMax)
      .Field("pivot", &ui::RectTransform::pivot, &ui::RectTransform::setPivot)
      .Field("anchoredPosition", &ui::RectTransform::anchoredPosition,
             &ui::RectTransform::setAnchoredPosition)
      .Field("sizeDelta", &ui::RectTransform::sizeDelta, &ui::RectTransform::setSizeDelta);
}

}  // namespace engine::engine_types
