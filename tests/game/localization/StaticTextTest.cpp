// A label with a text of its own follows the language like a table label,
// from code and from templates; without its text it leaves the label be.

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/Languages.h"
#include "game/localization/StaticText.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace game {
namespace {

// One text per language in the order of the language ids, English first and Indonesian last. A
// list with fewer entries does not load, as the last test shows.
constexpr const char* kTapHint = R"({ "type": "StaticTextSO", "TextData": [
    "Tap a doll", "Chạm vào búp bê", "Нажми на куклу", "Toque numa boneca", "Ketuk boneka" ] })";

class StaticTextTest : public LocalizationFixture {
 protected:
  // The base constructor has already set up the content folder, so the asset is on disk before a
  // test loads it.
  StaticTextTest() { Write("Texts/TapHint.json", kTapHint); }
};

TEST_F(StaticTextTest, ATemplateLabelFollowsTheLanguage) {
  Write("Templates/Hint.json", R"({ "name": "Hint", "components": [
      { "type": "RectTransform" },
      { "type": "Text", "text": "placeholder" },
      { "type": "StaticText", "textData": "Texts/TapHint" } ] })");
  Localization& localization = Start();
  // The language changes before the label exists. The first text below must therefore come from
  // the instantiation itself, and the one after it from an announced change.
  localization.ChangeLanguage(language::VIETNAMESE);
  auto prefab = rt.resources()->Load<engine::Prefab>("Templates/Hint");
  ASSERT_TRUE(prefab) << prefab.ErrorText();
  const auto* text = rt.resources()->Instantiate(*prefab, world).GetComponent<engine::ui::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Chạm vào búp bê");
  localization.ChangeLanguage(language::RUSSIAN);
  EXPECT_EQ(text->text(), "Нажми на куклу");
  EXPECT_EQ(text->font().familyName(), "Noto Sans");
}

// StaticText is added but gets no text asset. Neither adding it nor a later change of language may
// overwrite what the Text component already shows.
TEST_F(StaticTextTest, WithoutItsTextTheLabelIsLeftAlone) {
  Localization& localization = Start();
  engine::GameObject& object = world.CreateObject("Label");
  engine::ui::RequireRectTransform(object);
  auto& text = object.AddComponent<engine::ui::Text>();
  text.setText("as built");
  object.AddComponent<StaticText>();
  localization.ChangeLanguage(language::INDONESIAN);
  EXPECT_EQ(text.text(), "as built");
}

TEST_F(StaticTextTest, ATextSetInCodeShowsAtOnceAndFollowsTheLanguage) {
  Localization& localization = Start();
  localization.ChangeLanguage(language::PORTUGUESE);
  engine::GameObject& object = world.CreateObject("Label");
  engine::ui::RequireRectTransform(object);
  auto& text = object.AddComponent<engine::ui::Text>();
  auto& staticText = object.AddComponent<StaticText>();
  auto hint = rt.resources()->Load<StaticTextSO>("Texts/TapHint");
  ASSERT_TRUE(hint) << hint.ErrorText();
  // No change of language comes between this call and the check, so setTextData has to refresh the
  // label itself, in Portuguese, which was already current.
  staticText.setTextData(hint.asset);
  EXPECT_EQ(text.text(), "Toque numa boneca");
  localization.ChangeLanguage(language::ENGLISH);
  EXPECT_EQ(text.text(), "Tap a doll");
}

// Two texts for five languages make the load fail as a whole: the result tests false and carries
// an error naming the file, the field and the number found.
TEST_F(StaticTextTest, AShortTextIsRefused) {
  Write("Texts/Short.json", R"({ "type": "StaticTextSO", "TextData": ["Tap", "Chạm"] })");
  auto text = rt.resources()->Load<StaticTextSO>("Texts/Short");
  EXPECT_FALSE(text);
  // The message is searched for as a part, so the loader may put more text around it.
  EXPECT_NE(text.ErrorText().find("Texts/Short.json: TextData: 2 texts; it needs one per language"),
            std::string::npos)
      << text.ErrorText();
}

}  // namespace
}  // namespace game
