#include "game/book/EmoteBubble.h"

#include "engine/gfx/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/book/WorldLabel.h"

namespace game {

namespace tween = engine::tween;

EmoteBubble& EmoteBubble::Create(engine::Transform& parent, const Art& art,
                                 const glm::vec3& localPosition, float scale, std::string text) {
  engine::World& world = parent.gameObject().world();
  engine::GameObject& object = world.CreateObject("EmoteBubble", &parent);
  object.setLayer(parent.gameObject().layer());
  object.transform().setLocalPosition(localPosition);
  object.transform().setLocalScale(scale);
  auto& frame = object.AddComponent<engine::SpriteRenderer>();
  frame.setSprite(art.frame);
  frame.setSortingOrder(900);

  // The text box, placed relative to the frame's pivot (the tail's tip).
  glm::vec2 boxCentre{0.0f};
  if (art.frame) {
    const glm::vec2 framePx(art.frame->rect().width, art.frame->rect().height);
    const glm::vec2 pivotPx = art.frame->pivot() * framePx;
    const glm::vec2 centreFromTop(art.textRectPx.x + art.textRectPx.z * 0.5f,
                                  art.textRectPx.y + art.textRectPx.w * 0.5f);
    const glm::vec2 centreFromBottom(centreFromTop.x, framePx.y - centreFromTop.y);
    boxCentre = (centreFromBottom - pivotPx) / art.frame->pixelsPerUnit();
  }
  engine::GameObject& textObject = world.CreateObject("Text", &object.transform());
  textObject.setLayer(object.layer());
  textObject.transform().setLocalPosition({boxCentre.x, boxCentre.y, 0.0f});
  auto& textRenderer = textObject.AddComponent<engine::SpriteRenderer>();
  textRenderer.setSortingOrder(901);
  auto& label = textObject.AddComponent<WorldLabel>();
  const float framePpu = art.frame ? art.frame->pixelsPerUnit() : art.pixelsPerUnit;
  label.Setup(art.textStyle, {art.textRectPx.z, art.textRectPx.w}, framePpu);

  auto& bubble = object.AddComponent<EmoteBubble>();
  bubble.label_ = engine::Handle<WorldLabel>(&label);
  bubble.SetCustomData(std::move(text));
  return bubble;
}

void EmoteBubble::SetCustomData(std::string text) {
  text_ = std::move(text);
  if (WorldLabel* label = label_.get()) label->SetText(text_);
  openScale_ = transform().localScale();
  transform().setLocalScale(0.0f);
  StopAllCoroutines();
  StartCoroutine(Life());
}

engine::Routine EmoteBubble::Life() {
  co_await engine::WaitForSeconds(SHOW_DELAY);
  tween::Kill(gameObject());
  tween::Scale(transform(), openScale_, OPEN_SECONDS).SetEase(engine::Ease::OutBack);
  co_await engine::WaitForSeconds(STAY_SECONDS);
  co_await engine::WaitForSeconds(CLOSE_DELAY);
  tween::Scale(transform(), 0.0f, CLOSE_SECONDS).SetEase(engine::Ease::InBack);
  co_await engine::WaitForSeconds(CLOSE_SECONDS);
  engine::Destroy(gameObject());
}

}  // namespace game
