// A handwritten line of the diary types one character every 0.05 s, the
// untyped rest present but transparent so the words never shift, and tells
// the pen hand a stroke of exactly the typing time that ends where its words
// end; an empty line takes no time and shows nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "game/book/WorldLabel.h"
#include "game/diary/FillText.h"

namespace game {
namespace {

constexpr float PIXELS_PER_UNIT = 80.0f;
// In world units the box is 1000 / 80 = 12.5 wide.
constexpr float BOX_WIDTH_PX = 1000.0f;

class FillTextTest : public ::testing::Test {
 protected:
  FillText& Line(const std::string& words) {
    engine::GameObject& object = rt.world().CreateObject("Line");
    // The object stays inactive while it is put together, because the line takes its words from
    // the label when it wakes. Added to an active object, it could wake before the setup is
    // complete.
    object.SetActive(false);
    object.transform().setPosition({2.0f, 3.0f, 0.0f});
    object.AddComponent<engine::SpriteRenderer>();
    auto& label = object.AddComponent<WorldLabel>();
    engine::TextStyle style;
    style.font = fonts.Get(engine::FontLibrary::DISPLAY_FAMILY);
    style.pixelSize = 40;
    label.Setup(style, {BOX_WIDTH_PX, 80.0f}, PIXELS_PER_UNIT);
    label.SetText(words);
    auto& line = object.AddComponent<FillText>();
    object.SetActive(true);
    return line;
  }

  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) rt.Tick();
  }

  engine::Runtime rt;
  engine::FontLibrary fonts;
};

TEST_F(FillTextTest, ALineTakesItsWordsAndBlanksItsLabelWhenItWakes) {
  FillText& line = Line("Dear Diary,");
  EXPECT_EQ(line.TextToWrite(), "Dear Diary,");
  // One past the last character when counted from zero, so it equals the number of characters: 11
  // here, with the space and the comma.
  EXPECT_EQ(line.LastCharIndex(), 11);
  EXPECT_EQ(line.ShownText(), "");
}

struct TypingCase {
  const char* name;
  std::string words;
  int characters;  // letters, not bytes
};

class FillTextTypingTest : public FillTextTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(FillTextTypingTest, TypesOneCharacterEveryStepAndTheStrokeLastsAsLong) {
  const TypingCase& c = GetParam();
  FillText& line = Line(c.words);
  ASSERT_EQ(line.LastCharIndex(), c.characters);
  const PathData path = line.GetPath();
  // Twenty characters at 0.05 s make a stroke of one second, so pen and typing end together.
  EXPECT_FLOAT_EQ(path.Duration, static_cast<float>(c.characters) * FillText::INTERVAL);

  line.ShowContent();
  // Three frames of 1/60 s make one step of 0.05 s.
  const int frames = c.characters * 3;
  // An empty line is finished within ShowContent. It is handled apart because the count below
  // would come to minus one frame.
  if (c.characters == 0) {
    EXPECT_FALSE(line.IsTyping());
    EXPECT_EQ(line.ShownText(), "");
    Frames(1);
    EXPECT_EQ(line.ShownText(), "");
    return;
  }
  // Stops one frame short of the last step: for 20 characters, 59 frames leave 19 typed and the
  // 60th frame brings the last.
  Frames(frames - 1);
  EXPECT_EQ(line.CurrentCharIndex(), c.characters - 1);
  EXPECT_TRUE(line.IsTyping());
  Frames(1);
  EXPECT_EQ(line.CurrentCharIndex(), c.characters);
  EXPECT_EQ(line.ShownText(), c.words);
  // The end of typing is looked for one frame after the last character appears, so the line may
  // take that frame to finish.
  Frames(1);
  EXPECT_FALSE(line.IsTyping());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FillTextTypingTest,
    ::testing::Values(TypingCase{"TwentyCharacters", "Twenty characters!!!", 20},
                      TypingCase{"Empty", "", 0},
                      TypingCase{"VietnameseLettersCountOnce", "Nhật ký thân mến", 16},
                      TypingCase{"CyrillicLettersCountOnce", "Дорогой дневник", 15}),
    [](const ::testing::TestParamInfo<TypingCase>& param) { return param.param.name; });

TEST_F(FillTextTest, TheUntypedRestIsThereButTransparent) {
  FillText& line = Line("Twenty characters!!!");
  line.ShowContent();
  Frames(30);  // ten steps
  // ShownText includes the markup. Ten characters are visible, and the other ten stand inside a
  // colour whose alpha is zero, so they still take up their width in the layout.
  EXPECT_EQ(line.ShownText(), "Twenty cha<color=#00000000>racters!!!</color>");
}

TEST_F(FillTextTest, TheStrokeRunsFromTheLineStartToTheEndOfItsWords) {
  FillText& line = Line("Twenty characters!!!");
  const glm::vec3 start = line.LineStart();
  // The object's position is the middle of the box, so the line starts half a width to the left: 2
  // - 6.25 = -4.25.
  EXPECT_NEAR(start.x, 2.0f - BOX_WIDTH_PX * 0.5f / PIXELS_PER_UNIT, 1e-4f);
  EXPECT_NEAR(start.y, 3.0f, 1e-4f);
  const PathData path = line.GetPath();
  EXPECT_GT(path.Destination.x, start.x + 1.0f) << "the words have a width";
  // The right edge of the box is at -4.25 + 12.5 = 8.25. A destination there would mean that the
  // box was measured instead of the words.
  EXPECT_LT(path.Destination.x, start.x + BOX_WIDTH_PX / PIXELS_PER_UNIT)
      << "twenty characters end well inside the box";
  EXPECT_NEAR(path.Destination.y, start.y, 1e-4f);

  FillText& empty = Line("");
  EXPECT_NEAR(empty.GetPath().Destination.x, empty.LineStart().x, 1e-4f);
}

TEST_F(FillTextTest, ResetTextShowsTheWholeLineAndStopsTyping) {
  FillText& line = Line("Twenty characters!!!");
  line.ShowContent();
  // Six frames are two characters, so the reset comes in the middle of the typing.
  Frames(6);
  line.ResetText();
  EXPECT_EQ(line.ShownText(), "Twenty characters!!!");
  EXPECT_FALSE(line.IsTyping());
  // Time for two more steps; typing that still ran would put the transparent markup back into the
  // text.
  Frames(6);
  EXPECT_EQ(line.ShownText(), "Twenty characters!!!");
}

}  // namespace
}  // namespace game
