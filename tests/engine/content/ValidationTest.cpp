// Whole-folder checks (ValidateAll, the --validate-content command) and
// the rules the game adds beyond fields (validators).

#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/content/ContentFixture.h"

namespace engine::test {
namespace {

// Runs the check over a whole content folder and compares the problems as text of the form "file:
// field: message". ValidateAll returns the problems with a count of files, and
// ValidateContentCommand prints such a result and returns 0 for good content or 1 for bad.
// Mentions looks for a part of one problem's text, so a test can name the problem it cares about
// whatever else is reported. Validators are registered before the files they judge are loaded,
// because they run as part of loading. The table at the end covers content that is unusable in
// itself, one broken thing per folder.
bool Mentions(const ContentErrors& errors, std::string_view text) {
  for (const ContentError& e : errors) {
    if (e.ToString().find(text) != std::string::npos) return true;
  }
  return false;
}

class ValidationTest : public ContentTest {
 protected:
  // A small content folder with a good file of every kind.
  void WriteGoodContent() {
    WritePicture("art/ui/button.png", 4, 4);
    Write("art/ui/_folder.sprite.json", R"({ "pixelsPerUnit": 1 })");
    Write("art/ui/button.sprite.json", R"({ "pivot": [0.5, 0], "nineSlicePx": [1, 1, 1, 1] })");
    // Has no type and nothing that marks it as an asset. It is counted as a checked file but must
    // not be reported, which the next tests rely on.
    Write("art/notes.json", R"({ "version": 1, "anything": ["goes", "here"] })");
    Write("Views/SettingView.json",
          R"({ "components": [ { "type": "SpriteRenderer", "sprite": "art/ui/button" } ] })");
    Write("Catalogs/Bed.json", R"({ "type": "CatalogAsset", "catalogId": 1 })");
    Write("ItemData/Bed/Bunk.json", R"({ "type": "ItemAsset", "catalog": "Catalogs/Bed" })");
    // Without a type this clip may name a sprite, "Wink", for which no picture is written here.
    // Blink states its type and names a real sprite path.
    Write("Anim/Wink.json", R"({ "name": "Wink", "length": 1,
        "tracks": [ { "path": "", "property": "sprite", "keys": [ { "time": 0, "sprite": "Wink" } ] } ] })");
    Write("Anim/Blink.json", R"({ "type": "AnimationClip", "length": 1,
        "tracks": [ { "path": "", "property": "sprite",
                      "keys": [ { "time": 0, "sprite": "art/ui/button" } ] } ] })");
    Write("Anim/Eyes.json", R"({ "type": "AnimatorController",
        "layers": [ { "states": [ { "name": "Blink", "clip": "Anim/Blink" } ] } ] })");
    Write("Materials/Blur.json", R"({ "type": "Material", "effect": "Blur",
        "floats": { "_BlurAmount": 0.5 } })");
  }
};

TEST_F(ValidationTest, GoodContentPasses) {
  WriteGoodContent();
  // Stands for the paths the game's code uses: two assets and, with a slash at the end, a folder.
  const std::vector<std::string> named{"Views/SettingView", "art/ui/button", "ItemData/Bed/"};
  ValidationSummary summary = resources.ValidateAll(named);
  EXPECT_TRUE(summary.ok()) << AllErrors(summary.errors);
  EXPECT_EQ(summary.filesChecked, 11);  // 10 JSON files and the picture

  std::ostringstream out;
  // The command gets the same resources and paths, so it must arrive at the same 11 files.
  EXPECT_EQ(ValidateContentCommand(resources, out, named), 0);
  EXPECT_EQ(out.str(), "Content OK: 11 files checked\n");
}

TEST_F(ValidationTest, ReportsEveryProblemOnceWithFileAndField) {
  // Comes first, because the next line replaces the good folder sidecar with a broken one.
  WriteGoodContent();
  Write("art/ui/_folder.sprite.json", R"({ "pixelsPerUnit": 0 })");
  // Causes two problems at once: a pivot with one number instead of two, and no ghost.png beside
  // it.
  Write("art/ui/ghost.sprite.json", R"({ "pivot": [0.5] })");
  Write("Views/Broken.json", R"({ "components": [ { "type": "Sparkle" } ] })");
  Write("Views/Uses.json",
        R"({ "components": [ { "type": "Probe", "icon": "art/ui/nothing" } ] })");
  Write("Catalogs/Bad.json", R"({ "type": "CatalogAsset", "catalogId": "x" })");
  // Named by two other files; its problem is still reported once.
  Write("ItemData/Bed/A.json", R"({ "type": "ItemAsset", "catalog": "Catalogs/Bad" })");
  Write("ItemData/Bed/B.json", R"({ "type": "ItemAsset", "catalog": "Catalogs/Bad" })");
  // The only state is A, so the transition to B leads nowhere. The layer has no name and is
  // reported as "Base".
  Write("Anim/Wrong.json", R"({ "type": "AnimatorController",
      "layers": [ { "states": [ { "name": "A" } ],
                    "transitions": [ { "from": "A", "to": "B", "exitTime": 1 } ] } ] })");
  Write("Odd/Thing.json", R"({ "type": "Gizmo" })");
  // Recognized as a clip without a type, so its keys are checked too: time 2 lies past the length
  // of 1.
  Write("Anim/Untyped.json", R"({ "length": 1, "tracks": [ { "path": "", "property": "alpha",
      "keys": [ { "time": 2, "value": 0 } ] } ] })");
  Write("Odd/Text.json", "nope");

  // The first two do not exist and must be reported as missing. SettingView does exist, and fails
  // only through the sidecar its sprite uses.
  const std::vector<std::string> named{"Stories/Story1", "ItemData/Sofa/", "Views/SettingView"};
  ValidationSummary summary = resources.ValidateAll(named);
  const ContentErrors& errors = summary.errors;
  for (const char* expected : {
           "art/ui/_folder.sprite.json: pixelsPerUnit: must be above 0",
           "art/ui/ghost.sprite.json: pivot: expected an array of 2 numbers",
           "art/ui/ghost.sprite.json: no cooked picture art/ui/ghost.png beside it",
           "Views/Broken.json: components[0].type: unknown component type \"Sparkle\"",
           "Views/Uses.json: components[0].icon: no sprite \"art/ui/nothing\"",
           "Catalogs/Bad.json: catalogId: expected a whole number",
           "ItemData/Bed/A.json: catalog: data asset \"Catalogs/Bad\" could not be loaded",
           "ItemData/Bed/B.json: catalog: data asset \"Catalogs/Bad\" could not be loaded",
           "Anim/Wrong.json: layer 0 (Base): transition A -> B: state \"B\" does not exist",
           "Odd/Thing.json: type: unknown data asset type \"Gizmo\"",
           "Anim/Untyped.json: tracks[0].keys[0].time: 2 is past the clip length 1",
           "Odd/Text.json: not valid JSON",
           "Stories/Story1: named by the game's code, but no asset has this path",
           "ItemData/Sofa/: named by the game's code, but there is no folder of assets",
       }) {
    // Not fatal, so one run lists every expected problem that is missing.
    EXPECT_TRUE(Mentions(errors, expected)) << expected << " missing from:\n" << AllErrors(errors);
  }
  // A and B both name Bad and get a problem of their own, but the fault inside Bad must be listed
  // once. Whole texts are compared here, so those two lines are not counted.
  const auto count = std::count_if(errors.begin(), errors.end(), [](const ContentError& e) {
    return e.ToString() == "Catalogs/Bad.json: catalogId: expected a whole number";
  });
  EXPECT_EQ(count, 1);
  // The sprite that uses the broken folder sidecar fails where it is named too.
  EXPECT_TRUE(Mentions(errors, "Views/SettingView.json: components[0].sprite:"));
  EXPECT_FALSE(Mentions(errors, "notes.json"));

  std::ostringstream out;
  EXPECT_EQ(ValidateContentCommand(resources, out, named), 1);
  const std::string printed = out.str();
  EXPECT_NE(printed.find("Catalogs/Bad.json: catalogId: expected a whole number\n"),
            std::string::npos);
  // The printed count must equal that of the ValidateAll call above, so checking the same
  // resources twice may neither lose nor repeat a problem.
  EXPECT_NE(printed.find(std::to_string(errors.size()) + " problems in "), std::string::npos)
      << printed;
}

TEST_F(ValidationTest, TheEngineOnlyCommandKnowsTheEngineTypes) {
  Write("Views/Plain.json", R"({ "components": [ { "type": "CanvasGroup", "alpha": 0.5 } ] })");
  std::ostringstream good;
  // This form takes a folder instead of the fixture's resources, so component types registered
  // there, such as Probe, are unknown to it.
  EXPECT_EQ(ValidateContentCommand(folder.path(), good), 0) << good.str();

  Write("Views/Game.json", R"({ "components": [ { "type": "Probe" } ] })");
  std::ostringstream bad;
  EXPECT_EQ(ValidateContentCommand(folder.path(), bad), 1);
  EXPECT_NE(bad.str().find("Views/Game.json: components[0].type: unknown component type \"Probe\""),
            std::string::npos)
      << bad.str();
  // Plain.json is still in the folder, which makes two files checked and one with a problem. The
  // wording is singular for one, where the test above expects "problems".
  EXPECT_NE(bad.str().find("1 problem in 1 file (2 files checked)"), std::string::npos)
      << bad.str();

  std::ostringstream missing;
  // A folder that does not exist counts as a failure, not as content with nothing wrong in it.
  EXPECT_EQ(ValidateContentCommand(folder / "nowhere", missing), 1);
}

// A rule of the kind the game adds: a step that waits must target something
// that can say it is done (here: another Probe).
void AddStepRule(ComponentRegistry& types) {
  // The field path given to the report starts at the component; the loader puts the component's
  // place in the tree in front, as the test below shows with children[1].components[0].
  types.AddValidator<Probe>("Probe", [](const Probe& probe, ValidationReport& report) {
    for (size_t i = 0; i < probe.steps.size(); ++i) {
      const Probe::Step& step = probe.steps[i];
      // Instant steps are skipped. The cast gives null for a target of another type and for an
      // empty reference alike, so a waiting step without a target is reported too.
      if (!step.instant && !dynamic_cast<const Probe*>(step.target.get())) {
        report.Error("steps[" + std::to_string(i) + "].target", "cannot report that it is done");
      }
    }
  });
}

TEST_F(ValidationTest, ValidatorsRejectTemplatesAtLoadWithThePathOfTheField) {
  // Has to come before LoadPrefab, which is where the rule is applied.
  AddStepRule(resources.types());
  Write("Stories/Story1.json", R"({
    "children": [
      { "name": "Prop", "components": [ { "type": "SpriteRenderer" } ] },
      { "name": "Director", "components": [ { "type": "Probe", "steps": [
          { "name": "fine", "instant": false, "target": { "path": "Director", "component": "Probe" } },
          { "name": "quick", "instant": true, "target": "Prop" },
          { "name": "stuck", "instant": false, "target": "Prop" } ] } ] } ] })");
  // Step 0 waits for the Probe on Director and passes, step 1 is instant and is skipped, and step
  // 2 waits for Prop, which has no Probe. That leaves one problem, at steps[2].
  auto story = resources.LoadPrefab("Stories/Story1");
  EXPECT_FALSE(story);
  ASSERT_EQ(story.errors.size(), 1u) << story.ErrorText();
  EXPECT_EQ(story.errors[0].ToString(),
            "Stories/Story1.json: children[1].components[0].steps[2].target: cannot report that "
            "it is done");
  EXPECT_TRUE(rt.world().objects().empty()) << "the check builds nothing in the game's world";

  // The step must say instant is false: left out, it would default to true and the rule would
  // never look at the target.
  Write("Stories/Story2.json", R"({ "components": [ { "type": "Probe", "steps": [
      { "instant": false, "target": { "path": "", "component": "Probe" } } ] } ] })");
  EXPECT_TRUE(resources.LoadPrefab("Stories/Story2")) << "a passing template loads";
  // Story1 already failed to load above, and the whole-folder check must still report it.
  EXPECT_TRUE(Mentions(resources.ValidateAll().errors, "Stories/Story1.json: children[1]"))
      << "ValidateAll runs the same rules";
}

TEST_F(ValidationTest, ValidatorsCheckDataAssets) {
  resources.AddValidator<CatalogAsset>("CatalogAsset",
                                       [](const CatalogAsset& c, ValidationReport& r) {
                                         // A catalogId of 2 passes and -2 is reported; 0 would
                                         // pass as well.
                                         if (c.catalogId < 0)
                                           r.Error("catalogId", "must not be negative");
                                       });
  Write("Catalogs/Good.json", R"({ "type": "CatalogAsset", "catalogId": 2 })");
  Write("Catalogs/Bad.json", R"({ "type": "CatalogAsset", "catalogId": -2 })");
  EXPECT_TRUE(resources.Load<CatalogAsset>("Catalogs/Good"));
  auto bad = resources.Load<CatalogAsset>("Catalogs/Bad");
  EXPECT_FALSE(bad);
  // Compares the whole text, so this is the single problem, and ErrorText ends it with a line
  // break.
  EXPECT_EQ(bad.ErrorText(), "Catalogs/Bad.json: catalogId: must not be negative\n");
}

// A rule that depends on where the asset lives sees its file, whether the
// asset is a template or a data asset, at load and in ValidateAll alike.
TEST_F(ValidationTest, ValidatorsSeeTheFileTheSubjectWasReadFrom) {
  // Both validators append to this list by reference, so it must outlive the loads made in this
  // test.
  std::vector<std::string> files;
  resources.AddValidator<Probe>(
      "Probe", [&files](const Probe&, ValidationReport&, const ValidationSubject& subject) {
        // Builds a string of its own, so the list does not depend on the subject after the
        // validator returns.
        files.emplace_back(subject.file);
      });
  resources.AddValidator<CatalogAsset>(
      "CatalogAsset",
      [&files](const CatalogAsset&, ValidationReport&, const ValidationSubject& subject) {
        files.emplace_back(subject.file);
      });
  Write("Stories/Story7.json", R"({ "components": [ { "type": "Probe" } ] })");
  Write("Catalogs/Good.json", R"({ "type": "CatalogAsset", "catalogId": 2 })");
  ASSERT_TRUE(resources.LoadPrefab("Stories/Story7"));
  ASSERT_TRUE(resources.Load<CatalogAsset>("Catalogs/Good"));
  // The exact list shows that each load ran its validator once, in the order of the loads, with
  // the path relative to the content folder and its extension kept.
  EXPECT_EQ(files, (std::vector<std::string>{"Stories/Story7.json", "Catalogs/Good.json"}));
}

// What the game could not use must not pass the check: pictures that do not
// decode or are the wrong size, numbers outside any sound range, and folders
// that cannot be walked.
struct UnusableContent {
  const char* name;
  // Leaves the one broken thing in the content folder at root.
  void (*make)(const std::filesystem::path& root);
  const char* expected;  // part of one problem's text
};

// Makes GoogleTest print a failing case by its name.
void PrintTo(const UnusableContent& c, std::ostream* out) {
  *out << c.name;
}

void WriteContentText(const std::filesystem::path& root, const std::string& file,
                      std::string_view text) {
  // The stream does not create folders, so they are made first.
  std::filesystem::create_directories((root / file).parent_path());
  // Binary mode keeps picture bytes from being changed as line ends on some platforms. The
  // temporary stream closes at the end of the statement, so the file is complete before anything
  // reads it.
  std::ofstream(root / file, std::ios::binary) << text;
}

std::string PictureBytes(int width, int height) {
  const std::vector<std::byte> png = Image(width, height, Rgba8{1, 2, 3, 255}).EncodePng();
  // The size is passed because PNG data contains zero bytes, at which a plain C string would end.
  return std::string(reinterpret_cast<const char*>(png.data()), png.size());
}

// The functions are stored as plain pointers, so these lambdas cannot capture anything and get the
// folder as their argument.
const UnusableContent kUnusableContent[] = {
    {"TruncatedPicture",
     [](const std::filesystem::path& root) {
       // The signature and header chunk of a PNG take 8 + 25 = 33 bytes, so the first 60 keep a
       // readable size and lose the rest of the picture.
       WriteContentText(root, "art/cut.png", PictureBytes(64, 64).substr(0, 60));
     },
     "art/cut.png: cannot be decoded"},
    {"RandomBytesAsPicture",
     [](const std::filesystem::path& root) {
       WriteContentText(root, "art/noise.png", std::string(300, '\x5a'));
     },
     "art/noise.png: neither a PNG nor a JPEG"},
    {"OnePixelPicture",
     [](const std::filesystem::path& root) {
       // This picture is a sound PNG; it is its size that must be refused.
       WriteContentText(root, "art/dot.png", PictureBytes(1, 1));
     },
     "art/dot.png: a picture of 1x1 pixels"},
    {"PictureClaimingAHugeSize",
     [](const std::filesystem::path& root) {
       std::string bytes = PictureBytes(4, 4);
       // Width and height are two big-endian 4-byte numbers at offset 16, after the 8-byte
       // signature and the chunk's length and type. Hex 5aa0 is 23200. The length 8 is given
       // because the text contains zero bytes. The header's checksum is not updated, and the
       // problem expected is still the size.
       bytes.replace(16, 8, std::string("\x00\x00\x5a\xa0\x00\x00\x5a\xa0", 8));
       WriteContentText(root, "art/huge.png", bytes);
     },
     "art/huge.png: a PNG of 23200x23200 pixels is larger"},
    {"ScaleOfZero",
     [](const std::filesystem::path& root) {
       WriteContentText(root, "Views/Flat.json", R"({ "scale": [1, 0, 1] })");
     },
     "Views/Flat.json: scale: a scale of 0"},
    {"FieldOfViewOfZero",
     [](const std::filesystem::path& root) {
       WriteContentText(root, "Views/Eye.json",
                        R"({ "components": [ { "type": "Camera", "fieldOfView": 0 } ] })");
     },
     "Views/Eye.json: components[0].fieldOfView: 0 is out of range"},
    {"FarAwayPivot",
     [](const std::filesystem::path& root) {
       // The picture itself is good, so the sidecar is what the check has to complain about.
       WriteContentText(root, "art/far.png", PictureBytes(4, 4));
       // 1e30 is valid JSON and still fits in a float, so only a check of the range can catch it.
       WriteContentText(root, "art/far.sprite.json", R"({ "pivot": [1e30, 0.5] })");
     },
     "art/far.sprite.json: pivot: 1e+30 is beyond the content's range"},
    {"LoopOfLinks",
     [](const std::filesystem::path& root) {
       // A link may be made before its target exists, so a can point to b first; the second link
       // closes the loop. Both targets are relative to the folder that holds the links.
       std::filesystem::create_directory_symlink("b", root / "a");
       std::filesystem::create_directory_symlink("a", root / "b");
     },
     "a: a link to nothing (or a loop of links)"},
};

class UnusableContentTest : public ContentTest,
                            public ::testing::WithParamInterface<UnusableContent> {};

TEST_P(UnusableContentTest, IsNamedByTheCheck) {
  // Each case runs with a fixture of its own, so the folder holds just what this call writes.
  GetParam().make(folder.path());
  const ValidationSummary summary = resources.ValidateAll();
  EXPECT_FALSE(summary.ok());
  // Searches the joined text of all problems, so further problems beside the expected one do not
  // fail the case.
  EXPECT_NE(AllErrors(summary.errors).find(GetParam().expected), std::string::npos)
      << AllErrors(summary.errors);
}

// The case names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EveryKind, UnusableContentTest, testing::ValuesIn(kUnusableContent),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine::test
