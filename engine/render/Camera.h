#pragma once
// A camera: how the world is projected onto the screen (or onto a texture),
// which layers it sees, and how its picture starts each frame. The renderer
// draws each enabled camera in depth order; game code uses the conversions to
// go between screen pixels and the world (picking, placing things under a
// finger).
//
// Conventions: the camera looks along its transform's forward (+z) with its
// up (+y) at the top of the picture; the transform's scale is ignored. View
// space is the camera's frame, so points in front of it have positive view
// depth. Screen points are pixels with the origin at the bottom-left; viewport
// points run 0..1 over the picture. The "z" of a screen or viewport point is
// the view depth in world units, not the distance from the camera position.

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

enum class CameraClearFlags {
  SolidColor,  // colour and depth are cleared to clearColor / far
  DepthOnly,   // draw over what earlier cameras left, with a fresh depth buffer
  Nothing,     // keep colour and depth
};

class Camera : public Component {
 public:
  // --- Projection ------------------------------------------------------------
  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void setFieldOfView(float degrees);
  float orthographicSize() const { return orthographicSize_; }  // half the view height
  void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float distance) { far_ = distance; }

  // --- Drawing ---------------------------------------------------------------
  float depth() const { return depth_; }  // cameras draw lowest depth first
  void setDepth(float depth) { depth_ = depth; }
  int cullingMask() const { return cullingMask_; }  // bit (1 << layer) per render layer
  void setCullingMask(int mask) { cullingMask_ = mask; }
  bool SeesLayer(int layer) const;
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  const glm::vec4& clearColor() const { return clearColor_; }  // linear RGBA 0..1
  void setClearColor(const glm::vec4& rgba) { clearColor_ = rgba; }

  // --- Finding cameras -------------------------------------------------------
  bool isMain() const { return isMain_; }
  void setMain(bool isMain) { isMain_ = isMain; }
  // The enabled main camera with the lowest depth, else the enabled camera
  // with the lowest depth in `world`; null when there is none.
  static Camera* Main(const World& world);
  // Every enabled camera, lowest depth first (ties keep creation order).
  static std::vector<Camera*> AllInDrawOrder(const World& world);

  // --- Picture size ----------------------------------------------------------
  // Rendering into a texture uses its size instead of the screen's.
  void SetTargetSize(glm::ivec2 pixels) { targetSize_ = pixels; }
  void ClearTargetSize() { targetSize_.reset(); }
  const std::optional<glm::ivec2>& targetSize() const { return targetSize_; }
  glm::ivec2 pixelSize() const;  // the target size, else the screen size
  float aspect() const;          // width / height

  // --- Matrices --------------------------------------------------------------
  glm::mat4 CameraToWorldMatrix() const;  // rigid: position and rotation only
  glm::mat4 ViewMatrix() const;           // world -> view
  // View -> clip space, x, y and z in -1..1 after the divide, w = view depth
  // for perspective.
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  // --- Conversions -----------------------------------------------------------
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportXYAndDepth) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screenXYAndDepth) const;
  // Starts on the near plane. Perspective rays fan out from the camera;
  // orthographic rays all point along the camera's forward.
  Ray ScreenPointToRay(glm::vec2 screen) const;
  Ray ViewportPointToRay(glm::vec2 viewport) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float depth_ = 0.0f;
  int cullingMask_ = ~0;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  glm::vec4 clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
  bool isMain_ = false;
  std::optional<glm::ivec2> targetSize_;
};

}  // namespace engine
