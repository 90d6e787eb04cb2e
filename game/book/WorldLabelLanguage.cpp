/*
 * Looks up a text id in the localization table and puts the result, with a font that covers it, on
 * the world label of the same object.
 */
#include "game/book/WorldLabelLanguage.h"

#include "game/book/WorldLabel.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"

namespace game {

void WorldLabelLanguage::setTextId(int textId) {
  textId_ = textId;
  // While disabled, only the id is stored; OnEnable calls Refresh and so picks it up.
  if (isActiveAndEnabled()) Refresh();
}

void WorldLabelLanguage::Refresh() {
  WorldLabel* label = GetComponent<WorldLabel>();
  const Localization* localization = Localization::Instance();
  if (label == nullptr || localization == nullptr) return;
  // Taken once, before the first SetTextAndFont can replace it, so each later choice starts from
  // the label's own font and not from a substitute.
  if (!ownFontTaken_) {
    ownFont_ = label->Font();
    ownFontTaken_ = true;
  }
  std::string text = localization->GetStr(textId_);
  engine::Font font = localization->FontCovering(ownFont_, text);
  label->SetTextAndFont(std::move(text), std::move(font));
}

void WorldLabelLanguage::Awake() {
  // The callback captures this, so the subscription has to end in OnDestroy. It stays in place
  // while the component is disabled.
  language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE, [this] { Refresh(); });
}

void WorldLabelLanguage::OnEnable() {
  Refresh();
}

void WorldLabelLanguage::OnDestroy() {
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
}

}  // namespace game
