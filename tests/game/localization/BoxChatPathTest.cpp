// Where each kind of dialog line lives, numbers padded to two digits.

#include <gtest/gtest.h>

#include <string>

#include "game/localization/BoxChatPath.h"

namespace game {
namespace {

using Configs::LOCALIZE_TYPE;

// The story number is given in each case but shows up in the path only for STORY and STARTSTORY.
struct PathCase {
  LOCALIZE_TYPE type;
  int line;
  int story;
  const char* path;
};

// The padding is a minimum width: 9 becomes "09", while 100 stays "100". Story folders are padded
// the same way, so story 3 is "Story03". Emote 12 gives the same path whatever the story. The
// folder and file names are compared letter for letter, including "Sellect", because content is
// looked up by them.
TEST(BoxChatPathTest, EachKindOfLineHasItsFolder) {
  const PathCase cases[] = {
      {LOCALIZE_TYPE::SELECT, 9, 1, "BoxChatLocalizeData/Sellect/Sellect09"},
      {LOCALIZE_TYPE::SELECT, 10, 1, "BoxChatLocalizeData/Sellect/Sellect10"},
      {LOCALIZE_TYPE::SELECT, 0, 1, "BoxChatLocalizeData/Sellect/Sellect00"},
      {LOCALIZE_TYPE::SCRIPTED_EVENT, 4, 2, "BoxChatLocalizeData/ScriptedEvent/ScriptedEvent04"},
      {LOCALIZE_TYPE::STORY, 7, 3, "BoxChatLocalizeData/Story/Story03/Story07"},
      {LOCALIZE_TYPE::STORY, 12, 10, "BoxChatLocalizeData/Story/Story10/Story12"},
      {LOCALIZE_TYPE::EMOTE, 12, 5, "BoxChatLocalizeData/Emote/Emote12"},
      {LOCALIZE_TYPE::BATTLE, 1, 5, "BoxChatLocalizeData/Battle/Battle01"},
      {LOCALIZE_TYPE::STARTSTORY, 2, 9, "BoxChatLocalizeData/StartStory/Story09/Story02"},
      {LOCALIZE_TYPE::STARTSTORY, 100, 11, "BoxChatLocalizeData/StartStory/Story11/Story100"},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(BoxChatPath(c.type, c.line, c.story), c.path)
        << "kind " << static_cast<int>(c.type) << ", line " << c.line << ", story " << c.story;
  }
}

}  // namespace
}  // namespace game
