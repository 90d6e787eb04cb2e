#include "engine/gfx/Texture.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "engine/gfx/GpuTexture.h"
#include "engine/gfx/GraphicsDevice.h"

namespace engine {

Texture::Texture(glm::ivec2 size) : size_(size) {}

Texture::Texture(Image image, TextureOptions options)
    : size_(image.width, image.height),
      options_(options),
      pixels_(std::make_shared<const Image>(std::move(image))) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromImage(Image image, TextureOptions options) {
  if (image.empty()) return nullptr;
  return std::shared_ptr<Texture>(new Texture(std::move(image), options));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba,
                                             TextureOptions options) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    spdlog::error("Texture pixels do not match a {}x{} picture ({} bytes)", width, height,
                  rgba.size());
    return nullptr;
  }
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(rgba.begin(), rgba.end());
  return FromImage(std::move(image), options);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file,
                                           TextureOptions options) {
  std::optional<Image> image = Image::Load(file);
  if (!image) return nullptr;
  return FromImage(std::move(*image), options);
}

TextureBinding Texture::Bind(GraphicsDevice& device) const {
  if (gpu_ && gpu_->BelongsTo(device)) return {gpu_->get(), false};
  if (!pixels_) {
    if (!warnedUnbindable_) {
      spdlog::warn("A {}x{} texture kept no pixels and cannot be drawn on a new device", size_.x,
                   size_.y);
      warnedUnbindable_ = true;
    }
    return {};
  }
  const uint32_t format = device.textureFormat();
  SDL_Texture* texture =
      SDL_CreateTexture(device.renderer(), format, SDL_TEXTUREACCESS_STATIC, size_.x, size_.y);
  if (!texture) {
    spdlog::error("Could not make a {}x{} texture: {}", size_.x, size_.y, SDL_GetError());
    return {};
  }
  gpu_ = std::make_unique<GpuTexture>(texture, device);
  // Upload in the renderer's own format so drawing never converts pixels.
  std::vector<uint8_t> converted(pixels_->rgba.size());
  SDL_ConvertPixels(size_.x, size_.y, SDL_PIXELFORMAT_RGBA32, pixels_->rgba.data(), size_.x * 4,
                    format, converted.data(), size_.x * 4);
  SDL_UpdateTexture(texture, nullptr, converted.data(), size_.x * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (!options_.keepCpuCopy) pixels_.reset();
  return {texture, false};
}

}  // namespace engine
