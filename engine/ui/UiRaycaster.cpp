/*
 * Answers which graphics lie under a screen point. RaycastUi gathers the canvases, drops those
 * that can't take hits, lays out the rest and sorts them nearest first. A CanvasHitWalk then goes
 * down each one's object tree, cutting off branches that are inactive, let the pointer through or
 * are masked away at the point. The walk collects parents before children, so its hits are
 * reversed as they are appended.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

bool BlocksHere(const GameObject& object) {
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (group->enabled() && !group->blocksRaycasts()) return false;
  }
  return true;
}

class CanvasHitWalk {
 public:
  CanvasHitWalk(Canvas& canvas, glm::vec2 screenPoint) : canvas_(canvas), point_(screenPoint) {}

  // Hits of the canvas, bottom-most first.
  std::vector<UiHit> Run() {
    GameObject& root = canvas_.gameObject();
    const Transform* parent = root.transform().parent();
    // Visit starts at the canvas object, so groups above it are asked here; otherwise a branch
    // switched off higher up would still take hits.
    if (parent && !CanvasGroup::BlocksRaycastsAt(parent->gameObject())) return {};
    Visit(root);
    return std::move(hits_);
  }

 private:
  void Visit(GameObject& object) {
    if (!object.activeSelf() || object.isDestroyed() || !BlocksHere(object)) return;
    // A point outside the mask, or one with no local position, ends the whole branch, this
    // object's own graphics included.
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
      if (auto* rt = object.GetComponent<RectTransform>()) {
        const auto local = canvas_.ScreenToLocal(*rt, point_);
        if (!local || !rt->rect().Contains(*local)) return;
      }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->enabled() || !graphic->raycastTarget()) continue;
      const auto local = canvas_.ScreenToLocal(graphic->rectTransform(), point_);
      if (local && graphic->HitTest(*local)) hits_.push_back({graphic, &object, &canvas_, *local});
    }
    for (Transform* child : object.transform().children()) Visit(child->gameObject());
  }

  Canvas& canvas_;
  glm::vec2 point_;
  std::vector<UiHit> hits_;
};

// Larger compares as nearer the viewer.
struct CanvasRank {
  bool overlay;
  float cameraDepth;
  int sortingLayer;
  int sortingOrder;
  float nearness;      // minus the view depth
  int hierarchyOrder;  // later is drawn later

  // Tuples compare field by field, so a later field counts only when those before it tie: canvases
  // 5 and 9 units away give -5 and -9, and the nearer one ranks higher.
  auto key() const {
    return std::make_tuple(overlay, cameraDepth, sortingLayer, sortingOrder, nearness,
                           hierarchyOrder);
  }
};

CanvasRank RankOf(const Canvas& canvas, int hierarchyOrder) {
  const Camera* camera = canvas.EventCamera();
  return {canvas.IsOverlay(),    camera ? camera->depth() : 0.0f, canvas.sortingLayer(),
          canvas.sortingOrder(), -canvas.DistanceToCamera(),      hierarchyOrder};
}

// Canvases in hierarchy order, the order the renderer gathers them in.
void CollectCanvases(const Transform& t, std::vector<Canvas*>& out) {
  const GameObject& object = t.gameObject();
  if (!object.activeSelf() || object.isDestroyed()) return;
  for (Canvas* canvas : object.GetComponents<Canvas>()) out.push_back(canvas);
  for (const Transform* child : t.children()) CollectCanvases(*child, out);
}

}  // namespace

std::vector<UiHit> RaycastUi(const World& world, glm::vec2 screenPoint) {
  std::vector<Canvas*> found;
  for (const GameObject* root : world.roots()) {
    if (root->alive()) CollectCanvases(root->transform(), found);
  }
  struct Ranked {
    CanvasRank rank;
    Canvas* canvas;
  };
  std::vector<Ranked> canvases;
  int order = 0;
  for (Canvas* canvas : found) {
    ++order;
    // A nested canvas is skipped because the walk from its root canvas goes through its objects
    // anyway; taking it here too would report their graphics twice.
    if (!canvas->enabled() || !canvas->isRootCanvas()) continue;
    if (!canvas->IsOverlay() && !canvas->EventCamera()) continue;
    // The walk tests points against rects, so the layout has to be current before it starts.
    canvas->RefreshLayout();
    canvases.push_back({RankOf(*canvas, order), canvas});
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Ranked& a, const Ranked& b) { return a.rank.key() > b.rank.key(); });
  std::vector<UiHit> hits;
  for (const Ranked& entry : canvases) {
    std::vector<UiHit> walked = CanvasHitWalk(*entry.canvas, screenPoint).Run();
    hits.insert(hits.end(), walked.rbegin(), walked.rend());
  }
  return hits;
}

}  // namespace engine::ui
