#include "engine/content/ComponentRegistry.h"
#include "game/content/GameContentTypes.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/LanguageList.h"
#include "game/localization/Localization.h"
#include "game/localization/UITextLanguage.h"

namespace game {

void RegisterLocalizationContentTypes(engine::ComponentRegistry& types) {
  RegisterLanguageListType(types);
  types.RegisterComponent<LanguageEvent>("LanguageEvent");
  types.RegisterComponent<Localization>("Localization")
      .Field("localizeData", &Localization::localizeData, &Localization::SetLocalizeData)
      .Field("listFontData", &Localization::listFontData, &Localization::SetListFontData);
  types.RegisterComponent<UITextLanguage>("UITextLanguage")
      .Field("textId", &UITextLanguage::textId, &UITextLanguage::setTextId);
}

}  // namespace game
