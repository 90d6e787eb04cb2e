// Loading the content a program cannot start without: each asset by what its
// file says it is, every problem named by file and field.

#include <ostream>
#include <string>
#include <vector>

#include "engine/content/RequiredContent.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::test {
namespace {

// Writes small content folders and asks LoadRequiredContent for paths in them, then looks at the
// list of problems it returns, which is empty when everything loaded. Require passes the fixture's
// resources along, so what is loaded ends up in the same cache that later Load calls read. Single
// failures are a table of BrokenCase entries run by one parameterized test, while folders, order
// and repeats have tests of their own.
class RequiredContentTest : public ContentTest {
 protected:
  ContentErrors Require(std::vector<std::string> paths) {
    return LoadRequiredContent(resources, paths);
  }
};

TEST_F(RequiredContentTest, EveryKindOfAssetLoadsByWhatItIs) {
  WritePicture("art/ui/button.png", 4, 4);
  Write("Views/Button.json",
        R"({ "components": [ { "type": "SpriteRenderer", "sprite": "art/ui/button" } ] })");
  Write("Catalogs/Bed.json", R"({ "type": "CatalogAsset", "catalogId": 1 })");
  // This clip has no type key and is expected to load all the same, as is the template above,
  // which has only components. Eyes and Blur name their type.
  Write("Anim/Wink.json", R"({ "name": "Wink", "length": 1, "tracks": [] })");
  Write("Anim/Eyes.json", R"({ "type": "AnimatorController",
      "layers": [ { "states": [ { "name": "Wink", "clip": "Anim/Wink" } ] } ] })");
  Write("Materials/Blur.json", R"({ "type": "Material", "effect": "Blur" })");
  // The picture is asked for by the same path a template's sprite field would use, without an
  // extension.
  const ContentErrors problems = Require({"Views/Button", "Catalogs/Bed", "Anim/Wink", "Anim/Eyes",
                                          "Materials/Blur", "art/ui/button"});
  EXPECT_TRUE(problems.empty()) << AllErrors(problems);
  // Loaded into the cache the game reads from.
  EXPECT_TRUE(resources.Load<CatalogAsset>("Catalogs/Bed").ok());
}

TEST_F(RequiredContentTest, AFolderLoadsEveryAssetInIt) {
  Write("Items/Bed.json", R"({ "type": "CatalogAsset", "catalogId": 1 })");
  Write("Items/Lamp.json", R"({ "type": "CatalogAsset", "catalogId": "two" })");
  // The slash at the end asks for a folder. Lamp has text where a number belongs, so exactly one
  // problem is expected and Bed adds none.
  const ContentErrors problems = Require({"Items/"});
  ASSERT_EQ(problems.size(), 1u) << AllErrors(problems);
  EXPECT_EQ(problems[0].file, "Items/Lamp.json");
  EXPECT_EQ(problems[0].field, "catalogId");
}

// One broken file and the problem it must cause. In expected, file and field are compared whole,
// but message only has to occur in the reported text, so an empty message accepts any wording.
struct BrokenCase {
  const char* name;
  const char* file;  // written with `text`
  const char* text;
  const char* path;  // required
  ContentError expected;
  // GoogleTest finds this by argument type and prints the case's name instead of the bytes of the
  // struct.
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the folder and Require from the fixture above and adds GetParam, which gives the current
// row of the table.
class BrokenRequiredContentTest : public RequiredContentTest,
                                  public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenRequiredContentTest, IsReportedByFileAndField) {
  const BrokenCase& c = GetParam();
  // Tests the first character, so a case with an empty file name writes nothing and the path is
  // asked for in a folder without it.
  if (*c.file) Write(c.file, c.text);
  const ContentErrors problems = Require({c.path});
  // Fatal, because the checks below read the first problem. Further problems are allowed.
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems[0].file, c.expected.file) << AllErrors(problems);
  EXPECT_EQ(problems[0].field, c.expected.field) << AllErrors(problems);
  EXPECT_NE(problems[0].message.find(c.expected.message), std::string::npos) << AllErrors(problems);
}

// Where a file was read, the problem names it with its .json ending; where nothing was found, it
// repeats the path as it was asked for. The last argument turns each case's name into part of the
// test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenRequiredContentTest,
    ::testing::Values(
        BrokenCase{
            "Missing", "", "", "Stories/Story1", {"Stories/Story1", "", "no asset has this path"}},
        BrokenCase{"MalformedJson",
                   "Stories/Story1.json",
                   "{ \"components\": [",
                   "Stories/Story1",
                   {"Stories/Story1.json", "", ""}},
        BrokenCase{"UnknownComponent",
                   "Stories/Story1.json",
                   R"({ "components": [ { "type": "Unicorn" } ] })",
                   "Stories/Story1",
                   {"Stories/Story1.json", "components[0].type", "Unicorn"}},
        BrokenCase{"WrongFieldType",
                   "Stories/Story1.json",
                   R"({ "components": [ { "type": "Probe", "count": "many" } ] })",
                   "Stories/Story1",
                   {"Stories/Story1.json", "components[0].count", ""}},
        BrokenCase{"MissingReferencedAsset",
                   "Stories/Story1.json",
                   R"({ "components": [ { "type": "SpriteRenderer", "sprite": "art/gone" } ] })",
                   "Stories/Story1",
                   {"Stories/Story1.json", "components[0].sprite", "art/gone"}},
        BrokenCase{"UnknownDataAssetType",
                   "Catalogs/Bed.json",
                   R"({ "type": "Sofa" })",
                   "Catalogs/Bed",
                   {"Catalogs/Bed.json", "type", "Sofa"}},
        BrokenCase{"EmptyFolder", "", "", "Items/", {"Items/", "", "no folder of assets"}},
        BrokenCase{"PathOutsideTheContent", "", "", "../secrets", {"../secrets", "", ""}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RequiredContentTest, EachProblemIsToldOnceInTheOrderAsked) {
  Write("Catalogs/Bed.json", R"({ "type": "CatalogAsset", "catalogId": "one" })");
  Write("Items/Bunk.json", R"({ "type": "ItemAsset", "catalog": "Catalogs/Bed" })");
  // Bed is asked for twice, before and after a path that does not exist. Its one problem must
  // appear once, at the place of the first request. Bunk refers to Bed but is not asked for, so it
  // adds nothing.
  const ContentErrors problems = Require({"Catalogs/Bed", "Missing/Thing", "Catalogs/Bed"});
  ASSERT_EQ(problems.size(), 2u) << AllErrors(problems);
  EXPECT_EQ(problems[0].file, "Catalogs/Bed.json");
  EXPECT_EQ(problems[1].file, "Missing/Thing");
}

}  // namespace
}  // namespace engine::test
