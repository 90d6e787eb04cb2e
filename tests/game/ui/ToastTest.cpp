// Toasts: each message gets a fresh card that pops, rises 300 units over
// 3 s, fades between 2 s and 2.5 s and is gone at 3.1 s, on real time; a
// message within 0.6 s of the last is dropped.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Toast.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/ViewRouter.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

// Shows toasts through the interface manager and samples them at chosen moments of their life.
// Shown collects the Toast objects in the world, and Seconds turns a time into whole frames, so
// successive waits add up to the age of a card. The tests follow one card from start to end, then
// check its place among the views, its clock, its width and the gap between messages. A Toast
// pointer is good only until the card goes at 3.1 s, so none is followed past that.
class ToastTest : public testing::HudFixture {
 protected:
  std::vector<Toast*> Shown() {
    std::vector<Toast*> shown;
    for (Toast* toast : rt.world().FindObjectsOfType<Toast>()) shown.push_back(toast);
    return shown;
  }
  // Frames of 1/60 s for `seconds`.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(ToastTest, AToastRisesFadesAndGoesAway) {
  ui->ShowToast("Not enough coins!");
  std::vector<Toast*> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  Toast* toast = shown[0];
  EXPECT_EQ(toast->text()->text(), "Not enough coins!");
  EXPECT_FLOAT_EQ(toast->Duration(), 3.0f);
  const float startY = toast->transform().localPosition().y;
  EXPECT_FLOAT_EQ(startY, 0.0f) << "it starts in the middle of its layer";

  Seconds(0.25);
  EXPECT_NEAR(toast->transform().localScale().x, 1.3f, 0.02f) << "popped";
  Seconds(1.7);  // 1.95 s
  EXPECT_FLOAT_EQ(toast->canvasGroup()->alpha(), 1.0f) << "not fading before 2 s";
  // A steady rise of 100 units a second would stand at 195 after 1.95 s, so passing 200 takes a
  // rise that is faster early on.
  EXPECT_GT(toast->transform().localPosition().y, startY + 200.0f);
  Seconds(0.3);  // 2.25 s
  // Halfway through the fade. The wide bounds leave room for the shape of its curve.
  EXPECT_GT(toast->canvasGroup()->alpha(), 0.2f);
  EXPECT_LT(toast->canvasGroup()->alpha(), 0.8f);
  Seconds(0.3);  // 2.55 s
  EXPECT_FLOAT_EQ(toast->canvasGroup()->alpha(), 0.0f);
  Seconds(0.5);  // 3.05 s
  ASSERT_EQ(Shown().size(), 1u) << "still there just before 3.1 s";
  EXPECT_NEAR(toast->transform().localPosition().y, startY + 300.0f, 0.5f);
  Seconds(0.1);  // 3.15 s
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ToastTest, AToastShowsOverAnOpenView) {
  ui->ShowSettingView();
  ASSERT_NE(ui->SettingView(), nullptr);
  ui->ShowToast("Over the settings");
  Toast* toast = Shown().at(0);
  engine::Transform* layer = ui->views().FrontLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(toast->transform().parent(), layer) << "on the views' layer";
  EXPECT_GT(toast->transform().GetSiblingIndex(), ui->SettingView()->transform().GetSiblingIndex())
      << "after the view, so drawn over it";
}

TEST_F(ToastTest, ItPlaysOverAPausedGame) {
  rt.time().timeScale = 0.0f;
  ui->ShowToast("Paused");
  // Just past the 3.1 s life in real time; on game time the card would not have aged at all.
  Seconds(3.2);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ToastTest, TheCardFitsTheText) {
  ui->ShowToast("Hi");
  Toast* shortOne = Shown().at(0);
  const float shortWidth = shortOne->card()->size().x;
  // Longer than the 0.6 s gap, so the second message is accepted, but shorter than a card's life,
  // so the first card is still found and has to be skipped below.
  Seconds(0.7);
  ui->ShowToast("No ad is available right now. Please try again later.");
  Toast* longOne = nullptr;
  for (Toast* toast : Shown()) {
    if (toast != shortOne) longOne = toast;
  }
  ASSERT_NE(longOne, nullptr);
  EXPECT_GT(longOne->card()->size().x, shortWidth + 100.0f);
  EXPECT_LE(longOne->text()->rectTransform().size().x, longOne->maxTextWidth() + 0.5f)
      << "a long message wraps instead of running off the card";
}

TEST_F(ToastTest, MessagesCloserThanTheGapAreDropped) {
  // Two pairs inside the 0.6 s gap and two outside. 0.5 s is 30 frames and 0.7 s is 42, with the
  // limit at 36, so no case hangs on a single frame.
  const struct {
    double apart;
    int shown;
  } cases[] = {{0.3, 1}, {0.5, 1}, {0.7, 2}, {1.5, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apart);
    Seconds(4.0);  // the last case's toasts and gap are over
    const int before = ui->ToastCount();
    ui->ShowToast("one");
    Seconds(c.apart);
    ui->ShowToast("two");
    EXPECT_EQ(ui->ToastCount() - before, c.shown);
  }
}

}  // namespace
}  // namespace game
