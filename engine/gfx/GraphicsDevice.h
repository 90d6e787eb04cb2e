#pragma once
// The one drawing device of a run: an SDL renderer and what it draws into.
//
// Windowed, it uses SDL's accelerated renderer (OpenGL, then OpenGL ES) when
// the machine has one and falls back to the software renderer; vsync is off
// because the frame loop paces itself. Offscreen (headless runs, tests), the
// software renderer draws into a picture in memory and no display is touched.
//
// Alpha: textures hold straight alpha and are blended with SDL's standard
// blend (colour by source alpha, alpha by one). Drawn over a cleared target
// that leaves premultiplied colour in the target, so read-backs divide it out
// again and report straight alpha. Render textures drawn as a source are
// premultiplied and need the premultiplied blend; see RenderTexture.

#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/gfx/Image.h"
#include "engine/gfx/SdlHandles.h"

namespace engine {

class GraphicsDevice {
 public:
  // Software renderer into an offscreen picture of `size` pixels.
  static std::unique_ptr<GraphicsDevice> CreateOffscreen(glm::ivec2 size);
  // A renderer for `window`; `windowOwner` keeps the window open for as long
  // as the device lives. Null when no renderer at all can be made.
  static std::unique_ptr<GraphicsDevice> CreateForWindow(SDL_Window* window,
                                                         std::shared_ptr<const void> windowOwner);
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  bool offscreen() const { return offscreen_.get() != nullptr; }
  const std::string& rendererName() const { return rendererName_; }
  // The pixel size of the screen output (the window's drawable size).
  glm::ivec2 outputSize() const;
  // Whether textures can use the premultiplied blend (the software renderer
  // supports only SDL's fixed blend modes).
  bool supportsPremultipliedBlend() const { return premultipliedBlend_; }

  // --- Renderer side ---------------------------------------------------------
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The pixel format textures are uploaded in: the renderer's first choice,
  // so drawing needs no per-pixel conversion.
  uint32_t textureFormat() const { return textureFormat_; }
  static SDL_BlendMode PremultipliedBlendMode();
  // Expires when the device goes; textures made on it are gone by then too.
  std::weak_ptr<const void> lifetime() const { return life_; }
  bool Owns(const std::weak_ptr<const void>& lifetime) const;

  void SetTarget(SDL_Texture* target);  // null draws to the screen output
  SDL_Texture* target() const { return SDL_GetRenderTarget(renderer_.get()); }
  // The current target's pixels with straight alpha.
  Image ReadPixels();
  void Present();

 private:
  GraphicsDevice() = default;
  void Finish(std::string name);

  std::shared_ptr<const void> windowOwner_;
  SurfacePtr offscreen_;
  RendererPtr renderer_;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
  std::string rendererName_;
  uint32_t textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
  bool premultipliedBlend_ = false;
};

// Turns premultiplied read-back pixels into straight alpha in place.
void UnpremultiplyInPlace(Image& image);

}  // namespace engine
