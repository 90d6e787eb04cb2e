/*
 * Checks how canvases scale to the screen, place their elements and turn graphics into quads.
 * Layout tests set a screen size, build a canvas, call RefreshLayout and compare world corners;
 * drawing tests hand the canvas a recording context and inspect the quads, colours and clips it
 * collected. Layout has y pointing up from the bottom-left, while overlay quads have y pointing
 * down from the top-left, so expected numbers differ between the two groups. The last tests cover
 * canvases drawn through a camera or placed in the world.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using testing::RecordedQuad;
using testing::RecordingDrawContext;
using testing::UiFixture;

// Compares by component, with a default slack of a hundredth of a unit for float rounding in the
// layout.
void ExpectNear2(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-2f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ScalingCase {
  glm::ivec2 screen;
  // 0 scales by the width ratio, 1 by the height ratio, and values between blend the two.
  float match;
  float expectedScale;
  glm::vec2 expectedCanvasSize;

  friend void PrintTo(const ScalingCase& c, std::ostream* os) {
    *os << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
};

class CanvasScalingTest : public UiFixture, public ::testing::WithParamInterface<ScalingCase> {};

// The scale factor is screen pixels per canvas unit, so the canvas size is the screen size divided
// by it. Matching height on 1080 x 2400 gives 2400 / 1920 = 1.25, and a canvas of 1080 / 1.25 =
// 864 by 1920 units.
TEST_P(CanvasScalingTest, ReferenceResolutionScalesToTheScreen) {
  const ScalingCase& c = GetParam();
  SetScreen(c.screen.x, c.screen.y);
  Canvas& canvas = MakeCanvas();
  canvas.GetComponent<CanvasScaler>()->setMatchWidthOrHeight(c.match);
  canvas.RefreshLayout();
  EXPECT_NEAR(canvas.scaleFactor(), c.expectedScale, 1e-4f);
  ExpectNear2(canvas.rectTransform().size(), c.expectedCanvasSize);
  // The canvas covers the screen exactly, in screen pixels.
  const auto corners = canvas.rectTransform().GetWorldCorners();
  // Corner 0 is the bottom-left and corner 2 the top-right.
  ExpectNear2(glm::vec2(corners[0]), {0, 0});
  ExpectNear2(glm::vec2(corners[2]), glm::vec2(c.screen));
}

// In the last case the ratios are 2 and 0.5. Their geometric mean is 1, while a plain average
// would give 1.25, so the case pins down how the blend is made.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalingTest,
                         ::testing::Values(ScalingCase{{1080, 1920}, 0.0f, 1.0f, {1080, 1920}},
                                           ScalingCase{{540, 960}, 0.0f, 0.5f, {1080, 1920}},
                                           ScalingCase{{540, 960}, 1.0f, 0.5f, {1080, 1920}},
                                           ScalingCase{{1080, 2400}, 0.0f, 1.0f, {1080, 2400}},
                                           ScalingCase{{1080, 2400}, 1.0f, 1.25f, {864, 1920}},
                                           // Twice as wide, half as tall: the blend cancels out.
                                           ScalingCase{{2160, 960}, 0.5f, 1.0f, {2160, 960}}));

}  // namespace
}  // namespace engine::ui

// Found by argument-dependent lookup, so screen sizes print as "540x960".
namespace glm {
// It has to live in glm itself, since ivec2 names a glm type; that is why the engine namespaces
// are closed above and opened again below.
inline void PrintTo(const ivec2& size, std::ostream* os) {
  *os << size.x << "x" << size.y;
}
}  // namespace glm

namespace engine::ui {
namespace {

class CanvasLayoutTest : public UiFixture, public ::testing::WithParamInterface<glm::ivec2> {};

// A 200 x 100 button 40 units in from the top-right corner lands on the same
// share of any screen of the reference shape.
TEST_P(CanvasLayoutTest, ElementsLandOnTheSameShareOfTheScreen) {
  const glm::ivec2 screen = GetParam();
  SetScreen(screen.x, screen.y);
  Canvas& canvas = MakeCanvas();
  // Anchored to the top-right corner, the centre lies at (1080 - 140, 1920 - 90) = (940, 1830).
  // Half the size either way gives the corners (840, 1780) and (1040, 1880) expected below.
  RectTransform& button = MakeElement(canvas, "Button", {1, 1}, {-140, -90}, {200, 100});
  canvas.RefreshLayout();
  const float scale = static_cast<float>(screen.x) / 1080.0f;
  const auto corners = button.GetWorldCorners();
  ExpectNear2(glm::vec2(corners[0]), glm::vec2(840, 1780) * scale);
  ExpectNear2(glm::vec2(corners[2]), glm::vec2(1040, 1880) * scale);
}

// Both screens have the reference shape, so one scale taken from the width holds for the height
// too.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasLayoutTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)));

class CanvasDrawTest : public UiFixture {
 protected:
  // Half the reference size in both directions, so in these tests two canvas units make one pixel.
  void SetUp() override { SetScreen(540, 960); }
};

// The canvas is made for the large screen and the size changes before the layout runs, so the
// corner element must end up at the new corner and not at the old one.
TEST_F(CanvasDrawTest, ScreenSizeChangesAreFollowedOnTheNextLayout) {
  SetScreen(1080, 1920);
  Canvas& canvas = MakeCanvas();
  RectTransform& corner = MakeElement(canvas, "Corner", {1, 1}, {0, 0}, {10, 10});
  SetScreen(540, 960);
  canvas.RefreshLayout();
  ExpectNear2(glm::vec2(corner.transform().position()), {540, 960});
}

TEST_F(CanvasDrawTest, OverlayQuadsArriveInTargetPixelsFromTheTopLeft) {
  Canvas& canvas = MakeCanvas();
  // 200 x 100 units at the bottom-left corner: 100 x 50 pixels on this screen.
  MakeImage(canvas, "Box", {0, 0}, {100, 50}, {200, 100}, {1, 0, 0, 1});
  // The box reaches 50 pixels up from the bottom of a 960 pixel screen, so its top edge is at 960
  // - 50 = 910 counted from the top.
  const RecordingDrawContext drawn = DrawOverlay(canvas);
  ASSERT_EQ(drawn.quads.size(), 1u);
  const RecordedQuad& quad = drawn.quads[0];
  EXPECT_FALSE(quad.world);
  ExpectNear2(glm::vec2(quad.corners[0]), {0, 910});    // top-left
  ExpectNear2(glm::vec2(quad.corners[1]), {100, 910});  // top-right
  ExpectNear2(glm::vec2(quad.corners[2]), {100, 960});  // bottom-right
  ExpectNear2(glm::vec2(quad.corners[3]), {0, 960});    // bottom-left
  EXPECT_EQ(quad.color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(quad.texture, nullptr);
}

// A parent draws before its children and a whole branch before the next sibling, so later quads
// cover earlier ones. Both an inactive object and a disabled Image are left out.
TEST_F(CanvasDrawTest, GraphicsDrawInHierarchyOrderSkippingWhatIsOff) {
  Canvas& canvas = MakeCanvas();
  Image& back = MakeImage(canvas, "Back", {0.5f, 0.5f}, {0, 0}, {100, 100}, {1, 0, 0, 1});
  Image& child = MakeImage(back, "Child", {0.5f, 0.5f}, {0, 0}, {50, 50}, {0, 1, 0, 1});
  MakeImage(canvas, "Front", {0.5f, 0.5f}, {0, 0}, {20, 20}, {0, 0, 1, 1});
  Image& hidden = MakeImage(canvas, "Hidden", {0.5f, 0.5f}, {0, 0}, {20, 20}, {1, 1, 1, 1});
  hidden.gameObject().SetActive(false);
  Image& disabled = MakeImage(child, "Disabled", {0.5f, 0.5f}, {0, 0}, {20, 20}, {1, 1, 0, 1});
  disabled.setEnabled(false);

  std::vector<glm::vec4> colors;
  for (const RecordedQuad& q : DrawOverlay(canvas).quads) colors.push_back(q.color);
  EXPECT_EQ(colors, (std::vector<glm::vec4>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}));

  child.transform().SetAsFirstSibling();  // already first: nothing changes
  // Moving the panel takes its child along: blue now comes first, then red, then green.
  back.transform().SetAsLastSibling();    // the back panel now covers the rest
  colors.clear();
  for (const RecordedQuad& q : DrawOverlay(canvas).quads) colors.push_back(q.color);
  EXPECT_EQ(colors, (std::vector<glm::vec4>{{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}}));
}

// Image A has 0.8 * 0.5 = 0.4, and B, under both groups, has 0.5 * 0.5 = 0.25. Once the outer
// alpha is 0 the branch yields no quads at all, rather than invisible ones.
TEST_F(CanvasDrawTest, CanvasGroupAlphasMultiplyDownTheBranch) {
  Canvas& canvas = MakeCanvas();
  RectTransform& outer = MakeElement(canvas, "Outer", {0.5f, 0.5f}, {0, 0}, {400, 400});
  outer.gameObject().AddComponent<CanvasGroup>().setAlpha(0.5f);
  Image& a = MakeImage(outer, "A", {0.5f, 0.5f}, {0, 0}, {100, 100}, {1, 1, 1, 0.8f});
  RectTransform& inner = MakeElement(outer, "Inner", {0.5f, 0.5f}, {0, 0}, {200, 200});
  inner.gameObject().AddComponent<CanvasGroup>().setAlpha(0.5f);
  MakeImage(inner, "B", {0.5f, 0.5f}, {0, 0}, {100, 100});
  (void)a;
  const RecordingDrawContext drawn = DrawOverlay(canvas);
  ASSERT_EQ(drawn.quads.size(), 2u);
  EXPECT_FLOAT_EQ(drawn.quads[0].color.w, 0.4f);
  EXPECT_FLOAT_EQ(drawn.quads[1].color.w, 0.25f);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(inner.gameObject()), 0.25f);

  outer.gameObject().GetComponent<CanvasGroup>()->setAlpha(0.0f);
  EXPECT_TRUE(DrawOverlay(canvas).quads.empty());
}

TEST_F(CanvasDrawTest, MasksClipTheirBranchInTargetPixels) {
  Canvas& canvas = MakeCanvas();
  Image& viewport = MakeImage(canvas, "Viewport", {0, 1}, {200, -200}, {400, 400});
  viewport.gameObject().AddComponent<RectMask>();
  // At 900 units tall the item sticks out of the 400 unit viewport, so the mask has something to
  // cut.
  MakeImage(viewport, "Item", {0.5f, 0.5f}, {0, 0}, {100, 900});
  MakeImage(canvas, "After", {0.5f, 0.5f}, {0, 0}, {10, 10});
  const RecordingDrawContext drawn = DrawOverlay(canvas);
  ASSERT_EQ(drawn.quads.size(), 3u);
  // The viewport covers units (0, 1520)-(400, 1920): pixels (0, 0)-(200, 200)
  // counted from the top-left.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(drawn.quads[i].clip.has_value());
    const ClipRect& clip = *drawn.quads[i].clip;
    EXPECT_EQ(clip.x, 0);
    EXPECT_EQ(clip.y, 0);
    EXPECT_EQ(clip.width, 200);
    EXPECT_EQ(clip.height, 200);
  }
  // The image after the viewport is outside the masked branch, so the clip must have been ended
  // before it is drawn. The count of open clips checks that each one begun was also ended.
  EXPECT_FALSE(drawn.quads[2].clip.has_value());
  EXPECT_EQ(drawn.openClips(), 0);
}

// A nested canvas draws nothing when asked directly; its content comes out once, through the root
// canvas. Drawing it in both places would show it twice.
TEST_F(CanvasDrawTest, OnlyTopLevelCanvasesDraw) {
  Canvas& canvas = MakeCanvas();
  RectTransform& holder = MakeElement(canvas, "Nested", {0.5f, 0.5f}, {0, 0}, {100, 100});
  Canvas& nested = holder.gameObject().AddComponent<Canvas>();
  MakeImage(holder, "Inside", {0.5f, 0.5f}, {0, 0}, {10, 10});
  EXPECT_TRUE(DrawOverlay(nested).quads.empty());
  EXPECT_EQ(DrawOverlay(canvas).quads.size(), 1u);
  EXPECT_FALSE(nested.isRootCanvas());
  EXPECT_EQ(&nested.rootCanvas(), &canvas);
}

class CameraCanvasTest : public CanvasDrawTest {
 protected:
  Camera& MakeCamera(glm::vec3 position) {
    GameObject& object = rt_.world().CreateObject("Camera");
    object.transform().setPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.setFieldOfView(50.0f);
    return camera;
  }
};

TEST_F(CameraCanvasTest, ScreenCameraCanvasFillsItsCameraViewAndDrawsOnlyThere) {
  Camera& camera = MakeCamera({0, 0, -65});
  Camera& other = MakeCamera({0, 0, -30});
  Canvas& canvas = MakeCanvas();
  canvas.setRenderMode(CanvasRenderMode::ScreenCamera);
  canvas.setWorldCamera(&camera);
  canvas.setPlaneDistance(10.0f);
  MakeImage(canvas, "Corner", {0, 0}, {100, 50}, {200, 100});
  EXPECT_FALSE(canvas.DrawsAsScreenOverlay());

  // A context for a different camera must stay empty, or the canvas would show up in each camera's
  // view.
  RecordingDrawContext elsewhere({540, 960}, &other);
  canvas.Draw(elsewhere);
  EXPECT_TRUE(elsewhere.quads.empty());

  RecordingDrawContext drawn({540, 960}, &camera);
  canvas.Draw(drawn);
  ASSERT_EQ(drawn.quads.size(), 1u);
  const RecordedQuad& quad = drawn.quads[0];
  EXPECT_TRUE(quad.world);
  for (const glm::vec3& corner : quad.corners) {
    // The z of a screen point is its distance in front of the camera, here the plane distance set
    // above.
    EXPECT_NEAR(camera.WorldToScreenPoint(corner).z, 10.0f, 1e-3f);  // on the plane
  }
  // The bottom-left corner of the screen, 100 x 50 pixels.
  ExpectNear2(glm::vec2(camera.WorldToScreenPoint(quad.corners[3])), {0, 0}, 0.05f);
  // Corners 3 and 1 are the bottom-left and top-right. Screen points have y pointing up, so 200 x
  // 100 units at scale 0.5 end at (100, 50).
  ExpectNear2(glm::vec2(camera.WorldToScreenPoint(quad.corners[1])), {100, 50}, 0.05f);
}

// With no camera set, the canvas falls back to drawing over the screen instead of vanishing.
TEST_F(CameraCanvasTest, ScreenCameraCanvasWithoutACameraIsAnOverlay) {
  Canvas& canvas = MakeCanvas();
  canvas.setRenderMode(CanvasRenderMode::ScreenCamera);
  EXPECT_TRUE(canvas.DrawsAsScreenOverlay());
  MakeImage(canvas, "Box", {0, 0}, {0, 0}, {10, 10});
  EXPECT_EQ(DrawOverlay(canvas).quads.size(), 1u);
}

TEST_F(CameraCanvasTest, WorldCanvasDrawsWhereItsTransformIs) {
  Camera& camera = MakeCamera({0, 0, -65});
  GameObject& object = rt_.world().CreateObject("Sign");
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.setRenderMode(CanvasRenderMode::WorldSpace);
  canvas.rectTransform().setSizeDelta({400, 200});
  object.transform().setPosition({5, 2, 0});
  // At 0.01 the 400 x 200 canvas measures 4 x 2 world units. Centred on (5, 2), its bottom-left
  // corner is at (3, 1).
  object.transform().setLocalScale(0.01f);
  // With the pivot at its own bottom-left corner, the image starts at the canvas corner and fills
  // it exactly; a centred pivot would shift it by half its size.
  MakeImage(canvas, "Fill", {0, 0}, {0, 0}, {400, 200}).rectTransform().setPivot({0, 0});
  RecordingDrawContext drawn({540, 960}, &camera);
  canvas.Draw(drawn);
  ASSERT_EQ(drawn.quads.size(), 1u);
  // Bottom-left of the canvas is 2 x 1 units down-left of its centre.
  const glm::vec3 bottomLeft = drawn.quads[0].corners[3];
  EXPECT_NEAR(bottomLeft.x, 3.0f, 1e-4f);
  EXPECT_NEAR(bottomLeft.y, 1.0f, 1e-4f);
  EXPECT_NEAR(bottomLeft.z, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::ui
