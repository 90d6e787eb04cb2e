/*
 * Makes a speech bubble from a prefab and runs its short life. The function returned by ShowFrom
 * plays the voice, creates the object and calls Place, which sets the pose and passes the text to
 * SetCustomData. That takes the current scale as the open size, shrinks the bubble to nothing and
 * starts Life, which ends by destroying the object.
 */
#include "game/book/EmoteBubble.h"

#include "engine/content/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SFXManager.h"
#include "game/book/WorldLabel.h"

namespace game {

namespace tween = engine::tween;

namespace {

void SetLayerOfTree(engine::Transform& part, int layer) {
  part.gameObject().setLayer(layer);
  for (engine::Transform* child : part.children()) SetLayerOfTree(*child, layer);
}

}  // namespace

decltype(BookLinks::showEmoteBubble) EmoteBubble::ShowFrom(
    std::shared_ptr<const engine::Prefab> prefab) {
  // The captured pointer keeps the prefab alive as long as the link exists.
  return [prefab = std::move(prefab)](engine::Transform& parent, const glm::vec3& localPosition,
                                      float scale, const EmoteText& line) -> engine::GameObject* {
    if (!prefab) return nullptr;
    SFXManager* sfx = SFXManager::Instance();
    if (sfx && line.voice) sfx->PlayAudioData(line.voice, 1.0f);
    engine::GameObject& object = engine::Instantiate(*prefab, parent.gameObject().world(), &parent);
    EmoteBubble* bubble = object.GetComponent<EmoteBubble>();
    // An instance without the bubble component is still returned, but nothing here places or
    // removes it.
    if (bubble == nullptr) return &object;
    bubble->Place(localPosition, scale, line.text);
    return &object;
  };
}

void EmoteBubble::SetLabel(WorldLabel* label) {
  label_ = engine::Handle<WorldLabel>(label);
}

WorldLabel* EmoteBubble::Label() const {
  return label_.get();
}

void EmoteBubble::Place(const glm::vec3& localPosition, float scale, std::string text) {
  if (const engine::Transform* parent = transform().parent()) {
    SetLayerOfTree(transform(), parent->gameObject().layer());
  }
  transform().setLocalPosition(localPosition);
  // Must come before SetCustomData, which records this scale as the one to grow to.
  transform().setLocalScale(scale);
  SetCustomData(std::move(text));
}

void EmoteBubble::SetCustomData(std::string text) {
  text_ = std::move(text);
  if (WorldLabel* label = label_.get()) label->SetText(text_);
  openScale_ = transform().localScale();
  transform().setLocalScale(0.0f);
  // A second text restarts the life, so the earlier routine cannot destroy the bubble midway.
  StopAllCoroutines();
  StartCoroutine(Life());
}

engine::Routine EmoteBubble::Life() {
  co_await engine::WaitForSeconds(SHOW_DELAY);
  tween::Kill(gameObject());
  tween::Scale(transform(), openScale_, OPEN_SECONDS).SetEase(engine::Ease::OutBack);
  // Counts from the start of the opening, so the bubble rests fully open for 1.5 s of it. The
  // whole life is 0.25 + 2 + 0.25 + 0.5 = 3 s.
  co_await engine::WaitForSeconds(STAY_SECONDS);
  co_await engine::WaitForSeconds(CLOSE_DELAY);
  tween::Scale(transform(), 0.0f, CLOSE_SECONDS).SetEase(engine::Ease::InBack);
  co_await engine::WaitForSeconds(CLOSE_SECONDS);
  engine::Destroy(gameObject());
}

}  // namespace game
