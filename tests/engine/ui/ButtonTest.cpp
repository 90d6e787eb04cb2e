/*
 * Drives a button through simulated pointer input and checks when it clicks, how it looks and what
 * its listeners may do. The fixture builds a canvas, an image with a Button on it, a click counter
 * and an event system, then ticks once before the test begins. Each pointer step feeds one event
 * and runs one frame, so a press, its moves and its release reach the event system in separate
 * frames. The later tests have listeners unsubscribe, or destroy objects, while a click is still
 * being handed out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

// A 300 x 150 button in the middle of a 540 x 960 screen (150 x 75 pixels),
// clicks counted.
class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    SetScreen(540, 960);
    canvas_ = &MakeCanvas();
    image_ = &MakeImage(*canvas_, "Play", {0.5f, 0.5f}, {0, 0}, {300, 150});
    button_ = &image_->gameObject().AddComponent<Button>();
    counted_ = button_->onClick().Subscribe([this] { ++clicks_; });
    MakeEventSystem();
    rt_.Tick();
  }

  void Press(glm::vec2 at) {
    rt_.input().FeedPress(at);
    rt_.Tick();
  }
  void MoveTo(glm::vec2 at) {
    rt_.input().FeedMove(at);
    rt_.Tick();
  }
  void Release(glm::vec2 at) {
    rt_.input().FeedRelease(at);
    rt_.Tick();
  }

  static constexpr glm::vec2 kOn{270.0f, 480.0f};
  // The button covers x 195 to 345 and y 442.5 to 517.5 in screen pixels, so this point is inside
  // by 15 and 7.5 pixels.
  static constexpr glm::vec2 kAlsoOn{330.0f, 510.0f};  // near the top-right corner
  static constexpr glm::vec2 kOff{270.0f, 600.0f};

  Canvas* canvas_ = nullptr;
  Image* image_ = nullptr;
  Button* button_ = nullptr;
  int clicks_ = 0;
  // Holds the counting subscription for the length of the test; one test assigns a different
  // listener over it.
  Subscription counted_;
};

struct GestureCase {
  std::string name;
  glm::vec2 press;
  std::vector<glm::vec2> moves;
  glm::vec2 release;
  int expectedClicks;

  friend void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonGestureTest : public ButtonTest, public ::testing::WithParamInterface<GestureCase> {};

// The release position decides, not the path: sliding off and back still clicks, while a press
// that began elsewhere does not. The button must also end up unpressed in every case.
TEST_P(ButtonGestureTest, ClicksOnlyWhenPressAndReleaseAreBothOnIt) {
  const GestureCase& c = GetParam();
  Press(c.press);
  for (glm::vec2 m : c.moves) MoveTo(m);
  Release(c.release);
  Frames(2);
  EXPECT_EQ(clicks_, c.expectedClicks);
  EXPECT_FALSE(button_->isPressed());
}

// The wobble moves 4 pixels across and 3 up, 5 in all, and still has to count as a tap.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ButtonGestureTest,
    ::testing::Values(
        GestureCase{"Tap", {270, 480}, {}, {270, 480}, 1},
        GestureCase{"ReleasedElsewhereOnIt", {270, 480}, {}, {330, 510}, 1},
        GestureCase{"WobbleWithinTheThreshold", {270, 480}, {{274, 483}}, {274, 483}, 1},
        GestureCase{"SlidOffAndReleased", {270, 480}, {{270, 600}}, {270, 600}, 0},
        GestureCase{"SlidOffAndBack", {270, 480}, {{270, 600}, {270, 480}}, {270, 480}, 1},
        GestureCase{"PressedOffReleasedOn", {270, 600}, {{270, 480}}, {270, 480}, 0},
        GestureCase{"NeverOnIt", {10, 10}, {}, {10, 10}, 0}),
    [](const ::testing::TestParamInfo<GestureCase>& param) { return param.param.name; });

// The label is a child lying over the centre of the button, so the tap hits it first and must be
// passed up to the Button on its parent.
TEST_F(ButtonTest, PressReachesTheButtonThroughItsLabel) {
  MakeImage(*image_, "Label", {0.5f, 0.5f}, {0, 0}, {200, 60});
  Tap(kOn);
  EXPECT_EQ(clicks_, 1);
}

// The tint is applied during a frame, hence the extra one before each look at it. White, all ones,
// is the tint that leaves the image unchanged.
TEST_F(ButtonTest, NotInteractableIgnoresThePointerAndLooksDisabled) {
  button_->setInteractable(false);
  Tap(kOn);
  Frames(1);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(image_->feedbackTint(), button_->disabledTint());
  button_->setInteractable(true);
  Frames(1);
  EXPECT_EQ(image_->feedbackTint(), glm::vec4(1.0f));
  Tap(kOn);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, NonInteractableGroupAboveTurnsButtonsOff) {
  RectTransform& panel = MakeElement(*canvas_, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1000});
  // Puts the button under the panel, because a CanvasGroup acts on the branch below it.
  image_->transform().SetParent(&panel.transform());
  CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
  group.setInteractable(false);
  Tap(kOn);
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(button_->IsInteractable());
  group.setInteractable(true);
  Tap(kOn);
  EXPECT_EQ(clicks_, 1);
}

// The cover is a later sibling, so it lies in front, and it fills the whole canvas. It takes the
// press although it is half transparent and has no Button of its own.
TEST_F(ButtonTest, ACoveringElementTakesThePress) {
  MakeImage(*canvas_, "Cover", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
  Tap(kOn);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonTest, PressShrinksAndDarkensThenComesBack) {
  // With a scale other than 1, the test shows that pressing multiplies the object's own scale and
  // that releasing restores exactly that scale, not 1.
  image_->transform().setLocalScale(2.0f);
  Press(kOn);
  Frames(30);
  EXPECT_TRUE(button_->isPressed());
  EXPECT_EQ(image_->feedbackTint(), button_->pressedTint());
  EXPECT_NEAR(image_->transform().localScale().x, 2.0f * button_->pressedScale(), 1e-3f);
  Release(kOn);
  Frames(30);
  EXPECT_EQ(image_->feedbackTint(), glm::vec4(1.0f));
  EXPECT_EQ(image_->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(ButtonTest, ListenersCanBeRemovedAndAllRun) {
  int second = 0;
  Subscription listening = button_->onClick().Subscribe([&] { ++second; });
  Tap(kOn);
  listening.Unsubscribe();
  Tap(kOn);
  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(second, 1);
}

// A listener that a click destroys. Like the game's components it ends its
// subscription when it is destroyed, not when its memory goes at the end of
// the frame.
class ClickCounter : public Component {
 public:
  // The listener keeps a reference to clicks, so the counter variable must outlive the
  // subscription.
  explicit ClickCounter(Button& button, int& clicks)
      : listening_(button.onClick().Subscribe([&clicks] { ++clicks; })) {}

 protected:
  void OnDestroy() override { listening_.Unsubscribe(); }

 private:
  Subscription listening_;
};

TEST_F(ButtonTest, AListenerDestroyedByAnEarlierOneIsNotCalled) {
  int counted = 0;
  GameObject& counter = rt_.world().CreateObject("Counter");
  // Subscribed before the counter, so it runs first in the round.
  counted_ = button_->onClick().Subscribe([this, target = Handle<GameObject>(&counter)] {
    ++clicks_;
    // On the second tap the handle gives null, so the destroyed object is not destroyed again.
    if (GameObject* alive = target.get()) rt_.world().DestroyImmediate(*alive);
  });
  counter.AddComponent<ClickCounter>(*button_, counted);
  Tap(kOn);
  // One click and not two: assigning to counted_ has ended the subscription made in SetUp.
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(counted, 0) << "destroyed during the click, before its turn";
  Tap(kOn);
  EXPECT_EQ(clicks_, 2);
}

// Destroy takes effect at the end of the frame, so the round of listeners finishes first. The
// second tap finds no button, and image_ and button_ must not be used from then on.
TEST_F(ButtonTest, AClickMayDestroyTheButton) {
  Subscription destroying =
      button_->onClick().Subscribe([this] { rt_.world().Destroy(image_->gameObject()); });
  Tap(kOn);
  EXPECT_EQ(clicks_, 1);
  Tap(kOn);
  EXPECT_EQ(clicks_, 1);
  destroying.Unsubscribe();  // the button and its event are gone: nothing to do
  EXPECT_FALSE(destroying.active());
}

// Here the button goes in the middle of the round, yet the listener after it still runs because it
// has not unsubscribed. Compare ClickCounter, which ends its subscription in OnDestroy and is
// skipped.
TEST_F(ButtonTest, AClickMayDestroyTheButtonAtOnceAndTheRoundFinishes) {
  int after = 0;
  Subscription destroying =
      button_->onClick().Subscribe([this] { rt_.world().DestroyImmediate(image_->gameObject()); });
  Subscription later = button_->onClick().Subscribe([&] { ++after; });
  Tap(kOn);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(after, 1) << "subscribed when the click began";
}

TEST_F(ButtonTest, DisablingTheEventSystemMidPressReleasesTheButton) {
  Press(kOn);
  EXPECT_TRUE(button_->isPressed());
  EventSystem::Find(rt_.world())->setEnabled(false);
  // No frame has run since the event system was disabled, so the release must happen inside
  // setEnabled.
  EXPECT_FALSE(button_->isPressed());
  Release(kOn);
  EXPECT_EQ(clicks_, 0);
}

}  // namespace
}  // namespace engine::ui
