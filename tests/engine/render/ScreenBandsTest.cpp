// The bands beside the game's picture: the backdrop picture covering the
// output seen only in them, the shade over it and the shadow at the game's
// edge, and nothing painted over the game itself.

#include <gtest/gtest.h>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/ScreenBands.h"
#include "engine/gfx/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

class ScreenBandsTest : public testing::Test {
 protected:
  static constexpr glm::ivec2 kOutput{300, 192};

  void SetUp() override {
    device_ = GraphicsDevice::CreateOffscreen(kOutput);
    ASSERT_TRUE(device_);
    // What the game drew: white everywhere, as a frame would leave it.
    SDL_SetRenderDrawColor(device_->renderer(), 255, 255, 255, 255);
    SDL_RenderClear(device_->renderer());
  }

  Image Paint(const BandLook& look) {
    ScreenBands bands;
    bands.setLook(look);
    bands.Paint(*device_, kOutput, area_);
    device_->SetTarget(nullptr);
    return device_->ReadPixels();
  }

  std::unique_ptr<GraphicsDevice> device_;
  const ScreenRect area_ = FitPicture(kOutput, {9, 16});  // 108x192 from x = 96
};

TEST_F(ScreenBandsTest, ThePictureCoversTheOutputAndShowsOnlyInTheBands) {
  // Red on its left half, green on its right: scaled to cover 300x192 it
  // is 384 wide, so the left band sees red and the right band green.
  Image picture(4, 1, test::kRed);
  picture.Set(2, 0, test::kGreen);
  picture.Set(3, 0, test::kGreen);
  BandLook look;
  look.picture = Texture::FromImage(std::move(picture));
  const Image frame = Paint(look);
  EXPECT_TRUE(test::ColorNear(frame.Get(10, 96), test::kRed));
  EXPECT_TRUE(test::ColorNear(frame.Get(290, 96), test::kGreen));
  EXPECT_TRUE(test::ColorNear(frame.Get(150, 96), test::kWhite)) << "the game is untouched";
  EXPECT_TRUE(test::ColorNear(frame.Get(area_.origin.x, 5), test::kWhite));
  EXPECT_TRUE(test::ColorNear(frame.Get(area_.origin.x + area_.size.x - 1, 190), test::kWhite));
}

TEST_F(ScreenBandsTest, TheShadeDarkensTheBandsAndTheShadowFadesFromTheGamesEdge) {
  BandLook look;
  look.color = {0, 0, 1, 1};
  look.shade = {0, 0, 0, 0.5f};
  look.shadow = {0, 0, 0, 1};
  look.shadowReach = 20.0f;  // a fifth of the game's width: about 21 pixels
  const Image frame = Paint(look);
  EXPECT_TRUE(test::ColorNear(frame.Get(10, 96), {0, 0, 128, 255}));
  EXPECT_TRUE(test::ColorNear(frame.Get(290, 96), {0, 0, 128, 255}));
  // Darkest at the edge, then lighter, then gone.
  const int left = area_.origin.x;
  const int right = area_.origin.x + area_.size.x;
  EXPECT_LT(frame.Get(left - 1, 96).b, frame.Get(left - 10, 96).b);
  EXPECT_LT(frame.Get(left - 10, 96).b, frame.Get(left - 20, 96).b);
  EXPECT_TRUE(test::ColorNear(frame.Get(left - 30, 96), {0, 0, 128, 255}));
  EXPECT_LT(frame.Get(right, 96).b, frame.Get(right + 10, 96).b);
  EXPECT_TRUE(test::ColorNear(frame.Get(150, 96), test::kWhite));
}

TEST(ScreenBandsFillTest, NothingIsPaintedWhenTheGameFillsTheOutput) {
  auto device = GraphicsDevice::CreateOffscreen({108, 192});
  ASSERT_TRUE(device);
  SDL_SetRenderDrawColor(device->renderer(), 255, 255, 255, 255);
  SDL_RenderClear(device->renderer());
  ScreenBands bands;
  BandLook look;
  look.color = {0, 0, 1, 1};
  bands.setLook(look);
  bands.Paint(*device, {108, 192}, FitPicture({108, 192}, {9, 16}));
  const Image frame = device->ReadPixels();
  EXPECT_TRUE(test::ColorNear(frame.Get(0, 0), test::kWhite));
  EXPECT_TRUE(test::ColorNear(frame.Get(107, 191), test::kWhite));
}

}  // namespace
}  // namespace engine
