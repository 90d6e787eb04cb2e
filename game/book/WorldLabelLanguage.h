#pragma once
// A world label (WorldLabel.h) that shows one text of the interface-text
// table in the current language: set on every change of language and
// whenever it is enabled. The label keeps the face it was built with while
// that face has every letter of the text, else it takes the language's font.

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/text/Font.h"

namespace game {

class WorldLabelLanguage : public engine::Component {
 public:
  int textId() const { return textId_; }
  void setTextId(int textId);

  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int textId_ = 0;
  engine::Font ownFont_;
  bool ownFontTaken_ = false;
  engine::Subscription language_;
};

}  // namespace game
