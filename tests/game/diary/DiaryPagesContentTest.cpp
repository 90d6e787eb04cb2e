// The diary pages of the ten stories: every story has a left page with its
// title in every language and a right page with lines in every language,
// each line set in a face that has its letters, and a narration in each
// language that reads exactly the page's lines (the voice maker's script).
// A page's drawings are all on the page layer its camera renders, so the
// page's picture holds the page and nothing lying on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/FontCoverage.h"
#include "engine/text/TextLayout.h"
#include "game/book/WorldLabel.h"
#include "game/core/GameWorld.h"
#include "game/core/RenderLayers.h"
#include "game/core/Stories.h"
#include "game/core/UserData.h"
#include "game/diary/DiaryPage.h"
#include "game/diary/FillText.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Languages.h"
#include "game/localization/StaticTextSO.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// "<clip>/<code>" -> the words the voice script speaks.
std::map<std::string, std::string> VoiceScript() {
  std::map<std::string, std::string> spoken;
  // If the script cannot be opened, the loop never runs and the map stays empty. The test then
  // fails at its first lookup, naming the narration it could not find.
  std::ifstream in(fs::path(PDD_SOURCE_DIR) / "tools" / "voice" / "lines.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string clip, code, text;
    // The first two fields end at a tab, while the last one runs to the end of the line, so a tab
    // inside the spoken text would be kept.
    std::getline(fields, clip, '\t');
    std::getline(fields, code, '\t');
    std::getline(fields, text);
    // The key has the same form as the narration names on the pages: clip "a" in "en" becomes
    // "Voice/en/a". If a pair appears twice, the later line wins.
    spoken["Voice/" + code + "/" + clip] = text;
  }
  return spoken;
}

class DiaryPagesContentTest : public ::testing::Test {
 protected:
  void SetUp() override { rt.world().CreateObject("Events").AddComponent<LanguageEvent>(); }

  // Places a new copy of the prefab on each call, for example "Stories/Pages/Story3Left" for story
  // 3. Callers check the result for null before using it.
  DiaryPage* Page(int story, const char* side) {
    return testing::PlacePrefab<DiaryPage>(*resources, rt.world(),
                                           "Stories/Pages/Story" + std::to_string(story) + side);
  }

  engine::Runtime rt;
  GameWorld gameWorld{rt.world()};
  std::unique_ptr<engine::Resources> resources = testing::MakeGameResources();
};

TEST_F(DiaryPagesContentTest, EveryStoryHasATitledLeftPageAndARightPageInEveryLanguage) {
  const std::map<std::string, std::string> spoken = VoiceScript();
  // How many handwritten lines each story's right page has.
  const std::map<int, size_t> linesOf = {{1, 4}, {2, 4}, {3, 5}, {4, 4}, {5, 4},
                                         {6, 5}, {7, 4}, {8, 5}, {9, 4}, {10, 5}};
  // Stories are numbered from 1 to TOTAL_STORY inclusive, and the same number serves as the page
  // index and as the key of the line table. A new story therefore needs a row in that table too.
  for (int story = 1; story <= Configs::TOTAL_STORY; ++story) {
    SCOPED_TRACE("story " + std::to_string(story));
    DiaryPage* left = Page(story, "Left");
    DiaryPage* right = Page(story, "Right");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->PageIndex(), story);
    EXPECT_EQ(right->PageIndex(), story);
    ASSERT_NE(left->TitleText(), nullptr);
    ASSERT_EQ(left->TitleText()->TextData().size(), static_cast<size_t>(language::COUNT));
    EXPECT_TRUE(left->DiaryText().empty()) << "the left page is not written on";

    // Holders and narrations are both indexed by language id, so their sizes are asserted before
    // the loop below uses the id as an index.
    const std::vector<engine::Transform*> holders = right->DiaryTextDataHolder();
    ASSERT_EQ(holders.size(), static_cast<size_t>(language::COUNT));
    ASSERT_EQ(right->AudioData().size(), static_cast<size_t>(language::COUNT));
    for (int id = 0; id < language::COUNT; ++id) {
      SCOPED_TRACE(std::string(language::NameOf(id)));
      std::vector<std::string> words;
      // Each child of a holder must be a written line with both a label and a FillText. An extra
      // decorative child would fail the test.
      for (engine::Transform* child : holders[static_cast<size_t>(id)]->children()) {
        const auto* label = child->gameObject().GetComponent<WorldLabel>();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(child->gameObject().GetComponent<FillText>(), nullptr);
        // Lines not yet shown have not woken: their words are the label's.
        const auto* line = child->gameObject().GetComponent<FillText>();
        const std::string text = line->TextToWrite().empty() ? label->Text() : line->TextToWrite();
        ASSERT_FALSE(text.empty());
        // An empty result means the label's own font has each character of the line, so nothing
        // would be drawn as a missing glyph.
        EXPECT_TRUE(engine::MissingCharacters(text, label->Font()).empty())
            << "\"" << text << "\" in " << label->Font().familyName();
        words.push_back(text);
      }
      // Checked first, so a story without a row is reported as a failure instead of making at()
      // throw.
      ASSERT_EQ(linesOf.count(story), 1u);
      EXPECT_EQ(words.size(), linesOf.at(story));
      std::string page;
      // Joins the lines with single spaces and none in front: "A" and "B" give "A B". The voice
      // script must match this exactly, punctuation included.
      for (const std::string& w : words) page += (page.empty() ? "" : " ") + w;
      const std::string& narration = right->AudioData()[static_cast<size_t>(id)];
      const auto said = spoken.find(narration);
      // Must stop the test here, since the next line would otherwise dereference the end of the
      // map.
      ASSERT_NE(said, spoken.end()) << narration << " is not in the voice script";
      EXPECT_EQ(said->second, page) << narration;
    }
  }
}

TEST_F(DiaryPagesContentTest, EveryLineOfAPageHasOneSizeAndFitsItsBox) {
  for (int story = 1; story <= Configs::TOTAL_STORY; ++story) {
    DiaryPage* page = Page(story, "Right");
    ASSERT_NE(page, nullptr);
    for (int id = 0; id < language::COUNT; ++id) {
      SCOPED_TRACE("story " + std::to_string(story) + " in " + std::string(language::NameOf(id)));
      UserData::SetLanguageId(id);
      // Called directly instead of through the language event, so the saved id must be set first.
      // The list of lines is rebuilt here, and for that reason it is read again for each language.
      page->ChangeLanguageData();
      ASSERT_FALSE(page->DiaryText().empty());
      // The first line sets the size that the others must share, so a single line shrunk to fit
      // its box would be caught.
      const int size = page->DiaryText().front()->Label()->Style().pixelSize;
      EXPECT_GE(size, 30) << "still readable on the phone";
      for (const auto& line : page->DiaryText()) {
        const WorldLabel& label = *line->Label();
        EXPECT_EQ(label.Style().pixelSize, size) << line->TextToWrite();
        // Only the width is compared, measured with the label's own style. A line exactly as wide
        // as its box still fits.
        EXPECT_LE(engine::MeasureText(line->TextToWrite(), label.Style()).x, label.BoxPixels().x)
            << line->TextToWrite();
      }
    }
  }
  // Puts the first language back, so the last one of the loop does not stay in the saved data.
  UserData::SetLanguageId(0);
}

TEST_F(DiaryPagesContentTest, APagesCameraRendersExactlyThePagesOwnDrawings) {
  for (const char* side : {"Left", "Right"}) {
    SCOPED_TRACE(side);
    DiaryPage* page = Page(1, side);
    ASSERT_NE(page, nullptr);
    engine::Camera* camera = page->PageCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->gameObject().activeSelf()) << "it never draws on the screen";
    // The mask must be this one bit and nothing more. An extra bit would let objects lying on the
    // page into its picture.
    EXPECT_EQ(camera->cullingMask(), 1 << Configs::LAYER_DIARY_PAGE);
    EXPECT_TRUE(camera->orthographic());
    // The other half of the rule: a drawing on a different layer would be missing from the page's
    // picture, because the camera's mask holds only the page layer. The object's name is printed
    // to point at the stray piece.
    for (engine::SpriteRenderer* drawing :
         page->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      EXPECT_EQ(drawing->gameObject().layer(), Configs::LAYER_DIARY_PAGE)
          << drawing->gameObject().name();
    }
  }
}

}  // namespace
}  // namespace game
