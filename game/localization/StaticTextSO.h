#pragma once
// A text of its own in every language, for a label that is not in the
// interface-text table:
//
//   Localization/StaticText/TapHint.json
//     { "type": "StaticTextSO", "TextData": ["Tap a doll to choose her", "Chạm vào ...", ...] }
//
// `TextData` holds one text per language id (Languages.h), none empty.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

class StaticTextSO final : public engine::DataAsset {
 public:
  const std::vector<std::string>& TextData() const { return textData_; }
  void SetTextData(std::vector<std::string> texts) { textData_ = std::move(texts); }

  // The text in `languageId`; English for a language it lacks.
  std::string_view TextFor(int languageId) const;

 private:
  std::vector<std::string> textData_;
};

// Registers "StaticTextSO" and its checks.
void RegisterStaticTextSOType(engine::ComponentRegistry& types);

}  // namespace game
