/*
 * Sets up an SDL renderer, either a software one drawing into a memory surface or the first that
 * works for a window, and wraps choosing a target, reading pixels back and presenting. Both
 * factories return null on failure and otherwise end in Finish, which records what the renderer
 * can do. The lifetime token lets textures find out whether their device still exists. Pixels read
 * back are converted to straight alpha.
 */
#include "engine/gfx/GraphicsDevice.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Accelerated drivers in order of preference; the software renderer is the
// fallback.
constexpr std::array<std::string_view, 3> ACCELERATED_DRIVERS = {"opengl", "opengles2", "opengles"};

int FindDriver(std::string_view name) {
  const int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}

// Finds out by trying: the mode is set on a one-pixel texture, and the renderer's refusal or
// acceptance is the answer.
bool TestPremultipliedBlend(SDL_Renderer* renderer) {
  SDL_Texture* probe =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!probe) return false;
  const bool supported =
      SDL_SetTextureBlendMode(probe, GraphicsDevice::PremultipliedBlendMode()) == 0;
  SDL_DestroyTexture(probe);
  return supported;
}

}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateOffscreen(glm::ivec2 size) {
  std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
  // Sides below 1 are raised to 1, so a 0x0 request still gives a one-pixel picture.
  device->offscreen_.reset(SDL_CreateRGBSurfaceWithFormat(
      0, std::max(size.x, 1), std::max(size.y, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!device->offscreen_) {
    spdlog::error("Could not make a {}x{} offscreen picture: {}", size.x, size.y, SDL_GetError());
    return nullptr;
  }
  device->renderer_.reset(SDL_CreateSoftwareRenderer(device->offscreen_.get()));
  if (!device->renderer_) {
    spdlog::error("Could not make the software renderer: {}", SDL_GetError());
    return nullptr;
  }
  device->Finish("software (offscreen)");
  return device;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateForWindow(
    SDL_Window* window, std::shared_ptr<const void> windowOwner) {
  if (!window) return nullptr;
  std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
  // Held until after the destructor body has released the renderer, so what it keeps alive
  // outlasts the renderer.
  device->windowOwner_ = std::move(windowOwner);
  for (std::string_view name : ACCELERATED_DRIVERS) {
    const int index = FindDriver(name);
    // Passing -1 on would let SDL choose any driver that fits the flags and upset the order of
    // preference.
    if (index < 0) continue;
    device->renderer_.reset(
        SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (device->renderer_) break;
    spdlog::info("Renderer {} is not available: {}", name, SDL_GetError());
  }
  if (!device->renderer_) {
    device->renderer_.reset(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  }
  if (!device->renderer_) {
    spdlog::error("Could not make any renderer for the window: {}", SDL_GetError());
    return nullptr;
  }
  // The loop paces frames itself; waiting for the display as well would halve
  // the rate whenever a frame runs slightly late.
  SDL_RenderSetVSync(device->renderer_.get(), 0);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(device->renderer_.get(), &info);
  device->Finish(info.name);
  return device;
}

// Needs renderer_ to be set already, as every query here goes through it.
void GraphicsDevice::Finish(std::string name) {
  SDL_RendererInfo info;
  // Only the renderer's first listed format is considered, and only if it has four bytes per pixel
  // and an alpha channel; otherwise textureFormat_ keeps its earlier value.
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.num_texture_formats > 0 &&
      SDL_BYTESPERPIXEL(info.texture_formats[0]) == 4 &&
      SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[0])) {
    textureFormat_ = info.texture_formats[0];
  }
  rendererName_ = std::move(name);
  premultipliedBlend_ = TestPremultipliedBlend(renderer_.get());
  // SDL also uses this mode for geometry without a texture, so translucent solid colours mix with
  // what is below.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  const glm::ivec2 size = outputSize();
  spdlog::info("Drawing with the {} renderer at {}x{}{}", rendererName_, size.x, size.y,
               premultipliedBlend_ ? "" : " (no premultiplied blend)");
}

GraphicsDevice::~GraphicsDevice() {
  // Textures check the lifetime before releasing theirs: SDL frees them all
  // with the renderer.
  life_.reset();
  // Released here rather than with the other members, so the surface or window it draws to is
  // still held at this point.
  renderer_.reset();
}

glm::ivec2 GraphicsDevice::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return {w, h};
}

SDL_BlendMode GraphicsDevice::PremultipliedBlendMode() {
  // Source plus destination times (1 - source alpha), for colour and alpha alike: white at half
  // alpha is 0.5, and over 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Compares ownership instead of addresses, so a new device created where an old one stood does not
// claim the old one's textures.
bool GraphicsDevice::Owns(const std::weak_ptr<const void>& lifetime) const {
  // Same control block: neither orders before the other.
  return !lifetime.expired() && !lifetime.owner_before(life_) && !life_.owner_before(lifetime);
}

void GraphicsDevice::SetTarget(SDL_Texture* target) {
  if (SDL_GetRenderTarget(renderer_.get()) == target) return;
  SDL_SetRenderTarget(renderer_.get(), target);
}

// Reads whichever target is selected at the moment, so callers choose it with SetTarget first.
Image GraphicsDevice::ReadPixels() {
  int w = 0, h = 0;
  if (SDL_Texture* current = target()) {
    SDL_QueryTexture(current, nullptr, nullptr, &w, &h);
  } else {
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  }
  Image image(w, h);
  if (image.empty()) return image;
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           w * 4) != 0) {
    spdlog::error("Could not read back {}x{} pixels: {}", w, h, SDL_GetError());
    // A failed read may have filled part of the picture, so a fresh one of the same size is
    // returned.
    return Image(w, h);
  }
  // Blending onto a transparent target leaves colours multiplied by alpha.
  UnpremultiplyInPlace(image);
  return image;
}

void GraphicsDevice::Present() {
  SDL_RenderPresent(renderer_.get());
}

void UnpremultiplyInPlace(Image& image) {
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const unsigned a = image.rgba[i + 3];
    // Opaque pixels would come out of the division unchanged.
    if (a == 255) continue;
    if (a == 0) {
      std::memset(&image.rgba[i], 0, 3);
      continue;
    }
    for (size_t c = 0; c < 3; ++c) {
      // Adding half of a rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. A colour
      // above its alpha, such as 130 at 128, gives 259 and is cut to 255.
      const unsigned value = (image.rgba[i + c] * 255u + a / 2) / a;
      image.rgba[i + c] = static_cast<uint8_t>(std::min(value, 255u));
    }
  }
}

}  // namespace engine
