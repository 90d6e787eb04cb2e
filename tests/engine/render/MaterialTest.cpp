// Material effects as they show on screen, the properties behind them, and
// the CPU blur with its cache.

#include <gtest/gtest.h>

#include "engine/gfx/Blur.h"
#include "engine/gfx/BlurCache.h"
#include "engine/gfx/Material.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

// Checks a material's named properties on their own, then what the effects put on screen, then the
// blur behind one of them. The drawing tests share a camera made in SetUp; they give a sprite a
// material, run a frame and compare pixels found from world points. Materials are changed in place
// between frames, so a frame must pick up the current values. The blur is tested at three levels:
// through the renderer's cache while drawing, in a cache of its own, and as a plain function on
// images.
TEST(MaterialPropertiesTest, PropertiesAreNamedAndFallBackWhenUnset) {
  Material material(MaterialEffect::Split);
  EXPECT_EQ(material.effect(), MaterialEffect::Split);
  EXPECT_FLOAT_EQ(material.GetFloat(Material::PERCENT, 0.5f), 0.5f);
  EXPECT_FALSE(material.HasFloat(Material::PERCENT));
  material.SetFloat(Material::PERCENT, 0.25f);
  // A second value under the same name replaces the first.
  material.SetFloat(Material::PERCENT, 0.75f);
  EXPECT_TRUE(material.HasFloat(Material::PERCENT));
  EXPECT_FLOAT_EQ(material.GetFloat(Material::PERCENT), 0.75f);

  auto texture = SolidTexture(kRed, 2, 2);
  material.SetTexture(Material::MAIN_TEX, texture);
  EXPECT_EQ(material.GetTexture(Material::MAIN_TEX), texture);
  // GetTexture hands back the shared pointer and FindTexture a raw one. Both must lead to the very
  // same texture object, not an equal copy.
  EXPECT_EQ(material.FindTexture(Material::MAIN_TEX), texture.get());
  EXPECT_EQ(material.GetTexture(Material::SCREEN_SHOT), nullptr);
  // Setting null clears the property, so a lookup afterwards finds nothing.
  material.SetTexture(Material::MAIN_TEX, nullptr);
  EXPECT_EQ(material.FindTexture(Material::MAIN_TEX), nullptr);

  // A colour that was never set reads as opaque white.
  EXPECT_EQ(material.GetColor(Material::DIVIDER_COLOR), glm::vec4(1.0f));
  material.SetColor(Material::DIVIDER_COLOR, {1, 0, 0, 1});
  EXPECT_EQ(material.GetColor(Material::DIVIDER_COLOR), glm::vec4(1, 0, 0, 1));
}

class MaterialDrawingTest : public RenderScene {
 protected:
  void SetUp() override {
    // The base SetUp sets the screen size and installs the renderer, so it runs before the camera
    // is made.
    RenderScene::SetUp();
    camera_ = &MakeCamera();
  }
  // Points at a component of an object in the scene's world; the fixture does not own it.
  Camera* camera_ = nullptr;
};

TEST_F(MaterialDrawingTest, OpacityFadesTheSprite) {
  const std::vector<std::pair<float, uint8_t>> cases = {
      {1.0f, 255}, {0.5f, 128}, {0.25f, 64}, {0.0f, 0}};
  SpriteRenderer& sprite = MakeSprite(SolidTexture(kWhite));
  auto material = Material::Create();
  sprite.setMaterial(material);
  // White at opacity o over the black background gives 255 * o: 0.5 gives 127.5, seen as 128, and
  // 0.25 gives 63.75, seen as 64. The screen's own alpha stays 255 throughout.
  for (const auto& [opacity, grey] : cases) {
    SCOPED_TRACE(opacity);
    material->SetFloat(Material::OPACITY, opacity);
    const Image frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, *camera_, {0, 0, 0}), {grey, grey, grey, 255}));
  }
}

// The sprite's own texture is red, the main texture green and the screenshot blue, so the colour
// seen tells which of them was drawn.
struct TextureSwapCase {
  std::string name;
  MaterialEffect effect;
  bool setMainTex;
  bool setScreenShot;
  Rgba8 seen;
};

TEST_F(MaterialDrawingTest, EffectsChooseWhichTextureShows) {
  const std::vector<TextureSwapCase> cases = {
      {"default keeps the sprite's", MaterialEffect::Default, false, false, kRed},
      {"default with a main texture", MaterialEffect::Default, true, false, kGreen},
      {"default ignores a screenshot", MaterialEffect::Default, false, true, kRed},
      {"picture shows the screenshot", MaterialEffect::Picture, true, true, kBlue},
      {"picture without one keeps the sprite's", MaterialEffect::Picture, false, false, kRed},
      {"unblurred blur with a main texture", MaterialEffect::Blur, true, false, kGreen},
  };
  SpriteRenderer& sprite = MakeSprite(SolidTexture(kRed));
  for (const TextureSwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new material for each case keeps textures set by an earlier case from leaking into the
    // next. The blur case sets no BLUR_AMOUNT and so must behave as if there were no blur.
    auto material = Material::Create(c.effect);
    if (c.setMainTex) material->SetTexture(Material::MAIN_TEX, SolidTexture(kGreen, 4, 4));
    if (c.setScreenShot) material->SetTexture(Material::SCREEN_SHOT, SolidTexture(kBlue, 4, 4));
    sprite.setMaterial(material);
    const Image frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, *camera_, {0, 0, 0}), c.seen));
  }
}

TEST_F(MaterialDrawingTest, SplitShowsBothPicturesWithADividerBetween) {
  // 30 units wide, x from -15 to 15; the band covers 25% to 35%.
  SpriteRenderer& sprite = MakeSprite(SolidTexture(kWhite, 300, 100));
  auto material = Material::Create(MaterialEffect::Split);
  material->SetTexture(Material::MAIN_TEX, SolidTexture(kRed, 4, 4));
  material->SetTexture(Material::SCREEN_SHOT, SolidTexture(kBlue, 4, 4));
  // Both values are fractions of the sprite's width. The band is centred on PERCENT and THICKNESS
  // wide, so it runs from 0.3 - 0.05 to 0.3 + 0.05, which is x = -7.5 to -4.5. The main texture
  // shows to its left and the screenshot to its right.
  material->SetFloat(Material::PERCENT, 0.3f);
  material->SetFloat(Material::THICKNESS, 0.1f);
  material->SetColor(Material::DIVIDER_COLOR, {0, 1, 0, 1});
  sprite.setMaterial(material);
  const Image frame = Frame();
  const std::vector<std::pair<float, Rgba8>> probes = {
      {-14.0f, kRed}, {-9.0f, kRed}, {-6.0f, kGreen}, {-3.0f, kBlue}, {14.0f, kBlue}};
  // x = -6 is 30% of the way across, the middle of the band. -9 (20%) and -3 (40%) lie on either
  // side of it.
  for (const auto& [x, expected] : probes) {
    EXPECT_TRUE(ColorNear(At(frame, *camera_, {x, 0, 0}), expected)) << "at x " << x;
  }
}

TEST_F(MaterialDrawingTest, BlurIsWorkedOutOncePerTextureAndAmount) {
  // 100 texels at 10 per unit make the sprite 10 units wide, with the colour border at x = 0.
  SpriteRenderer& sprite = MakeSprite(HalvesTexture(kRed, kBlue));
  auto material = Material::Create(MaterialEffect::Blur);
  material->SetFloat(Material::BLUR_AMOUNT, 1.0f);
  sprite.setMaterial(material);
  BlurCache& blurs = render_->blurs();
  // Half a unit (five texels) into the red half: blue bleeds in only when
  // blurred.
  const glm::vec3 nearBorder(-0.5f, 0, 0);

  Image frame = Frame();
  Frame();
  Frame();
  // Three frames with the same texture and amount must share one blur.
  EXPECT_EQ(blurs.blursComputed(), 1);
  EXPECT_GT(At(frame, *camera_, nearBorder).b, 15);
  EXPECT_GT(At(frame, *camera_, nearBorder).r, 150);
  // This point is 45 texels from the border, out of the blur's reach.
  EXPECT_TRUE(ColorNear(At(frame, *camera_, {-4.5f, 0, 0}), kRed, 4)) << "far from the border";

  material->SetFloat(Material::BLUR_AMOUNT, 0.5f);
  Frame();
  Frame();
  // A new amount needs its own blur. The earlier one is kept beside it, so going back to 1.0 below
  // costs nothing.
  EXPECT_EQ(blurs.blursComputed(), 2);
  material->SetFloat(Material::BLUR_AMOUNT, 1.0f);  // cached from before
  Frame();
  EXPECT_EQ(blurs.blursComputed(), 2);
  material->SetFloat(Material::BLUR_AMOUNT, 0.0f);  // no blur at all
  frame = Frame();
  EXPECT_EQ(blurs.blursComputed(), 2);
  EXPECT_TRUE(ColorNear(At(frame, *camera_, nearBorder), kRed, 4));
}

TEST(BlurCacheTest, ForgetsTexturesThatAreGoneAndNewPicturesGetNewBlurs) {
  BlurCache blurs;
  auto texture = HalvesTexture(kRed, kBlue, 20, 20);
  const Texture* first = blurs.Get(*texture, 0.5f);
  EXPECT_NE(first, texture.get());
  EXPECT_EQ(blurs.Get(*texture, 0.5f), first);
  // Amount zero returns the source texture itself and stores nothing, so the count below stays at
  // one.
  EXPECT_EQ(blurs.Get(*texture, 0.0f), texture.get());
  EXPECT_EQ(blurs.entryCount(), 1u);
  // This drops the test's only hold on the texture; a cache that kept it alive would never see it
  // go. The pointer in first must not be followed from here on.
  texture.reset();
  auto other = SolidTexture(kGreen, 8, 8);
  // One entry goes and one comes, so the count stays at one while the number of blurs computed
  // rises to two. The new texture may even sit at the freed one's address, and must still not be
  // given the old blur.
  blurs.Get(*other, 0.5f);
  EXPECT_EQ(blurs.entryCount(), 1u) << "the gone texture's blur was dropped";
  EXPECT_EQ(blurs.blursComputed(), 2);
}

TEST(BlurImageTest, EvenPictureStaysTheSame) {
  const Image flat(12, 9, {40, 80, 120, 200});
  // An average of equal pixels is that same pixel. This holds at the borders too only if nothing
  // from beyond the picture is mixed in as empty.
  EXPECT_EQ(BlurImage(flat, 3).rgba, flat.rgba);
  EXPECT_EQ(BlurImage(flat, 0).rgba, flat.rgba);
}

TEST(BlurImageTest, EdgesSoftenWithoutDarkeningIntoTransparency) {
  Image image(21, 1, kClear);
  // Pixels 0 to 9 are red and 10 to 20 clear, so the edge lies between 9 and 10.
  for (int x = 0; x < 10; ++x) image.Set(x, 0, kRed);
  const Image blurred = BlurImage(image, 2);
  // Alpha falls off across the edge, steadily.
  for (int x = 1; x < 21; ++x) EXPECT_LE(blurred.Get(x, 0).a, blurred.Get(x - 1, 0).a) << x;
  // The blur works both ways across the edge: the first clear pixel gains alpha and the last red
  // one loses some.
  EXPECT_GT(blurred.Get(10, 0).a, 0);
  EXPECT_LT(blurred.Get(9, 0).a, 255);
  // Where any alpha is left, the colour is still pure red.
  for (int x = 0; x < 21; ++x) {
    const Rgba8 p = blurred.Get(x, 0);
    if (p.a > 0) {
      // The expected alpha is the pixel's own, so this checks colour alone. Averaging colour
      // without weighing it by alpha would mix in the clear pixels' black and give about (128, 0,
      // 0) halfway across the edge.
      EXPECT_TRUE(ColorNear(p, {255, 0, 0, p.a}, 1)) << x;
    }
  }
}

}  // namespace
}  // namespace engine::test
