// Data assets: typed records in files of their own, loaded once and shared
// (so they compare by identity), and whole folders of them in name order.

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "tests/engine/audio/SoundBytes.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::test {
namespace {

class DataAssetTest : public ContentTest {
 protected:
  // Runs after the ContentTest constructor has registered the types and before each test body. The
  // theme names its picture without the ".png" and lists the same set twice, which the tests below
  // use to check sharing.
  void SetUp() override {
    WritePicture("art/items/bed.png", 6, 6);
    Write("Catalogs/Bed.json",
          R"({ "type": "CatalogAsset", "catalogId": 3, "displayName": "Beds" })");
    Write("Sets/Picnic.json", R"({ "name": "Picnic" })");
    Write("ThemeData/0.json", R"({ "type": "ThemeAsset", "background": "art/items/bed",
                                   "itemSets": ["Sets/Picnic", "Sets/Picnic"],
                                   "position": [1, -2, 0] })");
  }
};

TEST_F(DataAssetTest, LoadsFieldsAndNamesItselfAfterItsFile) {
  auto theme = resources.Load<ThemeAsset>("ThemeData/0");
  ASSERT_TRUE(theme) << theme.ErrorText();
  EXPECT_EQ(theme->name(), "0");
  EXPECT_EQ(theme->resourcePath(), "ThemeData/0");
  ASSERT_TRUE(theme->background);
  // Comparing shared_ptrs compares addresses, so this holds when the theme and LoadSprite hand out
  // the very same sprite, not merely an equal one.
  EXPECT_EQ(theme->background, resources.LoadSprite("art/items/bed").asset);
  ASSERT_EQ(theme->itemSets.size(), 2u);
  EXPECT_EQ(theme->itemSets[0]->name(), "Picnic");
  // Two mentions of one path inside a single list also give one prefab.
  EXPECT_EQ(theme->itemSets[0], theme->itemSets[1]);
  EXPECT_EQ(theme->position, glm::vec3(1, -2, 0));
}

// Two items that name Catalogs/Bed must end up with one catalog object, and a direct Load of that
// path must return it as well. Game code can then compare catalogs by pointer.
TEST_F(DataAssetTest, AssetsNamingTheSameAssetShareIt) {
  Write("Items/A.json", R"({ "type": "ItemAsset", "catalog": "Catalogs/Bed", "itemId": 1 })");
  Write("Items/B.json", R"({ "type": "ItemAsset", "catalog": "Catalogs/Bed", "itemId": 2 })");
  auto a = resources.Load<ItemAsset>("Items/A");
  auto b = resources.Load<ItemAsset>("Items/B");
  ASSERT_TRUE(a) << a.ErrorText();
  ASSERT_TRUE(b) << b.ErrorText();
  EXPECT_EQ(a->catalog, b->catalog);
  EXPECT_EQ(a->catalog, resources.Load<CatalogAsset>("Catalogs/Bed").asset);
  EXPECT_EQ(a->catalog->displayName, "Beds");
  EXPECT_EQ(resources.Load<ItemAsset>("Items/A").asset, a.asset) << "loaded once";
}

TEST_F(DataAssetTest, AskingForTheWrongTypeIsAnError) {
  auto wrong = resources.Load<ThemeAsset>("Catalogs/Bed");
  EXPECT_FALSE(wrong);
  // The file exists and is well formed, so the error names its actual type next to the one asked
  // for.
  EXPECT_NE(wrong.ErrorText().find("Catalogs/Bed.json: type: is a CatalogAsset, not a ThemeAsset"),
            std::string::npos)
      << wrong.ErrorText();
  auto missing = resources.Load<ThemeAsset>("ThemeData/9");
  EXPECT_FALSE(missing);
  // notFound marks a file that is not there, which lets a caller tell an absent asset from a
  // broken one.
  EXPECT_TRUE(missing.notFound);
}

TEST_F(DataAssetTest, LoadAllGivesTheFoldersAssetsOfOneTypeByName) {
  // Written out of order, with other kinds of file in the same folder.
  for (const char* name : {"Lamp", "Bed2", "Bed10", "Armchair"}) {
    Write(std::string("ItemData/Bedroom/") + name + ".json",
          std::string(R"({ "type": "ItemAsset", "catalog": "Catalogs/Bed", "itemId": 1 })"));
  }
  // The next four files must not turn up among the items: another data asset type, a template
  // without a "type", a file that is not JSON, and an ItemAsset one folder deeper. The last one
  // shows that LoadAll does not go into subfolders.
  Write("ItemData/Bedroom/Catalog.json", R"({ "type": "CatalogAsset", "catalogId": 1 })");
  Write("ItemData/Bedroom/Preview.json", R"({ "name": "a template" })");
  Write("ItemData/Bedroom/notes.txt", "not content");
  Write("ItemData/Bedroom/Deeper/Hidden.json", R"({ "type": "ItemAsset" })");

  const auto names = [&] {
    auto all = resources.LoadAll<ItemAsset>("ItemData/Bedroom");
    EXPECT_TRUE(all.ok()) << all.ErrorText();
    std::vector<std::string> found;
    for (const auto& item : all.assets) found.push_back(item->name());
    return found;
  };
  // Names are ordered as text, not by number: Bed10 comes before Bed2 because '1' sorts before
  // '2'.
  const std::vector<std::string> expected{"Armchair", "Bed10", "Bed2", "Lamp"};
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(names(), expected) << "the same order from the cache";

  // The trailing slash is deliberate: the folder is found with or without it.
  auto catalogs = resources.LoadAll<CatalogAsset>("ItemData/Bedroom/");
  ASSERT_EQ(catalogs.assets.size(), 1u);
  EXPECT_EQ(catalogs.assets[0]->name(), "Catalog");
  auto templates = resources.LoadAll<Prefab>("ItemData/Bedroom");
  ASSERT_EQ(templates.assets.size(), 1u);
  // A template that gives a "name" goes by it, so this is not called "Preview" after its file.
  EXPECT_EQ(templates.assets[0]->name(), "a template");
}

// One broken file does not cost the caller the rest of the folder: A is still returned, while B's
// problem is added to the errors. A caller that looks only at the assets would miss that B is
// gone.
TEST_F(DataAssetTest, LoadAllReportsBrokenAssetsOfItsTypeAndLeavesThemOut) {
  Write("Bad/A.json", R"({ "type": "CatalogAsset", "catalogId": 1 })");
  Write("Bad/B.json", R"({ "type": "CatalogAsset", "catalogId": "one" })");
  auto all = resources.LoadAll<CatalogAsset>("Bad");
  ASSERT_EQ(all.assets.size(), 1u);
  EXPECT_EQ(all.assets[0]->name(), "A");
  EXPECT_NE(all.ErrorText().find("Bad/B.json: catalogId: expected a whole number"),
            std::string::npos)
      << all.ErrorText();

  // A folder that does not exist is reported as an error rather than passing for an empty one.
  auto none = resources.LoadAll<CatalogAsset>("NoSuchFolder");
  EXPECT_TRUE(none.assets.empty());
  EXPECT_NE(none.ErrorText().find("NoSuchFolder/: no such folder"), std::string::npos);
}

// Declared here because only the sound test needs it, so that test registers it itself, before its
// first Load of the type.
struct DialogAsset : DataAsset {
  std::vector<std::string> texts;
  std::vector<std::shared_ptr<const AudioClip>> voices;
  bool isPlayer = false;
};

TEST_F(DataAssetTest, SoundsLoadThroughTheRuntimesAudio) {
  resources.types()
      .RegisterDataAsset<DialogAsset>("DialogAsset")
      .Field("texts", &DialogAsset::texts)
      .Field("voices", &DialogAsset::voices)
      .Field("isPlayer", &DialogAsset::isPlayer);
  // 22050 samples a second, one channel and 2205 samples: 2205 / 22050 gives the 0.1 s expected of
  // length() below.
  const std::vector<std::byte> wav = test_audio::Wav(22050, 1, 2205);
  // An ofstream does not create folders, so Voices must exist before the file is opened. Binary
  // mode keeps the sound's bytes unchanged on platforms that translate line ends.
  std::filesystem::create_directories(folder / "Voices");
  std::ofstream(folder / "Voices/Hello.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  Write("Dialog/Player1.json", R"({ "type": "DialogAsset", "texts": ["Hi!", "Chao!"],
                                    "voices": ["Voices/Hello", null], "isPlayer": true })");
  auto dialog = resources.Load<DialogAsset>("Dialog/Player1");
  ASSERT_TRUE(dialog) << dialog.ErrorText();
  EXPECT_EQ(dialog->texts, (std::vector<std::string>{"Hi!", "Chao!"}));
  ASSERT_EQ(dialog->voices.size(), 2u);
  ASSERT_TRUE(dialog->voices[0]);
  EXPECT_DOUBLE_EQ(dialog->voices[0]->length(), 0.1);
  // The null keeps its place in the list, so the indexes of voices still match those of texts.
  EXPECT_FALSE(dialog->voices[1]) << "null is no sound";
  EXPECT_TRUE(dialog->isPlayer);

  // Unlike null, a path that leads to no sound makes the whole asset fail, and the error gives the
  // index in the list.
  Write("Dialog/Bot1.json", R"({ "type": "DialogAsset", "voices": ["Voices/Missing"] })");
  auto bot = resources.Load<DialogAsset>("Dialog/Bot1");
  EXPECT_FALSE(bot);
  EXPECT_NE(bot.ErrorText().find("Dialog/Bot1.json: voices[0]: no sound \"Voices/Missing\""),
            std::string::npos)
      << bot.ErrorText();
}

}  // namespace
}  // namespace engine::test
