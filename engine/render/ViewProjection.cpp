/*
 * Projects world points to pixels and view depths, and turns depth differences into cell counts.
 * ForCamera and ForOverlay fill in the matrices, planes and flags that ToTarget and CutsFor later
 * branch on; the overlay skips the matrices altogether.
 */
#include "engine/render/ViewProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace engine {
namespace {

int CutsForRatio(float a, float b) {
  const float nearer = std::min(a, b);
  const float farther = std::max(a, b);
  if (nearer <= 0.0f) return 1;
  const float ratio = farther / nearer;
  if (ratio <= ViewProjection::MAX_DEPTH_RATIO) return 1;
  // Depths of 10 and 12 have the ratio 1.2, and ln 1.2 / ln 1.05 is about 3.7, so the side gets 4
  // cells.
  const int cuts =
      static_cast<int>(std::ceil(std::log(ratio) / std::log(ViewProjection::MAX_DEPTH_RATIO)));
  return std::clamp(cuts, 1, ViewProjection::MAX_CUTS);
}

}  // namespace

ViewProjection ViewProjection::ForCamera(const Camera& camera, glm::ivec2 targetSize) {
  ViewProjection p;
  const glm::mat4 view = camera.ViewMatrix();
  p.viewProjection_ = camera.ProjectionMatrix() * view;
  // GLM indexes by column first, so these four values form the z row of the view matrix.
  p.depthRow_ = glm::vec4(view[0][2], view[1][2], view[2][2], view[3][2]);
  p.targetSize_ = targetSize;
  p.perspective_ = !camera.orthographic();
  p.near_ = camera.nearClipPlane();
  p.far_ = camera.farClipPlane();
  return p;
}

ViewProjection ViewProjection::ForOverlay(glm::ivec2 targetSize) {
  ViewProjection p;
  p.targetSize_ = targetSize;
  p.overlay_ = true;
  p.depthRow_ = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);  // everything one unit in front
  // The fixed depth of 1 lies between these planes, so overlay quads pass the near and far tests.
  p.near_ = 0.0f;
  p.far_ = 2.0f;
  return p;
}

float ViewProjection::DepthOf(const glm::vec3& world) const {
  return glm::dot(depthRow_, glm::vec4(world, 1.0f));
}

glm::vec3 ViewProjection::ToTarget(const glm::vec3& world) const {
  const glm::vec2 size(targetSize_);
  // On a target 1080 pixels high, y = 80 lands on row 1000.
  if (overlay_) return {world.x, size.y - world.y, 1.0f};
  const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, DepthOf(world)};
}

glm::ivec2 ViewProjection::CutsFor(const std::array<float, 4>& d) const {
  if (!perspective_) return {1, 1};
  const int across = std::max(CutsForRatio(d[0], d[1]), CutsForRatio(d[3], d[2]));
  const int down = std::max(CutsForRatio(d[0], d[3]), CutsForRatio(d[1], d[2]));
  return {across, down};
}

}  // namespace engine
