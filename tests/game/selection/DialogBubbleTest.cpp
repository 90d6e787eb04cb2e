// The selection screen's speech bubble: it types its line at 20 characters
// a second with the untyped rest kept in place but invisible, and a tap
// shows the whole line and closes it.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/level/ScriptedEvent.h"
#include "game/selection/DialogBubble.h"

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

TEST_F(DialogBubbleTest, APickMeBubbleShowsItsWholeLineAndIgnoresTaps) {
  bubble_->OnManualShow();
  EXPECT_EQ(bubble_->ShownText(), "0123456789");
  rt_.input().FeedPress({100.0f, 100.0f});
  TickSeconds(DialogBubble::OPEN_SECONDS + 0.1);
  EXPECT_TRUE(bubble_->gameObject().activeSelf());
  EXPECT_NEAR(bubble_->transform().localScale().x, 0.02f, 1e-5f);
}

}  // namespace
}  // namespace game
