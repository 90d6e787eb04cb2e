/*
 * Drives a scrolling list with a simulated finger and checks where its content comes to rest.
 * SetUp builds a masked view with a taller list inside, Drag feeds pointer events and runs a frame
 * after each, and the tests then read the content position through ScrollY and the velocity from
 * the scroll itself. Pointer positions are screen pixels while content positions are canvas units,
 * so a finger's travel counts double in the expected numbers. Time passes solely through ticks, so
 * a glide or a spring back needs Frames to run before it can be seen.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

// A 600 x 800 unit list window in the middle of a 540 x 960 screen (300 x 400
// pixels, y 280..680) over a 2000 unit tall list pinned to its top. At this
// screen a pixel is two units.
class ScrollRectTest : public UiFixture {
 protected:
  void SetUp() override {
    SetScreen(540, 960);
    canvas_ = &MakeCanvas();
    Image& view = MakeImage(*canvas_, "Viewport", {0.5f, 0.5f}, {0, 0}, {600, 800});
    view.gameObject().AddComponent<RectMask>();
    scroll_ = &view.gameObject().AddComponent<ScrollRect>();
    GameObject& list = rt_.world().CreateObject("Content", &view.transform());
    content_ = &RequireRectTransform(list);
    // Stretched across the view's top edge, with a width delta of 0, the list is as wide as the
    // view. With the pivot at its top too, an anchored y of 0 means top on top, and a positive y
    // is the distance scrolled down.
    content_->setAnchors({0, 1}, {1, 1});
    content_->setPivot({0.5f, 1.0f});
    content_->setSizeDelta({0, kContentHeight});
    content_->setAnchoredPosition({0, 0});
    scroll_->setContent(content_);
    MakeEventSystem();
    rt_.Tick();
  }

  // Press, move `offset` pixels in `frames` equal steps, hold `holdFrames`,
  // and (optionally) let go.
  void Drag(glm::vec2 from, glm::vec2 offset, int frames, bool release = true, int holdFrames = 0) {
    rt_.input().FeedPress(from);
    rt_.Tick();
    for (int i = 1; i <= frames; ++i) {
      // Steps are measured from the press point, not from the previous step, so the last one lands
      // exactly on `from + offset`.
      rt_.input().FeedMove(from + offset * (static_cast<float>(i) / static_cast<float>(frames)));
      rt_.Tick();
    }
    Frames(holdFrames);
    if (release) {
      rt_.input().FeedRelease(from + offset);
      rt_.Tick();
    }
  }

  float ScrollY() const { return content_->anchoredPosition().y; }

  static constexpr float kContentHeight = 2000.0f;
  // The scroll range is the content height less the view height: 2000 - 800 = 1200 units.
  static constexpr float kBottom = 2000.0f - 800.0f;  // content position at the end
  static constexpr glm::vec2 kInside{270.0f, 400.0f};

  Canvas* canvas_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  RectTransform* content_ = nullptr;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerInCanvasUnits) {
  Drag(kInside, {0, 100}, 20, /*release=*/false, /*holdFrames=*/5);
  EXPECT_TRUE(scroll_->isDragging());
  EXPECT_NEAR(ScrollY(), 200.0f, 0.01f);
  // The pointer is now 40 pixels from the press, so 80 units are expected: the content follows the
  // distance from the press point, and moving back undoes part of the drag.
  rt_.input().FeedMove(kInside + glm::vec2(0, 40));
  rt_.Tick();
  EXPECT_NEAR(ScrollY(), 80.0f, 0.01f);
}

TEST_F(ScrollRectTest, DisabledAxisDoesNotMove) {
  Drag(kInside, {80, 60}, 10, false, 5);
  EXPECT_EQ(content_->anchoredPosition().x, 0.0f);
  EXPECT_NEAR(ScrollY(), 120.0f, 0.01f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
  scroll_->setMovement(ScrollMovement::Clamped);
  // 150 pixels down would be -300 units, which the clamp holds at 0.
  Drag(kInside, {0, -150}, 10, false, 2);  // pull down at the top
  EXPECT_EQ(ScrollY(), 0.0f);
  // 250 pixels above the press point gives 500 units. The 150 pixels spent pulling against the end
  // leave no offset behind.
  rt_.input().FeedMove(kInside + glm::vec2(0, 250));
  rt_.Tick();
  EXPECT_NEAR(ScrollY(), 500.0f, 0.01f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEndAndSpringsBack) {
  // Movement is not set here, so this also pins the elastic kind as the default.
  Drag(kInside, {0, -150}, 10, false, 2);
  const float stretched = ScrollY();
  EXPECT_LT(stretched, 0.0f);
  EXPECT_GT(stretched, -300.0f) << "the band gives less than the finger moved";
  rt_.input().FeedRelease(kInside + glm::vec2(0, -150));
  rt_.Tick();
  Frames(60);
  EXPECT_NEAR(ScrollY(), 0.0f, 0.5f);
  EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollRectTest, FlickGlidesOnAndSlowsDown) {
  Drag(kInside, {0, 100}, 4);  // 25 pixels a frame, then let go
  const float released = ScrollY();
  const float speed = scroll_->velocity().y;
  // 25 pixels are 50 units a frame, or 3000 units a second at 60 ticks, so the bound leaves plenty
  // of room.
  EXPECT_GT(speed, 1000.0f);
  Frames(10);
  EXPECT_GT(ScrollY(), released + 100.0f);
  EXPECT_LT(scroll_->velocity().y, speed);
  Frames(600);
  EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));
  // Elastic content may settle a hair off the end, hence the half unit of slack.
  EXPECT_LE(ScrollY(), kBottom + 0.5f);
}

TEST_F(ScrollRectTest, ClampedFlickNeverPassesTheEnd) {
  scroll_->setMovement(ScrollMovement::Clamped);
  // Four drags of 150 pixels make 4 x 300 = 1200 units, the whole range even before the glides add
  // to it.
  for (int flick = 0; flick < 4; ++flick) {
    Drag(kInside, {0, 150}, 3);
    for (int i = 0; i < 120; ++i) {
      rt_.Tick();
      // Checked after each tick of the glide, because an overshoot that is corrected a frame later
      // would escape a check at the end.
      ASSERT_LE(ScrollY(), kBottom);
    }
  }
  EXPECT_NEAR(ScrollY(), kBottom, 0.01f);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsWithTheFinger) {
  scroll_->setInertia(false);
  Drag(kInside, {0, 100}, 4);
  const float released = ScrollY();
  Frames(20);
  EXPECT_EQ(ScrollY(), released);
}

TEST_F(ScrollRectTest, TouchingAGlidingListStopsIt) {
  Drag(kInside, {0, 100}, 4);
  Frames(3);
  // Without this the zero velocity below could come from a glide that had already ended.
  ASSERT_GT(scroll_->velocity().y, 0.0f);
  rt_.input().FeedPress(kInside);
  rt_.Tick();
  EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopToBottom) {
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1.0f, 1e-4f);
  scroll_->setVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(ScrollY(), kBottom, 0.01f);
  // 1 is the top and 0 the bottom, so 0.25 lies three quarters of the way down, at 900 units.
  scroll_->setVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(ScrollY(), kBottom * 0.75f, 0.01f);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ShortContentRestsAtTheTop) {
  // 300 units of content in an 800 unit view leave nothing to scroll, so the drag must be undone.
  content_->setSizeDelta({0, 300});
  Drag(kInside, {0, 80}, 8);
  Frames(90);
  EXPECT_NEAR(ScrollY(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, DraggingAListOfButtonsDoesNotClickThem) {
  Image& item = MakeImage(*content_, "Item", {0.5f, 1.0f}, {0, -300}, {500, 200});
  Button& button = item.gameObject().AddComponent<Button>();
  int clicks = 0;
  const Subscription counted = button.onClick().Subscribe([&] { ++clicks; });
  const glm::vec2 onItem = ScreenCentre(item.rectTransform());
  // The item moves along with the finger, so the later release still lands on the button. A count
  // of 0 therefore shows that the drag cancelled the click, not that the release missed.
  Drag(onItem, {0, 60}, 6, false);
  EXPECT_FALSE(button.isPressed()) << "the drag took the pointer over";
  rt_.input().FeedRelease(onItem + glm::vec2(0, 60));
  rt_.Tick();
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(ScrollY(), 100.0f);
  // Scrolled back into view, a tap clicks it.
  Frames(120);
  scroll_->setVerticalNormalizedPosition(1.0f);
  Tap(ScreenCentre(item.rectTransform()));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
