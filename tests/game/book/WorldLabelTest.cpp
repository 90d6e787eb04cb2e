// A world label sets its text at its style's size, smaller when the text
// would not fit its box (a translation running longer than the line the
// box was drawn for), never below half that size; and a change of text and
// face at once paints once; a label on an object not shown yet paints when
// it wakes, not before.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "game/book/WorldLabel.h"

namespace game {
namespace {

// Sets text on world labels and checks the size they paint at and how often they paint. A label
// needs a sprite renderer on its object and a Setup with style and box before its text is set; it
// then looks for a size that fits and puts the painted picture into the renderer's sprite. The
// tests measure the text again at the chosen size, and count paints to show that unchanged or
// hidden labels do no work.
class WorldLabelTest : public ::testing::Test {
 protected:
  // The world owns the object, so the returned reference stays good for as long as the test keeps
  // the runtime. The box is in the same pixels as the text's size.
  WorldLabel& Label(glm::vec2 box, bool wrap) {
    engine::GameObject& object = rt.world().CreateObject("Label");
    object.AddComponent<engine::SpriteRenderer>();
    auto& label = object.AddComponent<WorldLabel>();
    engine::TextStyle style;
    style.font = fonts.Get(engine::FontLibrary::DISPLAY_FAMILY);
    style.pixelSize = 40;
    style.wrap = wrap;
    label.Setup(style, box, 100.0f);
    return label;
  }

  engine::Runtime rt;
  engine::FontLibrary fonts;
};

TEST_F(WorldLabelTest, AShortLineKeepsItsSize) {
  WorldLabel& label = Label({560.0f, 68.0f}, false);
  label.SetText("Drag to place");
  EXPECT_EQ(label.PaintedPixelSize(), 40);
}

TEST_F(WorldLabelTest, ALongLineIsSetSmallerUntilItFits) {
  WorldLabel& label = Label({560.0f, 68.0f}, false);
  label.SetText("Проведи, чтобы перевернуть страницу");
  EXPECT_LT(label.PaintedPixelSize(), 40);
  EXPECT_GE(label.PaintedPixelSize(), 20);
  engine::TextStyle fitted;
  fitted.font = fonts.Get(engine::FontLibrary::DISPLAY_FAMILY);
  fitted.pixelSize = label.PaintedPixelSize();
  // Measured without wrapping, as the label was set up, so the whole line has to fit the width of
  // 560.
  EXPECT_LE(engine::MeasureText(label.Text(), fitted).x, 560.0f);
}

TEST_F(WorldLabelTest, AWrappedLineShrinksUntilItsLinesFitTheHeight) {
  WorldLabel& label = Label({180.0f, 90.0f}, true);
  label.SetText("Мне так нравится!");
  engine::TextStyle fitted;
  fitted.font = fonts.Get(engine::FontLibrary::DISPLAY_FAMILY);
  fitted.pixelSize = label.PaintedPixelSize();
  // Wrapping and the width of 180 must match the label's own, or the text would break into other
  // lines and the height would mean nothing.
  fitted.wrap = true;
  EXPECT_LE(engine::MeasureText(label.Text(), fitted, 180.0f).y, 90.0f);
}

// Half of 40 is 20, and the size stops there even though the text still overflows the box.
TEST_F(WorldLabelTest, NeverBelowHalfItsSize) {
  WorldLabel& label = Label({60.0f, 20.0f}, false);
  label.SetText("A line far too long for so small a box, in any language at all");
  EXPECT_EQ(label.PaintedPixelSize(), 20);
}

TEST_F(WorldLabelTest, TextAndFaceTogetherPaintOnce) {
  WorldLabel& label = Label({560.0f, 68.0f}, false);
  label.SetText("Hold to choose");
  // Taken after the first text, so that only the paints of the calls below are counted.
  const int painted = label.PaintCount();
  label.SetTextAndFont("Удерживай, чтобы выбрать", fonts.Get("Noto Sans"));
  EXPECT_EQ(label.PaintCount(), painted + 1);
  EXPECT_EQ(label.Font().familyName(), "Noto Sans");
  label.SetTextAndFont("Удерживай, чтобы выбрать", fonts.Get("Noto Sans"));
  EXPECT_EQ(label.PaintCount(), painted + 1) << "nothing changed, nothing painted";
}

TEST_F(WorldLabelTest, ALabelNotShownYetPaintsWhenItWakes) {
  engine::GameObject& object = rt.world().CreateObject("Hidden label");
  // Switched off before the components are added, so that the label has not woken when its text
  // arrives.
  object.SetActive(false);
  object.AddComponent<engine::SpriteRenderer>();
  auto& label = object.AddComponent<WorldLabel>();
  engine::TextStyle style;
  style.font = fonts.Get(engine::FontLibrary::DISPLAY_FAMILY);
  style.pixelSize = 40;
  label.Setup(style, {560.0f, 68.0f}, 100.0f);
  label.SetText("Drag to place");
  label.SetTextAndFont("Kéo để đặt", fonts.Get("Noto Sans"));
  // Neither setting the text twice nor changing the face may paint yet, and the renderer must
  // still have no sprite.
  EXPECT_EQ(label.PaintCount(), 0);
  EXPECT_EQ(object.GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);

  object.SetActive(true);
  EXPECT_EQ(label.PaintCount(), 1) << "the last text is painted once, on waking";
  EXPECT_NE(object.GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  // The size is fitted on waking as well: this short line keeps the full 40.
  EXPECT_EQ(label.PaintedPixelSize(), 40);
}

}  // namespace
}  // namespace game
