#pragma once
// The root of a piece of interface: the graphics below it are drawn by it, in
// hierarchy order (parents before children, earlier siblings first, so later
// siblings are on top).
//
// Render modes:
//   ScreenOverlay  over everything, after all cameras, in screen pixels;
//                  overlays with a higher sortingOrder are drawn later (on top)
//   ScreenCamera   placed in front of worldCamera at planeDistance, filling
//                  its view, drawn by that camera like any world object
//                  (behaves as an overlay while it has no camera)
//   WorldSpace     a flat object in the world, placed by its Transform and
//                  sized by its RectTransform; drawn by every camera that sees
//                  its layer
//
// Screen canvases are sized in reference units: with a CanvasScaler on the
// same object, the reference resolution is scaled to the real screen;
// without one, a unit is a pixel. For a screen overlay the canvas's world
// space is screen pixels with the origin at the bottom-left.
//
// A canvas below another canvas is part of it; only top-level canvases draw.

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/render/Renderable.h"
#include "engine/text/Font.h"

namespace engine {
class Camera;
class Ray;
}  // namespace engine

namespace engine::ui {

class RectTransform;

enum class CanvasRenderMode { ScreenOverlay, ScreenCamera, WorldSpace };

class Canvas : public Renderable {
 public:
  static constexpr float DEFAULT_PLANE_DISTANCE = 100.0f;

  CanvasRenderMode renderMode() const { return renderMode_; }
  void setRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
  // The camera of a ScreenCamera canvas, and the camera that turns screen
  // points into rays for a WorldSpace canvas (the main camera when unset).
  Camera* worldCamera() const;
  void setWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float distance) { planeDistance_ = distance; }

  // Labels without a font of their own use this one.
  const Font& defaultFont() const { return defaultFont_; }
  void setDefaultFont(Font font) { defaultFont_ = std::move(font); }

  // Screen pixels per canvas unit (1 for world-space canvases), as of the
  // last layout.
  float scaleFactor() const { return scaleFactor_; }
  bool isRootCanvas() const;
  Canvas& rootCanvas();
  RectTransform& rectTransform() const;

  // Whether the canvas is laid out as a screen overlay now (a ScreenCamera
  // canvas without a camera is).
  bool IsOverlay() const;
  // The camera whose screen the canvas is hit in; null for overlays.
  Camera* EventCamera() const;
  // The screen size the canvas lays itself out for: the screen for overlays,
  // the camera's picture for camera canvases.
  glm::ivec2 ScreenPixels() const;

  // Places the canvas for a screen of `screenPixels` and every element below
  // it. Drawing and hit testing do this themselves; call it to read
  // positions right after changing the screen or the hierarchy.
  void RefreshLayout(std::optional<glm::ivec2> screenPixels = std::nullopt);

  // Where a screen point (pixels, origin bottom-left) meets the plane of the
  // element `target`, in its rect space; none when it misses the plane.
  std::optional<glm::vec2> ScreenToLocal(RectTransform& target, glm::vec2 screenPoint) const;
  // How far in front of its event camera the canvas is, along the view
  // direction (0 for overlays).
  float DistanceToCamera() const;

  // --- Renderable --------------------------------------------------------------
  bool DrawsAsScreenOverlay() const override;
  void Draw(DrawContext& context) override;

 protected:
  void Awake() override;

 private:
  void PlaceOnScreen(glm::vec2 screen);
  void PlaceInFrontOf(const Camera& camera, glm::vec2 screen);

  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenOverlay;
  Handle<Camera> worldCamera_;
  float planeDistance_ = DEFAULT_PLANE_DISTANCE;
  float scaleFactor_ = 1.0f;
  Font defaultFont_;
};

}  // namespace engine::ui
