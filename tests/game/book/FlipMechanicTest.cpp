// The turning sheet of the fashion book's prefab: one turn takes a second, a
// second turn meanwhile is ignored, the sheet turns about the spine towards
// the viewer and swaps its faces when it stands on its edge, and each face
// hinges at the spine with a picture material of its own.

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/book/BookController.h"
#include "game/book/FlipAnimations.h"
#include "game/book/FlipMechanic.h"
#include "game/core/GameWorld.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"

namespace game {
namespace {

// Places the fashion book's prefab, activates it and drives its turning sheet through whole turns,
// tick by tick. DoFlip shows the sheet and starts the turn; the ticks then move it, swap its two
// faces near the middle, and at the end clear IsFlipping, hide the sheet and call back. The tests
// read the result from the sheet's transforms, the active flags of its faces and the materials and
// sprites on them. A new turn is taken only once the last has ended, so the tests that loop over
// both directions run each turn out first.
class FlipMechanicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* book =
        testing::PlacePrefab<BookController>(*resources_, rt_.world(), "Prefabs/FashionBook");
    ASSERT_NE(book, nullptr);
    book->gameObject().SetActive(true);
    flip_ = book->GetFlipMechanic();
    ASSERT_NE(flip_, nullptr);
    ASSERT_NE(flip_->Animator(), nullptr);
    rt_.Tick();
  }

  // Ticks at 60 a second, rounded to the nearest whole tick, so 0.15 seconds is 9 ticks.
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) rt_.Tick();
  }

  // The path is looked up from the sheet's animator, the same root that the paths in
  // FlipAnimations start from.
  engine::GameObject& Face(std::string_view path) const {
    engine::Transform* face = flip_->Animator()->transform().Find(path);
    EXPECT_NE(face, nullptr) << path;
    return face->gameObject();
  }

  // How wide a page is in the world: a page picture at the sheet's scale.
  float PageWidth() const {
    // The picture is 1248 pixels at 72 to the unit, about 17.33 units, before the sheet's world
    // scale is applied.
    return 1248.0f / 72.0f * flip_->Animator()->transform().lossyScale().x;
  }

  // Where the free edge of the sheet is now, in the world, from the spine.
  glm::vec3 FreeEdge() const {
    // The front face serves for both directions: its transform can be read even while the back
    // face is the one showing. The face hinges at the spine, so the point one page width along its
    // own x axis is the free edge.
    engine::Transform* front = flip_->Animator()->transform().Find(FlipAnimations::FRONT_PATH);
    const float width = 1248.0f / 72.0f;
    return front->TransformPoint({width, 0.0f, 0.0f}) - flip_->transform().position();
  }

  engine::Runtime rt_;
  // Needs the runtime's world when it is built, so it must stay below the runtime.
  game::GameWorld gameWorld_{rt_.world()};
  std::unique_ptr<engine::Resources> resources_ = testing::MakeGameResources();
  FlipMechanic* flip_ = nullptr;
};

TEST_F(FlipMechanicTest, SheetIsHiddenUntilATurn) {
  EXPECT_FALSE(flip_->Animator()->gameObject().activeSelf());
  EXPECT_FALSE(flip_->IsFlipping());
}

// The checks fall after 30, 57 and 63 ticks, so the turn is still running at 0.95 seconds and over
// by 1.05. The refused turn starts halfway through; had it restarted the sheet, the first would
// not have ended on time. The last 1.5 seconds leave room for a queued second turn to show itself.
TEST_F(FlipMechanicTest, ATurnTakesOneSecondAndIgnoresASecondOne) {
  int first = 0;
  int second = 0;
  flip_->DoFlip(true, [&] { ++first; });
  EXPECT_TRUE(flip_->IsFlipping());
  EXPECT_TRUE(flip_->Animator()->gameObject().activeSelf());
  Seconds(0.5f);
  flip_->DoFlip(false, [&] { ++second; });
  EXPECT_TRUE(flip_->IsFlipping());
  Seconds(0.45f);
  EXPECT_TRUE(flip_->IsFlipping());
  EXPECT_EQ(first, 0);
  Seconds(0.1f);
  EXPECT_FALSE(flip_->IsFlipping());
  EXPECT_EQ(first, 1);
  Seconds(1.5f);
  EXPECT_EQ(second, 0) << "the ignored turn never calls back";
  EXPECT_FALSE(flip_->Animator()->gameObject().activeSelf());
}

TEST_F(FlipMechanicTest, TurnsAboutTheSpineTowardsTheViewer) {
  struct Case {
    bool forward;
    float startX;  // where the free edge starts: over the right or the left page
  };
  const float width = PageWidth();
  for (const Case c : {Case{true, width}, Case{false, -width}}) {
    flip_->DoFlip(c.forward, {});
    rt_.Tick();
    // One tick of the turn has already passed, so the edge is near its starting place and not
    // exactly on it.
    EXPECT_NEAR(FreeEdge().x, c.startX, 0.2f);
    // Five steps of 9 ticks sample the turn from about 0.17 to 0.77 seconds, on both sides of the
    // upright position.
    for (int step = 0; step < 5; ++step) {
      Seconds(0.15f);
      EXPECT_LT(FreeEdge().z, 0.0f) << "lifts towards the camera, which looks from -z";
    }
    // Brings the count to 76 ticks, past the end of the turn, so that the next direction is not
    // ignored.
    Seconds(0.5f);
    EXPECT_FALSE(flip_->IsFlipping());
  }
}

TEST_F(FlipMechanicTest, FacesSwapWhenTheSheetStandsOnItsEdge) {
  struct Case {
    bool forward;
    std::string_view firstFace;
    std::string_view secondFace;
  };
  // A backward turn shows the faces in the opposite order, starting with the back one.
  for (const Case& c : {Case{true, FlipAnimations::FRONT_PATH, FlipAnimations::BACK_PATH},
                        Case{false, FlipAnimations::BACK_PATH, FlipAnimations::FRONT_PATH}}) {
    flip_->DoFlip(c.forward, {});
    // The swap is bracketed and not pinned to a tick: 24 ticks is before the half second, and the
    // 12 that follow reach 36, after it.
    Seconds(0.4f);
    EXPECT_TRUE(Face(c.firstFace).activeSelf());
    EXPECT_FALSE(Face(c.secondFace).activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(Face(c.firstFace).activeSelf());
    EXPECT_TRUE(Face(c.secondFace).activeSelf());
    Seconds(0.5f);
  }
}

TEST_F(FlipMechanicTest, PicturesGoIntoTheFaceMaterials) {
  auto picture = engine::Texture::FromImage(engine::Image(4, 4, {1, 2, 3, 255}));
  flip_->SetTexture(1, picture);
  EXPECT_EQ(flip_->PageMaterial(1)->GetTexture(engine::Material::MAIN_TEX), picture);
  // The other face must stay without a picture, which would fail if both shared one material.
  EXPECT_EQ(flip_->PageMaterial(0)->GetTexture(engine::Material::MAIN_TEX), nullptr);
}

TEST_F(FlipMechanicTest, EachFaceHingesAtTheSpineAndShowsItsOwnMaterial) {
  ASSERT_NE(flip_->PageMaterial(0), flip_->PageMaterial(1));
  for (int face = 0; face < 2; ++face) {
    SCOPED_TRACE(face);
    engine::SpriteRenderer* picture = flip_->FacePicture(face);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->material(), flip_->PageMaterial(face));
    ASSERT_NE(flip_->Face(face), nullptr);
    int drawings = 0;
    // The sheet is hidden outside a turn, so the search has to take in inactive objects to find
    // the drawings.
    for (engine::SpriteRenderer* drawing :
         flip_->Face(face)->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      ASSERT_NE(drawing->sprite(), nullptr) << drawing->gameObject().name();
      // Every drawing on a face needs the same pivot, or its layers would turn about different
      // lines and come apart.
      EXPECT_EQ(drawing->sprite()->pivot(), FlipMechanic::FACE_PIVOTS[face])
          << drawing->gameObject().name();
      ++drawings;
    }
    EXPECT_EQ(drawings, 3) << "the page, its picture and its shade";
  }
}

// Half way has to be exactly 90 degrees, as that is where the sheet stands on its edge and the
// faces swap. A steady turn would reach 18 degrees at a tenth of the time, so less than that shows
// a slow start.
TEST(FlipAnimationsTest, TheEaseReachesNinetyDegreesHalfWay) {
  EXPECT_FLOAT_EQ(FlipAnimations::TurnedDegrees(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(FlipAnimations::TurnedDegrees(0.5f), 90.0f);
  EXPECT_FLOAT_EQ(FlipAnimations::TurnedDegrees(1.0f), 180.0f);
  EXPECT_LT(FlipAnimations::TurnedDegrees(0.1f), 18.0f) << "eases in";
}

}  // namespace
}  // namespace game
