/*
 * Paints a canvas recursively: Paint seeds the alpha from the groups above, PaintBranch multiplies
 * in each object's own groups and carries the result down, and Submit turns a graphic's mesh into
 * quads. The overlay flag and the pixels per unit are read once at construction, so the canvas
 * must be laid out before the painter is made.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

CanvasPainter::CanvasPainter(DrawContext& context, Canvas& canvas)
    : context_(context), canvas_(canvas), overlay_(canvas.IsOverlay()) {
  meshContext_.pixelsPerUnit = canvas.scaleFactor();
}

void CanvasPainter::Paint() {
  GameObject& root = canvas_.gameObject();
  if (!root.activeInHierarchy()) return;
  // Groups above the canvas count too.
  float alpha = 1.0f;
  // Starts at the parent because PaintBranch applies the root's own groups; starting at the root
  // would count a group of 0.5 twice, as 0.25.
  if (const Transform* parent = root.transform().parent()) {
    alpha = CanvasGroup::AlphaAt(parent->gameObject());
  }
  PaintBranch(root, alpha);
}

void CanvasPainter::PaintBranch(GameObject& object, float alpha) {
  // Ancestors were already checked by Paint or by the recursion, so the object's own flag is
  // enough here.
  if (!object.activeSelf() || object.isDestroyed()) return;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (group->enabled()) alpha *= group->alpha();
  }
  if (alpha <= 0.0f) return;  // nothing below can show

  std::optional<ClipRect> clip;
  // The clip is pushed before the object's own graphics are submitted, so a mask clips those as
  // well as its children.
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    if (auto* rt = object.GetComponent<RectTransform>()) clip = ClipFor(*rt);
  }
  if (clip) context_.PushClip(*clip);
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->enabled()) Submit(*graphic, alpha);
  }
  for (Transform* child : object.transform().children()) PaintBranch(child->gameObject(), alpha);
  if (clip) context_.PopClip();
}

void CanvasPainter::Submit(Graphic& graphic, float alpha) {
  mesh_.Clear();
  graphic.PopulateMesh(mesh_, meshContext_);
  if (mesh_.quads.empty()) return;
  const glm::mat4& toWorld = graphic.transform().localToWorldMatrix();
  const glm::vec4 tint = graphic.feedbackTint() * glm::vec4(1.0f, 1.0f, 1.0f, alpha);
  for (const UiQuad& quad : mesh_.quads) {
    const glm::vec4 color = quad.color * tint;
    if (color.w <= 0.0f) continue;
    std::array<glm::vec3, 4> world;
    for (size_t i = 0; i < 4; ++i)
      world[i] = glm::vec3(toWorld * glm::vec4(quad.corners[i], 0.0f, 1.0f));
    if (!overlay_) {
      context_.DrawWorldQuad(mesh_.texture, world, quad.uvs, color, mesh_.material);
      continue;
    }
    std::array<glm::vec2, 4> target;
    // Only overlays get here, and for them ToTarget always has a value.
    for (size_t i = 0; i < 4; ++i) target[i] = *ToTarget(world[i]);
    context_.DrawScreenQuad(mesh_.texture, target, quad.uvs, color, mesh_.material);
  }
}

std::optional<glm::vec2> CanvasPainter::ToTarget(const glm::vec3& world) const {
  // Flips y, as target rows count from the top: on a target 1920 high, y = 100 becomes 1820.
  if (overlay_) return glm::vec2(world.x, static_cast<float>(context_.targetSize().y) - world.y);
  const glm::vec3 projected = context_.WorldToTarget(world);
  if (projected.z <= 0.0f) return std::nullopt;
  return glm::vec2(projected);
}

std::optional<ClipRect> CanvasPainter::ClipFor(RectTransform& mask) const {
  glm::vec2 lo(std::numeric_limits<float>::max());
  glm::vec2 hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& corner : mask.GetWorldCorners()) {
    const auto point = ToTarget(corner);
    if (!point) return std::nullopt;  // partly behind the camera: leave unclipped
    lo = glm::min(lo, *point);
    hi = glm::max(hi, *point);
  }
  // Rounds outwards so that partly covered edge pixels stay visible: 10.3 to 20.6 becomes 10 to
  // 21, a width of 11.
  const glm::ivec2 from(glm::floor(lo));
  const glm::ivec2 to(glm::ceil(hi));
  return ClipRect{from.x, from.y, std::max(0, to.x - from.x), std::max(0, to.y - from.y)};
}

}  // namespace engine::ui
