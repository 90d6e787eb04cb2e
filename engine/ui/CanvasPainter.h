#pragma once
// Draws one canvas through a DrawContext: walks its hierarchy depth first,
// skipping inactive objects and disabled graphics, multiplies in the alpha of
// canvas groups, clips below masks, and submits each graphic's quads, in
// target pixels for overlays and as world quads otherwise.

#include <glm/glm.hpp>
#include <optional>

#include "engine/gfx/DrawContext.h"
#include "engine/ui/UiMesh.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

class CanvasPainter {
 public:
  CanvasPainter(DrawContext& context, Canvas& canvas);
  void Paint();

 private:
  void PaintBranch(GameObject& object, float alpha);
  void Submit(Graphic& graphic, float alpha);
  std::optional<ClipRect> ClipFor(RectTransform& mask) const;
  // Target pixels of a world point; for overlays world space is screen
  // pixels with y up.
  std::optional<glm::vec2> ToTarget(const glm::vec3& world) const;

  DrawContext& context_;
  Canvas& canvas_;
  bool overlay_;
  UiMeshContext meshContext_;
  UiMesh mesh_;  // reused for every graphic
};

}  // namespace engine::ui
