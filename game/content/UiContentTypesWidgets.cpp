/*
 * Registers the small reusable interface components and the settings content may give them. Each
 * key comes with a getter and a setter, so a loaded value enters through the widget's own setter
 * instead of being written straight into a member.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/content/UiContentTypesParts.h"
#include "game/ui/AnimateButton.h"
#include "game/ui/AnimateText.h"
#include "game/ui/ClickEffect.h"
#include "game/ui/LevelSelectList.h"
#include "game/ui/TagController.h"
#include "game/ui/Toast.h"

namespace game::ui_types {

void RegisterWidgets(engine::ComponentRegistry& types) {
  // Content spells the press style as "In" or "Out". The enum is nested in AnimateButton, so its
  // registered name carries the class name as a prefix to stay distinct.
  types.RegisterEnum<AnimateButton::Press>(
      "AnimateButtonPress", {{"In", AnimateButton::Press::In}, {"Out", AnimateButton::Press::Out}});
  types.RegisterComponent<AnimateButton>("AnimateButton")
      .Field("spamDuration", &AnimateButton::spamDuration, &AnimateButton::setSpamDuration)
      .Field("press", &AnimateButton::press, &AnimateButton::setPress);
  types.RegisterComponent<AnimateText>("AnimateText")
      .Field("text", &AnimateText::text, &AnimateText::setText);
  // Keys belong to their component, which is why "text" can serve both here and in AnimateText.
  types.RegisterComponent<Toast>("Toast")
      .Field("text", &Toast::text, &Toast::setText)
      .Field("canvasGroup", &Toast::canvasGroup, &Toast::setCanvasGroup)
      .Field("card", &Toast::card, &Toast::setCard)
      .Field("maxTextWidth", &Toast::maxTextWidth, &Toast::setMaxTextWidth);
  types.RegisterComponent<ClickEffect>("ClickEffect")
      .Field("seconds", &ClickEffect::seconds, &ClickEffect::setSeconds)
      .Field("startScale", &ClickEffect::startScale, &ClickEffect::setStartScale);
  types.RegisterComponent<TagController>("TagController")
      .Field("icon", &TagController::icon, &TagController::setIcon)
      .Field("nameTag", &TagController::nameTag, &TagController::setNameTag)
      .Field("minFontSize", &TagController::minFontSize, &TagController::setMinFontSize);
  // The number of levels comes from content. Nothing in this table ties it to
  // Configs::TOTAL_STORY, so a change to that constant does not alter the value here.
  types.RegisterComponent<LevelSelectList>("LevelSelectList")
      .Field("content", &LevelSelectList::content, &LevelSelectList::setContent)
      .Field("entryTemplate", &LevelSelectList::entryTemplate, &LevelSelectList::setEntryTemplate)
      .Field("levelCount", &LevelSelectList::levelCount, &LevelSelectList::setLevelCount)
      .Field("spacing", &LevelSelectList::spacing, &LevelSelectList::setSpacing);
}

}  // namespace game::ui_types
