// Fonts as content: Font assets by resource path (family names looked up in
// the font folders, never files), and the labels and canvases of templates
// that name them.

#include <gmock/gmock.h>

#include "engine/content/FontAsset.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

class FontAssetTest : public ContentTest {
 protected:
  // Display has fallbacks and Body has none, and they name different families, so a test can tell
  // which of the two a label received. Both families must be installed on the machine running the
  // tests.
  void SetUp() override {
    Write("Fonts/Display.json", R"({ "type": "Font", "family": "Comfortaa",
                                     "fallbacks": ["Noto Sans", "DejaVu Sans"] })");
    Write("Fonts/Body.json", R"({ "type": "Font", "family": "Noto Sans" })");
  }

  // Every problem of a load, one per line, for substring checks.
  static std::string Problems(const ContentErrors& errors) { return AllErrors(errors); }
};

TEST_F(FontAssetTest, AFontAssetGivesTheFaceOfItsFamily) {
  auto display = resources.Load<FontAsset>("Fonts/Display");
  ASSERT_TRUE(display) << display.ErrorText();
  EXPECT_EQ(display->family(), "Comfortaa");
  EXPECT_EQ(display->fallbacks(), (std::vector<std::string>{"Noto Sans", "DejaVu Sans"}));
  // Stops here when the family is not installed, since the checks below would only repeat that
  // failure. The message says what to install.
  ASSERT_TRUE(display->font().valid()) << "install fonts-comfortaa";
  EXPECT_EQ(display->font().familyName(), "Comfortaa");
  // Listing fallbacks is not the same as using one: this stays false as long as the family itself
  // is found.
  EXPECT_FALSE(display->usesFallback());
  EXPECT_EQ(display->resourcePath(), "Fonts/Display");
  EXPECT_EQ(resources.Load<FontAsset>("Fonts/Display").asset, display.asset)
      << "loaded once and shared";

  auto body = resources.Load<FontAsset>("Fonts/Body");
  ASSERT_TRUE(body) << body.ErrorText();
  EXPECT_EQ(body->font().familyName(), "Noto Sans");
  EXPECT_NE(body->font(), display->font());
}

// The fallbacks are tried in the order written. "Nor This One" is skipped, and DejaVu Sans wins
// over Noto Sans because it comes first, although both are expected to be installed. The load
// still succeeds, so usesFallback is the way to notice the replacement.
TEST_F(FontAssetTest, AMissingFamilyGivesWayToTheFirstInstalledFallback) {
  Write("Fonts/Rare.json", R"({ "type": "Font", "family": "No Such Family",
                                "fallbacks": ["Nor This One", "DejaVu Sans", "Noto Sans"] })");
  auto rare = resources.Load<FontAsset>("Fonts/Rare");
  ASSERT_TRUE(rare) << rare.ErrorText();
  EXPECT_TRUE(rare->usesFallback());
  EXPECT_EQ(rare->font().familyName(), "DejaVu Sans");
}

// One row of the table below: a font file with a mistake in it, and the text its error must
// contain.
struct BadFont {
  const char* name;
  const char* document;
  const char* problem;  // "file: field: message" (the start of the message is enough)
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadFont. Without
// it, a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadFont& c, std::ostream* out) {
  *out << c.name;
}

// The rows cover families that are not installed, values of the wrong kind, files and paths where
// a family belongs, and an unknown field. The ".TTF" row shows that the case of the ending does
// not matter. A new row needs a unique name of letters and digits, because it becomes part of the
// test's name.
const BadFont kBadFonts[] = {
    {"UnknownFamily", R"({ "type": "Font", "family": "No Such Family" })",
     "Fonts/Bad.json: family: no font of the family \"No Such Family\" is installed"},
    {"UnknownFamilyAndFallbacks",
     R"({ "type": "Font", "family": "No Such Family", "fallbacks": ["Nor This One"] })",
     "Fonts/Bad.json: family: no font of the family \"No Such Family\" is installed, nor of its "
     "fallbacks"},
    {"FamilyMissing", R"({ "type": "Font", "fallbacks": ["Noto Sans"] })",
     "Fonts/Bad.json: family: missing"},
    {"FamilyNotAString", R"({ "type": "Font", "family": 12 })",
     "Fonts/Bad.json: family: expected a string"},
    {"FallbacksNotAList", R"({ "type": "Font", "family": "Comfortaa", "fallbacks": "Noto Sans" })",
     "Fonts/Bad.json: fallbacks: expected an array"},
    {"FallbackNotAString",
     R"({ "type": "Font", "family": "Comfortaa", "fallbacks": ["Noto Sans", 3] })",
     "Fonts/Bad.json: fallbacks[1]: expected a string"},
    {"FileInsteadOfAFamily", R"({ "type": "Font", "family": "Comfortaa-Regular.ttf" })",
     "Fonts/Bad.json: family: names a font file or a path"},
    {"PathInsteadOfAFamily", R"({ "type": "Font", "family": "fonts/Comfortaa" })",
     "Fonts/Bad.json: family: names a font file or a path"},
    {"FileAsAFallback",
     R"({ "type": "Font", "family": "Comfortaa", "fallbacks": ["Noto Sans", "DejaVuSans.TTF"] })",
     "Fonts/Bad.json: fallbacks[1]: names a font file or a path"},
    {"UnknownField", R"({ "type": "Font", "family": "Comfortaa", "size": 32 })",
     "Fonts/Bad.json: size: unknown field of Font (it has: family, fallbacks)"},
};

// Takes the font files from FontAssetTest and adds only the parameter, so the same setup runs
// before every row.
class BadFontTest : public FontAssetTest, public ::testing::WithParamInterface<BadFont> {};

// Each row is written to the same path, which is why every expected text starts with
// Fonts/Bad.json. The rows do not disturb one another, as each test has a folder and a Resources
// of its own.
TEST_P(BadFontTest, IsRefusedNamingTheFileAndTheField) {
  Write("Fonts/Bad.json", GetParam().document);
  auto bad = resources.Load<FontAsset>("Fonts/Bad");
  EXPECT_FALSE(bad);
  EXPECT_THAT(Problems(bad.errors), HasSubstr(GetParam().problem));
}

// Names each case after its row, so a failure reads as UnknownField rather than as an index that
// shifts when rows are added.
INSTANTIATE_TEST_SUITE_P(Fonts, BadFontTest, ::testing::ValuesIn(kBadFonts),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Covers the three ways a label can stand to its font: Title names one, Line leaves the field out,
// and Blank gives null. The canvas names Body as its default, which differs from Title's font, so
// the checks can tell a label's own font from an inherited one.
TEST_F(FontAssetTest, LabelsAndCanvasesOfATemplateGetTheFontsTheyName) {
  Write("Views/Bubble.json", R"({
      "components": [ { "type": "Canvas", "renderMode": "WorldSpace",
                        "defaultFont": "Fonts/Body" } ],
      "children": [
        { "name": "Title", "components": [ { "type": "Text", "text": "Pick me!",
                                             "font": "Fonts/Display" } ] },
        { "name": "Line", "components": [ { "type": "Text", "text": "Me, please!" } ] },
        { "name": "Blank", "components": [ { "type": "Text", "font": null } ] } ] })");
  auto display = resources.Load<FontAsset>("Fonts/Display");
  auto body = resources.Load<FontAsset>("Fonts/Body");
  ASSERT_TRUE(display && body);
  auto bubble = MustLoad("Views/Bubble");
  ASSERT_TRUE(bubble);

  GameObject& view = resources.Instantiate(*bubble, rt.world());
  const auto label = [](GameObject& root, const char* path) {
    return root.transform().Find(path)->gameObject().GetComponent<ui::Text>();
  };
  EXPECT_EQ(view.GetComponent<ui::Canvas>()->defaultFont(), body->font());
  EXPECT_EQ(label(view, "Title")->font(), display->font());
  // The label's own font wins over the canvas's default.
  EXPECT_EQ(label(view, "Title")->ResolvedFont(), display->font());
  // font() tells only what the label itself was given, while ResolvedFont() also looks to the
  // canvas. Code that draws text needs the second.
  EXPECT_FALSE(label(view, "Line")->font().valid()) << "no font of its own";
  EXPECT_EQ(label(view, "Line")->ResolvedFont(), body->font()) << "the canvas's font";
  // A null is accepted and leaves the label without a font, just as leaving the field out does.
  EXPECT_FALSE(label(view, "Blank")->font().valid());

  GameObject& copy = resources.Instantiate(view);
  EXPECT_EQ(label(copy, "Title")->font(), display->font()) << "a copy keeps the label's font";
  EXPECT_EQ(copy.GetComponent<ui::Canvas>()->defaultFont(), body->font());
}

// As BadFont, but the mistake lies in a component that names a font, so each row holds one
// component rather than a whole file.
struct BadFontField {
  const char* name;
  const char* component;
  const char* problem;
};

void PrintTo(const BadFontField& c, std::ostream* out) {
  *out << c.name;
}

// Fonts/None has no file, while Fonts/Unknown has one that fails to load because of its family;
// the two get different messages.
const BadFontField kBadFontFields[] = {
    {"NoSuchFont", R"({ "type": "Text", "font": "Fonts/None" })",
     "Views/Bad.json: components[0].font: no font \"Fonts/None\""},
    {"NotAPath", R"({ "type": "Text", "font": 3 })",
     "Views/Bad.json: components[0].font: expected the resource path of a font"},
    {"AnotherKindOfAsset", R"({ "type": "Text", "font": "Catalog/Shoes" })",
     "Views/Bad.json: components[0].font: \"Catalog/Shoes\" is a CatalogAsset, not a Font"},
    {"BrokenFontAsset", R"({ "type": "Canvas", "defaultFont": "Fonts/Unknown" })",
     "Views/Bad.json: components[0].defaultFont: font \"Fonts/Unknown\" could not be loaded"},
};

class BadFontFieldTest : public FontAssetTest,
                         public ::testing::WithParamInterface<BadFontField> {};

// The two extra files are written for every row, though only some rows name them. The row's
// component is the only one on the root, hence components[0] in each expected text.
TEST_P(BadFontFieldTest, IsAProblemOfTheTemplateAtThatField) {
  Write("Catalog/Shoes.json", R"({ "type": "CatalogAsset", "catalogId": 1 })");
  Write("Fonts/Unknown.json", R"({ "type": "Font", "family": "No Such Family" })");
  // Wraps the row's component in a template; the std::string on the left makes + join text rather
  // than add pointers.
  Write("Views/Bad.json", std::string(R"({ "components": [ )") + GetParam().component + R"( ] })");
  auto bad = resources.LoadPrefab("Views/Bad");
  EXPECT_FALSE(bad);
  EXPECT_THAT(Problems(bad.errors), HasSubstr(GetParam().problem));
}

// Sharing the prefix "Fonts" with the suite above is fine, because the full name also contains the
// class.
INSTANTIATE_TEST_SUITE_P(Fonts, BadFontFieldTest, ::testing::ValuesIn(kBadFontFields),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace engine::test
