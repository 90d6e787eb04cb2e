#pragma once
// The game's languages at run time: the interface-text table, the font of
// each language and the current language, which it announces through the
// "change_lang" event (LanguageEvent.h) whenever it changes:
//
//   label.setText(Localization::Instance()->GetStr(MenuTexts::SETTINGS));
//   Localization::Instance()->ChangeLanguage(language::kRussian);
//
// Texts placed in templates carry a UITextLanguage instead and follow the
// event by themselves.
//
// It lives on the long-lived object of the start-up scene, whose content
// names its table and fonts:
//   `localizeData`  the interface-text table (LanguageList.h)
//   `listFontData`  the three font slots (FontSlots.h)
// When it wakes it picks the first language (the device's, until the player
// has chosen one: DeviceLanguage.h) and announces it, so every listener is
// set once.
//
// The language id lives in the player's store and is read at every lookup.

#include <memory>
#include <optional>
#include <string>

#include "engine/text/Font.h"
#include "game/core/Singleton.h"
#include "game/localization/FontSlots.h"
#include "game/localization/LanguageList.h"

namespace game {

class Localization : public Singleton<Localization> {
 public:
  // --- Content ---------------------------------------------------------------
  const std::shared_ptr<const LanguageList>& localizeData() const { return localizeData_; }
  void SetLocalizeData(std::shared_ptr<const LanguageList> table) {
    localizeData_ = std::move(table);
  }
  const std::shared_ptr<const FontSlots>& listFontData() const { return listFontData_; }
  void SetListFontData(std::shared_ptr<const FontSlots> fonts) { listFontData_ = std::move(fonts); }

  // --- The language ------------------------------------------------------------
  // The stored language id, English when the store holds none of the game's.
  static int LanguageId();
  // Stores `langId` as the language, then triggers "change_lang": every
  // listener refreshes before this returns.
  void ChangeLanguage(int langId);
  // The language after `langId` in the settings' order (after Indonesian
  // comes English again).
  static int NextLanguage(int langId);
  // The settings' language button: the player has chosen (checkLanguage 1),
  // and the next language becomes the current one.
  void StepLanguage();

  // --- Texts and fonts -----------------------------------------------------------
  // The text at position `labelKind` of the table in the current language;
  // empty past the last position.
  std::string GetStr(int labelKind) const;
  // The font of the current language's slot.
  engine::Font GetFont() const;
  engine::Font FontOf(int languageId) const;

 protected:
  void OnAwake() override;

 private:
  std::shared_ptr<const LanguageList> localizeData_;
  std::shared_ptr<const FontSlots> listFontData_;
};

}  // namespace game
