#pragma once
// Draws a frame: every enabled camera, lowest depth first, each into the
// screen or into its CameraTarget texture and cleared by its clear flags,
// then the screen-overlay renderables over everything, in screen pixels.
// The screen is the game's area of the output (see ScreenFit); its pixels
// start at the area's top-left. The output is cleared to opaque black
// first, so a frame without cameras shows black rather than the previous
// frame.

#include <glm/glm.hpp>

#include "engine/core/ScreenFit.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TargetDrawContext.h"

struct SDL_Texture;

namespace engine {

class BlurCache;
class Camera;
class GraphicsDevice;
class RenderTexture;
class World;

struct FrameStats {
  int camerasDrawn = 0;
  int renderablesDrawn = 0;
  int drawCalls = 0;
  DrawStats geometry;
};

class SceneRenderer {
 public:
  SceneRenderer(GraphicsDevice& device, BlurCache& blurs) : device_(device), blurs_(blurs) {}

  void DrawFrame(const World& world, const ScreenRect& screenArea);
  // Draws `camera` into `target` now, enabled or not; uses its own queue so it
  // may be called from inside a frame.
  void DrawCameraInto(Camera& camera, RenderTexture& target);

  const FrameStats& lastFrame() const { return stats_; }

 private:
  void DrawCamera(Camera& camera, RenderQueue& queue, SDL_Texture* target, glm::ivec2 size);
  void DrawOverlay(glm::ivec2 screenSize);

  GraphicsDevice& device_;
  BlurCache& blurs_;
  RenderQueue queue_;
  FrameStats stats_;
};

}  // namespace engine
