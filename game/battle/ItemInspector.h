#pragma once
// The magnifier that pops up over a garment while the judges look at it: a
// small world-space card showing the garment's picture. It pops in to
// ORG_SIZE (0.5 s, OutBack), stays for 0.5 s, shrinks away (0.25 s,
// InSine) and removes its object.
//
// The card is made by ObjectsManager::CreateItemInspection (four looks,
// kinds 0..3); Spawn does that and hands back the inspector on it.

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
class Sprite;
}

namespace game {

class ItemInspector : public engine::Component {
 public:
  // Largest side of the shown picture, canvas units; larger pictures shrink.
  static constexpr float MAX_SIZE = 80.0f;
  // The card's scale when open.
  static constexpr glm::vec3 ORG_SIZE{0.05f, 0.05f, 0.05f};
  static constexpr float POP_IN_SECONDS = 0.5f;
  static constexpr float HOLD_SECONDS = 0.5f;
  static constexpr float POP_OUT_SECONDS = 0.25f;

  // An inspection card of look `kind` (0..3) at a world position; null when
  // there is no object manager or the card has no inspector.
  static ItemInspector* Spawn(int kind, glm::vec3 position);

  // Shows `sprite` at its own size (scaled down to MAX_SIZE), pops in,
  // waits, pops out and destroys the card.
  void SetupInspection(std::shared_ptr<engine::Sprite> sprite);

  // The scale that brings a picture of `size` within MAX_SIZE: at most 1.
  static float PreviewScale(glm::vec2 size);

  engine::ui::Image* previewImg() const { return previewImg_.get(); }
  void setPreviewImg(engine::ui::Image* image) { previewImg_ = image; }
  engine::ui::Image* bgImg() const { return bgImg_.get(); }
  void setBgImg(engine::ui::Image* image) { bgImg_ = image; }
  engine::ui::Canvas* canvas() const { return canvas_.get(); }
  void setCanvas(engine::ui::Canvas* canvas) { canvas_ = canvas; }

 protected:
  // The card's canvas takes the main camera as the camera it is seen by.
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::ui::Image> previewImg_;
  engine::Handle<engine::ui::Image> bgImg_;
  engine::Handle<engine::ui::Canvas> canvas_;
};

}  // namespace game
