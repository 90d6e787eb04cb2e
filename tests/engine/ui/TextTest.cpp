/*
 * Checks when a label paints its texture, how large it paints it and where the result lands on
 * screen. The fixture puts one label on a canvas at half scale, and Draw records the submitted
 * quads without a renderer. Painting and drawing are separate steps: the tests tell them apart by
 * comparing the label's rasterize count with the recorded quads. Font sizes and rects are given in
 * canvas units, while the layout reports whole pixels, so 48 units become 24 pixels. The layout
 * checks follow a Draw, which brings the layout up to date.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/gfx/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using testing::RecordingDrawContext;
using testing::UiFixture;

// The repaint table's lambdas are not members of the fixture, so the two helpers they call are
// public and reach the protected screen and font library for them.
class TextTest : public UiFixture {
 public:
  // For the table of changes below.
  void ChangeScreen(int width, int height) { SetScreen(width, height); }
  Font BodyFont() { return fonts_.Get("Noto Sans"); }

 protected:
  void SetUp() override {
    SetScreen(540, 960);
    font_ = fonts_.Get(FontLibrary::DISPLAY_FAMILY);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with `label_` still
    // null.
    ASSERT_TRUE(font_.valid()) << "install fonts-comfortaa";
    canvas_ = &MakeCanvas();
    // The label gets no font of its own here, so the tests start from the canvas default.
    canvas_->setDefaultFont(font_);
    RectTransform& rt = MakeElement(*canvas_, "Label", {0.5f, 0.5f}, {0, 0}, {800, 300});
    label_ = &rt.gameObject().AddComponent<Text>();
    label_->setText("Choose your doll");
    label_->setColor({0.2f, 0.1f, 0.3f, 1.0f});
  }

  RecordingDrawContext Draw() { return DrawOverlay(*canvas_); }

  FontLibrary fonts_;
  Font font_;
  Canvas* canvas_ = nullptr;
  Text* label_ = nullptr;
};

TEST_F(TextTest, DrawsOneTexturedQuadAtTheRealPixelSize) {
  const RecordingDrawContext drawn = Draw();
  ASSERT_EQ(drawn.quads.size(), 1u);
  ASSERT_TRUE(label_->texture());
  EXPECT_EQ(drawn.quads[0].texture, label_->texture().get());
  // 48 units at half scale: painted at 24 pixels, one texture pixel per
  // screen pixel.
  EXPECT_EQ(label_->layout().pixelSize(), 24);
  const glm::vec2 size = drawn.quads[0].max() - drawn.quads[0].min();
  EXPECT_NEAR(size.x, static_cast<float>(label_->texture()->width()), 1e-3f);
  EXPECT_NEAR(size.y, static_cast<float>(label_->texture()->height()), 1e-3f);
  // Top-left aligned: the text starts at the rect's top-left, which is 400 x
  // 150 units (200 x 75 pixels) from the screen's centre.
  EXPECT_NEAR(drawn.quads[0].min().x, 270.0f - 200.0f, 1.0f);
  // Recorded quads count y downwards, unlike the fixture's bottom-left screen points, so the top
  // edge is the smaller y: 480 - 75 = 405.
  EXPECT_NEAR(drawn.quads[0].min().y, 480.0f - 75.0f, 1.0f);
}

TEST_F(TextTest, CentredTextSitsInTheMiddleOfItsRect) {
  label_->setAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  const RecordingDrawContext drawn = Draw();
  ASSERT_EQ(drawn.quads.size(), 1u);
  const glm::vec2 centre = (drawn.quads[0].min() + drawn.quads[0].max()) * 0.5f;
  EXPECT_NEAR(centre.x, 270.0f, 1.0f);
  EXPECT_NEAR(centre.y, 480.0f, 1.0f);
}

// One change made to a label that has already been painted, and whether it must cost a new
// painting.
struct RepaintCase {
  std::string name;
  std::function<void(TextTest&, Text&)> change;
  bool repaints;

  // gtest finds this by name and prints the case's name instead of its raw bytes.
  friend void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }
};

class TextRepaintTest : public TextTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(TextRepaintTest, PaintsAgainOnlyWhenThePixelsWouldChange) {
  Draw();
  // The second draw must reuse the texture of the first.
  Draw();
  EXPECT_EQ(label_->rasterizeCount(), 1) << "nothing changed";
  GetParam().change(*this, *label_);
  Draw();
  // Drawing twice again makes the count exact: a change that repainted on each later frame would
  // reach 3.
  Draw();
  EXPECT_EQ(label_->rasterizeCount(), GetParam().repaints ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TextRepaintTest,
    ::testing::Values(
        RepaintCase{"SameTextAgain",
                    [](TextTest&, Text& label) { label.setText("Choose your doll"); }, false},
        RepaintCase{"Alpha", [](TextTest&, Text& label) { label.setAlpha(0.3f); }, false},
        RepaintCase{"Moved",
                    [](TextTest&, Text& label) {
                      // A move shifts the quad and leaves the texture as it is.
                      label.rectTransform().setAnchoredPosition({50, 80});
                    },
                    false},
        RepaintCase{"Text", [](TextTest&, Text& label) { label.setText("Choose your dress"); },
                    true},
        RepaintCase{"Colour",
                    [](TextTest&, Text& label) {
                      // Colour is painted into the texture, while the alpha of the case above is
                      // applied to the quad, so just this one repaints.
                      label.setColor({1, 0, 0, 1});
                    },
                    true},
        RepaintCase{"Size", [](TextTest&, Text& label) { label.setFontSize(60.0f); }, true},
        RepaintCase{"Width",
                    [](TextTest&, Text& label) {
                      // The rect narrows from 400 to 250 pixels, which changes the width the text
                      // is laid out in.
                      label.rectTransform().setSizeDelta({500, 300});
                    },
                    true},
        RepaintCase{"Alignment",
                    [](TextTest&, Text& label) {
                      label.setAlignment(HorizontalAlignment::Right, VerticalAlignment::Top);
                    },
                    true},
        RepaintCase{"Font",
                    [](TextTest& fixture, Text& label) { label.setFont(fixture.BodyFont()); },
                    true},
        RepaintCase{"ScreenScale",
                    [](TextTest& fixture, Text&) { fixture.ChangeScreen(1080, 1920); }, true}),
    [](const ::testing::TestParamInfo<RepaintCase>& param) { return param.param.name; });

TEST_F(TextTest, TypingEffectRepaintsOncePerLetter) {
  const std::string line = "Hello world";
  // Runs from nothing shown to everything shown, both included: 11 characters give 12 texts and so
  // 12 paintings.
  for (size_t shown = 0; shown <= line.size(); ++shown) {
    // The letters still to come stay in the text but fully transparent, so the line is laid out
    // whole from the start. With 5 shown it reads "Hello", then the tag, then " world".
    label_->setText(line.substr(0, shown) + "<color=#00000000>" + line.substr(shown) + "</color>");
    Draw();
    Draw();
  }
  EXPECT_EQ(label_->rasterizeCount(), static_cast<int>(line.size()) + 1);
}

TEST_F(TextTest, AlphaFadesTheWholeLabelWithoutRepainting) {
  label_->setText("plain <color=#FF0000FF>red</color>");
  Draw();
  label_->setAlpha(0.25f);
  const RecordingDrawContext drawn = Draw();
  ASSERT_EQ(drawn.quads.size(), 1u);
  // The fade sits in the quad's colour, so it covers the tagged red letters as well as the plain
  // ones.
  EXPECT_FLOAT_EQ(drawn.quads[0].color.w, 0.25f);
  EXPECT_EQ(label_->rasterizeCount(), 1);
}

TEST_F(TextTest, TaggedCharactersArePaintedInTheirColour) {
  // The label is blue, so a tag that failed to override it would leave blue in the pixels.
  label_->setColor({0, 0, 1, 1});
  label_->setText("<color=#FF0000>MMMM</color>");
  Draw();
  const auto pixels = label_->texture()->pixels();
  ASSERT_TRUE(pixels);
  int red = 0;
  for (int y = 0; y < pixels->height; ++y) {
    for (int x = 0; x < pixels->width; ++x) {
      const Rgba8 p = pixels->Get(x, y);
      // Empty pixels carry no ink to judge. Partly covered edge pixels are checked too and must
      // hold full red, so coverage lives in alpha alone.
      if (p.a == 0) continue;
      EXPECT_EQ(p.r, 255);
      EXPECT_EQ(p.b, 0);
      ++red;
    }
  }
  // Guards against a blank texture, for which the loop above would check nothing.
  EXPECT_GT(red, 20);
}

TEST_F(TextTest, LabelsUseTheirOwnFontBeforeTheCanvasDefault) {
  EXPECT_EQ(label_->ResolvedFont(), font_);
  const Font body = fonts_.Get("Noto Sans");
  label_->setFont(body);
  EXPECT_EQ(label_->ResolvedFont(), body);
  Draw();
  EXPECT_EQ(label_->layout().font(), body);
}

TEST_F(TextTest, WithoutAnyFontNothingIsDrawn) {
  // An empty Font is not valid, and the label has none of its own to fall back on.
  canvas_->setDefaultFont({});
  EXPECT_TRUE(Draw().quads.empty());
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
  label_->setText("");
  EXPECT_TRUE(Draw().quads.empty());
}

TEST_F(TextTest, PreferredSizeIsInCanvasUnitsOnAnyScreen) {
  label_->setText("Pick a dress for the party tonight");
  const glm::vec2 small = label_->PreferredSize();
  SetScreen(1080, 1920);
  // No frame runs here, so the canvas has to be told to take up the new screen size before the
  // label is measured again.
  canvas_->RefreshLayout();
  const glm::vec2 large = label_->PreferredSize();
  // The same text is laid out at 24 and then at 48 pixels, so the sizes in units agree closely but
  // not exactly.
  EXPECT_NEAR(small.x, large.x, large.x * 0.05f);
  EXPECT_NEAR(small.y, large.y, large.y * 0.05f);
  const glm::vec2 wrapped = label_->PreferredSize(300.0f);
  EXPECT_LE(wrapped.x, 300.0f);
  // At 300 units the sentence has to wrap, and a second line takes the height past one and a half
  // lines.
  EXPECT_GT(wrapped.y, large.y * 1.5f);
}

TEST_F(TextTest, LongTextShrinksToFitItsRectButNotBelowTheMinimum) {
  const std::string longLine =
      "Now let's find me something pretty to wear for the picnic in the park this afternoon!";
  label_->setText(longLine);
  // 96 units ask for 48 pixels, and the minimum of 24 units allows no less than 12.
  label_->setFontSize(96.0f);
  label_->setMinFontSize(24.0f);
  Draw();
  // 800 x 300 units at half scale is a 400 x 150 pixel box.
  const int fitted = label_->layout().pixelSize();
  EXPECT_LT(fitted, 48);
  EXPECT_GE(fitted, 12);
  EXPECT_LE(label_->layout().textSize().y, 150.0f);
  EXPECT_LE(label_->layout().textSize().x, 400.0f);

  // Short text keeps the size it asks for.
  label_->setText("Hi!");
  Draw();
  // The size is chosen afresh for the new text: the earlier shrinking does not stick.
  EXPECT_EQ(label_->layout().pixelSize(), 48);

  // Far too much text stops at the minimum size.
  std::string tooMuch;
  for (int i = 0; i < 12; ++i) tooMuch += longLine + " ";
  label_->setText(tooMuch);
  Draw();
  // Exactly the minimum, even if the text then overflows its rect.
  EXPECT_EQ(label_->layout().pixelSize(), 12);
}

TEST_F(TextTest, TypedTextKeepsTheSizeChosenForTheWholeLine) {
  const std::string line = "Now let's find me something pretty to wear!";
  label_->setFontSize(96.0f);
  label_->setMinFontSize(24.0f);
  // The size is fitted to this text instead of the visible one, so it must stay the whole line
  // while the label shows a part of it.
  label_->setSizingText(line);
  label_->setText(line);
  Draw();
  const int whole = label_->layout().pixelSize();
  label_->setText(line.substr(0, 3));
  Draw();
  EXPECT_EQ(label_->layout().pixelSize(), whole) << "the first letters are set as small";
}

}  // namespace
}  // namespace engine::ui
