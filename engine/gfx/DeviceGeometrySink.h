#pragma once
// Sends geometry to the graphics device, batching consecutive triangles that
// share a texture into one SDL_RenderGeometry call.

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/gfx/GeometrySink.h"

namespace engine {

class GraphicsDevice;

class DeviceGeometrySink final : public GeometrySink {
 public:
  // Draws into `target` (null: the screen output) of `device`.
  DeviceGeometrySink(GraphicsDevice& device, SDL_Texture* target);
  ~DeviceGeometrySink() override;

  void AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                    std::span<const int> indices) override;
  void SetClip(const std::optional<ClipRect>& clip) override;
  void Flush() override;

  int drawCalls() const { return drawCalls_; }

 private:
  GraphicsDevice& device_;
  SDL_Texture* target_;
  std::optional<ClipRect> clip_;
  SDL_Texture* batchTexture_ = nullptr;
  bool batchPremultiplied_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
};

}  // namespace engine
