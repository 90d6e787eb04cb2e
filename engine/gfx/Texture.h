#pragma once
// A picture the renderer can draw, shared by the sprites and materials that
// use it (hold it by std::shared_ptr).
//
// Made from an image file, from RGBA pixels or (RenderTexture) as a target
// that cameras draw into. Pixels go to the graphics device the first time the
// texture is drawn, so textures can be made before any device exists. A copy
// of the pixels stays in memory unless asked otherwise, for pixel reads (hit
// tests on the transparent parts of a garment) and for effects computed on
// the CPU. A texture made on demand from a PNG file knows only its size until
// it is first drawn or read: it reads the file then, keeps no copy after the
// upload unless its pixels were read, and reads the file again for a new
// device. Sampling is linear.

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <span>

#include "engine/gfx/Image.h"

struct SDL_Texture;

namespace engine {

class GraphicsDevice;
class GpuTexture;

struct TextureOptions {
  // Keep the pixels in memory after the upload. Without them pixels() is
  // null, and the texture cannot move to a new device.
  bool keepCpuCopy = true;
};

// How the renderer binds a texture. Premultiplied sources (render textures on
// devices with the premultiplied blend) need their colour premultiplied too.
struct TextureBinding {
  SDL_Texture* texture = nullptr;
  bool premultiplied = false;
};

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static std::shared_ptr<Texture> FromImage(Image image, TextureOptions options = {});
  // rgba holds width * height * 4 bytes, rows from the top. Null on a size
  // mismatch.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const uint8_t> rgba,
                                             TextureOptions options = {});
  // Null (and a logged warning) when the file cannot be read.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file,
                                           TextureOptions options = {});
  // Reads only the file's header now (null, and a logged warning, when it has
  // no PNG header); the pixels when they are first needed.
  static std::shared_ptr<Texture> FromPngFileOnDemand(const std::filesystem::path& file);

  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return size_.x; }
  int height() const { return size_.y; }
  glm::ivec2 size() const { return size_; }

  // The pixels as last drawn or uploaded, straight alpha; null when no copy is
  // kept.
  virtual std::shared_ptr<const Image> pixels() const;
  // The pixels for one look, kept by the caller only: a texture made on
  // demand from a file reads its file and keeps nothing; others answer as
  // pixels().
  std::shared_ptr<const Image> PixelsForOneRead() const;
  // Changes whenever the picture changes; caches of derived pictures (blurs)
  // compare it.
  virtual uint64_t version() const { return 1; }

  // --- Renderer side ---------------------------------------------------------
  // Uploads on first use on `device`. An empty binding means the texture
  // cannot be drawn there (its pixels were dropped and it lives elsewhere).
  virtual TextureBinding Bind(GraphicsDevice& device) const;

 protected:
  explicit Texture(glm::ivec2 size);

 private:
  Texture(Image image, TextureOptions options);
  Texture(std::filesystem::path source, glm::ivec2 size);

  // The source file's pixels, or null (warned about once) when it cannot be
  // read as the picture its header announced.
  std::shared_ptr<const Image> ReadSource() const;

  glm::ivec2 size_;
  TextureOptions options_;
  mutable std::shared_ptr<const Image> pixels_;  // dropped after upload unless kept
  std::filesystem::path source_;                 // empty unless made on demand from a file
  mutable bool sourceUnreadable_ = false;
  mutable std::unique_ptr<GpuTexture> gpu_;
  mutable bool warnedUnbindable_ = false;
};

}  // namespace engine
