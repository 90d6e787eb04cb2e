#pragma once
// Where the dialog asset of a kind and number lives:
//
//   SELECT          BoxChatLocalizeData/Sellect/Sellect<line>
//   SCRIPTED_EVENT  BoxChatLocalizeData/ScriptedEvent/ScriptedEvent<line>
//   STORY           BoxChatLocalizeData/Story/Story<story>/Story<line>
//   EMOTE           BoxChatLocalizeData/Emote/Emote<line>
//   BATTLE          BoxChatLocalizeData/Battle/Battle<line>
//   STARTSTORY      BoxChatLocalizeData/StartStory/Story<story>/Story<line>
//
// with numbers of at least two digits (7 is "07", 12 is "12"): story 3,
// line 7 is BoxChatLocalizeData/Story/Story03/Story07. The folder names are
// the content's and stay as they are.

#include <string>

#include "game/localization/LocalizeType.h"

namespace game {

// Two digits at least: "07", "10", "123".
std::string BoxChatNumber(int number);
// `storyId` counts only for the two story kinds.
std::string BoxChatPath(Configs::LOCALIZE_TYPE type, int localizeId, int storyId);

}  // namespace game
