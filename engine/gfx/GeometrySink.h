#pragma once
// Where a draw context sends finished geometry: triangles in target pixels,
// texture by texture. The device sink batches them into SDL draws; other
// sinks (counting ones in benchmarks) stand in for the rasteriser.

#include <optional>
#include <span>

#include "engine/gfx/DrawContext.h"

namespace engine {

class GeometrySink {
 public:
  virtual ~GeometrySink() = default;
  // texture null draws solid colour; indices count from the first vertex given.
  virtual void AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                            std::span<const int> indices) = 0;
  // Geometry added from now on is cut to `clip` (none: the whole target).
  virtual void SetClip(const std::optional<ClipRect>& clip) = 0;
  // Sends whatever is still batched.
  virtual void Flush() = 0;
};

}  // namespace engine
