#pragma once
// Base of every component the renderer draws: sprites, particles, world text,
// interface canvases. A camera draws the renderables whose object's layer is
// in its culling mask, sorted by sorting layer, then order in layer, then
// distance from the camera (far first).

#include "engine/gfx/DrawContext.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderable : public Component {
 public:
  int sortingLayer() const { return sortingLayer_; }
  void setSortingLayer(int layer) { sortingLayer_ = layer; }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  // Where the renderer measures the distance from the camera.
  virtual glm::vec3 SortPosition() const { return transform().position(); }
  // Screen-overlay canvases draw after every camera; others draw per camera.
  virtual bool DrawsAsScreenOverlay() const { return false; }
  virtual void Draw(DrawContext& context) = 0;

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
