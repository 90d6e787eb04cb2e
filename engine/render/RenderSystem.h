#pragma once
// The drawing half of a run: owns the graphics device, the scene renderer and
// the cache of blurred textures, and draws a frame when the runtime asks.
//
// The backend makes one and hands it to the runtime, which draws its world
// with it every frame; the world's objects reach it as world().render(),
// which is null in runs that draw nothing. The screen target is the device's
// own output: the window, or the offscreen picture of a headless run. With a
// picture shape set, the game's screen is the largest area of that shape in
// the output (ScreenFit) and the bands beside it are painted by bands();
// without one, the screen is the whole output.

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/ScreenFit.h"
#include "engine/gfx/BlurCache.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/ScreenBands.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

class Camera;
class GraphicsDevice;
class RenderTexture;
struct Screen;
class World;

class RenderSystem {
 public:
  explicit RenderSystem(std::unique_ptr<GraphicsDevice> device);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // A render system drawing offscreen with the software renderer (headless
  // runs, tests). Null if SDL cannot make one.
  static std::unique_ptr<RenderSystem> CreateOffscreen(glm::ivec2 size);

  GraphicsDevice& device() { return *device_; }
  BlurCache& blurs() { return blurs_; }
  ScreenBands& bands() { return bands_; }

  // The shape (width to height) the game's picture keeps whatever the
  // output's shape; (0, 0), the default, fills the output.
  void SetPictureShape(glm::ivec2 shape) { pictureShape_ = shape; }
  glm::ivec2 pictureShape() const { return pictureShape_; }
  // Where the game's screen lies in the output now, in output pixels.
  ScreenRect ScreenArea() const;

  // One frame: brings `screen` to the size of the screen area (the output
  // decides it), draws every camera and the overlay into that area, paints
  // the bands around it and shows the result unless asked not to.
  void DrawFrame(const World& world, Screen& screen, bool present = true);
  // Draws `camera` into `target` now, even if the camera is disabled.
  void RenderCameraOnce(Camera& camera, RenderTexture& target);
  // What the whole output shows, bands included. Offscreen that is the last
  // frame; on a window the picture is only defined before it is presented
  // (see DrawFrame).
  Image ReadScreen();

  const FrameStats& lastFrame() const { return scene_.lastFrame(); }

 private:
  std::unique_ptr<GraphicsDevice> device_;
  BlurCache blurs_;
  SceneRenderer scene_;
  ScreenBands bands_;
  glm::ivec2 pictureShape_{0};
};

}  // namespace engine
