#pragma once
// A label that shows one text of the interface-text table in the current
// language and that language's font, placed beside the label's Text:
//
//   { "type": "Text", "fontSize": 56 },
//   { "type": "UITextLanguage", "textId": 7 }
//
// It follows "change_lang" from its creation to its destruction, and sets
// itself again whenever it is enabled, so a view hidden while the language
// changed is right when it shows.

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class UITextLanguage : public engine::Component {
 public:
  int textId() const { return textId_; }
  // Also refreshes, so a label whose text changes at run time shows it.
  void setTextId(int textId);

  // Sets the label from the table and the font of the current language.
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int textId_ = 0;
  engine::Subscription language_;
};

}  // namespace game
