#pragma once
// The game's languages at run time: the interface-text table, the font of
// each language and the current language, which it announces through the
// "change_lang" event (LanguageEvent.h) whenever it changes:
//
//   label.setText(Localization::Instance()->GetStr(MenuTexts::SETTINGS));
//   Localization::Instance()->ChangeLanguage(language::RUSSIAN);
//
// Texts placed in templates carry a UITextLanguage instead and follow the
// event by themselves.
//
// It lives on the long-lived object of the start-up scene, whose content
// names its table and fonts:
//   `localizeData`  the interface-text table (LanguageList.h)
//   `listFontData`  the three font slots (FontSlots.h)
//   `bannerType_ENG`, `bannerType_VN`, `bannerType_RU`, `bannerType_PT`,
//   `bannerType_IN`  the battle's rank banners of each language, by rank
// When it wakes it picks the first language (the device's, until the player
// has chosen one: DeviceLanguage.h) and announces it, so every listener is
// set once.
//
// The language id lives in the player's store and is read at every lookup.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "game/core/Singleton.h"
#include "game/localization/FontSlots.h"
#include "game/localization/LanguageList.h"
#include "game/localization/LocalizeSO.h"
#include "game/localization/LocalizeType.h"

namespace engine {
class Sprite;
}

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
  using BannerList = std::vector<std::shared_ptr<engine::Sprite>>;
  // The rank banners of language `languageId` (0..4).
  const BannerList& bannerType(int languageId) const;
  void SetBannerType(int languageId, BannerList banners);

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
  // `preferred` when it has every letter of `text`, else the current
  // language's font: a label drawn in a face of its own keeps it wherever
  // the language allows.
  engine::Font FontCovering(const engine::Font& preferred, std::string_view text) const;
  // The `rank`-th banner of the current language (the English ones for
  // English and any id outside the game's); null past the last.
  std::shared_ptr<engine::Sprite> GetBannerSprite(int rank) const;

  // --- Dialog lines ----------------------------------------------------------------
  // The current language's entry of the dialog asset of that kind and number
  // (BoxChatPath.h; the story kinds take the current story's folder),
  // loaded at each request; nothing when there is no such asset or entry,
  // and the caller shows no bubble.
  std::optional<LocalizeInfo> GetBoxChatLocalizeData(Configs::LOCALIZE_TYPE localizeType,
                                                     int localizeId) const;

 protected:
  void OnAwake() override;

 private:
  std::shared_ptr<const LanguageList> localizeData_;
  std::shared_ptr<const FontSlots> listFontData_;
  std::array<BannerList, 5> bannerTypes_;  // by language id
};

}  // namespace game
