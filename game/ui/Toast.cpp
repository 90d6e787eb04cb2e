/*
 * Shows one message and then destroys its own object. ShowToast starts a fade, a pop-and-settle
 * scale and a rise together, fits the card to the text, and starts the routine that removes the
 * object. All of it runs on real time, so a toast also finishes over a paused game.
 */
#include "game/ui/Toast.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

void Toast::ShowToast(std::string mess, float height, float time) {
  if (engine::ui::Text* label = text_.get()) label->setText(std::move(mess));
  transform().setLocalScale(1.0f);
  duration_ = time;
  // A `time` shorter than FADE_BEFORE_END would give a negative delay; clamped to 0, the fade
  // starts at once.
  const float settle = std::max(time - FADE_BEFORE_END, 0.0f);

  if (engine::ui::CanvasGroup* group = canvasGroup_.get()) {
    group->setAlpha(1.0f);
    engine::tween::Fade(*group, 0.0f, FADE_SECONDS).SetDelay(settle).SetUpdate(true);
  }
  engine::tween::Sequence(gameObject())
      .Append(
          engine::tween::Scale(transform(), POP_SCALE, POP_SECONDS).SetEase(engine::Ease::OutSine))
      .Append(engine::tween::Scale(transform(), 1.0f, settle).SetEase(engine::Ease::InOutSine))
      .SetUpdate(true);
  engine::tween::LocalMoveY(transform(), transform().localPosition().y + height, duration_)
      .SetEase(engine::Ease::OutSine)
      .SetUpdate(true);

  // Measures the label, so it must come after the new text is set.
  FitCard();
  StartCoroutine(DestroyAfter(duration_ + LINGER_SECONDS));
}

void Toast::FitCard() {
  engine::ui::Text* label = text_.get();
  engine::ui::RectTransform* card = card_.get();
  if (!label || !card) return;
  const glm::vec2 wanted = label->PreferredSize(maxTextWidth_);
  // Only the width is capped; a long message makes the card taller. The padding below counts
  // twice, once for each side.
  const glm::vec2 textSize(std::min(wanted.x, maxTextWidth_), wanted.y);
  label->rectTransform().setSize(textSize);
  card->setSize(textSize + glm::vec2(2.0f * CARD_PADDING_X, 2.0f * CARD_PADDING_Y));
}

engine::Routine Toast::DestroyAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  engine::Destroy(gameObject());
}

}  // namespace game
