/*
 * Redraws a label from the interface-text table on each language event and on enabling, with both
 * the text and the font taken from the Localization instance.
 */
#include "game/localization/UITextLanguage.h"

#include "engine/ui/Text.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"

namespace game {

void UITextLanguage::setTextId(int textId) {
  textId_ = textId;
  // While disabled only the id is kept; OnEnable then draws it.
  if (isActiveAndEnabled()) Refresh();
}

void UITextLanguage::Refresh() {
  engine::ui::Text* text = GetComponent<engine::ui::Text>();
  const Localization* localization = Localization::Instance();
  // Without a manager the label keeps its present text and font.
  if (text == nullptr || localization == nullptr) return;
  text->setText(localization->GetStr(textId_));
  text->setFont(localization->GetFont());
}

void UITextLanguage::Awake() {
  language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE, [this] { Refresh(); });
}

void UITextLanguage::OnEnable() {
  Refresh();
}

void UITextLanguage::OnDestroy() {
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
}

}  // namespace game
