#pragma once
// Which renderables a camera draws, and in what order.
//
// Gathering walks the scene roots depth first in sibling order and keeps the
// enabled renderables on active objects; that order breaks every tie below.
// A camera draws those whose object's layer is in its culling mask, sorted by
// sorting layer, then order in layer, then distance from the camera (farther
// first). Distance is the view depth (along the camera's forward axis), so
// sprites laid out on one plane tie and keep their hierarchy order however
// far they sit from the middle of the picture. Screen-overlay renderables are
// left to the overlay, sorted by sorting layer, then order.

#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Renderable;
class World;

class RenderQueue {
 public:
  // Collects this frame's renderables; call before the queries below.
  void Gather(const World& world);

  const std::vector<Renderable*>& ForCamera(const Camera& camera);
  const std::vector<Renderable*>& ForOverlay();

  size_t gatheredCount() const { return gathered_.size(); }

 private:
  struct Entry {
    Renderable* renderable;
    int sortingLayer;
    int sortingOrder;
    float distance;
  };

  std::vector<Renderable*> gathered_;
  std::vector<Entry> entries_;
  std::vector<Renderable*> ordered_;
};

}  // namespace engine
