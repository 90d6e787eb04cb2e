#pragma once
// Maps world points to target pixels for one camera (or for the screen
// overlay), and decides how finely a foreshortened quad must be cut.
//
// The renderer hands SDL flat triangles in pixels, which it fills with
// texture coordinates interpolated linearly on the screen. That is exact
// for quads facing the camera and warps those turned away from it, so quads
// whose corners lie at clearly different depths are cut into a grid of cells,
// each projected exactly at its corners, until within one cell the far depth
// is at most MAX_DEPTH_RATIO times the near one.

#include <array>
#include <glm/glm.hpp>

namespace engine {

class Camera;

class ViewProjection {
 public:
  static constexpr float MAX_DEPTH_RATIO = 1.05f;
  static constexpr int MAX_CUTS = 16;  // per side

  // Uses the camera's own matrices, so pixels agree with WorldToScreenPoint
  // when targetSize is the camera's pixel size.
  static ViewProjection ForCamera(const Camera& camera, glm::ivec2 targetSize);
  // The screen overlay: world x and y are target pixels from the bottom-left.
  static ViewProjection ForOverlay(glm::ivec2 targetSize);

  // Target pixels (x right, y down) and view depth (positive in front).
  glm::vec3 ToTarget(const glm::vec3& world) const;
  float DepthOf(const glm::vec3& world) const;

  bool perspective() const { return perspective_; }
  float nearPlane() const { return near_; }
  float farPlane() const { return far_; }
  glm::ivec2 targetSize() const { return targetSize_; }

  // Cells across and down for a quad whose corners (top-left, top-right,
  // bottom-right, bottom-left) are at these view depths; (1, 1) when it can be
  // drawn whole. Orthographic projections never need cutting.
  glm::ivec2 CutsFor(const std::array<float, 4>& depths) const;

 private:
  glm::mat4 viewProjection_{1.0f};
  glm::vec4 depthRow_{0.0f, 0.0f, 1.0f, 0.0f};  // view-space z as a dot product
  glm::ivec2 targetSize_{0};
  bool perspective_ = false;
  bool overlay_ = false;
  float near_ = 0.0f;
  float far_ = 0.0f;
};

}  // namespace engine
