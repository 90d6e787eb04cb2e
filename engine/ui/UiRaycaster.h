#pragma once
// Finds the interface elements under a screen point, topmost first.
//
// Order: screen-overlay canvases above camera and world canvases; overlays
// by sorting layer and sortingOrder (higher on top), then hierarchy order
// (later on top), as the renderer draws them; camera canvases by their
// camera's depth, then sorting layer and order, then view depth (nearer on
// top). Within a canvas, later in hierarchy order is on top.
//
// Only enabled graphics with raycastTarget on active objects are hit. A
// canvas group with blocksRaycasts off lets the pointer through its whole
// branch, and a RectMask hides the parts of its branch outside its rect.

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

struct UiHit {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  Canvas* canvas = nullptr;    // the top-level canvas it was found in
  glm::vec2 localPoint{0.0f};  // in the graphic's rect space
};

// Lays out every top-level canvas for the current screen first.
std::vector<UiHit> RaycastUi(const World& world, glm::vec2 screenPoint);

}  // namespace engine::ui
