/*
 * Checks the tween shortcuts for interface components: that a value gets from its start to its end
 * on time, that a neighbouring value stays put, and that tweens end with their target. The fixture
 * holds one image with a group and a rect transform on the same object. A table of cases supplies
 * functions that start a tween and read values from that fixture, and one parameterized test runs
 * them. Ticks advance the tweens, at 60 frames to a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

// Set up by member initializers instead of SetUp. They run in the order of declaration and each
// builds on an earlier one, so the order must stay canvas, image, then group and rect. They are
// public because the table's lambdas are not members.
class UiTweensTest : public UiFixture {
 public:
  Canvas& canvas_ = MakeCanvas();
  Image& image_ = MakeImage(canvas_, "Image", {0.5f, 0.5f}, {10, 20}, {100, 50});
  CanvasGroup& group_ = image_.gameObject().AddComponent<CanvasGroup>();
  RectTransform& rect_ = image_.rectTransform();
};

// One shortcut, with the functions to start it and read its effect. Each function is given the
// fixture, because the table is built before a fixture exists.
struct ShortcutCase {
  std::string name;
  std::function<TweenRef(UiTweensTest&)> start;
  std::function<float(UiTweensTest&)> read;  // the animated value
  // Has to match the value the fixture starts with, such as 10 for the x position, since the test
  // checks it before the tween begins.
  float from;
  float to;
  // Something the tween must leave alone.
  std::function<float(UiTweensTest&)> untouched;

  friend void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }
};

class UiTweenShortcutTest : public UiTweensTest,
                            public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(UiTweenShortcutTest, ReachesTheEndValueAndTouchesNothingElse) {
  const ShortcutCase& c = GetParam();
  // Read before the tween starts, so a side effect of starting it would show as well.
  const float untouchedBefore = c.untouched(*this);
  EXPECT_FLOAT_EQ(c.read(*this), c.from);
  // With linear easing the value at half time is the plain average of both ends. The ease is set
  // before the first tick, so it holds for the whole run.
  c.start(*this).SetEase(Ease::Linear);
  Frames(31);  // the first frame starts the tween; half a second later it is halfway
  // The slack is 5 percent of the distance: moving x from 10 to 110 must give 60, give or take 5.
  EXPECT_NEAR(c.read(*this), (c.from + c.to) * 0.5f, std::abs(c.to - c.from) * 0.05f);
  // 71 frames in total, well past the one second duration, so the value must have arrived and
  // stayed at the end.
  Frames(40);
  EXPECT_FLOAT_EQ(c.read(*this), c.to);
  EXPECT_FLOAT_EQ(c.untouched(*this), untouchedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, UiTweenShortcutTest,
    ::testing::Values(
        ShortcutCase{"FadeImage",
                     [](UiTweensTest& fixture) { return tween::Fade(fixture.image_, 0.0f, 1.0f); },
                     [](UiTweensTest& fixture) { return fixture.image_.alpha(); }, 1.0f, 0.0f,
                     [](UiTweensTest& fixture) { return fixture.image_.color().x; }},
        ShortcutCase{"FadeGroup",
                     [](UiTweensTest& fixture) { return tween::Fade(fixture.group_, 0.2f, 1.0f); },
                     [](UiTweensTest& fixture) { return fixture.group_.alpha(); }, 1.0f, 0.2f,
                     [](UiTweensTest& fixture) { return fixture.image_.alpha(); }},
        ShortcutCase{"Color",
                     [](UiTweensTest& fixture) {
                       // Red is the channel read: the image starts white, so it falls from 1 to 0.
                       return tween::Color(fixture.image_, {0, 1, 0, 0.5f}, 1.0f);
                     },
                     [](UiTweensTest& fixture) { return fixture.image_.color().x; }, 1.0f, 0.0f,
                     [](UiTweensTest& fixture) { return fixture.group_.alpha(); }},
        ShortcutCase{
            "FillAmount",
            [](UiTweensTest& fixture) { return tween::FillAmount(fixture.image_, 0.25f, 1.0f); },
            [](UiTweensTest& fixture) { return fixture.image_.fillAmount(); }, 1.0f, 0.25f,
            [](UiTweensTest& fixture) { return fixture.image_.alpha(); }},
        ShortcutCase{
            "AnchorPosX",
            [](UiTweensTest& fixture) { return tween::AnchorPosX(fixture.rect_, 110.0f, 1.0f); },
            [](UiTweensTest& fixture) { return fixture.rect_.anchoredPosition().x; }, 10.0f, 110.0f,
            [](UiTweensTest& fixture) { return fixture.rect_.anchoredPosition().y; }},
        ShortcutCase{
            "AnchorPosY",
            [](UiTweensTest& fixture) { return tween::AnchorPosY(fixture.rect_, -180.0f, 1.0f); },
            [](UiTweensTest& fixture) { return fixture.rect_.anchoredPosition().y; }, 20.0f,
            -180.0f, [](UiTweensTest& fixture) { return fixture.rect_.anchoredPosition().x; }},
        ShortcutCase{"AnchorPos",
                     [](UiTweensTest& fixture) {
                       // The target x equals the present one, so the motion is in y alone, from 20
                       // to 220.
                       return tween::AnchorPos(fixture.rect_, {10, 220}, 1.0f);
                     },
                     [](UiTweensTest& fixture) { return fixture.rect_.anchoredPosition().y; },
                     20.0f, 220.0f,
                     [](UiTweensTest& fixture) { return fixture.rect_.sizeDelta().x; }},
        ShortcutCase{"SizeDelta",
                     [](UiTweensTest& fixture) {
                       // The height stays at 50 and the width grows from 100 to 300.
                       return tween::SizeDelta(fixture.rect_, {300, 50}, 1.0f);
                     },
                     [](UiTweensTest& fixture) { return fixture.rect_.sizeDelta().x; }, 100.0f,
                     300.0f,
                     [](UiTweensTest& fixture) { return fixture.rect_.anchoredPosition().x; }}),
    [](const ::testing::TestParamInfo<ShortcutCase>& param) { return param.param.name; });

TEST_F(UiTweensTest, AnchorTweensMoveTheTransformToo) {
  tween::AnchorPosX(rect_, 210.0f, 0.5f);
  // Twice the half second the tween lasts, so the position below is the final one.
  Frames(60);
  // The canvas is 1080 units wide on a 1080 pixel screen: the pivot sits
  // 210 units right of the centre.
  EXPECT_NEAR(image_.transform().position().x, 540.0f + 210.0f, 1e-3f);
}

TEST_F(UiTweensTest, TweensAreKilledByTheirComponentAndDieWithIt) {
  tween::Fade(image_, 0.0f, 1.0f);
  tween::AnchorPosY(rect_, 500.0f, 1.0f);
  // Lets both tweens get under way before one is killed.
  Frames(5);
  // Killing goes by component, not by object: the fade belongs to the image and is counted, while
  // the move belongs to the rect transform beside it and runs on.
  EXPECT_EQ(tween::Kill(image_), 1);
  EXPECT_TRUE(tween::IsTweening(rect_));
  rt_.world().Destroy(image_.gameObject());
  Frames(3);  // must not touch the destroyed element
  // A count of 0 means the move was dropped along with its component. A tween left idle would
  // still be counted here.
  EXPECT_EQ(rt_.tweens().KillAll(), 0);
}

}  // namespace
}  // namespace engine::ui
