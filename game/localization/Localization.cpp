/*
 * Keeps the current language in the player's store and answers lookups of texts, fonts, banners
 * and dialog lines by it. The id is read back through LanguageId(), which turns an unknown stored
 * id into English, so no second copy can go stale. A change writes the store first and triggers
 * the event second, because listeners read the store as they refresh. OnAwake fills in a table and
 * fonts that nobody has set, then makes the first such change.
 */
#include "game/localization/Localization.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/text/FontCoverage.h"
#include "game/core/Stories.h"
#include "game/core/UserData.h"
#include "game/localization/BoxChatPath.h"
#include "game/localization/DeviceLanguage.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/LanguageFont.h"
#include "game/localization/Languages.h"

namespace game {

int Localization::LanguageId() {
  const int stored = UserData::LanguageId();
  // A stored 7 reads as 0 (English), but the store itself keeps its 7.
  return stored >= 0 && stored < language::COUNT ? stored : language::ENGLISH;
}

void Localization::ChangeLanguage(int langId) {
  // Must come before the event: a label refreshing inside TriggerEvent asks LanguageId() and would
  // otherwise draw the old language again.
  UserData::SetLanguageId(langId);
  spdlog::info("Language: {}", language::NameOf(langId));
  LanguageEvent::TriggerEvent(LanguageEvent::CHANGE_LANGUAGE);
}

int Localization::NextLanguage(int langId) {
  // From 4 the next is 5, which equals COUNT, so it wraps to 0; from 1 it is simply 2.
  const int next = langId + 1;
  return next >= 0 && next < language::COUNT ? next : language::ENGLISH;
}

void Localization::StepLanguage() {
  UserData::SetCurrentLanguage(1);
  ChangeLanguage(NextLanguage(LanguageId()));
}

std::string Localization::GetStr(int labelKind) const {
  if (!localizeData_) return {};
  return std::string(localizeData_->Text(labelKind, LanguageId()));
}

engine::Font Localization::GetFont() const {
  return FontOf(LanguageId());
}

engine::Font Localization::FontOf(int languageId) const {
  if (listFontData_) {
    // An empty slot converts to false and falls through to the font found through the world's
    // resources.
    if (engine::Font font = listFontData_->FontFor(languageId)) return font;
  }
  return LanguageFont(world().resources(), languageId);
}

const Localization::BannerList& Localization::bannerType(int languageId) const {
  const bool known = languageId >= 0 && languageId < language::COUNT;
  return bannerTypes_[static_cast<size_t>(known ? languageId : language::ENGLISH)];
}

void Localization::SetBannerType(int languageId, BannerList banners) {
  // An unknown id is dropped here, while bannerType() reads one as English; storing it as English
  // would overwrite the English banners.
  if (languageId >= 0 && languageId < language::COUNT) {
    bannerTypes_[static_cast<size_t>(languageId)] = std::move(banners);
  }
}

std::shared_ptr<engine::Sprite> Localization::GetBannerSprite(int rank) const {
  const BannerList& banners = bannerType(LanguageId());
  if (rank < 0 || rank >= static_cast<int>(banners.size())) return nullptr;
  return banners[static_cast<size_t>(rank)];
}

engine::Font Localization::FontCovering(const engine::Font& preferred,
                                        std::string_view text) const {
  if (preferred.valid() && engine::MissingCharacters(text, preferred).empty()) return preferred;
  return GetFont();
}

std::optional<LocalizeInfo> Localization::GetBoxChatLocalizeData(
    Configs::LOCALIZE_TYPE localizeType, int localizeId) const {
  engine::Resources* resources = world().resources();
  if (resources == nullptr) return std::nullopt;
  const int storyId = Configs::StoryIndexForLevel(UserData::CurrentLevel());
  const std::string path = BoxChatPath(localizeType, localizeId, storyId);
  auto dialog = resources->Load<LocalizeSO>(path);
  if (!dialog) {
    spdlog::debug("No dialog line {}: {}", path, dialog.ErrorText());
    return std::nullopt;
  }
  const std::vector<LocalizeInfo>& lines = dialog->GetLocalizeInfo();
  const auto languageId = static_cast<size_t>(LanguageId());
  // LanguageId() stays within 0..4, so the cast cannot wrap. An asset with three lines yields
  // nothing for ids 3 and 4; it does not fall back to English.
  if (languageId >= lines.size()) return std::nullopt;
  return lines[languageId];
}

void Localization::OnAwake() {
  // A manager made in code rather than from the start-up scene takes the
  // content's own table and fonts.
  if (engine::Resources* resources = world().resources()) {
    // A table or font set given before waking is kept.
    if (!localizeData_) {
      auto table = resources->Load<LanguageList>(LanguageList::RESOURCE_PATH);
      if (table) {
        localizeData_ = table.asset;
      } else {
        spdlog::error("No interface texts: {}", table.ErrorText());
      }
    }
    if (!listFontData_) {
      auto fonts = resources->Load<FontSlots>(FontSlots::RESOURCE_PATH);
      if (fonts) listFontData_ = fonts.asset;
    }
  }
  const int device = LanguageIdOfDevice(world().device());
  const int first = FirstLanguage(UserData::CurrentLanguage(), UserData::LanguageId(), device);
  // Announced even when the language equals the stored one, and only after the loads above, so
  // listeners that refresh now find the table and fonts in place.
  ChangeLanguage(first);
}

}  // namespace game
