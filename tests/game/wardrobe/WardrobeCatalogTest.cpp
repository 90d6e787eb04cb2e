// The first wardrobe built from the art manifest: the manifest reader's
// checks, and the sets and garments made from the cooked art.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/wardrobe/ArtManifest.h"
#include "game/wardrobe/WardrobeCatalog.h"
#include "tests/game/wardrobe/CookedContent.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace {

// The smallest manifest the reader accepts, with `items` and `sets` spliced in.
std::string Manifest(const std::string& items, const std::string& sets,
                     const std::string& slotName = "HEAD") {
  std::string slots;
  const char* names[] = {"HEAD",        "HAIR",      "EYES",       "LIPS",
                         "UPPER",       "LOWER",     "SHOE",       "CHEEK",
                         "PROP_CENTER", "PROP_LEFT", "PROP_RIGHT", "PROP_HAND",
                         "INSHIRT",     "OUTSHIRT",  "EYELASH",    "HAND"};
  for (const char* name : names) {
    if (!slots.empty()) slots += ",";
    const std::string key = std::string(name) == "HEAD" ? slotName : name;
    slots += "\"" + key + "\": {\"anchor\": [0, 1], \"sortingOrder\": 3}";
  }
  return R"({"sprites": {}, "rig": {"slots": {)" + slots + R"(}}, "dolls": [], "items": [)" +
         items + R"(], "sets": [)" + sets +
         R"(], "book": {"pages": ["a", "b"], "priceTag": "t", "adBadge": "d"}})";
}

const std::string kHat = R"({"id": "hat", "set": "s", "slot": "HEAD", "sprite": "x",
  "localPos": [0, 0.5], "lock": {"kind": "coins", "coins": 40}, "conflicts": ["HAIR"],
  "page": {"position": [1, 2], "scale": 0.5}})";

TEST(ArtManifestTest, ReadsAWellFormedManifest) {
  const auto manifest =
      ParseArtManifest(Manifest(kHat, R"({"id": "s", "catalogName": "S", "items": ["hat"]})"));
  ASSERT_TRUE(manifest);
  const ArtItem* hat = manifest->FindItem("hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->slot, Configs::SLOT_ID::HEAD);
  EXPECT_EQ(hat->lock, ArtLockKind::Coins);
  EXPECT_EQ(hat->coins, 40);
  EXPECT_EQ(hat->conflicts, std::vector<Configs::SLOT_ID>{Configs::SLOT_ID::HAIR});
  EXPECT_EQ(hat->pagePosition, glm::vec2(1, 2));
  EXPECT_EQ(manifest->slots[0].anchor, glm::vec2(0, 1));
}

TEST(ArtManifestTest, RefusesManifestsItCannotUseWhole) {
  const std::string set = R"({"id": "s", "catalogName": "S", "items": ["hat"]})";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not JSON", "{"},
      {"a set lists an unknown item", Manifest(kHat, R"({"id": "s", "catalogName": "S",
         "items": ["hat", "cape"]})")},
      {"an unknown slot", Manifest(R"({"id": "hat", "set": "s", "slot": "TAIL", "sprite": "x",
         "localPos": [0, 0], "lock": {"kind": "free"}, "page": {"position": [0, 0], "scale": 1}})",
                                   set)},
      {"an unknown lock", Manifest(R"({"id": "hat", "set": "s", "slot": "HEAD", "sprite": "x",
         "localPos": [0, 0], "lock": {"kind": "gems"}, "page": {"position": [0, 0], "scale": 1}})",
                                   set)},
      {"the rig names an unknown slot", Manifest(kHat, set, "CROWN")},
      {"an item twice", Manifest(kHat + "," + kHat, set)},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ParseArtManifest(text));
  }
}

class WardrobeCatalogTest : public WardrobeFixture {
 protected:
  void SetUp() override {
    const auto folder = CookedContentFolder();
    if (folder.empty()) GTEST_SKIP() << "the art is not cooked (build the pdd_art target)";
    catalog = WardrobeCatalog::Load(folder);
    ASSERT_TRUE(catalog);
  }

  std::shared_ptr<WardrobeCatalog> catalog;
};

TEST_F(WardrobeCatalogTest, EverySetIsBuiltWithItsGarmentsInPageOrder) {
  const std::vector<ItemSets*> sets = BuildWardrobe(rt.world(), *catalog);
  const auto& art = catalog->manifest().sets;
  ASSERT_EQ(sets.size(), art.size());
  ASSERT_EQ(art.size(), 4u);
  for (size_t i = 0; i < sets.size(); ++i) {
    SCOPED_TRACE(art[i].id);
    ItemSets& set = *sets[i];
    EXPECT_EQ(set.name(), art[i].catalogName + " Set");
    EXPECT_EQ(set.CatalogName(), art[i].catalogName);
    const std::vector<ItemWearable*> items = set.GetAllItem();
    ASSERT_EQ(items.size(), art[i].items.size());
    for (size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(items[k]->name(), art[i].items[k]);
      EXPECT_EQ(items[k]->ItemSet(), &set);
      ASSERT_NE(items[k]->Preview(), nullptr) << items[k]->name() << " has no cooked picture";
      EXPECT_EQ(items[k]->gameObject().layer(), Configs::LAYER_2D);
    }
    EXPECT_EQ(set.ShirtCount(), 1) << "each page has one top";
    for (const ItemWearable* item : items) {
      if (item->SlotID() != Configs::SLOT_ID::UPPER) continue;
      EXPECT_EQ(set.GetShirts(*item).size(), 3u) << "the top is drawn for each doll";
    }
    ASSERT_NE(set.PageCamera(), nullptr);
    EXPECT_TRUE(set.PageCamera()->orthographic());
    EXPECT_EQ(set.PageCamera()->cullingMask(), 1 << Configs::LAYER_2D);
    if (i > 0) {
      EXPECT_GE(set.transform().position().x - sets[i - 1]->transform().position().x, 17.4f)
          << "a page camera must not see the neighbouring page";
    }
  }
}

TEST_F(WardrobeCatalogTest, GarmentsTakeTheirSettingsFromTheManifest) {
  struct Expected {
    Configs::SLOT_ID slot;
    int coins;
    bool ads;
    bool dress;
    std::vector<Configs::SLOT_ID> conflicts;
    bool twoPart;
  };
  const std::map<std::string, Expected> cases = {
      {"picnic_braids", {Configs::SLOT_ID::HAIR, 0, false, false, {}, true}},
      {"picnic_sunhat", {Configs::SLOT_ID::HEAD, 120, false, false, {}, false}},
      {"picnic_sundress",
       {Configs::SLOT_ID::INSHIRT, 0, true, true, {Configs::SLOT_ID::LOWER}, false}},
      {"picnic_basket",
       {Configs::SLOT_ID::PROP_LEFT, 80, false, false, {Configs::SLOT_ID::PROP_HAND}, false}},
      {"rainy_bob", {Configs::SLOT_ID::HAIR, 0, false, false, {}, false}},
  };
  const std::vector<ItemSets*> sets = BuildWardrobe(rt.world(), *catalog);
  std::map<std::string, ItemWearable*> byName;
  for (ItemSets* set : sets) {
    for (ItemWearable* item : set->GetAllItem()) byName[item->name()] = item;
  }
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(byName.contains(name));
    const ItemWearable& item = *byName[name];
    const ArtItem& art = *catalog->manifest().FindItem(name);
    EXPECT_EQ(item.SlotID(), expected.slot);
    EXPECT_EQ(item.CostInCoin(), expected.coins);
    EXPECT_EQ(item.IsRequireAds(), expected.ads);
    EXPECT_EQ(item.IsDress(), expected.dress);
    EXPECT_EQ(item.SlotConflict(), expected.conflicts);
    EXPECT_EQ(item.LocalPos(), glm::vec3(art.localPos, 0.0f));
    EXPECT_EQ(item.transform().localPosition(), glm::vec3(art.pagePosition, 0.0f));
    EXPECT_EQ(item.transform().localScale(), glm::vec3(art.pageScale));
    EXPECT_EQ(item.HairBackChild() != nullptr, expected.twoPart);
    EXPECT_EQ(item.Attachments().size(), expected.twoPart ? 1u : 0u);
  }
}

TEST_F(WardrobeCatalogTest, TheBookCanMakeSetsByName) {
  const auto make = ItemSetMaker(catalog, "rainy", 1);
  ItemSets* rainy = make(rt.world(), nullptr);
  ASSERT_NE(rainy, nullptr);
  EXPECT_EQ(rainy->CatalogName(), "Rainy day");
  // Laid on the side it was made for, until the book lays it elsewhere.
  const ArtBook& book = catalog->manifest().book;
  ASSERT_NE(rainy->Paper(), nullptr);
  EXPECT_EQ(rainy->Side(), 1);
  EXPECT_EQ(rainy->Paper()->sprite(), catalog->sprites().Get(book.pages[1]));
  rainy->ShowOnSide(0);
  EXPECT_EQ(rainy->Paper()->sprite(), catalog->sprites().Get(book.pages[0]));
  EXPECT_EQ(ItemSetMaker(catalog, "winter", 0)(rt.world(), nullptr), nullptr);
}

}  // namespace
}  // namespace game::test
