// The speech bubble with the game's own content: the shared look builds
// with its label and tail, and every spoken line of the first stories is
// found where a story's bubble asks for it, in all five languages, each
// with its voice clip.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/VoiceLines.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Languages.h"
#include "game/localization/Localization.h"
#include "game/scripting/ChatBox.h"
#include "game/scripting/ChatBubbleLook.h"
#include "tests/game/core/GameContent.h"

namespace game {
namespace {

using Configs::LOCALIZE_TYPE;

class ChatBubbleContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.SetResources(testing::MakeGameResources());
    engine::GameObject& managers = rt.world().CreateObject("GameManager");
    managers.AddComponent<LanguageEvent>();
    localization = &managers.AddComponent<Localization>();
  }

  // Declared before gameWorld, which is built from its world: members are made in this order and
  // destroyed in reverse, so the runtime outlives gameWorld.
  engine::Runtime rt;
  GameWorld gameWorld{rt.world()};
  Localization* localization = nullptr;
};

TEST_F(ChatBubbleContentTest, TheSharedLookHasALabelAndATailBelowTheBubble) {
  auto look = rt.resources()->Load<engine::Prefab>("Prefabs/ChatBubble");
  ASSERT_TRUE(look) << look.ErrorText();
  engine::GameObject& object = rt.world().CreateObject("Bubble");
  // A ChatBox builds its look from the template when it wakes, so the object stays inactive until
  // the template is set.
  object.SetActive(false);
  auto& bubble = object.AddComponent<ChatBox>();
  bubble.SetTemplate(look.asset);
  object.SetActive(true);
  ASSERT_NE(bubble.DialogText(), nullptr);
  ASSERT_FALSE(object.GetComponentInChildren<ChatBubbleLook>()->Tails().empty());

  // A bubble wakes at scale zero, which would collapse the tail's tip onto its centre. At scale
  // one, with the object at the origin, the tip's coordinates are its offset from that centre, so
  // flipping the tail only changes the sign of x.
  object.transform().setLocalScale(glm::vec3(1.0f));
  const glm::vec3 tip = bubble.TailTip();
  EXPECT_LT(tip.y, -1.0f) << "the tail hangs below the bubble";
  EXPECT_GT(tip.x, 0.0f) << "pointing right";
  bubble.FlipTail();
  EXPECT_NEAR(bubble.TailTip().x, -tip.x, 1e-4f) << "mirrored, pointing left";
}

// One expected line. `line` counts from 1 separately for each type, so story 2 has both a
// STARTSTORY 1 and a STORY 1. `clip` is the bare clip name; VoiceLines::PathOf turns it into the
// path for a language.
struct SpokenLine {
  LOCALIZE_TYPE type;
  int story;
  int line;
  const char* english;
  const char* clip;
};

// The lines as the stories say them, in the order they are said.
const SpokenLine STORY_LINES[] = {
    {LOCALIZE_TYPE::STORY, 1, 1, "What a lovely day for a picnic!", "story1_1"},
    {LOCALIZE_TYPE::STORY, 1, 2, "Strawberry sandwiches, my favourite!", "story1_2"},
    {LOCALIZE_TYPE::STORY, 1, 3, "Best picnic ever!", "story1_3"},
    {LOCALIZE_TYPE::STARTSTORY, 2, 1, "It's Mia's birthday party today!", "startstory2_1"},
    {LOCALIZE_TYPE::STARTSTORY, 2, 2, "I need something sparkly to wear. Let's dress up!",
     "startstory2_2"},
    {LOCALIZE_TYPE::STORY, 2, 1, "Surprise! Happy birthday, Mia!", "story2_1"},
    {LOCALIZE_TYPE::STORY, 2, 2, "Make a wish!", "story2_2"},
    {LOCALIZE_TYPE::STORY, 2, 3, "Let's dance all night!", "story2_3"},
    {LOCALIZE_TYPE::STORY, 3, 1, "Oh no, it's pouring! Zoe forgot her raincoat.", "story3_1"},
    {LOCALIZE_TYPE::STORY, 3, 2, "Thank you! Now I'm ready for the rain!", "story3_2"},
    {LOCALIZE_TYPE::STORY, 3, 3, "Look, a rainbow!", "story3_3"},
};

TEST_F(ChatBubbleContentTest, EveryLineOfTheFirstStoriesIsFoundInEveryLanguage) {
  for (const SpokenLine& expected : STORY_LINES) {
    SCOPED_TRACE(expected.clip);
    // The lookup below takes only a type and a line number; the story comes from the current
    // level, so the level has to be set first.
    UserData::SetCurrentLevel(expected.story);
    std::vector<std::string> texts;
    for (int language = 0; language < language::COUNT; ++language) {
      localization->ChangeLanguage(language);
      const std::optional<LocalizeInfo> line =
          localization->GetBoxChatLocalizeData(expected.type, expected.line);
      // Stops the test when a line is missing, before the optional is read. It also keeps texts[i]
      // matched to language i, since no language can be skipped.
      ASSERT_TRUE(line.has_value()) << language::NameOf(language);
      EXPECT_FALSE(line->TextData.empty()) << language::NameOf(language);
      EXPECT_EQ(line->AudioData, VoiceLines::PathOf(expected.clip, language));
      texts.push_back(line->TextData);
    }
    EXPECT_EQ(texts.front(), expected.english);
    // Starts at 1 because entry 0 is the English text itself. A line left in English in another
    // language's entry fails here; the translations are not compared with each other.
    for (size_t i = 1; i < texts.size(); ++i) {
      EXPECT_NE(texts[i], texts.front()) << "translated: " << language::NameOf(static_cast<int>(i));
    }
  }
  // The stories come round again after the tenth.
  UserData::SetCurrentLevel(11);
  // The loop above leaves the last language selected, so English is chosen again before comparing
  // with the English text. With ten stories, level 11 comes round to (11 - 1) % 10 + 1 = 1, whose
  // first STORY line is STORY_LINES[0].
  localization->ChangeLanguage(language::ENGLISH);
  const std::optional<LocalizeInfo> again =
      localization->GetBoxChatLocalizeData(LOCALIZE_TYPE::STORY, 1);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->TextData, STORY_LINES[0].english);
}

}  // namespace
}  // namespace game
