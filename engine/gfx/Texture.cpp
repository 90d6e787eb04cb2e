/*
 * Holds a picture in memory, in a file or on a graphics device, and moves it between them when
 * needed. The factories check their input and return null instead of a texture without a usable
 * size. Bind uploads on first use per device, taking pixels from memory or else from the source
 * file, and pixels() fills the same memory copy that Bind looks at first. These steps happen in
 * const methods through mutable members.
 */
#include "engine/gfx/Texture.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/GpuTexture.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/ImageHeader.h"

namespace engine {

Texture::Texture(glm::ivec2 size) : size_(size) {}

// Members are initialised in the order they are declared, so size_ is read from the image before
// pixels_ moves it away.
Texture::Texture(Image image, TextureOptions options)
    : size_(image.width, image.height),
      options_(options),
      pixels_(std::make_shared<const Image>(std::move(image))) {}

// What was read is kept (keepCpuCopy): pixels() only reads the file for
// callers that go on reading pixels.
Texture::Texture(std::filesystem::path source, glm::ivec2 size)
    : size_(size), options_{.keepCpuCopy = true}, source_(std::move(source)) {}

// Defined here because destroying gpu_ needs the complete GpuTexture.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromImage(Image image, TextureOptions options) {
  if (image.empty()) return nullptr;
  return std::shared_ptr<Texture>(new Texture(std::move(image), options));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba,
                                             TextureOptions options) {
  // The product is widened to size_t first, so large sizes do not overflow int. A 2x2 picture must
  // bring exactly 16 bytes.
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

std::shared_ptr<Texture> Texture::FromPngFileOnDemand(const std::filesystem::path& file) {
  // The signature and the IHDR chunk: all a PNG's size needs.
  constexpr size_t PNG_HEADER_BYTES = 33;
  std::array<std::byte, PNG_HEADER_BYTES> start{};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(start.data()), start.size());
  // A short or missing file makes the read fail, but gcount still tells how many bytes arrived,
  // and only those are parsed.
  const auto got = static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0));
  std::string problem;
  std::optional<ImageHeader> header = ReadImageHeader(std::span(start).first(got), &problem);
  if (header && std::string_view(header->format) != "PNG") problem = "not a PNG";
  // Runs only when nothing is wrong yet, so the warning names the first problem found.
  if (header && problem.empty()) problem = ProblemWithImageSize(*header);
  if (!header || !problem.empty()) {
    spdlog::warn("{} is not used as a picture: {}", file.string(), problem);
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(file, {header->width, header->height}));
}

std::shared_ptr<const Image> Texture::ReadSource() const {
  // One failure is remembered for the life of the texture, so a bad file is neither reopened nor
  // warned about on each draw.
  if (sourceUnreadable_) return nullptr;
  std::optional<Image> image = Image::Load(source_);
  // The size must still match the header's: sprites may have been measured with it, and Bind uses
  // size_ for the row length of the upload.
  if (!image || image->width != size_.x || image->height != size_.y) {
    spdlog::warn("{} cannot be read as the {}x{} picture its header announces", source_.string(),
                 size_.x, size_.y);
    sourceUnreadable_ = true;
    return nullptr;
  }
  return std::make_shared<const Image>(std::move(*image));
}

std::shared_ptr<const Image> Texture::pixels() const {
  // The result is stored, so later reads and uploads for a new device use memory instead of the
  // file.
  if (!pixels_ && !source_.empty()) pixels_ = ReadSource();
  return pixels_;
}

std::shared_ptr<const Image> Texture::PixelsForOneRead() const {
  if (!pixels_ && !source_.empty()) return ReadSource();
  // A virtual call, so a RenderTexture, which has neither pixels_ nor a source here, answers with
  // its own read-back.
  return pixels();
}

TextureBinding Texture::Bind(GraphicsDevice& device) const {
  // A texture made for another device does not count; it is replaced below if the pixels can still
  // be had.
  if (gpu_ && gpu_->BelongsTo(device)) return {gpu_->get(), false};
  // A texture made on demand reads its file for the upload and lets the
  // pixels go again afterwards, unless somebody reads them (pixels()).
  std::shared_ptr<const Image> picture = pixels_;
  // Kept in the local variable only, not in pixels_, so the memory is released when Bind returns.
  if (!picture && !source_.empty()) picture = ReadSource();
  if (!picture) {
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
  // Replaces the texture of any earlier device. It is stored before the upload, so the next Bind
  // on this device returns at the top.
  gpu_ = std::make_unique<GpuTexture>(texture, device);
  // Upload in the renderer's own format so drawing never converts pixels.
  std::vector<uint8_t> converted(picture->rgba.size());
  // RGBA32 means the bytes R, G, B, A in memory order on any platform. The row length of size_.x *
  // 4 on both sides relies on the device's format also having four bytes per pixel.
  SDL_ConvertPixels(size_.x, size_.y, SDL_PIXELFORMAT_RGBA32, picture->rgba.data(), size_.x * 4,
                    format, converted.data(), size_.x * 4);
  SDL_UpdateTexture(texture, nullptr, converted.data(), size_.x * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Only safe to drop after the upload. Without a source file, pixels() returns null from here on
  // and a later Bind on another device finds nothing to upload.
  if (!options_.keepCpuCopy) pixels_.reset();
  return {texture, false};
}

}  // namespace engine
