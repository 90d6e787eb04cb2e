/*
 * Turns a dialog's kind and numbers into its content path, by padding both numbers and then
 * choosing the folder by kind.
 */
#include "game/localization/BoxChatPath.h"

#include <fmt/format.h>

namespace game {

std::string BoxChatNumber(int number) {
  // Only 0 to 9 get the leading zero; a negative number is written as it is, so -3 gives "-3".
  return number <= 9 && number >= 0 ? fmt::format("0{}", number) : fmt::format("{}", number);
}

std::string BoxChatPath(Configs::LOCALIZE_TYPE type, int localizeId, int storyId) {
  using Configs::LOCALIZE_TYPE;
  const std::string line = BoxChatNumber(localizeId);
  const std::string story = BoxChatNumber(storyId);
  switch (type) {
    case LOCALIZE_TYPE::SELECT:
      return "BoxChatLocalizeData/Sellect/Sellect" + line;
    case LOCALIZE_TYPE::SCRIPTED_EVENT:
      return "BoxChatLocalizeData/ScriptedEvent/ScriptedEvent" + line;
    case LOCALIZE_TYPE::STORY:
      return "BoxChatLocalizeData/Story/Story" + story + "/Story" + line;
    case LOCALIZE_TYPE::EMOTE:
      return "BoxChatLocalizeData/Emote/Emote" + line;
    case LOCALIZE_TYPE::BATTLE:
      return "BoxChatLocalizeData/Battle/Battle" + line;
    case LOCALIZE_TYPE::STARTSTORY:
      return "BoxChatLocalizeData/StartStory/Story" + story + "/Story" + line;
  }
  // Reached only by a value outside the listed kinds, which yields an empty path.
  return {};
}

}  // namespace game
