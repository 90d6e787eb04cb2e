// The interface through the real renderer: a headless frame at a quarter of
// the phone's size, read back at known pixels.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
  // The channels are widened to int, so a difference can go below zero before abs. Alpha is not
  // compared.
  const auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  // The int casts make the stream print numbers, since byte channels would come out as characters.
  return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                       << int(actual.b) << "), expected (" << int(expected.r)
                                       << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}

class UiRenderingTest : public UiFixture {
 protected:
  // A quarter of the 1080 x 1920 reference, so four canvas units make one pixel.
  static constexpr glm::ivec2 kScreen{270, 480};

  void SetUp() override {
    SetScreen(kScreen.x, kScreen.y);
    auto render = RenderSystem::CreateOffscreen(kScreen);
    ASSERT_TRUE(render) << "no offscreen renderer";
    // The runtime takes over ownership. The plain pointer is kept to read the screen back.
    render_ = &rt_.InstallRenderSystem(std::move(render));
    // Made after SetScreen, because MakeCanvas lays the canvas out for the screen of that moment.
    canvas_ = &MakeCanvas();
  }

  engine::Image Frame() {
    // The tick draws the frame, so changes made since the last call appear in the picture that is
    // read.
    rt_.Tick();
    return render_->ReadScreen();
  }
  // Pixel at a screen point (origin bottom-left).
  static Rgba8 At(const engine::Image& frame, int x, int y) {
    // Image rows run from the top down, so screen y 0 is row 479 of 480.
    return frame.Get(x, frame.height - 1 - y);
  }

  RenderSystem* render_ = nullptr;
  Canvas* canvas_ = nullptr;
};

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

TEST_F(UiRenderingTest, ImagesCoverTheirRectOnScreen) {
  // 400 x 400 units from the bottom-left corner: 100 x 100 pixels here.
  MakeImage(*canvas_, "Red", {0, 0}, {200, 200}, {400, 400}, {1, 0, 0, 1});
  const engine::Image frame = Frame();
  // The probes sit 5 pixels to either side of the edges at 100, clear of any blending on the edge
  // itself.
  EXPECT_TRUE(Near(At(frame, 5, 5), kRed));
  EXPECT_TRUE(Near(At(frame, 95, 95), kRed));
  EXPECT_TRUE(Near(At(frame, 105, 50), kBlack));
  EXPECT_TRUE(Near(At(frame, 50, 105), kBlack));
}

TEST_F(UiRenderingTest, LaterSiblingsPaintOverAndGroupsFade) {
  MakeImage(*canvas_, "Red", {0.5f, 0.5f}, {0, 0}, {400, 400}, {1, 0, 0, 1});
  Image& blue = MakeImage(*canvas_, "Blue", {0.5f, 0.5f}, {0, 0}, {200, 200}, {0, 0, 1, 1});
  engine::Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, 135, 240), kBlue));
  // Around the centre red reaches 50 pixels and blue 25, so 40 to the right is red alone.
  EXPECT_TRUE(Near(At(frame, 135 + 40, 240), kRed));
  blue.gameObject().AddComponent<CanvasGroup>().setAlpha(0.5f);
  frame = Frame();
  // Half of the blue over the red leaves about 128 of each, with one more step of tolerance for
  // rounding.
  EXPECT_TRUE(Near(At(frame, 135, 240), Rgba8{128, 0, 128, 255}, 4));
}

TEST_F(UiRenderingTest, MasksClipWhatLiesOutside) {
  Image& viewport = MakeImage(*canvas_, "Viewport", {0.5f, 0.5f}, {0, 0}, {400, 400}, {0, 0, 1, 1});
  viewport.gameObject().AddComponent<RectMask>();
  // 100 x 1600 units are 25 x 400 pixels: far taller than the 100 pixel viewport, and narrow
  // enough to leave blue at its sides.
  MakeImage(viewport, "Tall", {0.5f, 0.5f}, {0, 0}, {100, 1600}, {1, 0, 0, 1});
  const engine::Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, 135, 240), kRed));
  EXPECT_TRUE(Near(At(frame, 135, 240 + 45), kRed));
  // 60 pixels up is still within the item's 200 but beyond the viewport's 50, so black here means
  // the mask did the cutting.
  EXPECT_TRUE(Near(At(frame, 135, 240 + 60), kBlack)) << "the tall item is cut at the viewport";
  EXPECT_TRUE(Near(At(frame, 135 - 40, 240), kBlue));
}

TEST_F(UiRenderingTest, LabelsPutInkInsideTheirRect) {
  FontLibrary fonts;
  canvas_->setDefaultFont(fonts.DefaultFont());
  RectTransform& rt = MakeElement(*canvas_, "Title", {0.5f, 0.5f}, {0, 0}, {800, 200});
  Text& title = rt.gameObject().AddComponent<Text>();
  title.setText("Paper Doll");
  title.setFontSize(120.0f);
  title.setColor({1, 1, 1, 1});
  title.setAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  const engine::Image frame = Frame();
  // The rect is 200 x 50 pixels around the centre; white ink only there.
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < kScreen.y; ++y) {
    for (int x = 0; x < kScreen.x; ++x) {
      // The background is black and the ink white, so the red channel alone tells them apart.
      // Faint edge pixels are not counted.
      if (At(frame, x, y).r < 128) continue;
      // Around (135, 240), half the rect is 100 x 25 pixels: x from 35 up to 235 and y from 215 up
      // to 265.
      const bool inRect = x >= 35 && x < 235 && y >= 215 && y < 265;
      (inRect ? inside : outside) += 1;
    }
  }
  // Proves that text was drawn at all, since a blank frame would also have no ink outside.
  EXPECT_GT(inside, 300);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine::ui
