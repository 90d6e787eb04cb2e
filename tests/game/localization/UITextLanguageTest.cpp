// A label that follows the language: its text and font are set when it
// shows, on every change of language in the same call, and again when it is
// shown after a change it missed; templates carry it by its textId.

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UserData.h"
#include "game/localization/Languages.h"
#include "game/localization/UITextLanguage.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace game {
namespace {

class UITextLanguageTest : public LocalizationFixture {
 protected:
  // Builds a visible label for one text id. Start() comes first in the tests, so the manager is
  // there when the label looks up its text.
  engine::ui::Text& Label(int textId) {
    engine::GameObject& object = world.CreateObject("Label");
    engine::ui::RequireRectTransform(object);
    auto& text = object.AddComponent<engine::ui::Text>();
    // A text that is in no language of the table, so a label that was not updated cannot pass by
    // chance.
    text.setText("unset");
    // The id arrives after the component has been added to an active object, so setting it has to
    // refresh the label too.
    object.AddComponent<UITextLanguage>().setTextId(textId);
    return text;
  }
};

// No change of language is made here. The text and font come from the device's Russian, chosen in
// Start(), as soon as the label is built.
TEST_F(UITextLanguageTest, ALabelShowsItsTextInTheLanguageOfTheStart) {
  deviceLanguages = {"ru_RU"};
  Start();
  engine::ui::Text& label = Label(1);
  EXPECT_EQ(label.text(), "Повторить");
  EXPECT_EQ(label.font().familyName(), "Noto Sans");
}

TEST_F(UITextLanguageTest, EveryLabelChangesWithTheLanguageAtOnce) {
  Localization& localization = Start();
  engine::ui::Text& settings = Label(0);
  engine::ui::Text& retry = Label(1);
  localization.ChangeLanguage(language::PORTUGUESE);
  EXPECT_EQ(settings.text(), "Configurações");
  EXPECT_EQ(retry.text(), "Tentar de novo");
  EXPECT_EQ(retry.font().familyName(), "DejaVu Sans");
  // A second change shows that the labels go on listening after the first one, and that the font
  // goes back from Portuguese's own slot to the shared one.
  localization.ChangeLanguage(language::VIETNAMESE);
  EXPECT_EQ(settings.text(), "Cài đặt");
  EXPECT_EQ(settings.font().familyName(), "Comfortaa");
}

TEST_F(UITextLanguageTest, AHiddenLabelIsRightWhenShownAgain) {
  Start();
  engine::ui::Text& label = Label(0);
  // Hidden, the label has shown English. Storing the id alone calls no listener, so the Indonesian
  // text can only come from the label reading the language again when it is activated.
  label.gameObject().SetActive(false);
  UserData::SetLanguageId(language::INDONESIAN);  // a change nobody announced
  label.gameObject().SetActive(true);
  EXPECT_EQ(label.text(), "Pengaturan");
}

TEST_F(UITextLanguageTest, ADestroyedLabelStopsListening) {
  Localization& localization = Start();
  engine::ui::Text& label = Label(0);
  // Counted with the label in place and compared as a difference, so other listeners to the same
  // event do not matter.
  const size_t listening = LanguageEvent::Instance()->ListenerCount(LanguageEvent::CHANGE_LANGUAGE);
  // The label reference is dead after this line and must not be read again.
  world.DestroyImmediate(label.gameObject());
  EXPECT_EQ(LanguageEvent::Instance()->ListenerCount(LanguageEvent::CHANGE_LANGUAGE),
            listening - 1);
  // No check follows because the call is the check: a listener left behind would run on a
  // destroyed component.
  localization.ChangeLanguage(language::RUSSIAN);  // must not reach the gone label
}

TEST_F(UITextLanguageTest, ATemplateLabelNamesItsTextById) {
  Write("Templates/RetryButton.json", R"({ "name": "RetryButton", "components": [
      { "type": "RectTransform" },
      { "type": "Text", "text": "placeholder" },
      { "type": "UITextLanguage", "textId": 1 } ] })");
  Localization& localization = Start();
  // Set before the instantiation, so the first text below proves that the template's textId is
  // applied when the object is built. The later change to Russian proves that the label also
  // listens.
  localization.ChangeLanguage(language::INDONESIAN);
  auto prefab = rt.resources()->Load<engine::Prefab>("Templates/RetryButton");
  ASSERT_TRUE(prefab) << prefab.ErrorText();
  engine::GameObject& button = rt.resources()->Instantiate(*prefab, world);
  const auto* text = button.GetComponent<engine::ui::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Coba lagi");
  ASSERT_NE(button.GetComponent<UITextLanguage>(), nullptr);
  EXPECT_EQ(button.GetComponent<UITextLanguage>()->textId(), 1);
  localization.ChangeLanguage(language::RUSSIAN);
  EXPECT_EQ(text->text(), "Повторить");
}

}  // namespace
}  // namespace game
