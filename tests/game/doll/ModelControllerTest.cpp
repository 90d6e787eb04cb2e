// Dressing the doll: one item per slot, conflicts in both directions, the
// default items that show while a slot is empty, the worn count the book
// follows, the battle's scoring pieces and the doll's copies.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "game/core/RenderLayers.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace {

// Each test gets a page, a doll and a recording book of its own. Tests act through Wear and
// UnequipItem, then compare three views of the result: the item's own state, the doll's slots and
// what the book was told.
class ModelControllerTest : public WardrobeFixture {
 protected:
  // The reference members at the end of the class are bound before this body runs, so `doll` and
  // `book` can already be used here.
  ModelControllerTest() { doll.SetupBook(&book); }

  // Puts `item` on the way the hand does: the item first sits in the hand.
  void Wear(ItemWearable& item) {
    // Picking up comes first because it marks the item's page place with the silhouette, which
    // several tests look at afterwards.
    item.OnPickUpItem();
    doll.EquipItem(item);
  }

  // Being back on the page takes four things at once: the page's content as parent, no equipped
  // flag, the 2D layer and an enabled collider. An item that was only moved back would fail.
  bool OnPage(const ItemWearable& item) const {
    return item.transform().parent() == set.Content() && !item.IsEquipped() &&
           item.gameObject().layer() == Configs::LAYER_2D && item.Collider()->enabled();
  }

  // The link is checked from both ends: the slot must name this item, and the item must hang under
  // that slot's transform. A slot that still points at a removed item, or an item left under a
  // slot that has forgotten it, does not count as worn.
  bool WornOn(const ItemWearable& item, SLOT_ID slot) const {
    return doll.Slot(slot).Item() == &item && item.IsEquipped() &&
           item.transform().parent() == doll.Slot(slot).Slot() &&
           item.gameObject().layer() == Configs::LAYER_MODEL;
  }

  ItemSets& set = MakeSet();
  ModelController& doll = MakeDoll({3.0f, 4.0f, 0.0f});
  RecordingBook& book = MakeBook();
};

TEST_F(ModelControllerTest, EquippingPutsTheItemOnItsSlotAndHidesTheDefault) {
  ItemWearable& skirt = MakeItem(set, "skirt", For(SLOT_ID::LOWER), {2, 3, 0});
  Frames(1);

  Wear(skirt);

  EXPECT_TRUE(WornOn(skirt, SLOT_ID::LOWER));
  // On the doll the item's place is its own offset from the slot, its scale is 1, and its drawing
  // order comes from the slot, so nothing of its layout on the page may carry over.
  EXPECT_EQ(skirt.transform().localPosition(), skirt.LocalPos());
  EXPECT_EQ(skirt.transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(skirt.Renderer()->sortingOrder(), doll.Slot(SLOT_ID::LOWER).BaseIndex());
  EXPECT_FALSE(DefaultShown(doll, SLOT_ID::LOWER));
  EXPECT_TRUE(DefaultShown(doll, SLOT_ID::UPPER)) << "other slots keep their defaults";
  EXPECT_EQ(doll.TotalEquipped(), 1);
  // Comparing the whole list shows that the book was told exactly once, not merely that the last
  // number was 1.
  EXPECT_EQ(book.continueCounts, std::vector<int>{1});
  EXPECT_TRUE(book.clickItem) << "the book takes touches again once the item is on";
  ASSERT_NE(skirt.OutLine(), nullptr);
  EXPECT_TRUE(skirt.OutLine()->gameObject().activeSelf());
  EXPECT_TRUE(skirt.Silhouette()->gameObject().activeSelf()) << "its page place stays marked";
  EXPECT_EQ(Spawned("DollSparklingBox"), 1);
}

TEST_F(ModelControllerTest, ASecondItemInTheSlotSendsTheFirstBackToItsPage) {
  ItemWearable& first = MakeItem(set, "tee", For(SLOT_ID::UPPER), {-4, 2, 0});
  ItemWearable& second = MakeItem(set, "blouse", For(SLOT_ID::UPPER), {4, 2, 0});
  Frames(1);
  // Noted in world space before the tee is put on, because its parent changes on the way to the
  // doll and back.
  const glm::vec3 firstPlace = first.transform().position();
  Wear(first);

  Wear(second);
  Frames(1);

  EXPECT_TRUE(WornOn(second, SLOT_ID::UPPER));
  EXPECT_TRUE(OnPage(first));
  EXPECT_NEAR(glm::distance(first.transform().position(), firstPlace), 0.0f, 1e-5f);
  // Worn items have scale 1, so the tee's own page scale has to be restored on its return.
  EXPECT_EQ(first.transform().localScale(), first.Scale());
  EXPECT_FALSE(first.Silhouette()->gameObject().activeSelf());
  EXPECT_FALSE(first.OutLine()->gameObject().activeSelf());
  // A swap takes one off and puts one on, so the count stays at 1 and does not climb to 2.
  EXPECT_EQ(doll.TotalEquipped(), 1);
  EXPECT_EQ(book.continueCounts.back(), 1);
}

TEST_F(ModelControllerTest, TopsHideTheBareArmsUntilTakenOff) {
  ItemWearable& top = MakeItem(set, "top", For(SLOT_ID::UPPER));
  Frames(1);
  Wear(top);
  ASSERT_NE(doll.GetHand(), nullptr);
  EXPECT_FALSE(doll.GetHand()->activeSelf());

  doll.UnequipItem(top);

  EXPECT_TRUE(doll.GetHand()->activeSelf());
  EXPECT_TRUE(DefaultShown(doll, SLOT_ID::UPPER));
  EXPECT_EQ(doll.Slot(SLOT_ID::UPPER).Item(), nullptr);
  EXPECT_TRUE(OnPage(top));
  EXPECT_EQ(doll.TotalEquipped(), 0);
  EXPECT_EQ(book.continueCounts.back(), 0) << "the continue button goes again";
}

TEST_F(ModelControllerTest, TakingOffWhatIsNotWornChangesNothing) {
  // Both items belong to the UPPER slot. Emptying the slot without comparing the item in it would
  // wrongly take `top` off here.
  ItemWearable& top = MakeItem(set, "top", For(SLOT_ID::UPPER));
  ItemWearable& other = MakeItem(set, "other", For(SLOT_ID::UPPER));
  Frames(1);
  Wear(top);

  doll.UnequipItem(other);

  EXPECT_TRUE(WornOn(top, SLOT_ID::UPPER));
  EXPECT_EQ(doll.TotalEquipped(), 1);
}

// Dresses, skirts and the LOWER underwear.
struct DressCase {
  std::string name;
  // These names are keys of the `items` map built for each case. A name missing from that map
  // would yield a null pointer, which is then used.
  std::vector<std::string> wear;     // in this order
  std::vector<std::string> takeOff;  // then these, in order
  std::vector<std::string> worn;     // what is worn at the end
  // Expected for the state after all of `wear` and `takeOff`, not after each step.
  bool lowerDefaultShown;
  int totalEquipped;
};

TEST_F(ModelControllerTest, DressesAndSkirtsReplaceEachOtherAndTheUnderwearFollows) {
  // The underwear shows when neither a LOWER item nor a dress covers it. A pinafore and a skirt
  // use different slots and do not conflict, so both stay on and the count is 2; taking the skirt
  // off leaves 1 and brings the underwear back, because the pinafore does not hide it.
  const std::vector<DressCase> cases = {
      {"a dress takes the skirt off", {"skirt", "dress"}, {}, {"dress"}, false, 1},
      {"a skirt takes the dress off", {"dress", "skirt"}, {}, {"skirt"}, false, 1},
      {"the dress alone hides the underwear", {"dress"}, {}, {"dress"}, false, 1},
      {"without the dress the underwear shows", {"dress"}, {"dress"}, {}, true, 0},
      {"a pinafore is not a dress", {"pinafore"}, {}, {"pinafore"}, true, 1},
      {"with a pinafore and a skirt", {"pinafore", "skirt"}, {}, {"pinafore", "skirt"}, false, 2},
      {"off with the pinafore, the skirt stays",
       {"pinafore", "skirt"},
       {"pinafore"},
       {"skirt"},
       false,
       1},
      {"off with the skirt under the pinafore",
       {"pinafore", "skirt"},
       {"skirt"},
       {"pinafore"},
       true,
       1},
  };
  for (const DressCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new page and doll for every case keep one outfit from leaking into the next. They stand
    // apart from the fixture's own doll, which takes no part in this test.
    ItemSets& page = MakeSet("Case Set", {0, 40, 0});
    ModelController& model = MakeDoll({30, 0, 0});
    // Dress and pinafore share the INSHIRT slot. What sets the dress apart is its conflict with
    // LOWER and the true flag passed last to For.
    std::map<std::string, ItemWearable*> items = {
        {"skirt", &MakeItem(page, "skirt", For(SLOT_ID::LOWER), {-4, 0, 0})},
        {"dress",
         &MakeItem(page, "dress", For(SLOT_ID::INSHIRT, {SLOT_ID::LOWER}, true), {0, 0, 0})},
        {"pinafore", &MakeItem(page, "pinafore", For(SLOT_ID::INSHIRT), {4, 0, 0})},
    };
    Frames(1);
    for (const std::string& name : c.wear) {
      // Spelled out instead of calling Wear, which always dresses the fixture's doll.
      items[name]->OnPickUpItem();
      model.EquipItem(*items[name]);
    }
    for (const std::string& name : c.takeOff) model.UnequipItem(*items[name]);

    // Goes through all three items, so the ones that should be off are checked too: not equipped,
    // not in their slot, and back under the page.
    for (const auto& [name, item] : items) {
      const bool shouldBeWorn = std::find(c.worn.begin(), c.worn.end(), name) != c.worn.end();
      EXPECT_EQ(item->IsEquipped(), shouldBeWorn) << name;
      EXPECT_EQ(model.Slot(item->SlotID()).Item() == item, shouldBeWorn) << name;
      if (!shouldBeWorn) {
        EXPECT_EQ(item->transform().parent(), page.Content()) << name;
      }
    }
    EXPECT_EQ(DefaultShown(model, SLOT_ID::LOWER), c.lowerDefaultShown);
    EXPECT_EQ(model.TotalEquipped(), c.totalEquipped);
    // Destroyed at the end of each case, with a frame run afterwards, so the next case starts from
    // a settled world. The pointers in `items` must not be used past this point.
    engine::Destroy(page.gameObject());
    engine::Destroy(model.gameObject());
    Frames(1);
  }
}

TEST_F(ModelControllerTest, PropsSharingAHandTakeEachOtherOffInBothDirections) {
  // Basket and mug each name the other's slot as a conflict, while the bouquet names none and has
  // to stay on throughout.
  ItemWearable& basket = MakeItem(set, "basket", For(SLOT_ID::PROP_LEFT, {SLOT_ID::PROP_HAND}));
  ItemWearable& mug = MakeItem(set, "mug", For(SLOT_ID::PROP_HAND, {SLOT_ID::PROP_LEFT}));
  ItemWearable& bouquet = MakeItem(set, "bouquet", For(SLOT_ID::PROP_RIGHT));
  Frames(1);

  Wear(basket);
  Wear(bouquet);
  // The count goes 1 with the basket, 2 with the bouquet, and stays at 2 here because the mug
  // pushes the basket off.
  Wear(mug);
  EXPECT_TRUE(WornOn(mug, SLOT_ID::PROP_HAND));
  EXPECT_TRUE(OnPage(basket));
  EXPECT_TRUE(WornOn(bouquet, SLOT_ID::PROP_RIGHT));
  EXPECT_EQ(doll.TotalEquipped(), 2);

  Wear(basket);
  EXPECT_TRUE(WornOn(basket, SLOT_ID::PROP_LEFT));
  EXPECT_TRUE(OnPage(mug));
  EXPECT_EQ(doll.TotalEquipped(), 2);
}

TEST_F(ModelControllerTest, TheWornCountFollowsEveryChange) {
  struct Step {
    std::string action;  // "wear" or "off"
    std::string item;
    int total;
  };
  // Bob and curls share the HAIR slot, which gives the steps a replacement as well as plain
  // additions and removals.
  std::map<std::string, ItemWearable*> items = {
      {"hat", &MakeItem(set, "hat", For(SLOT_ID::HEAD))},
      {"bob", &MakeItem(set, "bob", For(SLOT_ID::HAIR))},
      {"curls", &MakeItem(set, "curls", For(SLOT_ID::HAIR))},
      {"boots", &MakeItem(set, "boots", For(SLOT_ID::SHOE))},
  };
  Frames(1);
  // The third step puts curls on over bob, so the total stays at 2 instead of rising to 3. Bob is
  // worn again later, which also covers an item that was sent back by a swap.
  const std::vector<Step> steps = {
      {"wear", "hat", 1},   {"wear", "bob", 2},  {"wear", "curls", 2},
      {"wear", "boots", 3}, {"off", "curls", 2}, {"off", "hat", 1},
      {"wear", "bob", 2},   {"off", "bob", 1},   {"off", "boots", 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action + " " + step.item);
    if (step.action == "wear") {
      Wear(*items[step.item]);
    } else {
      doll.UnequipItem(*items[step.item]);
    }
    EXPECT_EQ(doll.TotalEquipped(), step.total);
    EXPECT_EQ(book.continueCounts.back(), step.total);
  }
}

TEST_F(ModelControllerTest, TheBattleScoresTopsBottomsAndShoes) {
  // `pieces` is the size of GetAllItem and is counted apart from the points: a hat adds a piece
  // but no point, and makeup adds neither.
  struct ScoreCase {
    std::string name;
    std::vector<std::pair<SLOT_ID, std::vector<SLOT_ID>>> outfit;  // slot, conflicts
    int baseScore;
    size_t pieces;
  };
  // The expected scores start at 5 and add one each for a top, a bottom and shoes. A piece in
  // UPPER or INSHIRT that conflicts with LOWER adds two: dress and shoes give 5 + 2 + 1 = 8, as do
  // top, skirt and shoes with 5 + 1 + 1 + 1. An INSHIRT piece without that conflict adds nothing,
  // so with a skirt the score is 6.
  const std::vector<ScoreCase> cases = {
      {"nothing", {}, 5, 0},
      {"a dress drawn as a top, and shoes",
       {{SLOT_ID::UPPER, {SLOT_ID::LOWER}}, {SLOT_ID::SHOE, {}}},
       8,
       2},
      {"top, skirt and shoes",
       {{SLOT_ID::UPPER, {}}, {SLOT_ID::LOWER, {}}, {SLOT_ID::SHOE, {}}},
       8,
       3},
      {"a dress that takes the bottom's place, and shoes",
       {{SLOT_ID::INSHIRT, {SLOT_ID::LOWER}}, {SLOT_ID::SHOE, {}}},
       8,
       2},
      {"a dress with a top over it",
       {{SLOT_ID::INSHIRT, {SLOT_ID::LOWER}}, {SLOT_ID::UPPER, {}}},
       8,
       2},
      {"a plain inner shirt scores nothing of its own",
       {{SLOT_ID::INSHIRT, {}}, {SLOT_ID::LOWER, {}}},
       6,
       2},
      {"a hat and a bag count as pieces, not points",
       {{SLOT_ID::HEAD, {}}, {SLOT_ID::PROP_LEFT, {}}},
       5,
       2},
      {"makeup is judged apart",
       {{SLOT_ID::LIPS, {}}, {SLOT_ID::EYES, {}}, {SLOT_ID::CHEEK, {}}, {SLOT_ID::SHOE, {}}},
       6,
       1},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    ItemSets& page = MakeSet("Score Set", {0, 40, 0});
    ModelController& model = MakeDoll({30, 0, 0});
    std::vector<ItemWearable*> worn;
    for (size_t i = 0; i < c.outfit.size(); ++i) {
      worn.push_back(
          &MakeItem(page, "piece" + std::to_string(i), For(c.outfit[i].first, c.outfit[i].second)));
    }
    Frames(1);
    // Put on directly, without a pick-up first; the order follows the outfit list and is not the
    // order expected back.
    for (ItemWearable* item : worn) model.EquipItem(*item);

    const std::vector<ItemWearable*> pieces = model.GetAllItem();

    EXPECT_EQ(model.BaseScore(), c.baseScore);
    ASSERT_EQ(pieces.size(), c.pieces);
    // Compares neighbours by world height, and equal heights pass. Starting at 1 means that an
    // outfit of no pieces or one piece has nothing to compare.
    for (size_t i = 1; i < pieces.size(); ++i) {
      EXPECT_GE(pieces[i - 1]->transform().position().y, pieces[i]->transform().position().y)
          << "highest first";
    }
    engine::Destroy(page.gameObject());
    engine::Destroy(model.gameObject());
    Frames(1);
  }
}

TEST_F(ModelControllerTest, CopiesForTheOpponentAreNotCountedAndGoWhenTheyConflict) {
  ItemWearable& top = MakeItem(set, "top", For(SLOT_ID::UPPER));
  ItemWearable& skirt = MakeItem(set, "skirt", For(SLOT_ID::LOWER));
  ItemWearable& dress = MakeItem(set, "dress", For(SLOT_ID::INSHIRT, {SLOT_ID::LOWER}, true));
  // The list holds one picture per doll index, so index 1 selects the second sprite.
  set.AddShirts(top.Renderer(), {FlatSprite({1, 1, 1, 255}), FlatSprite({2, 2, 2, 255})});
  Frames(1);
  // Taken before the copies are made, so the later check does not depend on how many effects were
  // already counted.
  const int equipEffects = Spawned("DollEquip");

  ItemWearable* topCopy = doll.EquipClone(top, 1);
  ItemWearable* skirtCopy = doll.EquipClone(skirt, 0);
  ASSERT_NE(topCopy, nullptr);
  ASSERT_NE(skirtCopy, nullptr);
  EXPECT_TRUE(topCopy->IsClone());
  EXPECT_EQ(topCopy->Preview(), set.GetShirts(top)[1]) << "the shirt drawn for doll 1";
  EXPECT_EQ(topCopy->gameObject().layer(), Configs::LAYER_MODEL);
  EXPECT_EQ(doll.TotalEquipped(), 0);
  EXPECT_TRUE(OnPage(top)) << "the page item itself stays where it is";
  EXPECT_EQ(Spawned("DollEquip"), equipEffects) << "copies play no equip effect";

  // A handle turns false once its object is destroyed, whereas the raw pointer would be left
  // dangling. The skirt copy is therefore not touched through `skirtCopy` after this.
  engine::Handle<ItemWearable> skirtHandle(skirtCopy);
  // The dress takes INSHIRT and conflicts with LOWER only, so the skirt copy goes while the top
  // copy in UPPER stays and can be examined below.
  doll.EquipClone(dress, 0);
  Frames(1);
  EXPECT_FALSE(skirtHandle) << "the conflicting copy is destroyed";
  EXPECT_EQ(doll.Slot(SLOT_ID::LOWER).Item(), nullptr);
  Frames(1);
  EXPECT_EQ(topCopy->Silhouette(), nullptr) << "copies get no silhouette";
  EXPECT_EQ(topCopy->IconLock(), nullptr);
}

TEST_F(ModelControllerTest, EachTopOfAPageDressesTheOpponentInItsOwnPicture) {
  ItemWearable& tee = MakeItem(set, "tee", For(SLOT_ID::UPPER));
  ItemWearable& blouse = MakeItem(set, "blouse", For(SLOT_ID::UPPER));
  // The colours only make the sprites distinct objects; the checks compare pointers, not pixels.
  const std::vector<std::shared_ptr<engine::Sprite>> tees = {FlatSprite({1, 0, 0, 255}),
                                                             FlatSprite({2, 0, 0, 255})};
  const std::vector<std::shared_ptr<engine::Sprite>> blouses = {FlatSprite({0, 1, 0, 255}),
                                                                FlatSprite({0, 2, 0, 255})};
  set.AddShirts(tee.Renderer(), tees);
  set.AddShirts(blouse.Renderer(), blouses);
  Frames(1);

  // The top registered second is copied first, so a lookup that simply took the page's first list
  // would return a tee and fail.
  ItemWearable* copy = doll.EquipClone(blouse, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Preview(), blouses[1]) << "the second top's own picture for doll 1";
  // Both tops use the UPPER slot, so this copy replaces the blouse's. The variable is pointed at
  // the new one and the old copy is not used again.
  copy = doll.EquipClone(tee, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Preview(), tees[1]);
}

TEST_F(ModelControllerTest, ATopWithoutAPictureIsCopiedWithoutOne) {
  // Assembled by hand so that it has no SpriteRenderer. The copy must then have none either, and
  // still take its slot.
  engine::GameObject& object = rt.world().CreateObject("bare top", set.Content());
  auto& bare = object.AddComponent<ItemWearable>();
  bare.Configure(For(SLOT_ID::UPPER));
  bare.SetItemSet(&set);
  Frames(1);
  ItemWearable* copy = doll.EquipClone(bare, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Renderer(), nullptr);
  EXPECT_EQ(doll.Slot(SLOT_ID::UPPER).Item(), copy);
}

TEST_F(ModelControllerTest, MakeupLayersReplaceTheSlotsLayerWithOrWithoutAFade) {
  ItemWearable& rose = MakeItem(set, "lips_rose", For(SLOT_ID::LIPS));
  ItemWearable& berry = MakeItem(set, "lips_berry", For(SLOT_ID::LIPS));
  Frames(1);

  // The return value is the world position of the slot the layer went to.
  const glm::vec3 at = doll.EquipMakeup(rose, /*isFadeIn=*/false);
  EXPECT_EQ(at, doll.Slot(SLOT_ID::LIPS).Slot()->position());
  // Held by handle because the layer is destroyed later in the test, and its disappearance is what
  // gets checked.
  engine::Handle<ItemWearable> first(doll.Slot(SLOT_ID::LIPS).Item());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->IsClone());
  EXPECT_EQ(first->Renderer()->color().w, 1.0f) << "no fade: shown at once";

  // The slot names the new layer at once, while the old one lives on outside it until its fade has
  // finished.
  doll.EquipMakeup(berry, /*isFadeIn=*/true);
  engine::Handle<ItemWearable> second(doll.Slot(SLOT_ID::LIPS).Item());
  EXPECT_EQ(second->Renderer()->color().w, 0.0f) << "fades in from nothing";
  // Two looks at the same fade: after 60 frames the old layer must still exist, and after 135 in
  // all it must be gone. Changing the fade's length means adjusting both numbers.
  Frames(60);
  EXPECT_TRUE(first) << "the old layer is still fading out";
  Frames(75);
  EXPECT_FALSE(first) << "gone once faded out";
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->Renderer()->color().w, 1.0f);
  EXPECT_EQ(doll.TotalEquipped(), 0);
}

TEST_F(ModelControllerTest, ACommentFollowsAboutSevenItemsInTenWhenTheBookAllowsIt) {
  struct CommentCase {
    bool allow;
    int atLeast;
    int atMost;
  };
  // About 70 comments are expected in 100 tries. With independent draws the standard deviation is
  // about 4.6, so the limits of 45 and 95 lie more than five deviations away and chance alone will
  // hardly ever fail the test.
  const std::vector<CommentCase> cases = {{false, 0, 0}, {true, 45, 95}};
  ItemWearable& hat = MakeItem(set, "hat", For(SLOT_ID::HEAD));
  Frames(1);
  for (const CommentCase& c : cases) {
    SCOPED_TRACE(c.allow);
    book.allowComments = c.allow;
    book.comments = 0;
    // The same hat is put on again each time; an item that is already worn still gives the book a
    // chance to comment.
    for (int i = 0; i < 100; ++i) doll.EquipItem(hat);
    EXPECT_GE(book.comments, c.atLeast);
    EXPECT_LE(book.comments, c.atMost);
  }
  // Leaves time for the wiggles to finish, since the angle is only expected to be zero at rest.
  Frames(40);
  EXPECT_NEAR(glm::length(doll.transform().localEulerAngles()), 0.0f, 1e-4f)
      << "the wiggles end where the doll rests";
}

TEST_F(ModelControllerTest, TheHandBringsAnItemToItsSlotPlusItsOffsetInWorldSpace) {
  // A scale other than 1 exposes a target that adds the offset in world units: at 1.5, an offset
  // of 2 in the doll's space covers 3 in the world.
  doll.transform().setLocalScale(1.5f);
  ItemWearable& shoes = MakeItem(set, "shoes", For(SLOT_ID::SHOE));
  const glm::vec3 anchor = doll.Slot(SLOT_ID::SHOE).Slot()->localPosition();

  const glm::vec3 target = doll.GetItemTargetPosition(shoes);

  // Anchor and offset are added in the doll's own space and transformed together, so her position
  // and scale apply to both.
  EXPECT_EQ(target, doll.transform().TransformPoint(anchor + shoes.LocalPos()));
  EXPECT_EQ(doll.GetSlotPos(shoes), doll.Slot(SLOT_ID::SHOE).Slot()->position());
  Frames(1);
  Wear(shoes);
  EXPECT_NEAR(glm::distance(shoes.transform().position(), target), 0.0f, 1e-4f)
      << "put on, it lands exactly where the hand brought it";
}

TEST_F(ModelControllerTest, BattlePreviewHidesHairAndClothesWhileOn) {
  engine::GameObject& overlay = rt.world().CreateObject("Preview", &doll.transform());
  auto& preview = overlay.AddComponent<engine::SpriteRenderer>();
  doll.SetPreviewBattle(&preview);
  const auto sprite = FlatSprite({9, 9, 9, 255});
  // All three must be hidden together and shown again together.
  const std::vector<SLOT_ID> covered = {SLOT_ID::HAIR, SLOT_ID::UPPER, SLOT_ID::LOWER};

  doll.SetUpPreview(true, sprite, {1, 2, 0});
  for (SLOT_ID slot : covered) EXPECT_FALSE(doll.Slot(slot).SlotObject()->activeSelf());
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_EQ(preview.sprite(), sprite);
  EXPECT_EQ(overlay.transform().localPosition(), glm::vec3(1, 2, 0));

  // Switching off needs no picture or place, so null and a zero position are accepted.
  doll.SetUpPreview(false, nullptr, {});
  for (SLOT_ID slot : covered) EXPECT_TRUE(doll.Slot(slot).SlotObject()->activeSelf());
  EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(ModelControllerTest, LipsAreDrawnSmallerUnlessTheRemoteSwitchSaysOtherwise) {
  // The switch and its default come from the game's remote-config asset.
  rt.SetResources(game::testing::MakeGameResources());
  // The resources have to be in place before this frame, because the doll reads the switch when
  // she starts.
  Frames(1);
  EXPECT_EQ(doll.Slot(SLOT_ID::LIPS).Slot()->localScale(),
            glm::vec3(ModelController::SMALL_LIPS_SCALE))
      << "the switch's default is off";

  // A fetch stored the switch on: a doll that starts now keeps her lips'
  // natural size.
  rt.store().SetInt("Lips_Scale", 1);
  // Made after the value is stored, so she starts with the switch on. The frame that follows runs
  // for both dolls, which is why the first one is checked again below.
  ModelController& other = MakeDoll({20, 0, 0});
  Frames(1);
  EXPECT_EQ(other.Slot(SLOT_ID::LIPS).Slot()->localScale(), glm::vec3(1.0f));
  EXPECT_EQ(doll.Slot(SLOT_ID::LIPS).Slot()->localScale(),
            glm::vec3(ModelController::SMALL_LIPS_SCALE))
      << "a doll reads the switch once, when she starts";
}

}  // namespace
}  // namespace game::test
