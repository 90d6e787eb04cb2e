#pragma once
// The interface-text table: every short text of the screens (buttons,
// captions, titles) in the five languages, as one content file:
//
//   Localization/LocalizeData.json
//     { "type": "LanguageList",
//       "languageData": [ { "textId": 0, "stringData": ["Settings", "Cài đặt", ...] }, ... ] }
//
// A text is found by its position in `languageData`; `textId` repeats the
// position so that a reader of the file sees which id a text has, and the
// checks refuse a file where the two disagree (an entry inserted in the
// middle would shift every later text). `stringData` holds one text per
// language id (Languages.h), none empty.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

struct MultipleLang {
  int textId = 0;
  std::vector<std::string> stringData;  // by language id
};

class LanguageList final : public engine::DataAsset {
 public:
  static constexpr std::string_view RESOURCE_PATH = "Localization/LocalizeData";

  const std::vector<MultipleLang>& languageData() const { return languageData_; }
  void SetLanguageData(std::vector<MultipleLang> data) { languageData_ = std::move(data); }

  // The text at `position` in `languageId`; empty past the end of the table.
  // A language the entry lacks reads as English.
  std::string_view Text(int position, int languageId) const;
  int size() const { return static_cast<int>(languageData_.size()); }

 private:
  std::vector<MultipleLang> languageData_;
};

// Registers "LanguageList" and its checks.
void RegisterLanguageListType(engine::ComponentRegistry& types);

}  // namespace game
