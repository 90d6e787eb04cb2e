/*
 * Registers the localization components with their content fields, after three types that bring
 * their own registration functions. Localization looks up its banners by language number, while
 * content has one banner field per language. Two small templates bridge the gap by turning a
 * language number into a getter and setter pair.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/gfx/Sprite.h"
#include "game/content/GameContentTypes.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/LanguageList.h"
#include "game/localization/Languages.h"
#include "game/localization/Localization.h"
#include "game/localization/LocalizeSO.h"
#include "game/localization/StaticText.h"
#include "game/localization/StaticTextSO.h"
#include "game/localization/UIImageLanguage.h"
#include "game/localization/UITextLanguage.h"

namespace game {
namespace {

// The language number is a template argument, so each instance is an ordinary function with the
// number built in: BannersOf<language::RUSSIAN> reads `bannerType(language::RUSSIAN)` and needs no
// captured state. It returns a reference to the list, not a copy.
template <int LanguageId>
const Localization::BannerList& BannersOf(const Localization& localization) {
  return localization.bannerType(LanguageId);
}
// The list is taken by value so that it can be handed on by move.
template <int LanguageId>
void SetBannersOf(Localization& localization, Localization::BannerList banners) {
  localization.SetBannerType(LanguageId, std::move(banners));
}

}  // namespace

void RegisterLocalizationContentTypes(engine::ComponentRegistry& types) {
  RegisterLanguageListType(types);
  RegisterLocalizeSOType(types);
  RegisterStaticTextSOType(types);
  // It has no fields to set, but content can name the component only once it is registered.
  types.RegisterComponent<LanguageEvent>("LanguageEvent");
  // Each language's banners need a line of their own here; a new language gets no banner field by
  // itself.
  types.RegisterComponent<Localization>("Localization")
      .Field("localizeData", &Localization::localizeData, &Localization::SetLocalizeData)
      .Field("listFontData", &Localization::listFontData, &Localization::SetListFontData)
      .Field("bannerType_ENG", BannersOf<language::ENGLISH>, SetBannersOf<language::ENGLISH>)
      .Field("bannerType_VN", BannersOf<language::VIETNAMESE>, SetBannersOf<language::VIETNAMESE>)
      .Field("bannerType_RU", BannersOf<language::RUSSIAN>, SetBannersOf<language::RUSSIAN>)
      .Field("bannerType_PT", BannersOf<language::PORTUGUESE>, SetBannersOf<language::PORTUGUESE>)
      .Field("bannerType_IN", BannersOf<language::INDONESIAN>, SetBannersOf<language::INDONESIAN>);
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
