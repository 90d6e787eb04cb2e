/*
 * Draws a frame by fitting the game's picture into the output, then running the scene renderer,
 * the bands and the presentation in that order.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Screen.h"
#include "engine/gfx/GraphicsDevice.h"

namespace engine {

// scene_ receives references to the device and blurs_, so both members must stay declared before
// it.
RenderSystem::RenderSystem(std::unique_ptr<GraphicsDevice> device)
    : device_(std::move(device)), scene_(*device_, blurs_) {}

RenderSystem::~RenderSystem() = default;

std::unique_ptr<RenderSystem> RenderSystem::CreateOffscreen(glm::ivec2 size) {
  std::unique_ptr<GraphicsDevice> device = GraphicsDevice::CreateOffscreen(size);
  if (!device) return nullptr;
  return std::make_unique<RenderSystem>(std::move(device));
}

ScreenRect RenderSystem::ScreenArea() const {
  return FitPicture(device_->outputSize(), pictureShape_);
}

void RenderSystem::DrawFrame(const World& world, Screen& screen, bool present) {
  const glm::ivec2 output = device_->outputSize();
  const ScreenRect area = FitPicture(output, pictureShape_);
  // Set before drawing, so whatever reads this Screen meanwhile sees the current size.
  screen.width = area.size.x;
  screen.height = area.size.y;
  scene_.DrawFrame(world, area);
  bands_.Paint(*device_, output, area);
  if (present) device_->Present();
}

void RenderSystem::RenderCameraOnce(Camera& camera, RenderTexture& target) {
  scene_.DrawCameraInto(camera, target);
}

Image RenderSystem::ReadScreen() {
  // Selects the device's own output, in case a texture was the last target.
  device_->SetTarget(nullptr);
  return device_->ReadPixels();
}

}  // namespace engine
