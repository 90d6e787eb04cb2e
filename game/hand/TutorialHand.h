#pragma once
// The see-through pointing hand that shows the player where to tap or swipe.
// Its users place it, fade it in, move it themselves for a swipe lesson and
// fade it out; the loops that repeat a lesson are theirs.
//
// The pointer is drawn in two parts, each with its own material; both carry
// "_Opacity" and always hold the same value. The first part wears the hand
// skin: its material's main texture is the skin chosen for the on-screen hand
// too, so both hands always match.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace game {

class TutorialHand : public engine::Component {
 public:
  static constexpr float FADE_IN_SECONDS = 0.25f;
  static constexpr float FADE_OUT_SECONDS = 0.5f;

  // material 0: the pointer drawing (wears the skin); material 1: its second
  // part.
  void SetMaterials(std::array<std::shared_ptr<engine::Material>, 2> materials);
  const std::shared_ptr<engine::Material>& SkinMaterial() const { return handMaterial_[0]; }

  // Stops any fade, moves to world `position`, shows itself at opacity 0.
  void SetupTutHand(const glm::vec3& position);
  // Shows itself if needed and fades in; then `callback` (may be empty).
  void FadeIn(std::function<void()> callback = {});
  // Shows itself if needed, waits `delay` seconds, fades out, then `callback`
  // (may be empty) and hides itself.
  void FadeOut(float delay, std::function<void()> callback = {});

  // The opacity both materials show (0 invisible, 1 fully visible).
  float Opacity() const;

 protected:
  void OnDisable() override;

 private:
  void SetOpacity(float opacity);
  engine::Routine FadeInRoutine(std::function<void()> callback);
  engine::Routine FadeOutRoutine(float delay, std::function<void()> callback);

  std::array<std::shared_ptr<engine::Material>, 2> handMaterial_;
};

}  // namespace game
