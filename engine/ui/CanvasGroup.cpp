/*
 * Combines the settings of the enabled groups on an object and its ancestors by walking up the
 * parent chain on each query. Nothing is cached, so a changed group or parent counts from the next
 * call. With no group on the way, the answers are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine::ui {
namespace {

template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (group->enabled()) visit(*group);
    }
  }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1.0f;
  // Two nested groups at 0.5 give 0.25.
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool interactable = true;
  ForEachGroupAbove(object,
                    [&](const CanvasGroup& g) { interactable = interactable && g.interactable(); });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool blocks = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts(); });
  return blocks;
}

}  // namespace engine::ui
