// The tutorial pointer from its prefab: its fades (both materials always show
// the same opacity, a fade-out hides the pointer when it ends, placing the
// pointer again cancels a fade) and the skin its pointer wears.

#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameWorld.h"
#include "game/hand/HandSkin.h"
#include "game/hand/TutorialHand.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"

namespace game {
namespace {

// Drives one tutorial pointer, placed from its prefab into a fresh world for each test, through
// placing and fading. A test places the hand with SetupTutHand, starts fades and lets frames pass
// with Seconds. The outcome is then read from the hand's opacity, its active flag, the counters
// raised by the fade callbacks, and the materials and sprites of its two parts.
class TutorialHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hand_ = testing::PlacePrefab<TutorialHand>(*resources_, rt_.world(), "Prefabs/TutorialHand");
    ASSERT_NE(hand_, nullptr);
  }

  void Seconds(float seconds) {
    // Sixty ticks make a second. Adding 0.5 before the cut to int rounds to the nearest tick, so a
    // product just under a whole number loses no frame: 0.35 s gives 21 ticks.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) rt_.Tick();
  }

  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
  std::unique_ptr<engine::Resources> resources_ = testing::MakeGameResources();
  TutorialHand* hand_ = nullptr;
};

TEST_F(TutorialHandTest, StartsHiddenAndAppearsWhereItIsPlaced) {
  EXPECT_FALSE(hand_->gameObject().activeSelf());
  hand_->SetupTutHand({10.5f, -5.5f, 0.0f});
  EXPECT_TRUE(hand_->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(hand_->Opacity(), 0.0f);
  EXPECT_EQ(hand_->transform().position(), glm::vec3(10.5f, -5.5f, 0.0f));
}

TEST_F(TutorialHandTest, FadeInThenDelayedFadeOutTakesOneSecond) {
  hand_->SetupTutHand({0.0f, 0.0f, 0.0f});
  int fadedIn = 0;
  int fadedOut = 0;
  hand_->FadeIn([&] { ++fadedIn; });
  // The delay counts from this call, not from the end of the fade-in: waiting until 0.5 s and
  // fading for another 0.5 s puts the half-way point at 0.75 s and the end at 1 s.
  hand_->FadeOut(0.5f, [&] { ++fadedOut; });

  Seconds(0.1f);
  EXPECT_GT(hand_->Opacity(), 0.2f);
  EXPECT_LT(hand_->Opacity(), 0.6f);
  Seconds(0.3f);  // 0.4 s: faded in, the fade-out still waiting
  EXPECT_FLOAT_EQ(hand_->Opacity(), 1.0f);
  EXPECT_EQ(fadedIn, 1);
  Seconds(0.35f);  // 0.75 s: half-way out
  EXPECT_GT(hand_->Opacity(), 0.3f);
  EXPECT_LT(hand_->Opacity(), 0.7f);
  EXPECT_TRUE(hand_->gameObject().activeSelf());
  Seconds(0.3f);  // 1.05 s
  EXPECT_FLOAT_EQ(hand_->Opacity(), 0.0f);
  EXPECT_FALSE(hand_->gameObject().activeSelf());
  EXPECT_EQ(fadedOut, 1);
}

TEST_F(TutorialHandTest, PlacingAgainCancelsAFade) {
  hand_->SetupTutHand({0.0f, 0.0f, 0.0f});
  int fadedIn = 0;
  hand_->FadeIn([&] { ++fadedIn; });
  Seconds(0.1f);
  hand_->SetupTutHand({3.0f, -8.0f, 0.0f});
  // The test above has its fade-in complete by 0.4 s, so a fade that survived the second placing
  // would by now show full opacity and have run its callback.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(hand_->Opacity(), 0.0f);
  EXPECT_EQ(fadedIn, 0);
  EXPECT_EQ(hand_->transform().position(), glm::vec3(3.0f, -8.0f, 0.0f));
}

TEST_F(TutorialHandTest, BothPartsShowTheSameOpacity) {
  hand_->SetupTutHand({0.0f, 0.0f, 0.0f});
  hand_->FadeIn();
  Seconds(0.1f);
  const auto& skin = hand_->SkinMaterial();
  ASSERT_NE(skin, nullptr);
  // The fallback of -1 is no valid opacity, so a material without the value fails the range check
  // on `shown` below.
  const float shown = skin->GetFloat(engine::Material::OPACITY, -1.0f);
  int checked = 0;
  for (engine::Transform* part : hand_->transform().children()) {
    auto* renderer = part->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->material(), nullptr);
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat(engine::Material::OPACITY, -1.0f), shown);
    ++checked;
  }
  // Keeps the loop from passing on a hand without children.
  EXPECT_EQ(checked, 2);
  EXPECT_GT(shown, 0.0f);
  EXPECT_LT(shown, 1.0f);
}

TEST_F(TutorialHandTest, ThePointerWearsTheHandSkinAndTheRingItsOwnDrawing) {
  engine::SpriteRenderer* pointer = hand_->Pointer();
  engine::SpriteRenderer* ring = hand_->Ring();
  ASSERT_NE(pointer, nullptr);
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(pointer->sprite(), nullptr) << "the pointing pose of the first skin";
  const auto skin = hand_->SkinMaterial()->GetTexture(engine::Material::MAIN_TEX);
  EXPECT_EQ(pointer->sprite()->texture(), skin);
  EXPECT_EQ(pointer->sprite()->rect().x, HandSkin::PoseRect(HandPose::TutorialPointer).x);
  ASSERT_NE(ring->sprite(), nullptr) << "the touch ring's own drawing";
  EXPECT_NE(ring->sprite()->texture(), skin);
  // Two separate materials, which is why a fade has to write its opacity to both.
  EXPECT_NE(ring->material(), pointer->material());
}

}  // namespace
}  // namespace game
