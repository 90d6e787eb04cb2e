#include "engine/content/ComponentRegistry.h"
#include "game/content/GameContentTypes.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/LanguageList.h"
#include "game/localization/Localization.h"
#include "game/localization/LocalizeSO.h"
#include "game/localization/StaticText.h"
#include "game/localization/StaticTextSO.h"
#include "game/localization/UIImageLanguage.h"
#include "game/localization/UITextLanguage.h"

namespace game {

void RegisterLocalizationContentTypes(engine::ComponentRegistry& types) {
  RegisterLanguageListType(types);
  RegisterLocalizeSOType(types);
  RegisterStaticTextSOType(types);
  types.RegisterComponent<LanguageEvent>("LanguageEvent");
  types.RegisterComponent<Localization>("Localization")
      .Field("localizeData", &Localization::localizeData, &Localization::SetLocalizeData)
      .Field("listFontData", &Localization::listFontData, &Localization::SetListFontData);
  types.RegisterComponent<UITextLanguage>("UITextLanguage")
      .Field("textId", &UITextLanguage::textId, &UITextLanguage::setTextId);
  types.RegisterStruct<LanguageChild>("LanguageChild")
      .Field("child", &LanguageChild::child)
      .Field("childPos", &LanguageChild::childPos);
  types.RegisterComponent<UIImageLanguage>("UIImageLanguage")
      .Field("imageSpriteData", &UIImageLanguage::imageSpriteData,
             &UIImageLanguage::setImageSpriteData)
      .Field("listChild", &UIImageLanguage::listChild, &UIImageLanguage::setListChild)
      .Field("listPos", &UIImageLanguage::listPos, &UIImageLanguage::setListPos);
  types.RegisterComponent<StaticText>("StaticText")
      .Field("textData", &StaticText::textData, &StaticText::setTextData);
}

}  // namespace game
