#pragma once
// Controls a whole branch of the interface at once: its alpha multiplies the
// colour of every graphic below it (nested groups multiply), interactable
// false turns off every button below it, and blocksRaycasts false lets the
// pointer pass through the branch to whatever is underneath (a fading
// popup that should not swallow taps).

#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  // The product of the enabled groups on `object` and above it.
  static float AlphaAt(const GameObject& object);
  // False when an enabled group on `object` or above it says so.
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
