// The wardrobe as content: a well-formed one loads into its records, and
// each broken one is refused with the problem at the file and field that
// carry it.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameContentTypes.h"
#include "game/core/GameWorld.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/WardrobeData.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/wardrobe/SmallWardrobe.h"

namespace game {
namespace {

using nlohmann::json;

// Runs a wardrobe through the real loading path: Load writes the JSON and one picture into a
// temporary folder, and the resources read them back as WardrobeData. The result holds either the
// records or a list of content errors. The derived fixture below uses the same path with one thing
// broken at a time.
class WardrobeContentTest : public ::testing::Test {
 protected:
  // The type has to be registered before the first Load asks for it.
  WardrobeContentTest() { RegisterWardrobeContentTypes(resources_.types()); }

  // Writes over the same file on each call. Every test has its own folder and its own resources,
  // so nothing loaded by another test can turn up here.
  engine::LoadResult<WardrobeData> Load(const json& wardrobe) {
    test::WriteWardrobe(folder_.path(), wardrobe);
    return resources_.Load<WardrobeData>(WardrobeData::RESOURCE_PATH);
  }

  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
  TempFolder folder_;
  // Declared after the folder because it is built from its path, which also means that it is gone
  // before the folder is.
  engine::Resources resources_{engine::ResourcesOptions{folder_.path()}};
};

TEST_F(WardrobeContentTest, AWellFormedWardrobeLoadsIntoItsRecords) {
  const auto wardrobe = Load(test::SmallWardrobe());
  // Fatal, because everything after it reads through the loaded wardrobe.
  ASSERT_TRUE(wardrobe.ok()) << wardrobe.ErrorText();
  const ArtItem* hat = wardrobe->FindItem("rainy_hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->slot, Configs::SLOT_ID::HEAD);
  EXPECT_EQ(hat->lock.kind, ArtLockKind::Coins);
  EXPECT_EQ(hat->lock.coins, 40);
  EXPECT_EQ(hat->page.position, glm::vec2(1.0f, 2.0f));
  EXPECT_FLOAT_EQ(hat->page.scale, 0.5f);
  // The small wardrobe gives slot i the order 10 * i; SHOE is number 6, hence 60.
  EXPECT_EQ(wardrobe->Slot(Configs::SLOT_ID::SHOE).sortingOrder, 60);
  EXPECT_EQ(wardrobe->Slot(Configs::SLOT_ID::HEAD).anchor, glm::vec2(0.0f, 1.0f));
  ASSERT_NE(wardrobe->FindDoll(0), nullptr);
  EXPECT_EQ(wardrobe->FindDoll(0)->defaults.at(Configs::SLOT_ID::HAIR), "pic");
  ASSERT_NE(wardrobe->FindSet("school"), nullptr);
  EXPECT_EQ(wardrobe->FindSet("school")->items, std::vector<std::string>{"school_shoes"});
}

// A single change to the small wardrobe and the problem it must lead to. The place and the word
// are checked in the same error, so a right message at a wrong field does not pass.
struct BrokenCase {
  const char* name;
  // Gets a fresh copy of the small wardrobe to edit, so cases do not affect each other.
  std::function<void(json&)> breakIt;
  // The start of one problem ("Wardrobe/Wardrobe.json: <field>: ...") and a
  // word its message holds.
  const char* problemAt;
  const char* mentions;

  // GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes
  // of the struct.
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

// Takes its cases from the list at the end, and loads each through the fixture above.
class BrokenWardrobeTest : public WardrobeContentTest,
                           public ::testing::WithParamInterface<BrokenCase> {};

// Asks for at least one error that fits and lets others stand beside it, since one change may
// break more than one rule.
TEST_P(BrokenWardrobeTest, IsRefusedAtTheFieldThatIsWrong) {
  const BrokenCase& c = GetParam();
  json wardrobe = test::SmallWardrobe();
  c.breakIt(wardrobe);
  const auto loaded = Load(wardrobe);
  ASSERT_FALSE(loaded.ok());
  // The colon after the field makes the match exact: a problem at items[0].shirts[0] does not pass
  // for one at items[0].shirts.
  const std::string where = std::string("Wardrobe/Wardrobe.json: ") + c.problemAt + ": ";
  bool found = false;
  for (const engine::ContentError& e : loaded.errors) {
    const std::string text = e.ToString();
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix; the word may stand anywhere in the text.
    found = found || (text.rfind(where, 0) == 0 && text.find(c.mentions) != std::string::npos);
  }
  EXPECT_TRUE(found) << "expected " << where << "... " << c.mentions << "\ngot:\n"
                     << loaded.ErrorText();
}

// The item at `index` of the small wardrobe's items.
json& Item(json& w, int index) {
  // Returns a reference, so callers edit the wardrobe itself. Index 0 is the top, 1 the hat and 2
  // the shoes; beyond the end the JSON library would add null entries and not fail.
  return w["items"][static_cast<size_t>(index)];
}

// Gives the wardrobe one makeup layer on `slot` and the kit one row.
void OneMakeupRow(json& w, const char* slot, json page) {
  // The single layer is number 0, so any other number in a row's list names a layer that does not
  // exist.
  w["makeup"] = json::array({{{"sprite", "pic"}, {"slot", slot}, {"localPos", {0, 0}}}});
  w["makeupPages"] = json::array({std::move(page)});
}

// Two more dolls beside the small wardrobe's one: a top then needs three
// pictures.
void ThreeDolls(json& w) {
  for (int index = 1; index <= 2; ++index) {
    // A full copy of the first doll, taken before the push below can move the array's elements.
    // Only the index is changed, giving dolls 0, 1 and 2.
    json doll = w["dolls"][0];
    doll["index"] = index;
    w["dolls"].push_back(std::move(doll));
  }
}

// Makes a well-formed free pair of shoes. Pushed behind the small wardrobe's three items it
// becomes items[3], which is where the cases expect the problem.
json NewItem(const char* id, const char* set) {
  return {{"id", id},        {"set", set},         {"slot", "SHOE"},
          {"sprite", "pic"}, {"localPos", {0, 0}}, {"lock", {{"kind", "free"}}}};
}

// Each case names the exact field and a word from the message, so renaming a field or rewording a
// message means changing its case too. The function at the end turns case names into test names,
// which must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenWardrobeTest,
    ::testing::Values(
        BrokenCase{"GarmentSpriteNotCooked",
                   [](json& w) { Item(w, 0)["sprite"] = "wardrobe/rainy/none"; }, "items[0].sprite",
                   "art/wardrobe/rainy/none"},
        BrokenCase{"ShirtSpriteNotCooked", [](json& w) { Item(w, 0)["shirts"][0] = "nope"; },
                   "items[0].shirts[0]", "art/nope"},
        BrokenCase{"DollDefaultNotCooked",
                   [](json& w) { w["dolls"][0]["defaults"]["HAIR"] = "dolls/none"; },
                   "dolls[0].defaults.HAIR", "art/dolls/none"},
        BrokenCase{"BookPageNotCooked", [](json& w) { w["book"]["pages"][1] = "book/none"; },
                   "book.pages[1]", "art/book/none"},
        BrokenCase{"UnknownSlot", [](json& w) { Item(w, 1)["slot"] = "TAIL"; }, "items[1].slot",
                   "TAIL"},
        BrokenCase{"UnknownLock", [](json& w) { Item(w, 1)["lock"]["kind"] = "gems"; },
                   "items[1].lock.kind", "gems"},
        BrokenCase{"MisspeltField", [](json& w) { Item(w, 1)["colour"] = "#FFFFFF"; },
                   "items[1].colour", "unknown field"},
        BrokenCase{"SetListsAnUnknownItem",
                   [](json& w) { w["sets"][0]["items"].push_back("cape"); }, "sets[0].items[2]",
                   "cape"},
        BrokenCase{"ItemNamesAnotherSet", [](json& w) { Item(w, 2)["set"] = "rainy"; },
                   "sets[1].items[0]", "\"rainy\""},
        BrokenCase{"ItemOnTwoSets", [](json& w) { w["sets"][1]["items"].push_back("rainy_hat"); },
                   "sets[1].items[1]", "already on set \"rainy\""},
        BrokenCase{"ItemItsSetDoesNotList",
                   [](json& w) { w["items"].push_back(NewItem("rainy_boots", "rainy")); },
                   "items[3].set", "does not list"},
        BrokenCase{"ItemOfAnUnknownSet",
                   [](json& w) { w["items"].push_back(NewItem("picnix_boots", "picnix")); },
                   "items[3].set", "no set \"picnix\""},
        BrokenCase{"TopWithoutAPicturePerDoll", [](json& w) { Item(w, 0).erase("shirts"); },
                   "items[0].shirts", "one picture per doll"},
        BrokenCase{"TopDrawnForOneDollOfThree", [](json& w) { ThreeDolls(w); }, "items[0].shirts",
                   "one picture per doll (3), in doll order; it has 1"},
        BrokenCase{"TopGivesOneDollsPictureToAll",
                   [](json& w) {
                     // Three dolls and three pictures satisfy the count, so what is left to find
                     // is the repetition: entry 1 holds the same picture as entry 0, which is doll
                     // 0's.
                     ThreeDolls(w);
                     Item(w, 0)["shirts"] = {"pic", "pic", "pic"};
                   },
                   "items[0].shirts[1]", "the picture of doll 0 too"},
        BrokenCase{"NegativePrice", [](json& w) { Item(w, 1)["lock"]["coins"] = -5; },
                   "items[1].lock.coins", "negative"},
        BrokenCase{"CoinsLockWithoutPrice", [](json& w) { Item(w, 1)["lock"]["coins"] = 0; },
                   "items[1].lock.coins", "price above 0"},
        BrokenCase{"IdIsAPlayerDataKey",
                   [](json& w) {
                     // The set's list is renamed along with the item, so the two still agree and
                     // the id itself is what is wrong. The same goes for the next case.
                     Item(w, 2)["id"] = "Coin";
                     w["sets"][1]["items"][0] = "Coin";
                   },
                   "items[2].id", "player's data"},
        BrokenCase{"IdIsAnIndexedPlayerDataKey",
                   [](json& w) {
                     // Here the key is one with a number on its end, so comparing ids with a list
                     // of plain names would not be enough to catch it.
                     Item(w, 2)["id"] = "doll_in_room2";
                     w["sets"][1]["items"][0] = "doll_in_room2";
                   },
                   "items[2].id", "player's data"},
        BrokenCase{"IdTwice",
                   [](json& w) {
                     // The shoes take the hat's id. The school set is emptied because it would
                     // otherwise list school_shoes, which no longer exists.
                     Item(w, 2)["id"] = "rainy_hat";
                     w["sets"][1]["items"] = json::array();
                   },
                   "items[2].id", "also the id of items[1]"},
        BrokenCase{"RigWithoutASlot", [](json& w) { w["rig"]["slots"].erase("HAND"); }, "rig.slots",
                   "HAND"},
        BrokenCase{"RigSlotUnderAnotherNumber",
                   [](json& w) { w["rig"]["slots"]["EYES"]["index"] = 7; }, "rig.slots.EYES.index",
                   "slot number 2"},
        BrokenCase{"BookWithOnePage", [](json& w) { w["book"]["pages"] = {"pic"}; }, "book.pages",
                   "left and a right page"},
        BrokenCase{"MakeupToolWithoutALayer",
                   [](json& w) {
                     // Layer 0 exists and layer 3 does not, so the problem must be at the second
                     // entry and not at the list as a whole.
                     OneMakeupRow(w, "LIPS", {{"kind", "LIPS"}, {"layers", {0, 3}}});
                   },
                   "makeupPages[0].layers[1]", "no makeup layer 3"},
        BrokenCase{"BlushPotWithoutAColour",
                   [](json& w) {
                     // Two pots share layer 0 but only one colour is given. Pots count from 0, so
                     // it is pot 1 that goes without.
                     OneMakeupRow(
                         w, "CHEEK",
                         {{"kind", "CHEEK"}, {"layers", {0, 0}}, {"colours", {"#FFC8A2"}}});
                   },
                   "makeupPages[0].colours", "blush pot 1 has no colour"},
        BrokenCase{"MakeupLayerOnAnotherSlot",
                   [](json& w) {
                     // The layer itself is fine but sits on EYES, while the row is for LIPS; the
                     // problem is reported at the row's entry and not at the layer.
                     OneMakeupRow(w, "EYES", {{"kind", "LIPS"}, {"layers", {0}}});
                   },
                   "makeupPages[0].layers[0]", "goes on EYES"},
        BrokenCase{"EyelashRowWithoutEachDollsLashes",
                   [](json& w) {
                     // The makeup layer is there but the row lists none, so the problem is at the
                     // list itself and has no entry number.
                     OneMakeupRow(w, "EYELASH", {{"kind", "EYELASH"}, {"layers", json::array()}});
                   },
                   "makeupPages[0].layers", "own lashes"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
