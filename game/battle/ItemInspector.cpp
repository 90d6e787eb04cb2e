/*
 * Makes an inspection card and plays its single showing. Spawn gets the card from the object
 * manager, Awake ties its canvas to the main camera, and SetupInspection sizes the picture and
 * runs one tween sequence that ends by destroying the card. The sequence belongs to the card's
 * object, which is how OnDisable can stop it.
 */
#include "game/battle/ItemInspector.h"

#include <algorithm>

#include "engine/gfx/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ObjectsManager.h"

namespace game {

ItemInspector* ItemInspector::Spawn(int kind, glm::vec3 position) {
  ObjectsManager* objects = ObjectsManager::Instance();
  if (objects == nullptr) return nullptr;
  engine::GameObject* card = objects->CreateItemInspection(kind, position);
  return card ? card->GetComponent<ItemInspector>() : nullptr;
}

// Only the longer side counts, so proportions are kept: 160 by 40 gives 80 / 160 = 0.5, while 40
// by 20 would give 2 and is held at 1. An empty size returns 1 instead of dividing by zero.
float ItemInspector::PreviewScale(glm::vec2 size) {
  const float larger = std::max(size.x, size.y);
  if (larger <= 0.0f) return 1.0f;
  return std::min(1.0f, MAX_SIZE / larger);
}

void ItemInspector::Awake() {
  if (!canvas_) canvas_ = GetComponent<engine::ui::Canvas>();
  if (engine::ui::Canvas* canvas = canvas_.get()) {
    if (engine::Camera* camera = engine::Camera::Main(world())) canvas->setWorldCamera(camera);
  }
}

void ItemInspector::SetupInspection(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::ui::Image* preview = previewImg_.get()) {
    preview->setSprite(sprite);
    preview->SetNativeSize();
    // Without a sprite there is no picture size to read, so the image's own rectangle is measured
    // instead.
    const glm::vec2 size = sprite ? glm::vec2(sprite->rect().width, sprite->rect().height)
                                  : preview->rectTransform().size();
    preview->transform().setLocalScale(PreviewScale(size));
  }
  engine::GameObject& card = gameObject();
  // A second call drops the running sequence first; otherwise its shrink and destroy steps would
  // cut the new showing short.
  engine::tween::Kill(card);
  transform().setLocalScale(0.0f);
  // The steps run one after another: 0.5 s in, 0.5 s held, 0.25 s out, so the card is destroyed
  // 1.25 s after this call.
  engine::SequenceRef show = engine::tween::Sequence(card);
  show.Append(engine::tween::Scale(transform(), ORG_SIZE, POP_IN_SECONDS)
                  .SetEase(engine::Ease::OutBack))
      .AppendInterval(HOLD_SECONDS)
      .Append(
          engine::tween::Scale(transform(), 0.0f, POP_OUT_SECONDS).SetEase(engine::Ease::InSine))
      .AppendCallback([&card] { card.world().Destroy(card); });
}

void ItemInspector::OnDisable() {
  engine::tween::Kill(gameObject());
}

}  // namespace game
