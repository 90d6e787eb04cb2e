/*
 * Keeps a goal label and icon in step with the story and the language. SetData writes both
 * directly; Refresh, run on enabling and on each language change, sets the current font and then
 * pulls the goal line from the source. The language subscription lasts from Awake to OnDestroy,
 * not just while the tag is shown.
 */
#include "game/ui/TagController.h"

#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"

namespace game {
namespace {

// Static empty values, so the getters at the end can return a reference even when the label or
// icon is missing.
const std::string NO_TEXT;
const std::shared_ptr<engine::Sprite> NO_SPRITE;

}  // namespace

void TagController::SetData(std::shared_ptr<engine::Sprite> sprite, std::string text) {
  if (engine::ui::Image* image = icon_.get()) {
    image->setSprite(std::move(sprite));
    image->gameObject().SetActive(image->sprite() != nullptr);
  }
  if (engine::ui::Text* label = nameTag_.get()) label->setText(std::move(text));
}

void TagController::Awake() {
  if (engine::ui::Text* label = nameTag_.get(); label && minFontSize_ > 0.0f) {
    label->setMinFontSize(minFontSize_);
  }
  // The callback captures a bare `this`, so OnDestroy has to end the subscription.
  language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE, [this] { Refresh(); });
}

void TagController::OnDestroy() {
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
}

void TagController::OnEnable() {
  Refresh();
}

void TagController::Refresh() {
  engine::ui::Text* label = nameTag_.get();
  if (const Localization* localization = Localization::Instance(); label && localization) {
    label->setFont(localization->GetFont());
  }
  if (!goalSource_) return;
  std::optional<std::string> goal = goalSource_();
  if (!goal) return;
  if (label) label->setText(std::move(*goal));
}

const std::string& TagController::NameText() const {
  const engine::ui::Text* label = nameTag_.get();
  return label ? label->text() : NO_TEXT;
}

const std::shared_ptr<engine::Sprite>& TagController::IconSprite() const {
  const engine::ui::Image* image = icon_.get();
  return image ? image->sprite() : NO_SPRITE;
}

}  // namespace game
