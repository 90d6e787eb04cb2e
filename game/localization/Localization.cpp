#include "game/localization/Localization.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "game/core/UserData.h"
#include "game/localization/DeviceLanguage.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/LanguageFont.h"
#include "game/localization/Languages.h"

namespace game {

int Localization::LanguageId() {
  const int stored = UserData::LanguageId();
  return stored >= 0 && stored < language::kCount ? stored : language::kEnglish;
}

void Localization::ChangeLanguage(int langId) {
  UserData::SetLanguageId(langId);
  spdlog::info("Language: {}", language::NameOf(langId));
  LanguageEvent::TriggerEvent(LanguageEvent::kChangeLanguage);
}

int Localization::NextLanguage(int langId) {
  const int next = langId + 1;
  return next >= 0 && next < language::kCount ? next : language::kEnglish;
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
    if (engine::Font font = listFontData_->FontFor(languageId)) return font;
  }
  return LanguageFont(world().resources(), languageId);
}

void Localization::OnAwake() {
  // A manager made in code rather than from the start-up scene takes the
  // content's own table and fonts.
  if (engine::Resources* resources = world().resources()) {
    if (!localizeData_) {
      auto table = resources->Load<LanguageList>(LanguageList::kResourcePath);
      if (table) {
        localizeData_ = table.asset;
      } else {
        spdlog::error("No interface texts: {}", table.ErrorText());
      }
    }
    if (!listFontData_) {
      auto fonts = resources->Load<FontSlots>(FontSlots::kResourcePath);
      if (fonts) listFontData_ = fonts.asset;
    }
  }
  const int device = LanguageIdOfDevice(world().device());
  const int first = FirstLanguage(UserData::CurrentLanguage(), UserData::LanguageId(), device);
  ChangeLanguage(first);
}

}  // namespace game
