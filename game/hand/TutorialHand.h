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
#include <span>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

class TutorialHand : public engine::Component {
 public:
  static constexpr float FADE_IN_SECONDS = 0.25f;
  static constexpr float FADE_OUT_SECONDS = 0.5f;

  // The two parts (content: the tutorial hand's prefab).
  void SetPointer(engine::SpriteRenderer* pointer);
  engine::SpriteRenderer* Pointer() const;
  void SetRing(engine::SpriteRenderer* ring);
  engine::SpriteRenderer* Ring() const;
  // Gives each part a material of its own: the pointer's wears the first of
  // `skins` and shows its pointing pose, the ring keeps its own drawing.
  void WearSkins(std::span<const std::shared_ptr<engine::Texture>> skins);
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

  engine::Handle<engine::SpriteRenderer> pointer_;
  engine::Handle<engine::SpriteRenderer> ring_;
  // 0: the pointer's (wears the skin), 1: the ring's.
  std::array<std::shared_ptr<engine::Material>, 2> handMaterial_;
};

}  // namespace game
