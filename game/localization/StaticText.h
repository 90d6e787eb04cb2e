#pragma once
// A label that shows a text of its own (StaticTextSO.h) in the current
// language and that language's font, placed beside the label's Text:
//
//   { "type": "Text", "fontSize": 44 },
//   { "type": "StaticText", "textData": "Localization/StaticText/TapHint" }
//
// With its text set it follows "change_lang" until it is destroyed; without
// one it leaves the label alone.

#include <memory>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "game/localization/StaticTextSO.h"

namespace game {

class StaticText : public engine::Component {
 public:
  const std::shared_ptr<const StaticTextSO>& textData() const { return textData_; }
  // Follows the language from now on (and refreshes, once awake).
  void setTextData(std::shared_ptr<const StaticTextSO> textData);

  // Sets the label to the text and font of the current language.
  void Refresh();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Listen();

  std::shared_ptr<const StaticTextSO> textData_;
  engine::Subscription language_;
  bool awake_ = false;
};

}  // namespace game
