#include "game/level/StoryData.h"

#include "game/core/UserData.h"

namespace game {

std::string StoryData::GetTextGoal() const {
  const int language = UserData::LanguageId();
  if (language >= 0 && language < static_cast<int>(textGoalData_.size())) {
    return textGoalData_[static_cast<size_t>(language)];
  }
  return textGoal_;
}

void StoryData::SetTextGoal(std::string text, std::vector<std::string> perLanguage) {
  textGoal_ = std::move(text);
  textGoalData_ = std::move(perLanguage);
}

}  // namespace game
