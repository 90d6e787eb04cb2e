// The speech bubble as a story places it: a ChatBox with its line's kind and
// number and the shared look built from its template. It grows out of its
// tail, types 20 characters a second with the untyped rest kept in place but
// invisible, waits for its voice, closes and reports once; a tap completes
// it at once, but not a tap over a popup or an interface control. Shown and
// custom bubbles show their whole line; a custom one stays at least two
// seconds, longer while it speaks, and then removes itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/audio/SFXManager.h"
#include "game/core/RenderLayers.h"
#include "game/core/ScriptedEvent.h"
#include "game/core/UserData.h"
#include "game/scripting/ChatBox.h"
#include "game/scripting/ChatBubbleLook.h"
#include "game/scripting/CustomChatBox.h"
#include "game/scripting/TypedLine.h"
#include "game/ui/UIManager.h"
#include "tests/engine/audio/SoundBytes.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace game {
namespace {

// Forty characters: two seconds of typing.
constexpr std::string_view FORTY = "Let us all have a picnic by the big pond";
constexpr glm::vec3 START_POS{-1.0f, -2.0f, 0.0f};
constexpr glm::vec3 END_POS{3.0f, 4.0f, 0.0f};
constexpr glm::vec3 OPEN_SCALE{2.0f, 2.0f, 1.0f};
// The test look is drawn at 100 px a unit; its tail's centre sits 130 px
// below the bubble's centre and the tail is 100 px square.
constexpr float LOOK_SCALE = 0.01f;

class ChatBoxTest : public LocalizationFixture {
 protected:
  ChatBoxTest() {
    Write("Prefabs/ChatBubble.json", R"({ "name": "Look", "scale": 0.01,
      "components": [
        { "type": "RectTransform", "sizeDelta": [420, 240] },
        { "type": "Canvas", "renderMode": "WorldSpace" },
        { "type": "ChatBubbleLook", "_text": "Text", "_tail": ["Tail"] } ],
      "children": [
        { "name": "Tail", "components": [ { "type": "RectTransform",
            "anchoredPosition": [0, -130], "sizeDelta": [100, 100] } ] },
        { "name": "Text", "components": [ { "type": "RectTransform", "sizeDelta": [350, 160] },
            { "type": "Text" } ] } ] })");
    // Like a story's bubble: only placed, with its line and poses.
    Write("Stories/Talk.json", R"({ "name": "Story", "children": [
      { "name": "Bubble", "active": false, "components": [ { "type": "ChatBox",
          "_localizeType": "STORY", "_localizeId": 1,
          "_startPos": [-1, -2, 0], "_endPos": [3, 4, 0], "_scale": [2, 2, 1],
          "_template": "Prefabs/ChatBubble" } ] },
      { "name": "Laid out", "active": false, "position": [5, 6, 0], "scale": 3,
        "components": [ { "type": "ChatBox", "_template": "Prefabs/ChatBubble" } ] },
      { "name": "Mirrored", "active": false, "position": [5, 6, 0], "scale": 3,
        "components": [ { "type": "ChatBox", "_flipTail": true,
          "_template": "Prefabs/ChatBubble" } ] } ] })");
    Write("Prefabs/FreeBubble.json", R"({ "name": "Free", "components": [
      { "type": "ChatBox", "_template": "Prefabs/ChatBubble" } ] })");
    WriteLine("Let us all have a picnic by the big pond", "Voice/en/story1_1");
    UserData::SetCurrentLevel(1);
  }

  void WriteLine(std::string_view english, std::string_view voice) {
    Write("BoxChatLocalizeData/Story/Story01/Story01.json",
          std::string(R"({ "type": "LocalizeSO", "listLocalizeInfo": [ { "TextData": ")") +
              std::string(english) + R"(", "AudioData": ")" + std::string(voice) +
              R"(" }, { "TextData": "Chúng mình đi dã ngoại nhé" },
                { "TextData": "Пойдём на пикник" }, { "TextData": "Vamos fazer um piquenique" },
                { "TextData": "Ayo piknik" } ] })");
  }

  // A voice clip of `seconds` (the English line's, unless named).
  void GiveVoice(double seconds, const std::string& clip = "story1_1") {
    const std::filesystem::path voices = folder.path() / "Voice" / "en";
    std::filesystem::create_directories(voices);
    const auto wav = test_audio::Wav(22050, 1, static_cast<uint32_t>(seconds * 22050));
    std::ofstream(voices / (clip + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }

  void SetUp() override {
    Start();
    engine::GameObject& managers = world.CreateObject("Managers");
    managers.AddComponent<SFXManager>();
    ui = &managers.AddComponent<UIManager>();
    auto story = rt.resources()->Load<engine::Prefab>("Stories/Talk");
    ASSERT_TRUE(story) << story.ErrorText();
    storyRoot = &engine::Instantiate(*story.asset, world);
    bubble = Bubble("Bubble");
    bubble->SetOnCompleted([this] { ++completed; });
  }

  ChatBox* Bubble(std::string_view name) {
    engine::Transform* found = storyRoot->transform().Find(name);
    EXPECT_NE(found, nullptr) << name;
    if (found == nullptr) return nullptr;
    found->gameObject().SetActive(true);
    return found->gameObject().GetComponent<ChatBox>();
  }

  void TickSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) rt.Tick();
  }
  void Tap() {
    rt.input().FeedPress({100.0f, 100.0f});
    rt.Tick();
    rt.input().FeedRelease({100.0f, 100.0f});
    rt.Tick();
  }
  const engine::AudioSource& Voice() { return rt.audio().voice(); }

  engine::GameObject* storyRoot = nullptr;
  ChatBox* bubble = nullptr;
  UIManager* ui = nullptr;
  int completed = 0;
};

TEST_F(ChatBoxTest, BuildsItsLookFromTheTemplateWhenItWakes) {
  ASSERT_NE(bubble, nullptr);
  const auto* look = bubble->gameObject().GetComponentInChildren<ChatBubbleLook>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->transform().parent(), &bubble->transform());
  EXPECT_EQ(bubble->DialogText(), look->Text());
  EXPECT_EQ(bubble->Line(), FORTY) << "the line of its kind and number";
  EXPECT_EQ(bubble->transform().localScale(), glm::vec3(0.0f)) << "hidden until it speaks";
}

TEST_F(ChatBoxTest, GrowsOutOfItsTailAndTypesTwentyCharactersASecond) {
  bubble->OnTrigger(ScriptedEvent{});
  EXPECT_TRUE(bubble->IsEnable());
  EXPECT_EQ(bubble->transform().localPosition(), START_POS);
  TickSeconds(ChatBox::OPEN_SECONDS + 0.02);
  EXPECT_NEAR(glm::distance(bubble->transform().localPosition(), END_POS), 0.0f, 1e-4f);
  EXPECT_NEAR(bubble->transform().localScale().x, OPEN_SCALE.x, 1e-4f);

  TickSeconds(0.25);  // a quarter second of typing
  EXPECT_NEAR(bubble->TypedCharacters(), 5, 1);
  const std::string shown(bubble->ShownText());
  EXPECT_EQ(shown, TypedLine::Markup(FORTY, bubble->TypedCharacters()));
  EXPECT_EQ(shown.substr(0, 4), "Let ");
  EXPECT_NE(shown.find("<color=#00000000>"), std::string::npos) << "the rest is kept, unseen";
}

TEST_F(ChatBoxTest, AFortyCharacterLineTakesTwoSeconds) {
  ASSERT_EQ(bubble->LineCharacters(), 40);
  bubble->OnTrigger(ScriptedEvent{});
  TickSeconds(ChatBox::OPEN_SECONDS + 1.9);
  EXPECT_LT(bubble->TypedCharacters(), 40);
  EXPECT_GE(bubble->TypedCharacters(), 37);
  TickSeconds(0.15);
  EXPECT_EQ(bubble->TypedCharacters(), 40);
  EXPECT_EQ(bubble->ShownText(), FORTY);
}

TEST_F(ChatBoxTest, WaitsForALongVoiceThenClosesAndReportsOnce) {
  GiveVoice(4.0);
  bubble->OnTrigger(ScriptedEvent{});
  TickSeconds(ChatBox::OPEN_SECONDS + 0.1);
  EXPECT_TRUE(Voice().isPlaying()) << "speaks once it is open";
  TickSeconds(2.5);  // typed, still speaking
  EXPECT_EQ(bubble->ShownText(), FORTY);
  EXPECT_TRUE(bubble->IsEnable());
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  EXPECT_EQ(completed, 0);
  TickSeconds(4.0 - 2.6 + ChatBox::CLOSE_DELAY + ChatBox::CLOSE_SECONDS + 0.1);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
  EXPECT_EQ(bubble->transform().localPosition(), START_POS) << "back into its tail";
  EXPECT_EQ(completed, 1);
  TickSeconds(1.0);
  EXPECT_EQ(completed, 1);
}

TEST_F(ChatBoxTest, WithoutAVoiceItClosesAsSoonAsTheLineIsTyped) {
  bubble->OnTrigger(ScriptedEvent{});
  TickSeconds(ChatBox::OPEN_SECONDS + 40 * ChatBox::INTERVAL + ChatBox::CLOSE_DELAY +
              ChatBox::CLOSE_SECONDS - 0.1);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  TickSeconds(0.2);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
  EXPECT_EQ(completed, 1);
}

// Where the player taps while the line is typed, with its voice going.
struct TapCase {
  const char* name;
  bool popupShown;
  bool overInterface;
  bool closes;
};

void PrintTo(const TapCase& c, std::ostream* out) {
  *out << c.name;
}

class ChatBoxTapTest : public ChatBoxTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ChatBoxTapTest, OneTapDuringTypingCompletesTheLine) {
  const TapCase& c = GetParam();
  GiveVoice(4.0);
  ui->SetIsShowPopup(c.popupShown);
  if (c.overInterface) {
    rt.input().SetUiHitTest([](glm::vec2) { return std::vector<int>{Configs::LAYER_UI}; });
  }
  bubble->OnTrigger(ScriptedEvent{});
  TickSeconds(ChatBox::OPEN_SECONDS + 0.3);
  ASSERT_LT(bubble->TypedCharacters(), bubble->LineCharacters());
  ASSERT_TRUE(Voice().isPlaying());

  Tap();
  EXPECT_EQ(bubble->IsEnable(), !c.closes);
  if (c.closes) {
    EXPECT_EQ(bubble->ShownText(), FORTY) << "the whole line at once";
    EXPECT_FALSE(Voice().isPlaying()) << "the voice is cut short";
  } else {
    EXPECT_LT(bubble->TypedCharacters(), bubble->LineCharacters()) << "still typing";
  }
  TickSeconds(ChatBox::CLOSE_DELAY + ChatBox::CLOSE_SECONDS + 0.1);
  EXPECT_EQ(bubble->gameObject().activeSelf(), !c.closes);
  EXPECT_EQ(completed, c.closes ? 1 : 0) << "no second tap needed";
}

const TapCase TAP_CASES[] = {
    {"AnywhereOnTheScreen", false, false, true},
    {"WhileAPopupIsShown", true, false, false},
    {"OverAnInterfaceControl", false, true, false},
};

INSTANTIATE_TEST_SUITE_P(ChatBox, ChatBoxTapTest, ::testing::ValuesIn(TAP_CASES),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The press that finishes the step before (a tap on a prop) starts the
// bubble in the same frame; it must not close the bubble too.
class StartsOnPress : public engine::Component {
 public:
  ChatBox* next = nullptr;

 protected:
  void Update() override {
    if (next && world().input().GetMouseButtonDown()) next->OnTrigger(ScriptedEvent{});
  }
};

TEST_F(ChatBoxTest, ThePressThatStartsItDoesNotCloseIt) {
  // Made before the story, the prop takes its turn before the bubble in
  // every frame, as a story's props do before its bubbles.
  engine::GameObject& prop = world.CreateObject("Prop");
  auto story = rt.resources()->Load<engine::Prefab>("Stories/Talk");
  ASSERT_TRUE(story) << story.ErrorText();
  engine::GameObject& later = engine::Instantiate(*story.asset, world);
  engine::Transform* found = later.transform().Find("Bubble");
  ASSERT_NE(found, nullptr);
  found->gameObject().SetActive(true);
  ChatBox* said = found->gameObject().GetComponent<ChatBox>();
  prop.AddComponent<StartsOnPress>().next = said;
  Tap();
  EXPECT_TRUE(said->IsEnable());
  TickSeconds(ChatBox::OPEN_SECONDS + 0.2);
  EXPECT_TRUE(said->IsEnable());
  EXPECT_GT(said->TypedCharacters(), 0);
}

TEST_F(ChatBoxTest, AShownBubbleShowsItsWholeLineAndIgnoresTaps) {
  bubble->OnManualShow();
  EXPECT_EQ(bubble->ShownText(), FORTY);
  TickSeconds(ChatBox::OPEN_SECONDS + 0.1);
  Tap();
  TickSeconds(1.0);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  EXPECT_NEAR(bubble->transform().localScale().x, OPEN_SCALE.x, 1e-4f);
  EXPECT_EQ(completed, 0);
}

TEST_F(ChatBoxTest, AMissingLineKeepsThePreviousOne) {
  bubble->SetDialogLine(Configs::LOCALIZE_TYPE::STORY, 9);
  EXPECT_EQ(bubble->Line(), FORTY);
  EXPECT_EQ(bubble->LineCharacters(), 40);
}

// A pose the content leaves out is the laid-out one, and the bubble grows
// from the tip of its tail: the tail's bottom right corner, or its bottom
// left one when the tail is mirrored.
TEST_F(ChatBoxTest, ALaidOutBubbleGrowsFromItsTailTip) {
  struct Case {
    const char* name;
    float tipX;  // the tip's offset from the tail's centre, in look pixels
  };
  for (const Case& c : {Case{"Laid out", 50.0f}, Case{"Mirrored", -50.0f}}) {
    SCOPED_TRACE(c.name);
    ChatBox* laidOut = Bubble(c.name);
    ASSERT_NE(laidOut, nullptr);
    const glm::vec3 open{5.0f, 6.0f, 0.0f};
    EXPECT_EQ(laidOut->EndPos(), open);
    EXPECT_EQ(laidOut->Scale(), glm::vec3(3.0f));
    const glm::vec3 tip = open + 3.0f * LOOK_SCALE * glm::vec3(c.tipX, -130.0f - 50.0f, 0.0f);
    EXPECT_NEAR(glm::distance(laidOut->StartPos(), tip), 0.0f, 1e-4f);
    laidOut->OnTrigger(ScriptedEvent{});
    EXPECT_NEAR(glm::distance(laidOut->transform().localPosition(), tip), 0.0f, 1e-4f);
  }
}

TEST_F(ChatBoxTest, FlippingTheTailMovesTheTipToTheOtherSide) {
  ChatBox* laidOut = Bubble("Laid out");
  ASSERT_NE(laidOut, nullptr);
  laidOut->transform().setLocalScale(glm::vec3(3.0f));
  const float right = laidOut->TailTip().x;
  laidOut->FlipTail();
  EXPECT_TRUE(laidOut->IsFlipTail());
  EXPECT_NEAR(laidOut->TailTip().x, 5.0f - (right - 5.0f), 1e-4f);
  laidOut->FlipTail();
  EXPECT_NEAR(laidOut->TailTip().x, right, 1e-4f);
}

TEST_F(ChatBoxTest, ACopyOfALiveBubbleKeepsItsOneLookAndItsTurnedTail) {
  ChatBox* mirrored = Bubble("Mirrored");
  ASSERT_NE(mirrored, nullptr);
  mirrored->transform().setLocalScale(glm::vec3(3.0f));
  const glm::vec3 tip = mirrored->TailTip();
  engine::GameObject& copy =
      engine::Instantiate(rt.resources()->types(), nullptr, mirrored->gameObject());
  auto* copied = copy.GetComponent<ChatBox>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copy.GetComponentsInChildren<ChatBubbleLook>(true).size(), 1u);
  copy.transform().setLocalScale(glm::vec3(3.0f));
  EXPECT_NEAR(glm::distance(copied->TailTip(), tip), 0.0f, 1e-4f) << "still mirrored";
}

// A custom bubble: the whole text at once, open after a quarter second, at
// least two seconds up, longer while its voice plays, then gone.
TEST_F(ChatBoxTest, ACustomBubbleStaysTwoSecondsOrWhileItSpeaks) {
  struct Case {
    const char* name;
    double voiceSeconds;  // 0: no voice
    double openSeconds;   // from the start of opening to the start of closing
  };
  for (const Case& c :
       {Case{"silent", 0.0, ChatBox::STAY_SECONDS}, Case{"short_voice", 1.0, ChatBox::STAY_SECONDS},
        Case{"long_voice", 4.0, 4.0}}) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<const engine::AudioClip> voice;
    if (c.voiceSeconds > 0.0) {
      GiveVoice(c.voiceSeconds, c.name);
      voice = rt.resources()->Load<engine::AudioClip>(std::string("Voice/en/") + c.name).asset;
      ASSERT_NE(voice, nullptr);
    }
    auto free = rt.resources()->Load<engine::Prefab>("Prefabs/FreeBubble");
    ASSERT_TRUE(free) << free.ErrorText();
    ChatBox* made = ShowCustomChatBox(*free.asset, storyRoot->transform(), {1.0f, 2.0f, 0.0f}, 1.0f,
                                      "Cute!", voice);
    ASSERT_NE(made, nullptr);
    ChatBox& custom = *made;
    engine::GameObject& object = custom.gameObject();
    EXPECT_EQ(custom.EndPos(), glm::vec3(1.0f, 2.0f, 0.0f));
    const engine::Handle<engine::GameObject> alive(&object);
    EXPECT_EQ(custom.ShownText(), "Cute!");
    EXPECT_EQ(object.transform().localScale(), glm::vec3(0.0f));
    TickSeconds(ChatBox::SHOW_DELAY + ChatBox::OPEN_SECONDS + 0.05);
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Voice().isPlaying(), c.voiceSeconds > 0.0);
    TickSeconds(c.openSeconds - ChatBox::OPEN_SECONDS - 0.1);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-4f) << "still open";
    TickSeconds(0.1 + ChatBox::CLOSE_DELAY + ChatBox::CLOSE_SECONDS + 0.1);
    EXPECT_FALSE(alive) << "it removed itself";
  }
}

}  // namespace
}  // namespace game
