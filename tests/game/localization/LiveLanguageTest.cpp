// A change of language reaches the bubbles on screen in the same call: the
// pick-me line and the dialog line after the tear show the new language,
// the dialog as far as it was typed, each with the new language's font.

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Text.h"
#include "game/core/ScriptedEvent.h"
#include "game/localization/Languages.h"
#include "game/scripting/ChatBox.h"
#include "game/selection/SelectModel.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace game {
namespace {

// Runs the real dialog bubble against a small set of test texts and changes the language at three
// moments: with a line fully shown, with a line half typed, and before the bubble opens. Each test
// starts the localization, takes the bubble out of the cooked selection screen, gives it a line
// and then reads back the text it shows. Time passes only through TickSeconds.
class LiveLanguageTest : public LocalizationFixture {
 protected:
  LiveLanguageTest() {
    Write("BoxChatLocalizeData/Sellect/Sellect01.json",
          R"({ "type": "LocalizeSO", "listLocalizeInfo": [
              { "TextData": "Thank you!" }, { "TextData": "Cảm ơn bạn!" },
              { "TextData": "Спасибо!" }, { "TextData": "Obrigada!" },
              { "TextData": "Terima kasih!" } ] })");
  }

  // The game's dialog bubble, as the selection screen's prefab has it,
  // under the holder.
  ChatBox& Bubble() {
    auto* screen = testing::PlacePrefab<SelectModel>(*cooked, world, "Prefabs/SelectionScreen");
    engine::Transform* found = screen ? screen->transform().Find("Bubble") : nullptr;
    EXPECT_NE(found, nullptr);
    found->SetParent(&holder->transform(), false);
    return *found->gameObject().GetComponent<ChatBox>();
  }
  static std::string_view Shown(const ChatBox& bubble) { return bubble.ShownText(); }
  void TickSeconds(double seconds) {
    // Counts sixty ticks to the second. Adding 0.5 before the cast rounds to the nearest tick, so
    // a product just under a whole number does not lose one: 1.0 second gives 60.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) rt.Tick();
  }

  std::unique_ptr<engine::Resources> cooked = testing::MakeGameResources();
  engine::GameObject* holder = &world.CreateObject("Holder");
};

TEST_F(LiveLanguageTest, AnOpenPickMeBubbleChangesItsLineAndFont) {
  Localization& localization = Start();
  ChatBox& bubble = Bubble();
  bubble.SetTextLine(1);
  bubble.gameObject().SetActive(true);
  bubble.OnManualShow();
  EXPECT_EQ(Shown(bubble), "Retry");

  localization.ChangeLanguage(language::RUSSIAN);
  EXPECT_EQ(Shown(bubble), "Повторить");
  const auto* label = bubble.gameObject().GetComponentInChildren<engine::ui::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->font().familyName(), "Noto Sans");
}

TEST_F(LiveLanguageTest, ADialogBeingTypedGoesOnInTheNewLanguage) {
  Localization& localization = Start();
  ChatBox& bubble = Bubble();
  bubble.SetDialogLine(Configs::LOCALIZE_TYPE::SELECT, 1);
  bubble.gameObject().SetActive(true);
  bubble.OnTrigger(ScriptedEvent{});
  TickSeconds(ChatBox::OPEN_SECONDS + 0.2);  // a few letters typed
  // Makes sure the change of language really falls in the middle of typing; with nothing or
  // everything typed, the checks below would prove little.
  ASSERT_GT(bubble.TypedCharacters(), 0);
  ASSERT_LT(bubble.TypedCharacters(), bubble.LineCharacters());
  EXPECT_EQ(Shown(bubble).substr(0, 3), "Tha");

  localization.ChangeLanguage(language::VIETNAMESE);
  std::string shown(Shown(bubble));
  EXPECT_NE(shown.find("<color=#00000000>"), std::string::npos) << "still typing: " << shown;
  // The untyped rest is in the text already, wrapped in a fully transparent colour. With three
  // letters typed it would read "Cảm<color=#00000000> ơn bạn!</color>", so taking out both tags
  // must leave the whole line, with no English left in it.
  for (std::string_view tag : {"<color=#00000000>", "</color>"}) {
    if (const size_t at = shown.find(tag); at != std::string::npos) shown.erase(at, tag.size());
  }
  EXPECT_EQ(shown, "Cảm ơn bạn!") << "the typed part and the hidden rest, both Vietnamese";
  TickSeconds(1.0);
  EXPECT_EQ(Shown(bubble), "Cảm ơn bạn!");
}

TEST_F(LiveLanguageTest, AClosedBubbleOpensInTheLanguageOfTheMoment) {
  Localization& localization = Start();
  ChatBox& bubble = Bubble();
  // The line is chosen while the language is still English, yet the bubble opens in Indonesian:
  // its text must be looked up on opening, not kept from this call.
  bubble.SetDialogLine(Configs::LOCALIZE_TYPE::SELECT, 1);
  localization.ChangeLanguage(language::INDONESIAN);
  bubble.gameObject().SetActive(true);
  bubble.OnManualShow();
  EXPECT_EQ(Shown(bubble), "Terima kasih!");
}

}  // namespace
}  // namespace game
