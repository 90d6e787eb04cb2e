/*
 * Turns a camera's settings and transform into matrices, and converts points between the world,
 * the viewport and screen pixels. The screen conversions only scale by pixelSize() and leave the
 * rest to the viewport ones, which match the matrices because both use the same aspect, field of
 * view and rigid transform. Cameras list themselves in their world in Awake and leave in
 * OnDestroy; the camera queries filter that list to the enabled ones and sort it by depth.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Keeps the tangent of half the angle finite and positive.
constexpr float MIN_FIELD_OF_VIEW = 0.01f;
constexpr float MAX_FIELD_OF_VIEW = 179.0f;

bool Usable(const Camera& camera) {
  return camera.isActiveAndEnabled();
}

}  // namespace

void Camera::setFieldOfView(float degrees) {
  fieldOfView_ = std::clamp(degrees, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
}

bool Camera::SeesLayer(int layer) const {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
  // count as unseen.
  if (layer < 0 || layer >= 32) return false;
  return (static_cast<uint32_t>(cullingMask_) >> layer) & 1u;
}

Camera* Camera::Main(const World& world) {
  Camera* best = nullptr;
  for (Camera* camera : AllInDrawOrder(world)) {
    if (camera->isMain()) return camera;  // lowest depth comes first
    if (!best) best = camera;
  }
  return best;
}

void Camera::Awake() {
  world().List(*this);
}

void Camera::OnDestroy() {
  world().Unlist(*this);
}

std::vector<Camera*> Camera::AllInDrawOrder(const World& world) {
  std::vector<Camera*> cameras = world.FindListed<Camera>();
  std::erase_if(cameras, [](const Camera* c) { return !Usable(*c); });
  // Has to be stable: equal depths keep the order FindListed gave them, so the draw order does not
  // flicker between frames.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

glm::ivec2 Camera::pixelSize() const {
  if (targetSize_) return *targetSize_;
  // In a world without a screen (a camera used on its own) the phone default
  // applies.
  const Screen* shown = world().services().screen;
  const Screen screen = shown ? *shown : Screen{};
  return {screen.width, screen.height};
}

float Camera::aspect() const {
  const glm::ivec2 size = pixelSize();
  // A picture with an empty side gets 1, which spares the projection a division by zero.
  return size.x > 0 && size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

glm::mat4 Camera::CameraToWorldMatrix() const {
  // Scale is left out on purpose: ViewMatrix inverts by conjugate and negation, which only works
  // for a rigid motion.
  return glm::translate(glm::mat4(1.0f), transform().position()) *
         glm::mat4_cast(transform().rotation());
}

glm::mat4 Camera::ViewMatrix() const {
  // The inverse of a rigid motion: rotate back, after moving back.
  return glm::mat4_cast(glm::conjugate(glm::normalize(transform().rotation()))) *
         glm::translate(glm::mat4(1.0f), -transform().position());
}

glm::mat4 Camera::ProjectionMatrix() const {
  if (orthographic_) {
    // A size of 5 at aspect 0.5 shows 10 units of height and 5 of width.
    const float halfHeight = orthographicSize_;
    const float halfWidth = halfHeight * aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, near_, far_);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect(), near_, far_);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix() * view;
  // A point in the camera's own plane has no image; it lands at infinity.
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Depth comes from view space, since ViewportToWorldPoint needs it in world units. Behind a
  // perspective camera clip.w is negative, so x and y come out mirrored; a negative z tells the
  // caller.
  return {ndc * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewportXYAndDepth) const {
  const float depth = viewportXYAndDepth.z;
  const glm::vec2 ndc = glm::vec2(viewportXYAndDepth) * 2.0f - 1.0f;
  // Half the picture's height at that depth: constant for orthographic, a
  // widening frustum for perspective.
  const float halfHeight =
      orthographic_ ? orthographicSize_ : depth * std::tan(glm::radians(fieldOfView_) * 0.5f);
  // Undoes the projection without inverting a matrix. With a 60 degree field of view at depth 10,
  // halfHeight is 10 * tan(30°), about 5.77, so viewport (0.5, 1) becomes view (0, 5.77, 10).
  const glm::vec3 view(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, depth);
  return glm::vec3(CameraToWorldMatrix() * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 viewport = WorldToViewportPoint(world);
  return {glm::vec2(viewport) * glm::vec2(pixelSize()), viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenXYAndDepth) const {
  const glm::vec2 viewport = glm::vec2(screenXYAndDepth) / glm::vec2(pixelSize());
  return ViewportToWorldPoint({viewport, screenXYAndDepth.z});
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  return ViewportPointToRay(screen / glm::vec2(pixelSize()));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
  const glm::vec3 onNearPlane = ViewportToWorldPoint({viewport, near_});
  if (orthographic_) return Ray(onNearPlane, transform().forward());
  // The direction runs from the eye through the near-plane point, so near_ must not be 0: both
  // points would coincide.
  return Ray(onNearPlane, onNearPlane - transform().position());
}

}  // namespace engine
