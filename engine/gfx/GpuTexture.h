#pragma once
// A texture that lives on one graphics device. SDL frees every texture of a
// renderer together with it, so this releases its own only while the device
// still lives; textures may outlive the device (a sprite kept in a cache
// after the run ended) without a double free.

#include <SDL2/SDL.h>

#include <memory>

#include "engine/gfx/GraphicsDevice.h"

namespace engine {

class GpuTexture {
 public:
  GpuTexture(SDL_Texture* texture, GraphicsDevice& device)
      : texture_(texture), device_(&device), lifetime_(device.lifetime()) {}
  ~GpuTexture() {
    if (!lifetime_.expired()) SDL_DestroyTexture(texture_);
  }
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  SDL_Texture* get() const { return texture_; }
  bool BelongsTo(const GraphicsDevice& device) const { return device.Owns(lifetime_); }
  // The device it lives on, or null once that device is gone.
  GraphicsDevice* device() const { return lifetime_.expired() ? nullptr : device_; }

 private:
  SDL_Texture* texture_;
  GraphicsDevice* device_;  // not owned; valid while lifetime_ has not expired
  std::weak_ptr<const void> lifetime_;
};

}  // namespace engine
