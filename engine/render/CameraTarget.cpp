/*
 * Keeps the picture size of the camera on the same object in step with the texture while this
 * component is enabled.
 */
#include "engine/render/CameraTarget.h"

#include "engine/render/Camera.h"

namespace engine {

void CameraTarget::setTexture(std::shared_ptr<RenderTexture> texture) {
  texture_ = std::move(texture);
  // While disabled, only the pointer changes; OnEnable applies the size.
  if (isActiveAndEnabled()) ApplySize();
}

void CameraTarget::ApplySize() {
  Camera* camera = GetComponent<Camera>();
  if (!camera) return;
  if (texture_) {
    camera->SetTargetSize(texture_->size());
  } else {
    camera->ClearTargetSize();
  }
}

void CameraTarget::OnDisable() {
  if (Camera* camera = GetComponent<Camera>()) camera->ClearTargetSize();
}

}  // namespace engine
