// A book page (item set) and the garments on it: the page picture is drawn
// once per change into one texture, shows a silhouette where a garment was
// taken from, and the garments move between page, hand and doll with the
// look each place gives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/RenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/RenderLayers.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace {

// Follows a page and its garments through drawing, picking up, wearing and putting back. Tests
// that look at pictures install an offscreen renderer, fill the page, call InitSet and let frames
// run, because a requested drawing happens in a later frame; they then read pixels or RenderCount.
// The others call the garments, the doll or the page directly and check layers, positions, sounds,
// logged events and sprites. The page itself is the shared member set.
class ItemPageTest : public WardrobeFixture {
 protected:
  // Draws without a window, so pictures can be read back. It returns nothing because ASSERT_TRUE
  // may only be used in a function returning void.
  void InstallRenderer() {
    auto render = engine::RenderSystem::CreateOffscreen({54, 96});
    ASSERT_TRUE(render) << "no offscreen renderer";
    rt.InstallRenderSystem(std::move(render));
  }

  // The page picture's pixel over the page point `local` (page units from
  // its centre).
  engine::Rgba8 PictureAt(const ItemSets& page, glm::vec2 local) const {
    const engine::Image picture = page.Texture()->ReadPixels();
    const float ppu = ItemSets::PAGE_PIXELS_PER_UNIT;
    // The page's origin lies at the picture's centre. Page y grows upwards while picture rows run
    // downwards, hence the minus below: the point (-3, 4) lands 3 units left of the centre and 4
    // above it.
    const int x = static_cast<int>(picture.width * 0.5f + local.x * ppu);
    const int y = static_cast<int>(picture.height * 0.5f - local.y * ppu);
    return picture.Get(x, y);
  }

  ItemSets& set = MakeSet("Picnic Set");
};

TEST_F(ItemPageTest, ThePagePictureIsDrawnOncePerChangeIntoOneTexture) {
  InstallRenderer();
  ItemWearable& hat = MakeItem(set, "hat", For(SLOT_ID::HEAD), {-3, 4, 0});
  MakeItem(set, "bag", For(SLOT_ID::PROP_LEFT), {3, -4, 0});

  set.InitSet();
  // Ten frames, not one, so that a page redrawn every frame would show in the count.
  Frames(10);
  ASSERT_EQ(set.RenderCount(), 1) << "set-up draws it, idle frames do not";
  // Holding the pointer keeps this texture alive, so the later comparison cannot be fooled by a
  // new texture at the same address.
  const std::shared_ptr<engine::RenderTexture> picture = set.Texture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size(), ItemSets::PAGE_PICTURE_SIZE);

  hat.OnPickUpItem();
  Frames(10);
  EXPECT_EQ(set.RenderCount(), 2) << "an item taken away";

  hat.DropItem();
  Frames(10);
  EXPECT_EQ(set.RenderCount(), 3) << "an item put back";
  EXPECT_EQ(set.Texture(), picture) << "the same texture every time";
  EXPECT_EQ(picture->size(), ItemSets::PAGE_PICTURE_SIZE);
  EXPECT_FALSE(set.PageCamera()->enabled()) << "the page camera never draws to the screen";
}

TEST_F(ItemPageTest, ThePicturesAreDrawnEvenForItemsMadeTheSameFrame) {
  InstallRenderer();
  UserData::SetCoin(0);
  // The hat costs 50 and the player has 0 coins, so the picture has to include its lock badge.
  ItemWearable::Settings priced = For(SLOT_ID::HEAD);
  priced.costInCoin = 50;
  ItemWearable& hat = MakeItem(set, "hat", priced);
  set.InitSet();  // before the items' first frame, as the book does
  Frames(1);
  EXPECT_EQ(set.RenderCount(), 1);
  ASSERT_NE(hat.IconLock(), nullptr) << "the badge was there for the picture";
  ASSERT_NE(hat.Silhouette(), nullptr);
}

TEST_F(ItemPageTest, APagePictureShowsTheSilhouetteWhereAnItemWasTaken) {
  InstallRenderer();
  ItemWearable& hat = MakeItem(set, "hat", For(SLOT_ID::HEAD), {-3, 4, 0}, {200, 40, 40, 255});
  set.InitSet();
  Frames(2);
  const engine::Rgba8 before = PictureAt(set, {-3, 4});
  EXPECT_EQ(before, (engine::Rgba8{200, 40, 40, 255})) << "the hat on its page";
  // This point is well away from the hat, so an alpha of 0 shows that the picture's background is
  // transparent.
  EXPECT_EQ(PictureAt(set, {6, -8}).a, 0) << "the page is empty elsewhere";

  hat.OnPickUpItem();
  Frames(2);

  const engine::Rgba8 after = PictureAt(set, {-3, 4});
  EXPECT_NE(after, before) << "the turning page must not show the hat any more";
  EXPECT_GT(after.a, 0) << "but its silhouette";
}

// The book shrinks its pages to fit the spread; the picture of a page must
// still show it as it lies, or the turning sheet shows a shrunken page.
class ScaledPagePictureTest : public ItemPageTest, public ::testing::WithParamInterface<float> {};

TEST_P(ScaledPagePictureTest, ThePictureShowsThePageAsItLiesWhateverItIsScaledBy) {
  InstallRenderer();
  engine::GameObject& anchor = rt.world().CreateObject("PageAnchor");
  // The scale goes on the parent, so the page's own transform stays as it was while everything on
  // it shrinks.
  anchor.transform().setLocalScale(GetParam());
  set.transform().SetParent(&anchor.transform(), false);
  MakeItem(set, "hat", For(SLOT_ID::HEAD), {-3, 4, 0}, {200, 40, 40, 255});
  set.InitSet();
  Frames(2);
  EXPECT_EQ(PictureAt(set, {-3, 4}), (engine::Rgba8{200, 40, 40, 255}));
  // At half scale a page drawn shrunken would have the hat at (-1.5, 2); that point must stay
  // empty at every scale tested.
  EXPECT_EQ(PictureAt(set, {-3 * 0.5f, 4 * 0.5f}).a, 0) << "not where a shrunken page has it";
}

INSTANTIATE_TEST_SUITE_P(PageScales, ScaledPagePictureTest, ::testing::Values(1.0f, 0.916f, 0.5f));

TEST_F(ItemPageTest, ThePaperFollowsItsSideAndStaysOutOfThePicture) {
  InstallRenderer();
  engine::GameObject& page = rt.world().CreateObject("Page", &set.transform());
  page.setLayer(Configs::LAYER_2D);
  auto& paper = page.AddComponent<engine::SpriteRenderer>();
  // Far below the garments in order, so that the paper lies behind them.
  paper.setSortingOrder(-100);
  const auto left = FlatSprite({250, 240, 230, 255}, 1800, 2600);
  const auto right = FlatSprite({230, 240, 250, 255}, 1800, 2600);
  // The position in the list is the side: 0 is left, 1 is right.
  set.SetPaper(&paper, {left, right});
  set.ShowOnSide(1);
  EXPECT_EQ(set.Side(), 1);
  EXPECT_EQ(paper.sprite(), right);
  set.ShowOnSide(0);
  EXPECT_EQ(paper.sprite(), left);

  MakeItem(set, "hat", For(SLOT_ID::HEAD), {-3, 4, 0}, {200, 40, 40, 255});
  set.InitSet();
  Frames(2);
  EXPECT_EQ(PictureAt(set, {-3, 4}), (engine::Rgba8{200, 40, 40, 255}));
  // The paper is present on the page, so a transparent pixel here shows that it was left out of
  // the drawing.
  EXPECT_EQ(PictureAt(set, {6, -8}).a, 0) << "whoever shows the picture lays it on their paper";
  EXPECT_TRUE(paper.enabled()) << "the page itself still shows its paper";
}

TEST_F(ItemPageTest, ASetThatBorrowsDrawsOnlyIntoThePictureItHolds) {
  InstallRenderer();
  MakeItem(set, "hat", For(SLOT_ID::HEAD), {-3, 4, 0}, {200, 40, 40, 255});
  // Has to come before InitSet, which otherwise gives the set a picture of its own.
  set.BorrowPictures();
  set.InitSet();
  Frames(2);
  EXPECT_EQ(set.Texture(), nullptr) << "it makes no picture of its own";
  EXPECT_EQ(set.RenderCount(), 0);

  const auto lent = engine::RenderTexture::Create(ItemSets::PAGE_PICTURE_SIZE);
  set.LendPicture(lent);
  Frames(2);
  EXPECT_EQ(set.Texture(), lent);
  EXPECT_EQ(set.RenderCount(), 1) << "a picture lent is drawn at once";
  EXPECT_EQ(PictureAt(set, {-3, 4}), (engine::Rgba8{200, 40, 40, 255}));

  // This only asks for a drawing; the picture is returned before a frame runs, so the request must
  // lapse and the count stay at 1.
  set.UpdateTexture();
  EXPECT_EQ(set.ReturnPicture(), lent) << "given back before the asked-for render ran";
  Frames(2);
  EXPECT_EQ(set.Texture(), nullptr);
  EXPECT_EQ(set.RenderCount(), 1) << "nothing is drawn into a picture given back";
}

TEST_F(ItemPageTest, PicturesOfMakeupPagesAreShorter) {
  InstallRenderer();
  // Takes the place of InitSet for makeup pages and chooses the other picture size.
  set.InitSetMakeup();
  Frames(2);
  ASSERT_TRUE(set.Texture());
  EXPECT_EQ(set.Texture()->size(), ItemSets::MAKEUP_PAGE_PICTURE_SIZE);
}

TEST_F(ItemPageTest, PickedUpAnItemIsCarriedAndTheBookStopsTakingTouches) {
  RecordingBook& book = MakeBook();
  ItemWearable& hat = MakeItem(set, "hat", For(SLOT_ID::HEAD), {-3, 4, 0});
  Frames(1);

  hat.OnPickUpItem();

  EXPECT_EQ(hat.gameObject().layer(), Configs::LAYER_3D_OVERLAY);
  EXPECT_FALSE(hat.Collider()->enabled());
  // Zero is relative to the new parent; the page place (-3, 4, 0) no longer applies.
  EXPECT_EQ(hat.transform().localPosition(), glm::vec3(0.0f)) << "it sits in the hand";
  EXPECT_TRUE(hat.Silhouette()->gameObject().activeSelf());
  EXPECT_FALSE(book.clickItem);
  // Comparing the whole list also catches a sound played twice.
  EXPECT_EQ(host.sounds, std::vector<Configs::SOUND_INDEX>{Configs::SOUND_INDEX::ITEM_PICK_UP});
  // At 60 frames a second, 15 frames make the quarter second the growth takes.
  Frames(15);
  EXPECT_NEAR(hat.transform().localScale().x, ItemWearable::PICKED_SCALE, 1e-4f)
      << "grown over a quarter second";
}

TEST_F(ItemPageTest, TwoPartHairLeavesItsBackHairAsSilhouetteAndReturnsToItsOwnPlace) {
  ItemWearable::Settings braids = For(SLOT_ID::HAIR);
  // Differs from the hair's page place, (-5, 9, 0), so the checks can tell the silhouette's place
  // from the garment's.
  braids.posSil = {-5.0f, 10.0f, 0.0f};
  ItemWearable& hair = MakeItem(set, "braids", braids, {-5, 9, 0});
  engine::GameObject& back = rt.world().CreateObject("Back", &hair.transform());
  back.setLayer(Configs::LAYER_2D);
  auto& backRenderer = back.AddComponent<engine::SpriteRenderer>();
  // Given its own size, so the silhouette's size tells which part it was made from.
  backRenderer.setSprite(FlatSprite({30, 30, 200, 255}, 50, 80));
  hair.SetAttachments({&backRenderer});
  ModelController& doll = MakeDoll({30, 0, 0});
  // The back hair and the silhouette are looked for only after the item has had a frame.
  Frames(1);

  ASSERT_EQ(hair.HairBackChild(), &back.transform());
  engine::SpriteRenderer* silhouette = hair.Silhouette();
  ASSERT_NE(silhouette, nullptr);
  EXPECT_EQ(silhouette->transform().localPosition(), braids.posSil);
  EXPECT_EQ(silhouette->sortingOrder(), ItemWearable::HAIR_BACK_SILHOUETTE_ORDER);
  EXPECT_EQ(silhouette->gameObject().name(), "Slot_braids");
  EXPECT_EQ(silhouette->sprite()->size(), backRenderer.sprite()->size())
      << "the back hair's shape, not the front's";
  EXPECT_EQ(hair.GetSprOutLine(), backRenderer.sprite());

  hair.OnPickUpItem();
  // The back hair must change layer with the front at each step: page, hand, doll and page again.
  // Left behind on an old layer, it would be drawn apart from the rest of the hair.
  EXPECT_EQ(back.layer(), Configs::LAYER_3D_OVERLAY) << "the back hair goes along";
  doll.EquipItem(hair);
  EXPECT_EQ(back.layer(), Configs::LAYER_MODEL);
  ASSERT_NE(hair.OutLine(), nullptr);
  EXPECT_NEAR(glm::distance(hair.OutLine()->transform().position(), back.transform().position()),
              0.0f, 1e-5f)
      << "the outline rings the back hair";

  doll.UnequipItem(hair);
  EXPECT_EQ(hair.transform().localPosition(), glm::vec3(-5, 9, 0)) << "its own page place";
  EXPECT_EQ(back.layer(), Configs::LAYER_2D);
}

TEST_F(ItemPageTest, FirstTakeAndFirstUseAreLoggedOncePerInstall) {
  ItemWearable& hat = MakeItem(set, "hat", For(SLOT_ID::HEAD));
  ItemWearable& bag = MakeItem(set, "bag", For(SLOT_ID::PROP_LEFT));
  ModelController& doll = MakeDoll({30, 0, 0});
  Frames(1);

  // Two garments go through the same steps, yet each event may be logged once; the stored unique
  // keys are what remember it.
  for (ItemWearable* item : {&hat, &bag}) {
    item->OnPickUpItem();
    doll.EquipItem(*item);
  }

  EXPECT_EQ(host.Count("First_item_take"), 1);
  EXPECT_EQ(host.Count("First_item_use"), 1);
  EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_FIRST_ITEM_TAKE));
  EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_FIRST_ITEM_USE));
}

TEST_F(ItemPageTest, TheSetsShirtFollowsTheDoll) {
  ItemWearable& top = MakeItem(set, "top", For(SLOT_ID::UPPER));
  const auto original = top.Preview();
  set.UpdateShirt(1);
  EXPECT_EQ(top.Preview(), original) << "a set without variants ignores the doll";

  const std::vector<std::shared_ptr<engine::Sprite>> shirts = {
      FlatSprite({1, 0, 0, 255}), FlatSprite({2, 0, 0, 255}), FlatSprite({3, 0, 0, 255})};
  set.AddShirts(top.Renderer(), shirts);
  // Pairs of doll index and shirt shown. With three shirts, 3 is past the end and -1 is before the
  // start, and both fall back to shirt 0.
  const std::vector<std::pair<int, int>> cases = {{2, 2}, {0, 0}, {3, 0}, {-1, 0}};
  for (const auto& [doll, shown] : cases) {
    SCOPED_TRACE(doll);
    set.UpdateShirt(doll);
    EXPECT_EQ(top.Preview(), shirts[static_cast<size_t>(shown)]);
  }
  // SetSprShirt takes no index and reads this one. The last shirt shown was 0, so 1 makes the
  // change visible.
  UserData::SetModelIndex(1);
  set.SetSprShirt();
  EXPECT_EQ(top.Preview(), shirts[1]) << "the stored doll choice";

  // A second top on the page follows the doll with its own pictures.
  ItemWearable& second = MakeItem(set, "second top", For(SLOT_ID::UPPER));
  const std::vector<std::shared_ptr<engine::Sprite>> seconds = {
      FlatSprite({0, 1, 0, 255}), FlatSprite({0, 2, 0, 255}), FlatSprite({0, 3, 0, 255})};
  set.AddShirts(second.Renderer(), seconds);
  // One call must change both tops, each from its own list.
  set.UpdateShirt(2);
  EXPECT_EQ(top.Preview(), shirts[2]);
  EXPECT_EQ(second.Preview(), seconds[2]);
  EXPECT_EQ(set.GetShirts(second), seconds);
}

TEST_F(ItemPageTest, ItemsAreTheContentsChildrenWithAnItemInChildOrder) {
  ItemWearable& first = MakeItem(set, "first", For(SLOT_ID::HEAD));
  // A bare picture without an ItemWearable, which GetAllItem must pass over.
  rt.world().CreateObject("Doodle", set.Content()).AddComponent<engine::SpriteRenderer>();
  ItemWearable& second = MakeItem(set, "second", For(SLOT_ID::SHOE));
  EXPECT_EQ(set.GetAllItem(), (std::vector<ItemWearable*>{&first, &second}));

  // Turns the bare picture into an item where it stands, so it appears between the other two, at
  // index 1.
  set.GenerateData();

  const std::vector<ItemWearable*> items = set.GetAllItem();
  ASSERT_EQ(items.size(), 3u);
  ItemWearable* generated = items[1];
  EXPECT_EQ(generated->name(), "Doodle");
  EXPECT_EQ(generated->ItemSet(), &set);
  EXPECT_NE(generated->Collider(), nullptr);
  EXPECT_EQ(generated->gameObject().layer(), Configs::LAYER_2D);
}

TEST_F(ItemPageTest, APutAwaySetGoesBackToItsParkingPlace) {
  set.transform().setLocalPosition({40, 0, 0});
  // InitSet remembers where the set stands at this moment as its parking place. The move to (0,
  // -3, 0) comes later, so DiscardSet must return it to (40, 0, 0).
  set.InitSet();
  set.transform().setLocalPosition({0, -3, 0});
  set.DiscardSet();
  EXPECT_EQ(set.transform().localPosition(), glm::vec3(40, 0, 0));
}

}  // namespace
}  // namespace game::test
