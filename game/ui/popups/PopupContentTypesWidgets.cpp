/*
 * Registers one enum and three components that templates can name, giving each component a table
 * that pairs field names with accessors. None of them receives the shared popup fields.
 */
#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/Scene.h"
#include "game/ui/popups/PopupContentTypes.h"
#include "game/ui/widgets/BonusRotator.h"
#include "game/ui/widgets/SettingButton.h"

namespace game::popup_types {

void RegisterWidgets(engine::ComponentRegistry& types) {
  // Pairs the names a template can write with the enumerators they stand for. The strings are part
  // of the template format: renaming an enumerator in code leaves templates valid, while changing
  // a string here breaks those that use it.
  types.RegisterEnum<Configs::SETTING_BUTTON>("SETTING_BUTTON",
                                              {{"MUSIC", Configs::SETTING_BUTTON::MUSIC},
                                               {"SOUND", Configs::SETTING_BUTTON::SOUND},
                                               {"VIBRATE", Configs::SETTING_BUTTON::VIBRATE},
                                               {"LANGUAGE", Configs::SETTING_BUTTON::LANGUAGE}});
  types.RegisterComponent<SettingButton>("SettingButton")
      .Field("state", &SettingButton::state, &SettingButton::SetState)
      .Field("listIcon", &SettingButton::listIcon, &SettingButton::SetListIcon)
      .Field("listLanguageSprite", &SettingButton::listLanguageSprite,
             &SettingButton::SetListLanguageSprite)
      .Field("myBg", &SettingButton::myBg, &SettingButton::SetMyBg);

  types.RegisterComponent<BonusRotator>("BonusRotator")
      .Field("textValue", &BonusRotator::textValue, &BonusRotator::SetTextValue)
      .Field("animator", &BonusRotator::animator, &BonusRotator::SetAnimator)
      .Field("bonus", &BonusRotator::Bonus, &BonusRotator::SetBonus);

  // "Scene" is the animated panel component from the panels folder, not a game level; SCENE_INDEX,
  // used elsewhere to tell levels apart, has nothing to do with it.
  types.RegisterComponent<Scene>("Scene")
      .Field("backGround", &Scene::backGround, &Scene::SetBackGround)
      .Field("sceneContent", &Scene::sceneContent, &Scene::SetSceneContent);
}

}  // namespace game::popup_types
