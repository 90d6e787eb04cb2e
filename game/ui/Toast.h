#pragma once
// A short message that pops up, rises and fades: "Not enough coins!", "No ad
// is available right now". The UI manager clones the toast template for each
// message and calls ShowToast on the copy, which destroys itself when done.
//
// ShowToast(mess, height, time): the toast pops to 1.3 in 0.25 s (OutSine)
// and settles back to 1 over time - 1 s (InOutSine), rises `height` canvas
// units over `time` (OutSine), fades out over 0.5 s from time - 1 s, and is
// gone time + 0.1 s after the call. Everything runs on real time, so a toast
// plays over a paused game. The card behind the text is sized to the text
// at once, so short and long messages both sit on a card that fits.

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class Toast : public engine::Component {
 public:
  static constexpr float POP_SCALE = 1.3f;
  static constexpr float POP_SECONDS = 0.25f;
  static constexpr float FADE_SECONDS = 0.5f;
  static constexpr float FADE_BEFORE_END = 1.0f;
  static constexpr float LINGER_SECONDS = 0.1f;
  // Room around the text on the card, in canvas units.
  static constexpr float CARD_PADDING_X = 56.0f;
  static constexpr float CARD_PADDING_Y = 36.0f;

  void ShowToast(std::string mess, float height, float time);
  float Duration() const { return duration_; }

  engine::ui::Text* text() const { return text_.get(); }
  void setText(engine::ui::Text* text) { text_ = text; }
  engine::ui::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }
  void setCanvasGroup(engine::ui::CanvasGroup* group) { canvasGroup_ = group; }
  // The card behind the text, resized to fit it.
  engine::ui::RectTransform* card() const { return card_.get(); }
  void setCard(engine::ui::RectTransform* card) { card_ = card; }
  // The widest the text may run before it wraps, in canvas units.
  float maxTextWidth() const { return maxTextWidth_; }
  void setMaxTextWidth(float width) { maxTextWidth_ = width; }

 private:
  void FitCard();
  engine::Routine DestroyAfter(float seconds);

  float duration_ = 3.0f;
  float maxTextWidth_ = 760.0f;
  engine::Handle<engine::ui::Text> text_;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup_;
  engine::Handle<engine::ui::RectTransform> card_;
};

}  // namespace game
