/*
 * Computes an element's rectangle and place from its parent's, and writes the result to the
 * Transform. Sizes are not cached: rect() asks the parent's rect(), which asks its own parent, up
 * to the first object without a RectTransform. Positions are stored, so setters end in
 * RefreshSubtree, and the world-space conversions first run RefreshChain. Refresh is the one place
 * that writes the Transform, and written_ lets it tell its own writes from moves made elsewhere.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine::ui {

void RectTransform::setAnchorMin(glm::vec2 anchor) {
  anchorMin_ = anchor;
  RefreshSubtree();
}

void RectTransform::setAnchorMax(glm::vec2 anchor) {
  anchorMax_ = anchor;
  RefreshSubtree();
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  RefreshSubtree();
}

void RectTransform::setPivot(glm::vec2 pivot) {
  pivot_ = pivot;
  RefreshSubtree();
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
  // Pick up any direct move of the Transform first, so it is replaced
  // rather than added on top.
  Refresh();
  anchoredPosition_ = position;
  RefreshSubtree();
}

void RectTransform::setSizeDelta(glm::vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  RefreshSubtree();
}

void RectTransform::PlaceAt(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Refresh();
  anchorMin_ = anchor;
  anchorMax_ = anchor;
  anchoredPosition_ = position;
  sizeDelta_ = size;
  RefreshSubtree();
}

void RectTransform::Stretch(float margin) {
  Refresh();
  anchorMin_ = glm::vec2(0.0f);
  anchorMax_ = glm::vec2(1.0f);
  anchoredPosition_ = glm::vec2(0.0f);
  sizeDelta_ = glm::vec2(-2.0f * margin);
  RefreshSubtree();
}

void RectTransform::setSize(glm::vec2 size) {
  // Takes away what the anchors already give. Stretched across a 1080 wide parent, a wanted width
  // of 1000 stores a sizeDelta of -80; with equal anchors the size is stored as it is.
  setSizeDelta(size - parentRect().size * (anchorMax_ - anchorMin_));
}

RectTransform* RectTransform::parentRectTransform() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::parentRect() const {
  const RectTransform* parent = parentRectTransform();
  return parent ? parent->rect() : UiRect{};
}

UiRect RectTransform::rect() const {
  const glm::vec2 size = parentRect().size * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_ * size, size};
}

glm::vec2 RectTransform::anchorReference() const {
  // With spread anchors the reference lies between them in proportion to the pivot: anchors 0 and
  // 1 with pivot 0.25 give a quarter of the way across the parent.
  return parentRect().PointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Refresh() {
  // A top-level element (a canvas) is placed by its owner, not by anchors.
  if (!parentRectTransform()) return;
  const glm::vec3 local = transform().localPosition();
  // A position other than the one written last is a direct move, and the difference goes into
  // anchoredPosition: written at 50 and found at 60 adds 10. Before the first write there is
  // nothing to compare with, so the Transform's initial x and y are replaced, not read as a move.
  if (hasWritten_ && glm::vec2(local) != written_) {
    anchoredPosition_ += glm::vec2(local) - written_;
  }
  const glm::vec2 placed = anchorReference() + anchoredPosition_;
  // Only x and y belong to the layout; z keeps whatever it was given.
  if (glm::vec2(local) != placed) transform().setLocalPosition({placed, local.z});
  written_ = placed;
  hasWritten_ = true;
}

void RectTransform::RefreshSubtree() {
  Refresh();
  // Children hold on to this rect through their anchors; inactive ones too,
  // so they are in place when they appear.
  std::vector<Transform*> pending(transform().children().begin(), transform().children().end());
  // The walk also passes through objects without a RectTransform, to reach elements deeper down.
  while (!pending.empty()) {
    Transform* t = pending.back();
    pending.pop_back();
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) rt->Refresh();
    pending.insert(pending.end(), t->children().begin(), t->children().end());
  }
}

void RectTransform::RefreshChain() {
  std::vector<RectTransform*> chain{this};
  while (RectTransform* parent = chain.back()->parentRectTransform()) chain.push_back(parent);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Refresh();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
  RefreshChain();
  const UiRect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.min.x, r.min.y, 0.0f}), t.TransformPoint({r.min.x, r.max().y, 0.0f}),
          t.TransformPoint({r.max().x, r.max().y, 0.0f}),
          t.TransformPoint({r.max().x, r.min.y, 0.0f})};
}

glm::vec2 RectTransform::WorldToLocal(const glm::vec3& world) {
  RefreshChain();
  return glm::vec2(transform().InverseTransformPoint(world));
}

glm::vec3 RectTransform::LocalToWorld(glm::vec2 local) {
  RefreshChain();
  return transform().TransformPoint({local, 0.0f});
}

RectTransform& RequireRectTransform(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

}  // namespace engine::ui
