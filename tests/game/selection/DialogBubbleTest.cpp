// The selection screen's speech bubble: it types its line at 20 characters
// a second with the untyped rest kept in place but invisible, and a tap
// shows the whole line and closes it.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameWorld.h"
#include "game/core/ScriptedEvent.h"
#include "game/selection/DialogBubble.h"
#include "tests/engine/audio/SoundBytes.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

class DialogBubbleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& object = rt_.world().CreateObject("Bubble");
    object.SetActive(false);
    label_ =
        &rt_.world().CreateObject("Line", &object.transform()).AddComponent<engine::ui::Text>();
    bubble_ = &object.AddComponent<DialogBubble>();
    bubble_->SetLabel(label_);
    bubble_->SetLine("0123456789");  // ten characters
    object.transform().setLocalScale(0.02f);
    bubble_->SaveData({0.0f, 0.0f, 0.0f});
    object.SetActive(true);
  }
  void TickSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) rt_.Tick();
  }

  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
  engine::ui::Text* label_ = nullptr;
  DialogBubble* bubble_ = nullptr;
};

TEST_F(DialogBubbleTest, TypesTwentyCharactersASecondOnceOpen) {
  bubble_->OnTrigger(ScriptedEvent{});
  EXPECT_TRUE(bubble_->IsEnable());
  TickSeconds(DialogBubble::OPEN_SECONDS + 0.25);  // open, then a quarter second of typing
  EXPECT_NEAR(bubble_->TypedCharacters(), 5, 1);
  EXPECT_EQ(bubble_->ShownText().substr(0, 5), "01234");
  EXPECT_NE(bubble_->ShownText().find("<color=#00000000>"), std::string_view::npos);
  TickSeconds(0.3);
  EXPECT_EQ(bubble_->TypedCharacters(), bubble_->LineCharacters());
  EXPECT_EQ(bubble_->ShownText(), "0123456789");
  // Read for a moment, then it closes by itself.
  TickSeconds(DialogBubble::READ_SECONDS + DialogBubble::CLOSE_DELAY + DialogBubble::CLOSE_SECONDS +
              0.1);
  EXPECT_FALSE(bubble_->gameObject().activeSelf());
}

TEST_F(DialogBubbleTest, ATapWhileTypingShowsTheWholeLineAndCloses) {
  bubble_->OnTrigger(ScriptedEvent{});
  TickSeconds(DialogBubble::OPEN_SECONDS + 0.1);
  rt_.input().FeedPress({100.0f, 100.0f});
  rt_.Tick();
  EXPECT_FALSE(bubble_->IsEnable());
  EXPECT_EQ(bubble_->ShownText(), "0123456789");
  TickSeconds(DialogBubble::CLOSE_DELAY + DialogBubble::CLOSE_SECONDS + 0.1);
  EXPECT_FALSE(bubble_->gameObject().activeSelf());
}

TEST_F(DialogBubbleTest, ReportsItsLineDoneOnlyOnceItHasClosed) {
  int completed = 0;
  bubble_->SetOnCompleted([this, &completed] {
    EXPECT_FALSE(bubble_->gameObject().activeSelf()) << "closed before it reports";
    ++completed;
  });
  bubble_->OnTrigger(ScriptedEvent{});
  TickSeconds(DialogBubble::OPEN_SECONDS + 0.1);
  bubble_->CompleteEvent();
  EXPECT_EQ(completed, 0) << "still closing";
  TickSeconds(DialogBubble::CLOSE_DELAY + DialogBubble::CLOSE_SECONDS + 0.1);
  EXPECT_EQ(completed, 1);
  TickSeconds(1.0);
  EXPECT_EQ(completed, 1);
}

TEST_F(DialogBubbleTest, APickMeBubbleShowsItsWholeLineAndIgnoresTaps) {
  bubble_->OnManualShow();
  EXPECT_EQ(bubble_->ShownText(), "0123456789");
  rt_.input().FeedPress({100.0f, 100.0f});
  TickSeconds(DialogBubble::OPEN_SECONDS + 0.1);
  EXPECT_TRUE(bubble_->gameObject().activeSelf());
  EXPECT_NEAR(bubble_->transform().localScale().x, 0.02f, 1e-5f);
}

// Voice lines are optional: with its clip the bubble speaks and stays open
// until the line has been said; without it, or without any content, it reads
// as before; a tap cuts the voice short.
class SpokenBubbleTest : public DialogBubbleTest {
 protected:
  void GiveVoiceLine(double seconds) {
    const std::filesystem::path folder = content_.path() / "Voice" / "en";
    std::filesystem::create_directories(folder);
    const auto wav = test_audio::Wav(22050, 1, static_cast<uint32_t>(seconds * 22050));
    std::ofstream(folder / "select_free.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  void InstallContent() {
    rt_.SetResources(std::make_unique<engine::Resources>(
        engine::ResourcesOptions{.contentRoot = content_.path(), .audio = &rt_.audio()}));
    bubble_->SetVoiceClip("select_free");
  }
  void SetUp() override {
    DialogBubbleTest::SetUp();
    rt_.world().CreateObject("Sound").AddComponent<SFXManager>();  // the voice goes through it
  }
  // Seconds from the trigger until the bubble has closed and put itself away.
  double SecondsUntilClosed() {
    bubble_->OnTrigger(ScriptedEvent{});
    int frames = 0;
    while (bubble_->gameObject().activeSelf() && frames < 60 * 20) {
      rt_.Tick();
      ++frames;
    }
    return frames / 60.0;
  }
  const engine::AudioSource& Voice() { return rt_.audio().voice(); }

  TempFolder content_;
  // Open, type ten characters, read, close.
  const double silentSeconds_ = DialogBubble::OPEN_SECONDS + 10 * DialogBubble::INTERVAL +
                                DialogBubble::READ_SECONDS + DialogBubble::CLOSE_DELAY +
                                DialogBubble::CLOSE_SECONDS;
};

TEST_F(SpokenBubbleTest, ALongVoiceLineKeepsTheBubbleOpenUntilItIsSaid) {
  GiveVoiceLine(4.0);
  InstallContent();
  bubble_->OnTrigger(ScriptedEvent{});
  rt_.Tick();
  EXPECT_TRUE(Voice().isPlaying());
  TickSeconds(silentSeconds_);
  EXPECT_TRUE(bubble_->gameObject().activeSelf()) << "still speaking";
  TickSeconds(4.0 + DialogBubble::CLOSE_DELAY + DialogBubble::CLOSE_SECONDS - silentSeconds_ + 0.2);
  EXPECT_FALSE(bubble_->gameObject().activeSelf());
}

TEST_F(SpokenBubbleTest, WithoutItsClipOrAnyContentTheLineIsReadAsBefore) {
  for (const bool withContent : {false, true}) {
    SCOPED_TRACE(withContent);
    bubble_->gameObject().SetActive(true);
    if (withContent) InstallContent();  // a content folder without voice lines
    EXPECT_NEAR(SecondsUntilClosed(), silentSeconds_, 0.1);
    EXPECT_FALSE(Voice().isPlaying());
  }
}

TEST_F(SpokenBubbleTest, ATapCutsTheVoiceShort) {
  GiveVoiceLine(4.0);
  InstallContent();
  bubble_->OnTrigger(ScriptedEvent{});
  TickSeconds(DialogBubble::OPEN_SECONDS + 0.1);
  ASSERT_TRUE(Voice().isPlaying());
  rt_.input().FeedPress({100.0f, 100.0f});
  rt_.Tick();
  EXPECT_FALSE(Voice().isPlaying());
}

}  // namespace
}  // namespace game
