/*
 * Finds the nearest canvas at or above a screen and tests its root, not the canvas itself, so a
 * screen on a nested canvas still gives the main camera to the root that holds the render mode.
 */
#include "game/battle/BattleCanvasCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace game {

void AttachMainCamera(const engine::Component& screen) {
  auto* canvas = screen.gameObject().GetComponentInParent<engine::ui::Canvas>();
  if (canvas == nullptr) return;
  engine::ui::Canvas& root = canvas->rootCanvas();
  if (root.renderMode() != engine::ui::CanvasRenderMode::ScreenCamera) return;
  if (root.worldCamera() != nullptr) return;
  if (engine::Camera* camera = engine::Camera::Main(screen.world())) root.setWorldCamera(camera);
}

}  // namespace game
