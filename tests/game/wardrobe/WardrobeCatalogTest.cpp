// The first wardrobe built from its content: the sets and garments made
// from the cooked art.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/render/Camera.h"
#include "game/core/RenderLayers.h"
#include "game/wardrobe/ItemSetsFromWardrobe.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/WardrobeCatalog.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"
#include "tests/game/wardrobe/CookedContent.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace {

// Loads the real cooked wardrobe, turns it into scene objects with MakeWardrobe or ItemSetMaker,
// and compares those with the catalogue's own records. Most expectations therefore follow the
// content, and only a few garments and set ids are written out here. The loading is done in SetUp,
// so no test body runs without a catalogue.
class WardrobeCatalogTest : public WardrobeFixture {
 protected:
  void SetUp() override {
    const auto folder = CookedContentFolder();
    // A skip in SetUp also skips the test body, so a build without cooked art reports skipped
    // tests and not failed ones.
    if (folder.empty()) GTEST_SKIP() << "the art is not cooked (build the pdd_art target)";
    resources = testing::MakeGameResources();
    catalog = WardrobeCatalog::Load(&resources->assets());
    ASSERT_TRUE(catalog);
  }

  // Declared before the catalogue, which is loaded from its assets, so that it is destroyed after
  // it.
  std::unique_ptr<engine::Resources> resources;
  std::shared_ptr<WardrobeCatalog> catalog;
};

// Sets and their records are walked side by side by index, which checks the order of the pages as
// well as what is on them.
TEST_F(WardrobeCatalogTest, EverySetIsBuiltWithItsGarmentsInPageOrder) {
  const std::vector<ItemSets*> sets =
      MakeWardrobe(rt.world(), *catalog, testing::LoadItemSetPrefabs(*resources));
  const auto& art = catalog->wardrobe().sets;
  // Must hold before the loop below, which uses one index for both lists.
  ASSERT_EQ(sets.size(), art.size());
  // The first wardrobe's pages and the ones drawn after it are all there.
  std::set<std::string> ids;
  // Equal ids collapse into one entry here, so comparing this set's size with the number of
  // records below shows whether any id is used twice.
  for (const auto& set : art) ids.insert(set.id);
  // A lower bound and not the full list: a further set in the content does not break the test, a
  // missing one does.
  for (const char* id : {"picnic", "party", "rainy", "school", "stage", "winter", "beach", "ballet",
                         "sporty", "sunny", "disco", "splash", "explorer", "garden"}) {
    EXPECT_EQ(ids.count(id), 1u) << id;
  }
  EXPECT_EQ(ids.size(), art.size()) << "set ids are unique";
  for (size_t i = 0; i < sets.size(); ++i) {
    SCOPED_TRACE(art[i].id);
    ItemSets& set = *sets[i];
    EXPECT_EQ(set.name(), art[i].catalogName + " Set");
    EXPECT_EQ(set.CatalogName(), art[i].catalogName);
    const std::vector<ItemWearable*> items = set.GetAllItem();
    // Fatal, because the loop below indexes the record's items by the garment's position.
    ASSERT_EQ(items.size(), art[i].items.size());
    for (size_t k = 0; k < items.size(); ++k) {
      // Compared position by position, so garments in another order than the record's fail as
      // well.
      EXPECT_EQ(items[k]->name(), art[i].items[k]);
      EXPECT_EQ(items[k]->ItemSet(), &set);
      ASSERT_NE(items[k]->Preview(), nullptr) << items[k]->name() << " has no cooked picture";
      EXPECT_EQ(items[k]->gameObject().layer(), Configs::LAYER_2D);
    }
    EXPECT_EQ(set.ShirtCount(), 1) << "each page has one top";
    for (const ItemWearable* item : items) {
      // Only the top has a picture for each doll; garments in other slots are passed over.
      if (item->SlotID() != Configs::SLOT_ID::UPPER) continue;
      EXPECT_EQ(set.GetShirts(*item).size(), 3u) << "the top is drawn for each doll";
    }
    ASSERT_NE(set.PageCamera(), nullptr);
    EXPECT_TRUE(set.PageCamera()->orthographic());
    // The mask has the one bit of LAYER_2D, the layer the garments were checked to be on above, so
    // the page camera sees them and nothing on other layers.
    EXPECT_EQ(set.PageCamera()->cullingMask(), 1 << Configs::LAYER_2D);
    // The first page has no neighbour before it. Each later page must lie at least 17.4 units
    // further along x than the one before.
    if (i > 0) {
      EXPECT_GE(set.transform().position().x - sets[i - 1]->transform().position().x, 17.4f)
          << "a page camera must not see the neighbouring page";
    }
  }
}

// Chosen garments cover a price, an advertisement, a dress, slot conflicts and hair in two parts.
// Kinds and prices are written out, while positions and scales are compared with the record.
TEST_F(WardrobeCatalogTest, GarmentsTakeTheirSettingsFromTheWardrobe) {
  struct Expected {
    Configs::SLOT_ID slot;
    int coins;
    bool ads;
    bool dress;
    // Compared as a vector, so the order of the conflicts counts too.
    std::vector<Configs::SLOT_ID> conflicts;
    // Hair with a part of its own behind the head; expects a back child and exactly one
    // attachment.
    bool twoPart;
  };
  // Both picnic_braids and rainy_bob go in the HAIR slot, but only the first has two parts, so the
  // slot alone does not decide it.
  const std::map<std::string, Expected> cases = {
      {"picnic_braids", {Configs::SLOT_ID::HAIR, 0, false, false, {}, true}},
      {"picnic_sunhat", {Configs::SLOT_ID::HEAD, 120, false, false, {}, false}},
      {"picnic_sundress",
       {Configs::SLOT_ID::INSHIRT, 0, true, true, {Configs::SLOT_ID::LOWER}, false}},
      {"picnic_basket",
       {Configs::SLOT_ID::PROP_LEFT, 80, false, false, {Configs::SLOT_ID::PROP_HAND}, false}},
      {"rainy_bob", {Configs::SLOT_ID::HAIR, 0, false, false, {}, false}},
  };
  const std::vector<ItemSets*> sets =
      MakeWardrobe(rt.world(), *catalog, testing::LoadItemSetPrefabs(*resources));
  // Gathers the garments of all sets, so that a case can name one without saying which page it is
  // on.
  std::map<std::string, ItemWearable*> byName;
  for (ItemSets* set : sets) {
    for (ItemWearable* item : set->GetAllItem()) byName[item->name()] = item;
  }
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    // Has to come before the subscript below, which would quietly add a null entry for an unknown
    // name.
    ASSERT_TRUE(byName.contains(name));
    const ItemWearable& item = *byName[name];
    const ArtItem& art = *catalog->wardrobe().FindItem(name);
    EXPECT_EQ(item.SlotID(), expected.slot);
    EXPECT_EQ(item.CostInCoin(), expected.coins);
    EXPECT_EQ(item.IsRequireAds(), expected.ads);
    EXPECT_EQ(item.IsDress(), expected.dress);
    EXPECT_EQ(item.SlotConflict(), expected.conflicts);
    // The record has two places: localPos is kept as a setting on the garment, while page.position
    // is where its transform lies now. Both are flat, so z is 0.
    EXPECT_EQ(item.LocalPos(), glm::vec3(art.localPos, 0.0f));
    EXPECT_EQ(item.transform().localPosition(), glm::vec3(art.page.position, 0.0f));
    // One number in the record fills all three axes.
    EXPECT_EQ(item.transform().localScale(), glm::vec3(art.page.scale));
    EXPECT_EQ(item.HairBackChild() != nullptr, expected.twoPart);
    EXPECT_EQ(item.Attachments().size(), expected.twoPart ? 1u : 0u);
  }
}

// ItemSetMaker only returns a function; the set is made when that function is called with a world
// and a parent. The set is picked by its id, "rainy", which differs from its catalogue name.
TEST_F(WardrobeCatalogTest, TheBookCanMakeSetsByName) {
  // The last argument is the side, here 1, which picks the second of the book's two page pictures.
  const auto make = ItemSetMaker(catalog, testing::LoadItemSetPrefabs(*resources), "rainy", 1);
  ItemSets* rainy = make(rt.world(), nullptr);
  ASSERT_NE(rainy, nullptr);
  EXPECT_EQ(rainy->CatalogName(), "Rainy day");
  // Laid on the side it was made for, until the book lays it elsewhere.
  const ArtBook& book = catalog->wardrobe().book;
  ASSERT_NE(rainy->Paper(), nullptr);
  EXPECT_EQ(rainy->Side(), 1);
  EXPECT_EQ(rainy->Paper()->sprite(), catalog->sprites().Get(book.pages[1]));
  // Moving the set to the other side swaps its paper for the first page picture without building
  // the set again.
  rainy->ShowOnSide(0);
  EXPECT_EQ(rainy->Paper()->sprite(), catalog->sprites().Get(book.pages[0]));
  // An unknown id is no error while the function is made; calling it then gives a null set.
  EXPECT_EQ(ItemSetMaker(catalog, testing::LoadItemSetPrefabs(*resources), "no_such_set", 0)(
                rt.world(), nullptr),
            nullptr);
}

}  // namespace
}  // namespace game::test
