// A diary page writes the lines of the player's language: a change of
// language rebuilds its line list from that language's holder (only that
// holder shown) and repaints its title, and a language beyond its holders
// falls back to its default lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "game/book/WorldLabel.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/diary/DiaryPage.h"
#include "game/diary/FillText.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/StaticTextSO.h"

namespace game {
namespace {

// Indexed by language id. There are five titles but only two line holders, so ids 2 and 4 can show
// that the title still follows the language while the lines fall back.
const std::vector<std::string> TITLES = {"A Rainy Day", "Một ngày mưa", "Дождливый день",
                                         "Um dia chuvoso", "Hari yang Hujan"};

// A page with holders for English and Vietnamese only, a default line, a
// title label and a title picture for each of those two languages.
class DiaryPageLanguageTest : public ::testing::Test {
 protected:
  // Builds the page by hand. Its object stays inactive until the last line, so the page wakes with
  // its holders, default lines, title and pictures already in place. The language is set first,
  // because the page picks its lines by the saved id.
  void SetUp() override {
    UserData::SetLanguageId(0);
    rt.world().CreateObject("Events").AddComponent<LanguageEvent>();
    engine::GameObject& object = rt.world().CreateObject("Page");
    object.SetActive(false);
    page = &object.AddComponent<DiaryPage>();
    std::vector<engine::Transform*> holders;
    // The position in the holder list is the language id, so English must come first and
    // Vietnamese second. Their line counts differ, two against one, so a line left over from the
    // previous language would show in the comparison.
    for (const auto& [code, lines] :
         {std::pair{"en", std::vector<std::string>{"Dear Diary,", "it rained."}},
          std::pair{"vi", std::vector<std::string>{"Nhật ký thân mến,"}}}) {
      engine::GameObject& holder = rt.world().CreateObject(code);
      holder.transform().SetParent(&object.transform());
      for (const std::string& words : lines) Line(words, &holder.transform());
      holders.push_back(&holder.transform());
    }
    page->SetDiaryTextDataHolder(holders);
    // The default line hangs on the page itself and not on a holder, so hiding a holder cannot
    // hide it.
    page->SetAllText({Line("A line for every language", &object.transform())});

    engine::GameObject& title = rt.world().CreateObject("Title");
    title.transform().SetParent(&object.transform());
    title.AddComponent<engine::SpriteRenderer>();
    auto& label = title.AddComponent<WorldLabel>();
    engine::TextStyle style;
    style.font = fonts.Get("Noto Sans");
    label.Setup(style, {800.0f, 100.0f}, 80.0f);
    auto titleText = std::make_shared<StaticTextSO>();
    titleText->SetTextData(TITLES);
    page->SetTitleText(titleText);
    page->SetTitleLabel(&label);

    engine::GameObject& picture = rt.world().CreateObject("TitlePicture");
    picture.transform().SetParent(&object.transform());
    page->SetTitle(&picture.AddComponent<engine::SpriteRenderer>());
    // Both pictures are the same white pixel. The test compares which sprite object is shown, not
    // what it looks like, so they only need to be separate objects.
    for (int i = 0; i < 2; ++i) {
      titleImages.push_back(engine::Sprite::Create(
          engine::Texture::FromPixels(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, {})));
    }
    page->SetTitleImages(titleImages);
    object.SetActive(true);
  }

  // The words go on the label before the FillText is added, since the FillText takes the text it
  // reports from its label. The returned pointer is not owned by the caller; the component lives
  // with its game object.
  FillText* Line(const std::string& words, engine::Transform* parent) {
    engine::GameObject& object = rt.world().CreateObject("Line");
    object.transform().SetParent(parent);
    object.AddComponent<engine::SpriteRenderer>();
    auto& label = object.AddComponent<WorldLabel>();
    engine::TextStyle style;
    style.font = fonts.Get("Noto Sans");
    label.Setup(style, {1000.0f, 80.0f}, 80.0f);
    label.SetText(words);
    return &object.AddComponent<FillText>();
  }

  // Collects the page's current lines in order. A line that no longer exists becomes "?", so the
  // comparison fails with a readable list instead of a crash.
  std::vector<std::string> Written() const {
    std::vector<std::string> words;
    for (const auto& line : page->DiaryText()) words.push_back(line ? line->TextToWrite() : "?");
    return words;
  }

  // The order matters: the event carries no language, so listeners have to find the new id already
  // saved when it fires.
  void SwitchTo(int languageId) {
    UserData::SetLanguageId(languageId);
    LanguageEvent::TriggerEvent(LanguageEvent::CHANGE_LANGUAGE);
  }

  engine::Runtime rt;
  GameWorld gameWorld{rt.world()};
  engine::FontLibrary fonts;
  DiaryPage* page = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> titleImages;
};

TEST_F(DiaryPageLanguageTest, ASwitchRebuildsTheLinesAndTheTitle) {
  struct Case {
    int languageId;
    std::vector<std::string> lines;
    std::vector<bool> holdersShown;
    int titleImage;
  };
  // The page starts in language 0, so the first row switches to 1 to make a real change, and the
  // second proves the way back. For ids 2 and 4 the fallback shows holder 0 and picture 0 along
  // with the default line.
  const Case cases[] = {
      {1, {"Nhật ký thân mến,"}, {false, true}, 1},
      {0, {"Dear Diary,", "it rained."}, {true, false}, 0},
      // Beyond the holders: the default lines.
      {2, {"A line for every language"}, {true, false}, 0},
      {4, {"A line for every language"}, {true, false}, 0},
  };
  // Checks the lines built on waking, before any switch, so a failure further down can be put down
  // to the language change.
  ASSERT_EQ(Written(), (std::vector<std::string>{"Dear Diary,", "it rained."}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languageId);
    SwitchTo(c.languageId);
    EXPECT_EQ(Written(), c.lines);
    const std::vector<engine::Transform*> holders = page->DiaryTextDataHolder();
    for (size_t i = 0; i < holders.size(); ++i) {
      EXPECT_EQ(holders[i]->gameObject().activeSelf(), c.holdersShown[i]) << "holder " << i;
    }
    // The title is looked up by the language id itself, but the picture by the row's own index,
    // because only two pictures exist: id 4 expects the fifth title with picture 0.
    EXPECT_EQ(page->TitleLabel()->Text(), TITLES[static_cast<size_t>(c.languageId)]);
    EXPECT_EQ(page->Title()->sprite(), titleImages[static_cast<size_t>(c.titleImage)]);
  }
}

}  // namespace
}  // namespace game
