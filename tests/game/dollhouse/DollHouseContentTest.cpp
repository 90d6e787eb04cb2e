// The furniture data the designers write: catalogues and items load with
// their fields, and the content check refuses a catalogue without a name and
// an item whose id its catalogue does not list or that lies in another
// catalogue's folder.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/gfx/Image.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/dollhouse/ItemDollHouseSO.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

// Lists only the ids 0 and 1, so Item(1) is accepted and Item(7) is not.
constexpr const char* kBedCatalog = R"({ "type": "CatalogSO", "_catalogID": 5,
    "_catalogName": "Bed", "_slotID": "BED", "_itemIDs": [0, 1] })";

// Each test writes its own JSON into a temporary content folder that already holds a valid Bed
// catalogue and a small picture, then loads it through the real resource code.
class DollHouseContentTest : public ::testing::Test {
 protected:
  DollHouseContentTest() {
    // Has to come before any load, so that the type names in the JSON are known.
    RegisterDollHouseDataTypes(resources.types());
    std::filesystem::create_directories(folder / "art");
    // The items name this picture as "art/pic", without the extension.
    engine::Image(4, 4, engine::Rgba8{255, 0, 0, 255}).SavePng(folder / "art" / "pic.png");
    Write("ItemDollHouseData/Catalog/Bed.json", kBedCatalog);
  }
  // The temporary stream closes at the end of its statement, so the file is complete before
  // anything loads it. An existing file is replaced.
  void Write(const std::string& file, std::string_view text) const {
    const std::filesystem::path path = folder / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // The doubled braces are fmt's way of writing single ones; only the two plain pairs are filled
  // in, first the catalogue and then the id.
  static std::string Item(int id, std::string_view catalog = "ItemDollHouseData/Catalog/Bed") {
    return fmt::format(
        R"({{ "type": "ItemDollHouseSO", "_catalogSO": "{}", "_preview": "art/pic", "_indexRoom": 2,
        "_typeLock": "COIN", "_requireCoin": 150, "_itemID": {} }})",
        catalog, id);
  }

  // Must stay above `resources`, which takes its path when it is built.
  TempFolder folder;
  engine::Resources resources{engine::ResourcesOptions{.contentRoot = folder.path()}};
};

TEST_F(DollHouseContentTest, AnItemLoadsWithItsCatalogue) {
  Write("ItemDollHouseData/Bed/Bedroom1.json", Item(1));
  // Asset paths are relative to the content root and leave out ".json".
  auto item = resources.Load<ItemDollHouseSO>("ItemDollHouseData/Bed/Bedroom1");
  ASSERT_TRUE(item) << item.ErrorText();
  EXPECT_EQ(item.asset->ItemID, 1);
  EXPECT_EQ(item.asset->IndexRoom(), 2);
  EXPECT_EQ(item.asset->TypeLock(), Configs::TYPE_LOCK::COIN);
  EXPECT_EQ(item.asset->RequireCoin(), 150);
  ASSERT_NE(item.asset->Catalog, nullptr);
  EXPECT_EQ(item.asset->Catalog->AssetName(), "Bed");
  EXPECT_EQ(item.asset->Catalog->SlotID(), Configs::TYPE_ITEM_DOLL_HOUSE::BED);
  EXPECT_EQ(CatalogItemFolder(*item.asset->Catalog), "ItemDollHouseData/Bed");
}

TEST_F(DollHouseContentTest, BrokenFurnitureDataIsRefusedNamingTheField) {
  struct Broken {
    const char* what;
    std::string file;
    std::string text;
    // Only part of the error text has to match, but it starts with the name of the field at fault.
    std::string message;
  };
  // Each entry breaks one rule. Id 1 is valid for Bed, so the Sofa case can only fail for its
  // folder; in the list 0, 3, 0 the repeat at index 2 is reported, not the first 0.
  const Broken cases[] = {
      {"an id its catalogue does not list", "ItemDollHouseData/Bed/Bedroom7.json", Item(7),
       "_itemID: item id 7 is not in its catalogue \"Bed\""},
      {"an item in another catalogue's folder", "ItemDollHouseData/Sofa/Bedroom1.json", Item(1),
       "_catalogSO: the item of catalogue \"Bed\" must lie in ItemDollHouseData/Bed/"},
      {"a catalogue with an empty name", "ItemDollHouseData/Catalog/Lamp.json",
       R"({ "type": "CatalogSO", "_catalogName": "", "_itemIDs": [0] })", "_catalogName: is empty"},
      {"a catalogue listing an id twice", "ItemDollHouseData/Catalog/Lamp.json",
       R"({ "type": "CatalogSO", "_catalogName": "Lamp", "_itemIDs": [0, 3, 0] })",
       "_itemIDs[2]: item id 0 is listed twice"},
  };
  for (const Broken& broken : cases) {
    Write(broken.file, broken.text);
    // Cuts off the last five characters, so "ItemDollHouseData/Bed/Bedroom7.json" is loaded as
    // "ItemDollHouseData/Bed/Bedroom7".
    const std::string path =
        broken.file.substr(0, broken.file.size() - std::string(".json").size());
    // Two cases use the same Lamp path, so every case loads through new resources, where no
    // earlier result can answer for it.
    engine::Resources fresh{engine::ResourcesOptions{.contentRoot = folder.path()}};
    RegisterDollHouseDataTypes(fresh.types());
    auto loaded = fresh.LoadDataAsset(path);
    EXPECT_FALSE(loaded) << broken.what;
    EXPECT_NE(loaded.ErrorText().find(broken.message), std::string::npos)
        << broken.what << ": " << loaded.ErrorText();
    // Removed so that one broken file cannot affect the cases after it.
    std::filesystem::remove(folder / broken.file);
  }
}

}  // namespace
}  // namespace game
