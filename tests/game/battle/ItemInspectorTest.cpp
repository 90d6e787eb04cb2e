// The inspection card: the garment's picture at its own size up to 80 units
// on its longer side; the card pops in to ORG_SIZE over 0.5 s, stays 0.5 s,
// shrinks away over 0.25 s and is gone.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/World.h"
#include "game/battle/ItemInspector.h"
#include "tests/game/battle/BattleScreensFixture.h"

namespace game {
namespace {

// Checks the rule for scaling a picture by itself, then takes each kind of card through its whole
// life. The pictures are built in memory with all bytes at 255, so width and height are what the
// checks depend on. The life test spawns a card, sets it up with a picture and reads its scale at
// moments just before or after the changes.
std::shared_ptr<engine::Sprite> PictureOf(int width, int height) {
  const std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
  return engine::Sprite::Create(engine::Texture::FromPixels(width, height, pixels));
}

TEST(ItemInspectorScale, LargerPicturesShrinkToEightyUnitsSmallerOnesKeepTheirSize) {
  // The factor is 80 over the longer side and at most 1: 50x200 gives 80 / 200 = 0.4, while 40x30
  // stays at 1. An empty size must also give 1, since there is no side to divide by.
  const struct {
    glm::vec2 size;
    float scale;
  } cases[] = {{{40, 30}, 1.0f},  {{80, 80}, 1.0f},    {{160, 40}, 0.5f},
               {{50, 200}, 0.4f}, {{320, 320}, 0.25f}, {{0, 0}, 1.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(ItemInspector::PreviewScale(c.size), c.scale) << c.size.x << "x" << c.size.y;
  }
}

class ItemInspectorTest : public testing::BattleScreensFixture {};

TEST_F(ItemInspectorTest, EachKindPopsInHoldsAndGoes) {
  for (int kind = 0; kind < ObjectsManager::ITEM_INSPECTION_KINDS; ++kind) {
    ItemInspector* card = ItemInspector::Spawn(kind, {3.0f, -4.0f, 0.0f});
    ASSERT_NE(card, nullptr) << kind;
    EXPECT_EQ(card->transform().position(), glm::vec3(3.0f, -4.0f, 0.0f));
    card->SetupInspection(PictureOf(200, 100));
    EXPECT_FLOAT_EQ(card->previewImg()->transform().localScale().x, 0.4f) << kind;
    EXPECT_FLOAT_EQ(card->previewImg()->rectTransform().size().x, 200.0f) << "its own size";
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 0.0f);
    Seconds(0.5);
    EXPECT_NEAR(card->transform().localScale().x, ItemInspector::ORG_SIZE.x, 1e-4f) << kind;
    Seconds(0.45);
    EXPECT_NEAR(card->transform().localScale().x, ItemInspector::ORG_SIZE.x, 1e-4f)
        << kind << ": held";
    // The handle replaces the raw pointer, which must not be read once the card is gone. The waits
    // so far make 0.95 s, and 0.35 s more makes 1.3 s, just past the end.
    engine::Handle<ItemInspector> held(card);
    Seconds(0.35);
    EXPECT_EQ(held.get(), nullptr) << kind << ": gone after 1.25 s";
  }
  EXPECT_EQ(ItemInspector::Spawn(4, glm::vec3(0.0f)), nullptr) << "four looks only";
}

}  // namespace
}  // namespace game
