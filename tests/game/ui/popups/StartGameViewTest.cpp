// The title screen: the globe follows drags and keeps turning the way it
// was pushed, and Play tells a first play from later ones.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/services/SDKManager.h"
#include "game/ui/popups/StartGameView.h"
#include "tests/game/ui/popups/PopupFixture.h"

namespace game::testing {
namespace {

// Checks the title screen's globe and its Play button on a view built from its prefab. The
// fixture's SetUp loads the prefab and places it under the canvas; the tests then feed touches or
// call OnPlay, run frames, and read the globe's angle and speed. RecordedAnalytics writes event
// names into a vector owned by the test, which shows how Play was counted.
class RecordedAnalytics final : public services::Analytics {
 public:
  explicit RecordedAnalytics(std::vector<std::string>& events) : events_(events) {}
  void LogEvent(std::string_view name) override { events_.emplace_back(name); }

 private:
  // Borrowed, not owned: the test reads its vector directly after handing the recorder to
  // SDKManager.
  std::vector<std::string>& events_;
};

class StartGameViewTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    auto prefab = rt_.resources()->Load<engine::Prefab>("Views/StartGameView");
    // Fatal, because the prefab is dereferenced just below; a fatal failure in SetUp also keeps
    // the test body from running.
    ASSERT_TRUE(prefab) << prefab.ErrorText();
    engine::GameObject& object =
        rt_.resources()->Instantiate(*prefab, rt_.world(), &ui().canvas()->transform());
    view = object.GetComponent<StartGameView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->globe(), nullptr);
  }
  float Angle() const { return view->globe()->transform().localEulerAngles().z; }

  StartGameView* view = nullptr;
};

TEST_F(StartGameViewTest, TheGlobeStartsTiltedAndTurnsSlowlyClockwise) {
  EXPECT_FLOAT_EQ(Angle(), StartGameView::START_TILT);
  // Speed and angle have opposite signs: a speed of -baseRotationSpeed() raises the angle by that
  // amount in one second.
  EXPECT_FLOAT_EQ(view->currentSpeed(), -view->baseRotationSpeed());
  Seconds(1.0);
  EXPECT_NEAR(Angle(), StartGameView::START_TILT + view->baseRotationSpeed(), 0.1f);
}

TEST_F(StartGameViewTest, ADragToTheRightLeavesTheGlobeTurningTheOtherWay) {
  // A drag across the sky, away from the Play button.
  engine::Input& input = rt_.input();
  // The frame between press and move lets the view see them apart; moving from 300 to 340 gives
  // the 40 in the expected speed.
  input.FeedPress({300.0f, 1500.0f});
  Frames(1);
  input.FeedMove({340.0f, 1500.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(view->currentSpeed(), 40.0f * view->rotationSpeed() * StartGameView::DRAG_FACTOR);
  EXPECT_EQ(view->dirRotate(), 1);
  input.FeedRelease({340.0f, 1500.0f});
  Frames(1);
  // After the release the speed falls back to the base size but keeps the drag's sign, the reverse
  // of the start.
  EXPECT_FLOAT_EQ(view->currentSpeed(), view->baseRotationSpeed());
  const float before = Angle();
  Seconds(1.0);
  EXPECT_NEAR(Angle(), before - view->baseRotationSpeed(), 0.1f);
}

TEST_F(StartGameViewTest, PlayCountsTheFirstPlayOnceThenLaterPlays) {
  std::vector<std::string> events;
  SDKManager::Instance()->SetAnalytics(std::make_unique<RecordedAnalytics>(events));
  view->OnPlay();
  // Makes sure the view is active for the second Play, whatever the first one did to it.
  view->gameObject().SetActive(true);
  view->OnPlay();
  EXPECT_EQ(events, (std::vector<std::string>{std::string(StartGameView::FIRST_PLAY_EVENT),
                                              std::string(StartGameView::LATER_PLAY_EVENT)}));
  Seconds(1.0);
  EXPECT_FALSE(view->gameObject().activeSelf()) << "the title screen goes behind the curtain";
  EXPECT_FALSE(ui().IsTextCoinEnabled());
}

}  // namespace
}  // namespace game::testing
