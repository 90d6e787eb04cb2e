#pragma once
// One switch of the settings view: music, sound, vibration or language.
// The first three flip their stored flag and show it with two icons (index
// 0 while off, 1 while on); the sound manager follows at once. The language
// switch steps through the five languages in turn, marks the language as
// the player's choice and shows the new language's flag on icon 1. Every
// tap ends with one buzz, which obeys the vibration switch as it is now.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/PanelKinds.h"

namespace game {

class SettingButton : public engine::Component {
 public:
  Configs::SETTING_BUTTON state() const { return state_; }
  void SetState(Configs::SETTING_BUTTON state) { state_ = state; }
  // Index 0: shown while off; index 1: shown while on (the flag image of
  // the language switch).
  std::vector<engine::GameObject*> listIcon() const;
  void SetListIcon(std::vector<engine::GameObject*> icons);
  // Flag pictures by language id.
  const std::vector<std::shared_ptr<engine::Sprite>>& listLanguageSprite() const {
    return listLanguageSprite_;
  }
  void SetListLanguageSprite(std::vector<std::shared_ptr<engine::Sprite>> sprites) {
    listLanguageSprite_ = std::move(sprites);
  }
  engine::ui::Image* myBg() const { return myBg_.get(); }
  void SetMyBg(engine::ui::Image* image) { myBg_ = image; }

  // The button.
  void OnClickBtn();
  // Shows the stored state (or the current language's flag).
  void CheckState();
  // Icon 0 exactly while off, icon 1 exactly while on.
  void UpdateState(bool isOn);
  // Stores the next language (0 → 1 → 2 → 3 → 4 → 0) and shows its flag.
  void CheckSettingButton();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowLanguageFlag(int languageId);

  Configs::SETTING_BUTTON state_ = Configs::SETTING_BUTTON::MUSIC;
  std::vector<engine::Handle<engine::GameObject>> listIcon_;
  std::vector<std::shared_ptr<engine::Sprite>> listLanguageSprite_;
  engine::Handle<engine::ui::Image> myBg_;
};

}  // namespace game
