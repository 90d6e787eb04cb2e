#pragma once
// A texture that cameras draw into: the doll photo, a versus-screen capture.
//
// Point a camera at one with a CameraTarget component (drawn every frame) or
// draw it on request with RenderSystem::RenderCameraOnce. The target is made
// on the device the first time something draws into it, cleared to
// transparent.
//
// What a camera leaves in it is premultiplied (see GraphicsDevice). Reading
// back gives straight alpha. Drawn as a source, it binds itself with the
// premultiplied blend where the device has one; on the software renderer,
// which has not, it binds a straight-alpha copy read back once per new
// picture (the read is not kept: only pixels() keeps what it read).

#include <memory>

#include "engine/gfx/Texture.h"

namespace engine {

class RenderTexture final : public Texture {
 public:
  static std::shared_ptr<RenderTexture> Create(glm::ivec2 size);
  ~RenderTexture() override;

  // The last picture drawn into it, straight alpha; transparent before the
  // first.
  Image ReadPixels() const;

  std::shared_ptr<const Image> pixels() const override;
  uint64_t version() const override { return version_; }
  TextureBinding Bind(GraphicsDevice& device) const override;

  // --- Renderer side ---------------------------------------------------------
  // The target to draw into on `device`; null when it cannot be made.
  SDL_Texture* TargetOn(GraphicsDevice& device);
  // Called after each picture drawn into it.
  void MarkDrawn() { ++version_; }

 private:
  explicit RenderTexture(glm::ivec2 size);

  std::unique_ptr<GpuTexture> target_;
  uint64_t version_ = 1;
  mutable std::shared_ptr<const Image> readBack_;
  mutable uint64_t readBackVersion_ = 0;
  mutable std::shared_ptr<Texture> straightCopy_;
  mutable uint64_t straightCopyVersion_ = 0;
};

}  // namespace engine
