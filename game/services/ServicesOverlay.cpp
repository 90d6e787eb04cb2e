/*
 * Finds or builds the kit's canvas directly under the owner's object, so callers on the same
 * object share one layer.
 */
#include "game/services/ServicesOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr const char* OVERLAY_NAME = "ServicesCanvas";
}

engine::Transform& ServicesOverlay(engine::Component& owner) {
  engine::Transform& root = owner.gameObject().transform();
  // The name alone identifies the layer; a child found by it is returned as it is, without setting
  // its order again.
  if (engine::Transform* found = root.Find(OVERLAY_NAME)) return *found;
  engine::GameObject& object = owner.world().CreateObject(OVERLAY_NAME, &root);
  engine::ui::Canvas& canvas = object.AddComponent<engine::ui::Canvas>();
  canvas.setSortingOrder(SERVICES_CANVAS_SORTING_ORDER);
  object.AddComponent<engine::ui::CanvasScaler>().setMatchWidthOrHeight(0.5f);
  return object.transform();
}

}  // namespace game
