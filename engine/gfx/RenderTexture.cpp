/*
 * Gives a texture a drawing target on a graphics device and turns what was drawn there back into
 * pixels. TargetOn makes or reuses the target; MarkDrawn then raises version_, and pixels() and
 * Bind compare it with the version stored beside their own cached result to tell whether that
 * result is stale. The caches are mutable, so these const calls can refresh them.
 */
#include "engine/gfx/RenderTexture.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/gfx/GpuTexture.h"
#include "engine/gfx/GraphicsDevice.h"

namespace engine {

RenderTexture::RenderTexture(glm::ivec2 size) : Texture(size) {}

// Defined here because destroying target_ needs the complete GpuTexture, which the header only
// sees declared.
RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::Create(glm::ivec2 size) {
  // Each axis is raised to at least 1, so (0, 50) becomes (1, 50).
  return std::shared_ptr<RenderTexture>(new RenderTexture(glm::max(size, glm::ivec2(1))));
}

SDL_Texture* RenderTexture::TargetOn(GraphicsDevice& device) {
  if (target_ && target_->BelongsTo(device)) return target_->get();
  SDL_Texture* texture = SDL_CreateTexture(device.renderer(), device.textureFormat(),
                                           SDL_TEXTUREACCESS_TARGET, width(), height());
  if (!texture) {
    spdlog::error("Could not make a {}x{} render texture: {}", width(), height(), SDL_GetError());
    // Also drops a target left from another device, so Bind then returns an empty binding.
    target_.reset();
    return nullptr;
  }
  target_ = std::make_unique<GpuTexture>(texture, device);
  SDL_SetTextureBlendMode(texture, device.supportsPremultipliedBlend()
                                       ? GraphicsDevice::PremultipliedBlendMode()
                                       : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // A new target holds undefined pixels until it is cleared, and clearing works on the current
  // target. The caller's target is put back afterwards, so its drawing goes on where it was.
  SDL_Texture* previous = device.target();
  device.SetTarget(texture);
  SDL_SetRenderDrawColor(device.renderer(), 0, 0, 0, 0);
  SDL_RenderClear(device.renderer());
  device.SetTarget(previous);
  return texture;
}

Image RenderTexture::ReadPixels() const {
  GraphicsDevice* device = target_ ? target_->device() : nullptr;
  if (!device) return Image(width(), height());
  SDL_Texture* previous = device->target();
  device->SetTarget(target_->get());
  Image image = device->ReadPixels();
  device->SetTarget(previous);
  return image;
}

std::shared_ptr<const Image> RenderTexture::pixels() const {
  // A refresh makes a new Image instead of writing into the old one, so a caller still holding the
  // earlier picture keeps it unchanged.
  if (!readBack_ || readBackVersion_ != version_) {
    readBack_ = std::make_shared<const Image>(ReadPixels());
    readBackVersion_ = version_;
  }
  return readBack_;
}

TextureBinding RenderTexture::Bind(GraphicsDevice& device) const {
  if (!target_ || !target_->BelongsTo(device)) return {};
  if (device.supportsPremultipliedBlend()) return {target_->get(), true};
  if (!straightCopy_ || straightCopyVersion_ != version_) {
    // A read kept for pixels() serves; else the copy reads a picture of its
    // own and keeps none: drawing needs only the copy on the device.
    Image picture = readBack_ && readBackVersion_ == version_ ? *readBack_ : ReadPixels();
    straightCopy_ = Texture::FromImage(std::move(picture), {.keepCpuCopy = false});
    straightCopyVersion_ = version_;
  }
  return straightCopy_ ? straightCopy_->Bind(device) : TextureBinding{};
}

}  // namespace engine
