// Every character of every text the player reads must be in the font its
// language is set in: a missing glyph shows as an empty box or a gap on the
// player's screen, and nothing else would notice. The font is the family its
// slot names, not a fallback that happens to be installed.
//
// Texts come from every JSON file of the cooked content (the fields of
// kTextFields); besides, kInCodeTexts holds sample lines and each language's
// whole alphabet, so every slot is proven to cover its languages, not only
// the letters today's texts happen to use.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/text/FontCoverage.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "game/content/GameContentTypes.h"
#include "game/localization/FontSlots.h"
#include "game/localization/Languages.h"
#include "tests/game/wardrobe/CookedContent.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The fields of content that hold text shown to the player, by key, wherever
// they sit in a file. A string is English, set in the English slot's font;
// an array of strings holds one text per language, indexed by language id.
// `insideType` limits a key to objects of that "type" (a Text component's
// "text"); empty means any object. `everyLanguage` marks a list of texts that
// every language shows as they are (the opponents' names), so each is checked
// in every slot. Content that brings a new kind of player text adds its field
// here.
struct TextField {
  std::string_view key;
  std::string_view insideType;
  bool everyLanguage = false;
};

constexpr TextField kTextFields[] = {
    {"textGoal", ""},       // a story's goal line
    {"_textGoal", ""},      // the same, as story data names it
    {"textGoalData", ""},   // a story's goal line in every language
    {"_textGoalData", ""},  // the same, as story data names it
    {"stringData", ""},     // localized strings, one per language
    {"TextData", ""},       // StaticTextSO (a string), _listLocalizeInfo[*] (per language)
    {"text", "Text"},       // labels of templates
    {"_textData", "BattleDialogSO"},   // a battle line, one per language
    {"names", "OpponentNames", true},  // the battle opponents' names, in every language
};

// One text the player reads, and where it comes from.
struct PlayerText {
  std::string file;
  std::string field;
  int languageId = language::ENGLISH;
  std::string text;
};

// The code points of a text (colour tags taken out) that `covers` rejects.
std::vector<char32_t> MissingInText(std::string_view markup, const engine::GlyphCheck& covers) {
  return engine::MissingCharacters(engine::ParseRichText(markup).visible, covers);
}

std::string Describe(const std::vector<char32_t>& codePoints) {
  std::string text;
  for (char32_t c : codePoints) text += (text.empty() ? "" : ", ") + engine::DescribeCodePoint(c);
  return text;
}

// --- The checking function itself ----------------------------------------------

enum class Check { AsciiOnly, LatinOnly, CyrillicOnly, Comfortaa };

struct CheckCase {
  const char* name;
  Check check;
  std::string_view markup;
  std::u32string missing;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
  *out << c.name;
}

const CheckCase kCheckCases[] = {
    {"LatinOnlyRejectsCyrillic", Check::LatinOnly, "Привет, мир", U"Приветм"},
    {"LatinOnlyTakesVietnamese", Check::LatinOnly, "Chạm vào búp bê để chọn", U""},
    {"AsciiOnlyRejectsMarkedLetters", Check::AsciiOnly, "Chạm vào búp bê", U"ạàúê"},
    {"EachMissingCharacterOnce", Check::AsciiOnly, "ăn ăn ĂN", U"ăĂ"},
    {"TagsAreNotText", Check::CyrillicOnly, "<color=#FF8800>Да</color> <color=#00000000>нет", U""},
    {"OtherTagsAreText", Check::CyrillicOnly, "<b>Да</b>", U"<b>/"},
    {"LineBreaksAreNotDrawn", Check::CyrillicOnly, "Да\nнет\tда", U""},
    {"ARealFontLacksAScript", Check::Comfortaa, "Pick me! ありがとう", U"ありがとう"},
};

class MissingCharactersTest : public ::testing::TestWithParam<CheckCase> {
 protected:
  engine::GlyphCheck CheckFor(Check check) {
    switch (check) {
      case Check::AsciiOnly:
        return [](char32_t c) { return c < 0x80; };
      case Check::LatinOnly:  // Latin and its extensions, spaces and punctuation included
        return [](char32_t c) { return c < 0x250 || (c >= 0x1E00 && c < 0x1F00); };
      case Check::CyrillicOnly:
        return [](char32_t c) { return c == U' ' || (c >= 0x400 && c < 0x530); };
      case Check::Comfortaa:
        font_ = library_.Get(engine::FontLibrary::DISPLAY_FAMILY);
        return [this](char32_t c) { return font_.Covers(c); };
    }
    return {};
  }

  engine::FontLibrary library_;
  engine::Font font_;
};

TEST_P(MissingCharactersTest, FindsTheCharactersAFontLacks) {
  const CheckCase& c = GetParam();
  const engine::GlyphCheck covers = CheckFor(c.check);
  if (c.check == Check::Comfortaa) {
    ASSERT_TRUE(font_.valid()) << "install fonts-comfortaa";
  }
  const std::vector<char32_t> missing = MissingInText(c.markup, covers);
  EXPECT_EQ(std::u32string(missing.begin(), missing.end()), c.missing)
      << "missing: " << Describe(missing);
}

INSTANTIATE_TEST_SUITE_P(FontCoverage, MissingCharactersTest, ::testing::ValuesIn(kCheckCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// --- Each language's letters ------------------------------------------------------

struct InCodeText {
  int languageId;
  std::string_view text;
};

// Sample lines in every language, and each language's alphabet with its
// digits and punctuation.
constexpr InCodeText kInCodeTexts[] = {
    {language::ENGLISH, "Tap a doll to choose her"},
    {language::ENGLISH, "Swipe up to set her free"},
    {language::ENGLISH, "Yay, I'm free! Thank you!"},
    {language::ENGLISH,
     "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:;!?'\"()-+%&/…’“”"},

    {language::VIETNAMESE, "Chạm vào một búp bê để chọn cô ấy"},
    {language::VIETNAMESE, "Vuốt lên để giải thoát cô ấy"},
    {language::VIETNAMESE, "Yay, mình được tự do rồi! Cảm ơn bạn!"},
    {language::VIETNAMESE,
     "aàáảãạ ăằắẳẵặ âầấẩẫậ eèéẻẽẹ êềếểễệ iìíỉĩị oòóỏõọ ôồốổỗộ ơờớởỡợ uùúủũụ ưừứửữự yỳýỷỹỵ đ"},
    {language::VIETNAMESE,
     "AÀÁẢÃẠ ĂẰẮẲẴẶ ÂẦẤẨẪẬ EÈÉẺẼẸ ÊỀẾỂỄỆ IÌÍỈĨỊ OÒÓỎÕỌ ÔỒỐỔỖỘ ƠỜỚỞỠỢ UÙÚỦŨỤ ƯỪỨỬỮỰ YỲÝỶỸỴ Đ"},

    {language::RUSSIAN, "Нажми на куклу, чтобы выбрать её"},
    {language::RUSSIAN, "Проведи вверх, чтобы освободить её"},
    {language::RUSSIAN, "Ура, я свободна! Спасибо!"},
    {language::RUSSIAN,
     "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя 0123456789 .,:;!?«»—"},

    {language::PORTUGUESE, "Toque numa boneca para escolhê-la"},
    {language::PORTUGUESE, "Deslize para cima para libertá-la"},
    {language::PORTUGUESE, "Oba, estou livre! Obrigada!"},
    {language::PORTUGUESE, "áàâãçéêíóôõúü ÁÀÂÃÇÉÊÍÓÔÕÚÜ ª º 0123456789 .,:;!?«»"},

    {language::INDONESIAN, "Ketuk boneka untuk memilihnya"},
    {language::INDONESIAN, "Geser ke atas untuk membebaskannya"},
    {language::INDONESIAN, "Hore, aku bebas! Terima kasih!"},
    {language::INDONESIAN, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789"},
};

// --- The content ---------------------------------------------------------------

// Walks one JSON document for the fields of kTextFields.
class TextCollector {
 public:
  TextCollector(std::string file, std::vector<PlayerText>& out)
      : file_(std::move(file)), out_(out) {}

  void Walk(const json& node, const std::string& field) {
    if (node.is_array()) {
      for (size_t i = 0; i < node.size(); ++i) Walk(node[i], field + "[" + std::to_string(i) + "]");
      return;
    }
    if (!node.is_object()) return;
    const auto type = node.find("type");
    std::string_view typeName;
    if (type != node.end() && type->is_string()) typeName = type->get_ref<const std::string&>();
    for (const auto& [key, value] : node.items()) {
      const std::string path = field.empty() ? key : field + "." + key;
      if (const TextField* textField = FindTextField(key, typeName)) {
        if (textField->everyLanguage) {
          CollectInEveryLanguage(value, path);
        } else {
          Collect(value, path);
        }
      }
      Walk(value, path);
    }
  }

 private:
  static const TextField* FindTextField(std::string_view key, std::string_view typeName) {
    for (const TextField& f : kTextFields) {
      if (f.key == key && (f.insideType.empty() || f.insideType == typeName)) return &f;
    }
    return nullptr;
  }

  // A dialog line's text is in the language of its entry:
  // "listLocalizeInfo[2].TextData" is Russian.
  static int LanguageOfField(const std::string& field) {
    static constexpr std::string_view kDialogEntries = "listLocalizeInfo[";
    const size_t at = field.rfind(kDialogEntries);
    if (at == std::string::npos) return language::ENGLISH;
    return std::stoi(field.substr(at + kDialogEntries.size()));
  }

  void Collect(const json& value, const std::string& field) {
    if (value.is_string()) {
      out_.push_back({file_, field, LanguageOfField(field), value.get<std::string>()});
      return;
    }
    if (value.is_array() &&
        std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); })) {
      for (size_t i = 0; i < value.size(); ++i) {
        out_.push_back({file_, field + "[" + std::to_string(i) + "]", static_cast<int>(i),
                        value[i].get<std::string>()});
      }
      return;
    }
    ADD_FAILURE() << file_ << ": " << field
                  << ": a text field holding neither a string nor a list of strings; teach "
                     "kTextFields what it holds";
  }

  // A list of texts every language shows unchanged: each in every language.
  void CollectInEveryLanguage(const json& value, const std::string& field) {
    if (!value.is_array() ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); })) {
      ADD_FAILURE() << file_ << ": " << field << ": expected a list of strings";
      return;
    }
    for (size_t i = 0; i < value.size(); ++i) {
      for (int languageId = 0; languageId < language::COUNT; ++languageId) {
        out_.push_back({file_, field + "[" + std::to_string(i) + "]", languageId,
                        value[i].get<std::string>()});
      }
    }
  }

  std::string file_;
  std::vector<PlayerText>& out_;
};

std::vector<PlayerText> CollectContentTexts(const fs::path& root) {
  std::vector<PlayerText> texts;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry);
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string file = fs::relative(path, root).generic_string();
    std::ifstream stream(path, std::ios::binary);
    const json document = json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
      ADD_FAILURE() << file << ": not JSON";
      continue;
    }
    TextCollector(file, texts).Walk(document, "");
  }
  return texts;
}

class SlotFontCoverageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test::CookedContentFolder();
    if (root_.empty()) GTEST_SKIP() << "the content is not built";
    resources_ = std::make_unique<engine::Resources>(engine::ResourcesOptions{root_, nullptr});
    RegisterGameContentTypes(resources_->types());
    auto slots = resources_->Load<FontSlots>(FontSlots::RESOURCE_PATH);
    ASSERT_TRUE(slots) << slots.ErrorText();
    slots_ = slots.asset;
    for (int slot = 0; slot < FontSlots::SLOT_COUNT; ++slot) {
      const engine::FontAsset& asset = *slots_->slots()[static_cast<size_t>(slot)];
      ASSERT_FALSE(asset.usesFallback())
          << "slot " << slot << " names \"" << asset.family()
          << "\", which is not installed: texts are checked against the family itself "
             "(tools/install-deps.sh installs the game's font packages)";
    }
  }

  // Reports every character of `text` that the font of its language's slot lacks.
  void ExpectCovered(const PlayerText& text) {
    const int slot = FontSlots::SlotOf(text.languageId);
    const engine::FontAsset& asset = *slots_->slots()[static_cast<size_t>(slot)];
    const engine::Font& font = asset.font();
    const std::vector<char32_t> missing =
        MissingInText(text.text, [&font](char32_t c) { return font.Covers(c); });
    EXPECT_TRUE(missing.empty()) << text.file << ": " << text.field << " ("
                                 << language::NameOf(text.languageId) << ", slot " << slot << ", "
                                 << asset.family() << "): no glyph for " << Describe(missing);
  }

  fs::path root_;
  std::unique_ptr<engine::Resources> resources_;
  std::shared_ptr<const FontSlots> slots_;
};

TEST_F(SlotFontCoverageTest, EveryContentTextIsCoveredByItsSlotsFont) {
  const std::vector<PlayerText> texts = CollectContentTexts(root_);
  ASSERT_FALSE(texts.empty()) << "no player texts found: do the names in kTextFields still match?";
  for (const PlayerText& text : texts) ExpectCovered(text);
}

TEST_F(SlotFontCoverageTest, EveryLanguagesAlphabetIsCoveredByItsSlotsFont) {
  for (const InCodeText& line : kInCodeTexts) {
    ExpectCovered({"(in code)", std::string(language::NameOf(line.languageId)), line.languageId,
                   std::string(line.text)});
  }
}

}  // namespace
}  // namespace game
