// The three dolls made from the doll's prefab and dressed from the wardrobe:
// their slots at the rig's anchors, the defaults each slot shows, the photo
// camera, and every garment of the wardrobe landing where the art was drawn
// for it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/RenderTexture.h"
#include "engine/render/Camera.h"
#include "game/core/RenderLayers.h"
#include "game/doll/DollFromWardrobe.h"
#include "game/doll/DollScales.h"
#include "game/wardrobe/ItemSetsFromWardrobe.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/WardrobeCatalog.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"
#include "tests/game/wardrobe/CookedContent.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace {

class DollFromWardrobeTest : public WardrobeFixture {
 protected:
  void SetUp() override {
    const auto folder = CookedContentFolder();
    // Skipping in SetUp also keeps the test body from running, so `catalog` is never used while it
    // is null.
    if (folder.empty()) GTEST_SKIP() << "the art is not cooked (build the pdd_art target)";
    resources = testing::MakeGameResources();
    catalog = WardrobeCatalog::Load(&resources->assets());
    ASSERT_TRUE(catalog);
  }

  const WardrobeData& art() const { return catalog->wardrobe(); }
  // Doll `index` as the selection screen makes her; null when she cannot be
  // dressed (the instance is removed).
  ModelController* BuildDoll(int index) {
    auto* doll = testing::PlacePrefab<ModelController>(*resources, rt.world(), "Prefabs/Doll");
    if (doll == nullptr) return nullptr;
    // A doll that could not be dressed is removed at once and not at the end of the frame, so none
    // is left half made in the world for later lookups to find.
    if (DressFromWardrobe(*doll, catalog->sprites(), index)) return doll;
    rt.world().DestroyImmediate(doll->gameObject());
    return nullptr;
  }
  // Where the sprite's sidecar says its pivot sits on the doll.
  glm::vec2 RigOf(std::string_view sprite) {
    const auto rig = catalog->sprites().RigPosition(sprite);
    EXPECT_TRUE(rig) << sprite << " has no rigPosition";
    // Falls back to the origin after reporting the missing position, so the caller can go on and
    // report the other sprites too.
    return rig.value_or(glm::vec2(0.0f));
  }

  // Declared before the catalog, which is loaded from a pointer to these assets: members are
  // destroyed in reverse, so the fixture lets go of the catalog first.
  std::unique_ptr<engine::Resources> resources;
  std::shared_ptr<WardrobeCatalog> catalog;
};

TEST_F(DollFromWardrobeTest, EachDollHasHerSlotsAtTheRigsAnchorsWithHerDefaults) {
  // The check runs both ways: these slots must have a default, and the remaining ones must have
  // none.
  const std::vector<SLOT_ID> withDefaults = {SLOT_ID::HAIR,    SLOT_ID::EYES,  SLOT_ID::LIPS,
                                             SLOT_ID::CHEEK,   SLOT_ID::UPPER, SLOT_ID::LOWER,
                                             SLOT_ID::EYELASH, SLOT_ID::HAND};
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    ModelController* doll = BuildDoll(index);
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->ModelIndex(), index);
    EXPECT_EQ(doll->name(), art().FindDoll(index)->name);
    ASSERT_NE(doll->Model(), nullptr);
    EXPECT_NE(doll->Model()->sprite(), nullptr);
    for (int s = 0; s < Configs::SLOT_ID_COUNT; ++s) {
      const auto id = static_cast<SLOT_ID>(s);
      const SlotData& slot = doll->Slot(id);
      ASSERT_NE(slot.Slot(), nullptr) << s;
      EXPECT_EQ(slot.Slot()->localPosition(), glm::vec3(art().Slot(id).anchor, 0.0f)) << s;
      EXPECT_EQ(slot.BaseIndex(), art().Slot(id).sortingOrder) << s;
      const bool hasDefault =
          std::find(withDefaults.begin(), withDefaults.end(), id) != withDefaults.end();
      // Asserted because the lines below use the default item without testing it again.
      ASSERT_EQ(slot.DefaultItem() != nullptr, hasDefault) << s;
      if (hasDefault) {
        auto* renderer = slot.DefaultItem()->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_NE(renderer->sprite(), nullptr) << s;
        EXPECT_EQ(renderer->sortingOrder(), slot.BaseIndex()) << s;
      }
    }
    engine::GameObject* hair = doll->Slot(SLOT_ID::HAIR).DefaultItem();
    // The hair is made of two sprites: the front on the item itself and the back on its only
    // child, which needs a lower order than the body to be drawn behind it.
    ASSERT_EQ(hair->transform().childCount(), 1);
    auto* back = hair->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(back, nullptr);
    EXPECT_LT(back->sortingOrder(), doll->Model()->sortingOrder()) << "behind her body";
    EXPECT_EQ(doll->EyeLash(),
              doll->Slot(SLOT_ID::EYELASH).DefaultItem()->GetComponent<engine::SpriteRenderer>());
    // The hand is the slot's own object and not the default item in it, unlike the eyelash above,
    // which is the default item's renderer.
    EXPECT_EQ(doll->GetHand(), doll->Slot(SLOT_ID::HAND).SlotObject());
    // The photo camera sees a single layer, so a part left on another layer would be missing from
    // the doll's picture.
    for (auto* renderer : doll->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
      EXPECT_EQ(renderer->gameObject().layer(), Configs::LAYER_MODEL) << renderer->name();
    }
    engine::Camera* camera = doll->Cam();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled()) << "never draws onto the screen";
    EXPECT_TRUE(camera->orthographic());
    // The mask has one bit for each layer, hence the shift: comparing it with the bare layer
    // number would be wrong.
    EXPECT_EQ(camera->cullingMask(), 1 << Configs::LAYER_MODEL);
    ASSERT_TRUE(doll->TargetTexture());
    EXPECT_EQ(doll->TargetTexture()->size(), ModelController::PHOTO_SIZE);
  }
  // The dolls are numbered 0 to 2, so 3 is the first index that cannot be dressed.
  EXPECT_EQ(BuildDoll(3), nullptr);
}

TEST_F(DollFromWardrobeTest, DefaultPartsSitWhereTheRigDrewThem) {
  ModelController* doll = BuildDoll(1);
  ASSERT_NE(doll, nullptr);
  // Moved off the origin so that world and local positions differ: a part drawn at the doll's own
  // origin is now at (4, -2) in the world, and only the conversion below brings it back to (0, 0).
  doll->transform().setPosition({4, -2, 0});
  for (const auto& [slot, sprite] : art().FindDoll(1)->defaults) {
    SCOPED_TRACE(sprite);
    const glm::vec2 rig = RigOf(sprite);
    const glm::vec3 drawnAt = doll->transform().InverseTransformPoint(
        doll->Slot(slot).DefaultItem()->transform().position());
    EXPECT_NEAR(glm::distance(drawnAt, glm::vec3(rig, 0.0f)), 0.0f, 1e-4f);
  }
}

// Every garment, put on each doll, has its pivot where the art's rig
// position says: the wardrobe's numbers and the slot rules agree.
TEST_F(DollFromWardrobeTest, EveryGarmentLandsWhereItWasDrawnOnEachDoll) {
  // One wardrobe serves all three dolls, so each garment is put on and taken off three times and
  // must land correctly again after the earlier rounds.
  const std::vector<ItemSets*> sets =
      MakeWardrobe(rt.world(), *catalog, testing::LoadItemSetPrefabs(*resources));
  Frames(1);
  for (int index = 0; index < 3; ++index) {
    ModelController* doll = BuildDoll(index);
    ASSERT_NE(doll, nullptr);
    doll->transform().setPosition({60, 0, 0});
    // The doll is both moved and scaled. InverseTransformPoint undoes the two, so the result can
    // be compared with the rig's numbers, which know nothing of either.
    doll->transform().setLocalScale(Configs::MODEL_SCALE);
    for (ItemSets* set : sets) {
      for (ItemWearable* item : set->GetAllItem()) {
        SCOPED_TRACE(std::to_string(index) + " " + item->name());
        const ArtItem& artItem = *art().FindItem(item->name());
        // A shirt has a sprite of its own for each doll, chosen by the doll's index; the other
        // garments use one sprite for all three.
        const std::string& spriteId =
            artItem.shirts.empty() ? artItem.sprite : artItem.shirts[static_cast<size_t>(index)];
        // Switches the set to this doll's shirts before the garment is picked up, so that the
        // sprite and the position checked below belong to the same doll.
        if (!artItem.shirts.empty()) set->UpdateShirt(index);
        item->OnPickUpItem();
        doll->EquipItem(*item);
        const glm::vec3 local =
            doll->transform().InverseTransformPoint(item->transform().position());
        const glm::vec2 rig = RigOf(spriteId);
        EXPECT_NEAR(glm::distance(local, glm::vec3(rig, 0.0f)), 0.0f, 1e-3f);
        // The same sprite object is expected, not a copy, and this also shows that the right shirt
        // was chosen.
        EXPECT_EQ(item->Preview(), catalog->sprites().Get(spriteId));
        // The back part has a rig position of its own, so it is checked separately: a front in the
        // right place says nothing about the child's offset.
        if (!artItem.back.empty()) {
          const glm::vec3 backLocal =
              doll->transform().InverseTransformPoint(item->HairBackChild()->position());
          const glm::vec2 backRig = RigOf(artItem.back);
          EXPECT_NEAR(glm::distance(backLocal, glm::vec3(backRig, 0.0f)), 0.0f, 1e-3f);
        }
        // Taken off before the next one goes on, so each garment is judged alone on the doll and
        // the count after the loops must return to zero.
        doll->UnequipItem(*item);
      }
    }
    EXPECT_EQ(doll->TotalEquipped(), 0);
  }
}

}  // namespace
}  // namespace game::test
