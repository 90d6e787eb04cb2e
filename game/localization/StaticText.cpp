/*
 * Keeps a label on its own text by subscribing to the language event once it is both awake and has
 * a text, whichever comes first, and refreshing at once.
 */
#include "game/localization/StaticText.h"

#include "engine/ui/Text.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"

namespace game {

void StaticText::setTextData(std::shared_ptr<const StaticTextSO> textData) {
  textData_ = std::move(textData);
  if (awake_) Listen();
}

void StaticText::Refresh() {
  engine::ui::Text* text = GetComponent<engine::ui::Text>();
  if (text == nullptr || !textData_) return;
  text->setText(std::string(textData_->TextFor(Localization::LanguageId())));
  // The text needs only the static language id, but the font needs the living manager.
  if (const Localization* localization = Localization::Instance()) {
    text->setFont(localization->GetFont());
  }
}

void StaticText::Awake() {
  awake_ = true;
  Listen();
}

void StaticText::Listen() {
  if (!textData_) return;
  // Replacing the text later keeps the one subscription.
  if (!language_.active()) {
    language_ =
        LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE, [this] { Refresh(); });
  }
  Refresh();
}

void StaticText::OnDestroy() {
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
}

}  // namespace game
