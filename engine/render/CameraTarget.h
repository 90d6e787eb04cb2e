#pragma once
// Sends the camera on the same object into a render texture instead of the
// screen, every frame it is enabled. The camera's picture size follows the
// texture. Remove or disable this component to draw to the screen again.
//
// For a picture taken once on request (the doll photo) there is no need for
// this: RenderSystem::RenderCameraOnce draws any camera into any texture.

#include <memory>

#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

class CameraTarget : public Component {
 public:
  const std::shared_ptr<RenderTexture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<RenderTexture> texture);

 protected:
  void OnEnable() override { ApplySize(); }
  void OnDisable() override;

 private:
  void ApplySize();

  std::shared_ptr<RenderTexture> texture_;
};

}  // namespace engine
