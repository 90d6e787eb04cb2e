/*
 * Ties one button to the stored setting that state_ selects. Awake subscribes the click, and
 * OnEnable reads the setting again each time, so the icons catch up with changes made while the
 * button was disabled. A click stores the new value first, redraws from what was stored, and then
 * informs the sound manager, the event listeners or the localization, depending on the setting.
 */
#include "game/ui/widgets/SettingButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"

namespace game {

std::vector<engine::GameObject*> SettingButton::listIcon() const {
  std::vector<engine::GameObject*> icons;
  for (const auto& icon : listIcon_) icons.push_back(icon.get());
  return icons;
}

void SettingButton::SetListIcon(std::vector<engine::GameObject*> icons) {
  listIcon_.assign(icons.begin(), icons.end());
}

void SettingButton::Awake() {
  engine::ui::Button* button = gameObject().GetComponent<engine::ui::Button>();
  if (button == nullptr) return;
  // Detach leaves the subscription without an owner to end it, so the callback holds a handle and
  // checks that the switch still exists.
  engine::Handle<SettingButton> self(this);
  button->onClick()
      .Subscribe([self] {
        if (SettingButton* setting = self.get()) setting->OnClickBtn();
      })
      .Detach();
}

void SettingButton::OnEnable() {
  CheckState();
}

void SettingButton::CheckState() {
  switch (state_) {
    case Configs::SETTING_BUTTON::MUSIC:
      UpdateState(UserData::IsMusic());
      break;
    case Configs::SETTING_BUTTON::SOUND:
      UpdateState(UserData::IsSound());
      break;
    case Configs::SETTING_BUTTON::VIBRATE:
      UpdateState(UserData::IsVibrate());
      break;
    case Configs::SETTING_BUTTON::LANGUAGE:
      ShowLanguageFlag(Localization::LanguageId());
      break;
  }
}

void SettingButton::UpdateState(bool isOn) {
  // Each icon is checked by itself, so a list with one entry still shows the off state.
  if (!listIcon_.empty()) {
    if (engine::GameObject* off = listIcon_[0].get()) off->SetActive(!isOn);
  }
  if (listIcon_.size() > 1) {
    if (engine::GameObject* on = listIcon_[1].get()) on->SetActive(isOn);
  }
}

void SettingButton::ShowLanguageFlag(int languageId) {
  if (listLanguageSprite_.empty() || listIcon_.size() < 2) return;
  // An id without a picture leaves the current flag in place: with three sprites, only ids 0 to 2
  // are accepted.
  if (languageId < 0 || languageId >= static_cast<int>(listLanguageSprite_.size())) return;
  engine::GameObject* flag = listIcon_[1].get();
  engine::ui::Image* image = flag ? flag->GetComponent<engine::ui::Image>() : nullptr;
  if (image != nullptr) image->setSprite(listLanguageSprite_[languageId]);
}

void SettingButton::CheckSettingButton() {
  const int next = Localization::NextLanguage(Localization::LanguageId());
  // The id is stored before the flag is drawn, and OnClickBtn relies on this when it reads the id
  // back.
  UserData::SetLanguageId(next);
  ShowLanguageFlag(next);
}

void SettingButton::OnClickBtn() {
  SFXManager* sfx = SFXManager::Instance();
  switch (state_) {
    case Configs::SETTING_BUTTON::MUSIC:
      UserData::SetIsMusic(!UserData::IsMusic());
      // The flag is read back, not computed again, so the icon shows what is really stored.
      UpdateState(UserData::IsMusic());
      if (sfx != nullptr) sfx->PlayMusic();
      break;
    case Configs::SETTING_BUTTON::SOUND:
      UserData::SetIsSound(!UserData::IsSound());
      UpdateState(UserData::IsSound());
      if (sfx != nullptr) sfx->StopSFXAudio();
      if (GameManager* manager = GameManager::Instance()) {
        // The new flag is already stored here, so a listener that reads it gets the current value.
        manager->EmitEvent(Configs::EVENT_TYPE::AUDIO_CHANGED);
      }
      break;
    case Configs::SETTING_BUTTON::VIBRATE:
      UserData::SetIsVibrate(!UserData::IsVibrate());
      UpdateState(UserData::IsVibrate());
      break;
    case Configs::SETTING_BUTTON::LANGUAGE:
      UserData::SetCurrentLanguage(1);
      CheckSettingButton();
      // Every text, font and language picture on screen follows at once.
      if (Localization* localization = Localization::Instance()) {
        // LanguageId is read only after CheckSettingButton has moved it on, so this applies the
        // new language and not the previous one.
        localization->ChangeLanguage(Localization::LanguageId());
      }
      break;
  }
  Utils::Vibrate();
}

}  // namespace game
