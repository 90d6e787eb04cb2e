// The animated panel base: the hidden pose, where slides start and end, the
// guard on show requests, real-time animations and the end of a panel.

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/panels/Scene.h"

namespace game {
namespace {

using Configs::SLIDE_DIRECTION;

// Builds one panel by hand on a 1080 by 1920 canvas and plays its show and hide animations frame
// by frame. The constructor leaves it in the hidden pose; a test then starts an animation, waits
// with Seconds and reads position, scale and alpha through the small accessors. A hide ends by
// destroying the panel, so after one the tests ask Gone, which looks at the handle and not at the
// raw pointer. The size differs in width and height, so a slide that used the wrong side would
// show.
constexpr glm::vec2 kPanelSize{600.0f, 900.0f};

class ScenePanelTest : public ::testing::Test {
 protected:
  // The background is an image and the content a canvas group, siblings under the panel, so each
  // can fade on its own. Both are handed to the panel before Reset, which puts it into the hidden
  // pose the tests start from.
  ScenePanelTest() {
    engine::GameObject& canvas = rt.world().CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::ui::RequireRectTransform(canvas).PlaceAt({0.5f, 0.5f}, {0.0f, 0.0f}, {1080, 1920});
    engine::GameObject& object = rt.world().CreateObject("Panel", &canvas.transform());
    engine::ui::RequireRectTransform(object).PlaceAt({0.5f, 0.5f}, {0.0f, 0.0f}, kPanelSize);
    engine::GameObject& background = rt.world().CreateObject("BackGround", &object.transform());
    engine::ui::RequireRectTransform(background).Stretch();
    auto& image = background.AddComponent<engine::ui::Image>();
    engine::GameObject& content = rt.world().CreateObject("Content", &object.transform());
    engine::ui::RequireRectTransform(content).Stretch();
    auto& group = content.AddComponent<engine::ui::CanvasGroup>();
    panel = &object.AddComponent<Scene>();
    panel->SetBackGround(&image);
    panel->SetSceneContent(&group);
    handle = panel;
    panel->Reset();
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) rt.Tick();
  }
  glm::vec2 Position() const { return glm::vec2(panel->transform().localPosition()); }
  float ContentScale() const { return panel->sceneContent()->transform().localScale().x; }
  float ContentAlpha() const { return panel->sceneContent()->alpha(); }
  float BackgroundAlpha() const { return panel->backGround()->alpha(); }
  bool Gone() const { return handle.get() == nullptr; }

  engine::Runtime rt{engine::RuntimeOptions{true, 7, {}}};
  Scene* panel = nullptr;
  // Reads as null once the panel is destroyed, while the raw pointer beside it keeps its old value
  // and must not be followed any more.
  engine::Handle<Scene> handle;
};

TEST_F(ScenePanelTest, TheHiddenPoseIsClearAndMeasured) {
  EXPECT_FLOAT_EQ(panel->frameWidth(), kPanelSize.x);
  EXPECT_FLOAT_EQ(panel->frameHeight(), kPanelSize.y);
  EXPECT_FLOAT_EQ(ContentScale(), 0.0f);
  EXPECT_FLOAT_EQ(ContentAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.0f);
  EXPECT_TRUE(panel->IsAllowClick());
}

struct SlideCase {
  const char* name;
  SLIDE_DIRECTION direction;
  glm::vec2 start;
  glm::vec2 end;
};

class SlideTest : public ScenePanelTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, ASlideComesInFromOneSideAndLeavesThroughTheOther) {
  const SlideCase& c = GetParam();
  // The same end points are checked twice, first as plain arithmetic and then on the moving panel.
  // For LEFT_TO_RIGHT and a width of 600 the slide starts at x = -600, rests at 0 and leaves to x
  // = 600.
  EXPECT_EQ(Scene::SlideStart(c.direction, kPanelSize.x, kPanelSize.y), c.start);
  EXPECT_EQ(Scene::SlideEnd(c.direction, kPanelSize.x, kPanelSize.y), c.end);

  panel->SlideShow(c.direction);
  // No frame has run yet: the panel jumps to its start at once, and a slide shows content and
  // background in full from the beginning instead of fading them in.
  EXPECT_EQ(Position(), c.start);
  EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
  EXPECT_FLOAT_EQ(BackgroundAlpha(), 1.0f);
  Seconds(0.3);
  EXPECT_GT(glm::length(Position()), 0.0f);
  // Distances from the centre are compared, not coordinates, so one check serves the four
  // directions.
  EXPECT_LT(glm::length(Position()), glm::length(c.start));
  Seconds(0.4);
  EXPECT_NEAR(glm::length(Position()), 0.0f, 1e-3f);

  int called = 0;
  panel->SlideHide([&called] { ++called; });
  Seconds(0.7);
  EXPECT_EQ(called, 1);
  // The callback has already come by now; the extra 0.1 s gives the destruction time to take
  // effect.
  Seconds(0.1);
  EXPECT_TRUE(Gone());
}

INSTANTIATE_TEST_SUITE_P(
    Directions, SlideTest,
    ::testing::Values(SlideCase{"LeftToRight", SLIDE_DIRECTION::LEFT_TO_RIGHT, {-600, 0}, {600, 0}},
                      SlideCase{"RightToLeft", SLIDE_DIRECTION::RIGHT_TO_LEFT, {600, 0}, {-600, 0}},
                      SlideCase{"DownToUp", SLIDE_DIRECTION::DOWN_TO_UP, {0, -900}, {0, 900}},
                      SlideCase{"UpToDown", SLIDE_DIRECTION::UP_TO_DOWN, {0, 900}, {0, -900}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ScenePanelTest, SlidingOutAfterComingUpMovesUpByTheHeight) {
  panel->SlideShow(SLIDE_DIRECTION::DOWN_TO_UP);
  Seconds(0.7);
  // No direction is passed: the hide goes on in the direction of the last show.
  panel->SlideHide();
  // 35 frames, chosen to stop just short of the end. The panel must be nearly out, beyond 810 of
  // 900 units, yet still exist for its position to be read.
  Seconds(0.59);
  EXPECT_GT(Position().y, 0.9f * kPanelSize.y);
  EXPECT_FLOAT_EQ(Position().x, 0.0f);
}

TEST_F(ScenePanelTest, TheScaleInCompletesWhileTheGameIsPaused) {
  rt.time().timeScale = 0.0f;
  panel->ScaleIn();
  EXPECT_FALSE(panel->IsAllowClick());
  // The show sets its small starting scale at once, before any frame.
  EXPECT_FLOAT_EQ(ContentScale(), Scene::SMALL_SCALE);
  Seconds(0.35);
  EXPECT_TRUE(panel->IsAllowClick());
  EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
  EXPECT_FLOAT_EQ(ContentAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(BackgroundAlpha(), 1.0f);
}

TEST_F(ScenePanelTest, AfterARotateShowAScaleInIsIgnored) {
  panel->RotateShow();
  Seconds(1.1);
  EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
  EXPECT_NEAR(panel->sceneContent()->transform().localEulerAngles().z, Scene::ROTATE_DEGREES, 1e-3f)
      << "two whole turns, not the short way";
  // Clicks stay refused even though the rotation is over, and that is what turns the next show
  // request away.
  EXPECT_FALSE(panel->IsAllowClick());
  panel->ScaleIn();
  // A scale-in that had started would already have dropped the content to SMALL_SCALE, so this
  // needs no frame in between.
  EXPECT_FLOAT_EQ(ContentScale(), 1.0f) << "the scale-in did not start";
}

TEST_F(ScenePanelTest, TheFadeShowsOverEightTenthsAndTheFadeOutEndsThePanel) {
  panel->FadeIn();
  EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
  Seconds(0.4);
  EXPECT_GT(ContentAlpha(), 0.2f);
  EXPECT_LT(ContentAlpha(), 0.8f);
  // Asked for halfway through the first fade. A restart would be only 0.45 s into its 0.8 s at the
  // next check and short of full alpha; the first fade is 0.85 s old by then and finished.
  panel->FadeIn();
  Seconds(0.45);
  EXPECT_FLOAT_EQ(ContentAlpha(), 1.0f) << "the second fade-in was ignored";
  EXPECT_TRUE(panel->IsAllowClick());
  bool called = false;
  panel->FadeOut([this, &called] {
    called = true;
    EXPECT_FALSE(Gone()) << "the callback runs before the panel goes";
  });
  Seconds(0.9);
  EXPECT_TRUE(called);
  EXPECT_TRUE(Gone());
}

TEST_F(ScenePanelTest, TheScaleOutOvershootsThenShrinks) {
  panel->NormalShow();
  panel->ScaleOut();
  // The peak falls at 0.3 s, and the shrinking and the end of the panel fit into the 0.4 s after
  // it.
  Seconds(0.3);
  EXPECT_NEAR(ContentScale(), Scene::SCALE_OUT_PEAK, 1e-3f);
  Seconds(0.4);
  EXPECT_TRUE(Gone());
}

TEST_F(ScenePanelTest, TheInstantHideCallsBackBeforeThePanelGoes) {
  panel->NormalShow();
  EXPECT_FLOAT_EQ(ContentAlpha(), 1.0f);
  bool aliveInCallback = false;
  // The callback runs inside NormalHide, so the result can be read on the next line. It records
  // whether the panel was still there at that moment; one frame later it is gone.
  panel->NormalHide([this, &aliveInCallback] { aliveInCallback = !Gone(); });
  EXPECT_TRUE(aliveInCallback);
  rt.Tick();
  EXPECT_TRUE(Gone());
}

TEST_F(ScenePanelTest, WithoutACallbackTheInstantHideOnlyDestroys) {
  panel->NormalShow();
  // The callback is optional, and leaving it out must not keep the panel from being destroyed.
  panel->NormalHide();
  rt.Tick();
  EXPECT_TRUE(Gone());
}

}  // namespace
}  // namespace game
