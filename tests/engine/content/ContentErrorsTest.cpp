// Every kind of content problem is reported, never thrown, and names the
// file and the field it is in, as "file: field: message".

#include "tests/engine/content/ContentFixture.h"

namespace engine::test {
namespace {

// One row of a table-driven test: the files to write, what to load, and the text its problems must
// contain. NamesTheFileAndTheField runs once for each row, so a new kind of mistake needs a new
// row and no new code.
struct BadContent {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // file -> text
  const char* load;                   // a template path, or "data:" + a data asset path
  std::vector<std::string> expected;  // each must be (part of) one problem's text
};

// Documents beyond the sizes content is held to, made rather than written out.
std::string DeeplyNestedText(int levels) {
  // Two levels give { "name": "X", "n": [[]] }. The text is well formed, so only its depth can be
  // the reason for refusing it.
  return R"({ "name": "X", "n": )" + std::string(static_cast<size_t>(levels), '[') +
         std::string(static_cast<size_t>(levels), ']') + " }";
}
std::string LongListText(size_t length) {
  // The list opens with one entry and the loop adds the rest, so length counts all of them. 10'001
  // is one more than the limit allows.
  std::string list = R"({ "name": "X", "n": [0)";
  for (size_t i = 1; i < length; ++i) list += ",0";
  return list + "] }";
}
std::string DeepTemplateText(int depth) {
  std::string text;
  // Each step adds an object and a list, two levels of JSON. A depth of 30 makes 61 levels, under
  // the limit of 64 for the text, but 31 nested objects, over the limit of 24, so the message
  // about objects is the one that appears.
  for (int i = 0; i < depth; ++i) text += R"({ "children": [ )";
  text += "{}";
  for (int i = 0; i < depth; ++i) text += " ] }";
  return text;
}
std::string WideTemplateText(size_t perLevel) {
  std::string level = "{}";
  // Each pass wraps perLevel copies of the text so far in a new parent. With 80, the first pass
  // gives 81 objects and the second 1 + 80 * 81 = 6481, over the limit of 5000. Lists of 80 and
  // three levels of objects stay within the other limits.
  for (int depth = 0; depth < 2; ++depth) {
    std::string wider = R"({ "children": [ )" + level;
    // Starts at 1 because wider already holds the first copy.
    for (size_t i = 1; i < perLevel; ++i) wider += ", " + level;
    level = wider + " ] }";
  }
  return level;
}

// Small documents with one thing wrong each.
const BadContent kBadContent[] = {
    {"NumberBeyondADouble",
     {{"Bad/T.json", R"({ "children": [ { "position": [1e400, 0, 0] } ] })"}},
     "Bad/T",
     {"Bad/T.json: not usable JSON: number overflow parsing '1e400'"}},
    {"NestedTooDeep",
     {{"Bad/T.json", DeeplyNestedText(10'000)}},
     "Bad/T",
     {"Bad/T.json: nested deeper than 64 levels"}},
    {"ListTooLong",
     {{"Bad/T.json", LongListText(10'001)}},
     "Bad/T",
     {"Bad/T.json: a list longer than 10000 entries"}},
    {"TemplateTooDeep",
     {{"Bad/T.json", DeepTemplateText(30)}},
     "Bad/T",
     {"Bad/T.json: children[0].children[0]", "objects nested deeper than 24 levels"}},
    {"TemplateWithTooManyObjects",
     {{"Bad/T.json", WideTemplateText(80)}},
     "Bad/T",
     {"more than 5000 objects in one template"}},
    {"MalformedJson",
     {{"Bad/T.json", R"({ "name": "X", )"}},
     "Bad/T",
     {"Bad/T.json: not valid JSON: parse error at line 1"}},
    {"UnknownComponentType",
     {{"Bad/T.json", R"({ "components": [ { "type": "Sparkle" } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].type: unknown component type \"Sparkle\""}},
    {"ComponentWithoutType",
     {{"Bad/T.json", R"({ "components": [ { "sprite": null } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0]: a component needs a \"type\""}},
    {"WrongFieldType",
     {{"Bad/T.json",
       R"({ "children": [ { "components": [ { "type": "SpriteRenderer", "sortingOrder": "3" } ] } ] })"}},
     "Bad/T",
     {"Bad/T.json: children[0].components[0].sortingOrder: expected a whole number"}},
    {"FractionForAWholeNumber",
     {{"Bad/T.json", R"({ "components": [ { "type": "Probe", "count": 1.5 } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].count: expected a whole number, not 1.5"}},
    {"UnknownField",
     {{"Bad/T.json",
       R"({ "components": [ { "type": "SpriteRenderer", "colour": "#FFFFFFFF" } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].colour: unknown field of SpriteRenderer (it has: enabled, sprite, "
      "color"}},
    {"UnknownObjectField",
     {{"Bad/T.json", R"({ "children": [ { "positon": [0, 0, 0] } ] })"}},
     "Bad/T",
     {"Bad/T.json: children[0].positon: unknown field"}},
    {"MissingSprite",
     {{"Stories/Story1.json",
       R"({ "children": [ {}, {}, { "components": [ { "type": "SpriteRenderer", "sprite": "art/x" } ] } ] })"}},
     "Stories/Story1",
     {"Stories/Story1.json: children[2].components[0].sprite: no sprite \"art/x\""}},
    {"BadEnumName",
     {{"Bad/T.json", R"({ "components": [ { "type": "Camera", "clearFlags": "Sky" } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].clearFlags: unknown CameraClearFlags \"Sky\" (expected "
      "SolidColor, DepthOnly or Nothing)"}},
    {"BadColour",
     {{"Bad/T.json", R"({ "components": [ { "type": "SpriteRenderer", "color": "#GG0000" } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].color: expected a colour"}},
    {"ColourOutOfRange",
     {{"Bad/T.json",
       R"({ "components": [ { "type": "SpriteRenderer", "color": [255, 0, 0, 1] } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].color: colour channel 0 is 255, outside 0 to 1"}},
    {"LayerOutOfRange",
     {{"Bad/T.json", R"({ "layer": 40 })"}},
     "Bad/T",
     {"Bad/T.json: layer: 40 is out of range (0 to 31)"}},
    {"ReferenceToNoObject",
     {{"Bad/T.json", R"({ "components": [ { "type": "Probe", "target": "Missing/Thing" } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].target: no object \"Missing/Thing\" in this template"}},
    {"ReferenceToObjectWithoutTheComponent",
     {{"Bad/T.json",
       R"({ "components": [ { "type": "Probe", "camera": "Child" } ], "children": [ { "name": "Child" } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].camera: no Camera on \"Child\""}},
    {"ReferenceToComponentOfTheWrongKind",
     {{"Bad/T.json",
       R"({ "components": [ { "type": "Probe", "camera": { "path": "", "component": "Probe" } } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].camera: the Probe on \"\" is not a Camera"}},
    {"BadReferenceInAList",
     {{"Bad/T.json", R"({ "components": [ { "type": "Probe", "points": ["", "Nope"] } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].points[1]: no object \"Nope\" in this template"}},
    {"BadFieldInANestedRecord",
     {{"Bad/T.json",
       R"({ "components": [ { "type": "ParticleEmitter",
            "settings": { "bursts": [ { "count": 1 }, { "count": "many" } ] } } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].settings.bursts[1].count: expected a whole number"}},
    {"PathOutsideTheContentFolder",
     {{"Bad/T.json", R"({ "components": [ { "type": "Probe", "icon": "../secret" } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].icon: resource paths may not contain . or .. steps"}},
    {"PathWithExtension",
     {{"Bad/T.json", R"({ "components": [ { "type": "Probe", "icon": "art/x.png" } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].icon: resource paths leave out the file extension (\"art/x\")"}},
    {"TemplateNamingItself",
     {{"Bad/T.json", R"({ "type": "ThemeAsset", "itemSets": ["Bad/A"] })"},
      {"Bad/A.json", R"({ "components": [ { "type": "Holder", "next": "Bad/A" } ] })"}},
     "data:Bad/T",
     {"Bad/A.json: components[0].next: \"Bad/A\" needs itself"}},
    {"BrokenAssetNamedByAField",
     {{"Bad/T.json", R"({ "type": "ItemAsset", "catalog": "Bad/C" })"},
      {"Bad/C.json", R"({ "type": "CatalogAsset", "catalogId": true })"}},
     "data:Bad/T",
     {"Bad/T.json: catalog: data asset \"Bad/C\" could not be loaded",
      "Bad/C.json: catalogId: expected a whole number"}},
    {"DataAssetOfTheWrongTypeInAField",
     {{"Bad/T.json", R"({ "type": "ItemAsset", "catalog": "Bad/Theme" })"},
      {"Bad/Theme.json", R"({ "type": "ThemeAsset" })"}},
     "data:Bad/T",
     {"Bad/T.json: catalog: \"Bad/Theme\" is a ThemeAsset, not a CatalogAsset"}},
    {"UnknownDataAssetType",
     {{"Bad/T.json", R"({ "type": "ThemeDataSO" })"}},
     "data:Bad/T",
     {"Bad/T.json: type: unknown data asset type \"ThemeDataSO\" (registered: CatalogAsset"}},
    {"DataAssetWithoutType",
     {{"Bad/T.json", R"({ "catalogId": 1 })"}},
     "data:Bad/T",
     {"Bad/T.json: type: missing"}},
    {"ObjectReferenceInADataAsset",
     {{"Bad/T.json", R"({ "type": "Pointing", "who": "Child" })"}},
     "data:Bad/T",
     {"Bad/T.json: who: refers to the object \"Child\", but only fields of a template's "
      "components can refer to its objects"}},
    {"FieldSetInCodeOnly",
     {{"Bad/T.json", R"({ "components": [ { "type": "Probe", "runtimeOnly": 3 } ] })"}},
     "Bad/T",
     {"Bad/T.json: components[0].runtimeOnly: Probe.runtimeOnly is set in code only"}},
    {"DataAssetLoadedAsTemplate",
     {{"Bad/T.json", R"({ "type": "CatalogAsset" })"}},
     "Bad/T",
     {"Bad/T.json: type: templates have no type; this file is a \"CatalogAsset\""}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadContent. Without it, a failure would print the row as raw bytes.
void PrintTo(const BadContent& bad, std::ostream* out) {
  *out << bad.name;
}

// Its field names another template, which lets the TemplateNamingItself row build a template that
// needs itself.
class Holder : public Component {
 public:
  std::shared_ptr<const Prefab> next;
};
// A data asset with a reference to an object, which only components in a template can have filled
// in. The ObjectReferenceInADataAsset row expects that refusal.
struct Pointing : DataAsset {
  GameObject* who = nullptr;
};

// ContentTest supplies the folder and the resources, and WithParamInterface adds the current row
// on top of it.
class ContentErrorsTest : public ContentTest, public ::testing::WithParamInterface<BadContent> {
 protected:
  ContentErrorsTest() {
    // Registered before anything is loaded: otherwise the rows that use these types would fail
    // with an unknown type instead of the problem they are about. The strings are the names the
    // JSON uses.
    resources.types().RegisterComponent<Holder>("Holder").Field("next", &Holder::next);
    resources.types().RegisterDataAsset<Pointing>("Pointing").Field("who", &Pointing::who);
  }
};

TEST_P(ContentErrorsTest, NamesTheFileAndTheField) {
  const BadContent& bad = GetParam();
  // All files are written before loading, because the one that is loaded may name the others.
  for (const auto& [file, text] : bad.files) Write(file, text);
  const std::string load = bad.load;
  // The two loaders return different result types, so the parts that both share are copied out
  // here and checked once below.
  ContentErrors errors;
  bool loaded = false;
  if (load.starts_with("data:")) {
    // Drops the five characters of "data:", so "data:Bad/T" loads "Bad/T".
    auto result = resources.LoadDataAsset(load.substr(5));
    loaded = result.asset != nullptr;
    errors = result.errors;
  } else {
    auto result = resources.LoadPrefab(load);
    loaded = result.asset != nullptr;
    errors = result.errors;
  }
  EXPECT_FALSE(loaded) << "broken content is not handed out";
  // Each expected text may be found in any problem, in any order, and further problems are
  // allowed. Two texts may also match the same problem, as the two for TemplateTooDeep can.
  for (const std::string& expected : bad.expected) {
    bool found = false;
    for (const ContentError& e : errors) {
      found = found || e.ToString().find(expected) != std::string::npos;
    }
    EXPECT_TRUE(found) << "expected \"" << expected << "\" among:\n" << AllErrors(errors);
  }
  // Covers every problem reported, including those the row does not list. No field is demanded,
  // since a problem such as malformed JSON belongs to the file as a whole.
  for (const ContentError& e : errors) {
    EXPECT_FALSE(e.file.empty()) << e.ToString();
    EXPECT_FALSE(e.message.empty()) << e.ToString();
  }
}

// The generator uses the row's name in place of an index, so a failing test says which kind of
// mistake it was and reordering the table renames nothing.
INSTANTIATE_TEST_SUITE_P(EveryKind, ContentErrorsTest, ::testing::ValuesIn(kBadContent),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ContentTest, AllProblemsOfAFileAreReportedTogether) {
  // The mistakes are spread over the root, two components and a child, with two of them in one
  // component. A loader that stopped at the first, or gave up on the file at the unknown type,
  // would miss the later ones.
  Write("Bad/Many.json", R"({
    "layer": -1,
    "components": [ { "type": "SpriteRenderer", "sprite": "art/none", "flipX": 1 },
                    { "type": "Nope" } ],
    "children": [ { "active": "yes" } ] })");
  auto result = resources.LoadPrefab("Bad/Many");
  EXPECT_FALSE(result);
  const std::string text = result.ErrorText();
  // Each part ends at the colon after the field, so the wording of the messages can change without
  // touching this test.
  for (const char* part :
       {"Bad/Many.json: layer:", "Bad/Many.json: components[0].sprite:",
        "Bad/Many.json: components[0].flipX:", "Bad/Many.json: components[1].type:",
        "Bad/Many.json: children[0].active:"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << " missing from:\n" << text;
  }
}

TEST_F(ContentTest, AMissingTemplateIsNotFoundRatherThanBroken) {
  auto missing = resources.LoadPrefab("Views/NoSuchView");
  EXPECT_FALSE(missing);
  // This flag lets a caller tell a template that does not exist from one that exists but cannot be
  // used; both convert to false.
  EXPECT_TRUE(missing.notFound);
  EXPECT_NE(missing.ErrorText().find("Views/NoSuchView.json: no such file"), std::string::npos);

  // An unclosed list: the file is there but cannot be parsed, so notFound must stay false.
  Write("Views/Broken.json", "[");
  auto broken = resources.LoadPrefab("Views/Broken");
  EXPECT_FALSE(broken);
  EXPECT_FALSE(broken.notFound);
  // A later request reads the file again: it may have been fixed.
  Write("Views/Broken.json", "{}");
  // An empty object is a valid template, since no field is required. Success here also shows that
  // the earlier failure was not remembered for this path.
  EXPECT_TRUE(resources.LoadPrefab("Views/Broken"));
}

}  // namespace
}  // namespace engine::test
