/*
 * Lays a canvas out for a screen size and hands it to a CanvasPainter. Draw first decides whether
 * this pass is the canvas's own; RefreshLayout then computes the scale factor, places the
 * transform (on the pixel plane for overlays, in front of the camera for camera canvases,
 * untouched in world space) and refreshes the elements below. ScreenToLocal goes the opposite way,
 * from a screen point to a position on an element, and relies on that placement being current.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

constexpr float PARALLEL_TOLERANCE = 1e-6f;

// Writes only what changed, so still canvases keep their transform version
// and caches keyed on it stay valid.
void PlaceTransform(Transform& t, const glm::vec3& position, const glm::quat& rotation,
                    float uniformScale) {
  if (t.position() != position) t.setPosition(position);
  if (t.rotation() != rotation) t.setRotation(rotation);
  // Local scale is relative to the parent, so the parent's scale is divided out to reach
  // uniformScale in the world: 0.5 under a parent scaled by 2 becomes 0.25. A zero axis is skipped
  // to avoid dividing by it.
  const glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.0f);
  glm::vec3 scale(uniformScale);
  for (int i = 0; i < 3; ++i) {
    if (parentScale[i] != 0.0f) scale[i] /= parentScale[i];
  }
  if (t.localScale() != scale) t.setLocalScale(scale);
}

}  // namespace

void Canvas::Awake() {
  RequireRectTransform(gameObject());
}

Camera* Canvas::worldCamera() const {
  return worldCamera_.get();
}

void Canvas::setWorldCamera(Camera* camera) {
  worldCamera_ = camera;
}

RectTransform& Canvas::rectTransform() const {
  return RequireRectTransform(gameObject());
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

// Keeps overwriting root on the way up, so the topmost canvas wins, not the nearest; with none
// above, the canvas is its own root.
Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return *root;
}

bool Canvas::IsOverlay() const {
  return renderMode_ == CanvasRenderMode::ScreenOverlay ||
         (renderMode_ == CanvasRenderMode::ScreenCamera && !worldCamera_);
}

Camera* Canvas::EventCamera() const {
  if (IsOverlay()) return nullptr;
  if (Camera* camera = worldCamera_.get()) return camera;
  return Camera::Main(world());
}

glm::ivec2 Canvas::ScreenPixels() const {
  if (!IsOverlay()) {
    if (Camera* camera = EventCamera()) return camera->pixelSize();
  }
  const Screen* shown = world().services().screen;
  const Screen screen = shown ? *shown : Screen{};
  return {screen.width, screen.height};
}

void Canvas::RefreshLayout(std::optional<glm::ivec2> screenPixels) {
  if (!isRootCanvas()) {
    rootCanvas().RefreshLayout(screenPixels);
    return;
  }
  const glm::vec2 screen(screenPixels.value_or(ScreenPixels()));
  if (renderMode_ == CanvasRenderMode::WorldSpace) {
    scaleFactor_ = 1.0f;
  } else {
    const auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    if (IsOverlay()) {
      PlaceOnScreen(screen);
    } else {
      // The dereference holds because IsOverlay() is true for a ScreenCamera canvas without a
      // camera, so this branch has one.
      PlaceInFrontOf(*worldCamera_, screen);
    }
  }
  rectTransform().RefreshSubtree();
}

void Canvas::PlaceOnScreen(glm::vec2 screen) {
  RectTransform& rt = rectTransform();
  // Needs scaleFactor_ set first. A 540 x 960 screen at factor 0.5 gives a rect of 1080 x 1920
  // units, which the transform's scale of 0.5 brings back to the screen's pixels.
  const glm::vec2 size = screen / scaleFactor_;
  if (rt.sizeDelta() != size) rt.setSizeDelta(size);
  // World space is screen pixels: the rect's bottom-left lands on (0, 0).
  PlaceTransform(transform(), glm::vec3(rt.pivot() * screen, 0.0f), glm::quat(1, 0, 0, 0),
                 scaleFactor_);
}

void Canvas::PlaceInFrontOf(const Camera& camera, glm::vec2 screen) {
  RectTransform& rt = rectTransform();
  const glm::vec2 size = screen / scaleFactor_;
  if (rt.sizeDelta() != size) rt.setSizeDelta(size);
  // World units per screen pixel on the plane, so the canvas fills the view.
  const float viewHeight =
      camera.orthographic()
          ? 2.0f * camera.orthographicSize()
          : 2.0f * planeDistance_ * std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
  // An orthographic size of 5 on a screen 1000 pixels high gives 10 / 1000 = 0.01 units per pixel;
  // a zero height falls back to 1.
  const float unitsPerPixel = screen.y > 0.0f ? viewHeight / screen.y : 1.0f;
  const Transform& eye = camera.transform();
  // The transform sits at the pivot, not the centre: a centred pivot needs no offset, while a
  // pivot of (0, 0) moves it half a screen left and down from the view axis.
  const glm::vec2 pivotOffset = (rt.pivot() - glm::vec2(0.5f)) * screen * unitsPerPixel;
  const glm::vec3 position = eye.position() + eye.forward() * planeDistance_ +
                             eye.right() * pivotOffset.x + eye.up() * pivotOffset.y;
  PlaceTransform(transform(), position, eye.rotation(), unitsPerPixel * scaleFactor_);
}

std::optional<glm::vec2> Canvas::ScreenToLocal(RectTransform& target, glm::vec2 screenPoint) const {
  glm::vec3 origin(screenPoint, -1.0f);
  glm::vec3 direction(0.0f, 0.0f, 1.0f);
  if (!IsOverlay()) {
    const Camera* camera = EventCamera();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    origin = ray.origin();
    direction = ray.direction();
  }
  const Transform& t = target.transform();
  const glm::vec3 localOrigin = t.InverseTransformPoint(origin);
  // Subtracting two transformed points cancels the translation and leaves the direction in the
  // element's space.
  const glm::vec3 localDirection = t.InverseTransformPoint(origin + direction) - localOrigin;
  if (std::abs(localDirection.z) < PARALLEL_TOLERANCE) return std::nullopt;
  // Solves localOrigin.z + along * localDirection.z = 0, the element's own plane. From z = -1 with
  // a direction z of 1, along is 1.
  const float along = -localOrigin.z / localDirection.z;
  // Overlays have no eye, so nothing is behind it.
  if (!IsOverlay() && along < 0.0f) return std::nullopt;
  return glm::vec2(localOrigin + localDirection * along);
}

float Canvas::DistanceToCamera() const {
  const Camera* camera = EventCamera();
  if (!camera) return 0.0f;
  const Transform& eye = camera->transform();
  return glm::dot(transform().position() - eye.position(), eye.forward());
}

bool Canvas::DrawsAsScreenOverlay() const {
  return IsOverlay();
}

void Canvas::Draw(DrawContext& context) {
  if (!isRootCanvas()) return;  // drawn as part of the canvas above it
  if (IsOverlay()) {
    // Overlays draw only in the pass without a camera, sized to the actual target instead of the
    // screen service.
    if (context.camera() != nullptr) return;
    RefreshLayout(context.targetSize());
  } else {
    // A camera canvas belongs to its own camera only.
    if (renderMode_ == CanvasRenderMode::ScreenCamera && context.camera() != worldCamera_.get()) {
      return;
    }
    if (!context.camera()) return;
    RefreshLayout();
  }
  CanvasPainter(context, *this).Paint();
}

}  // namespace engine::ui
