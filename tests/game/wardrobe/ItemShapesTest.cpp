// The outline and silhouette pictures drawn from a garment's pixels: where
// the band and the glow reach, that the silhouette keeps the shape, and that
// both line up with the garment they were drawn from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "game/wardrobe/ItemPictures.h"
#include "game/wardrobe/ItemShapes.h"

namespace game {
namespace {

// A 20 x 20 opaque square in a 40 x 40 transparent picture.
engine::Image Square() {
  engine::Image image(40, 40);
  for (int y = 10; y < 30; ++y) {
    for (int x = 10; x < 30; ++x) image.Set(x, y, {200, 10, 10, 255});
  }
  return image;
}

ArtItemShapes Style(float band, float glow) {
  ArtItemShapes style;
  style.outlineColour = {1, 1, 1, 1};
  style.outlineWidthPx = band;
  style.glowColour = {1, 0.9f, 0.5f, 1};
  style.glowWidthPx = glow;
  return style;
}

TEST(ItemShapesTest, TheOutlineBandAndGlowReachTheirWidthsOutsideTheShape) {
  int padding = 0;
  const engine::Image outline = OutlinePicture(Square(), Style(4.0f, 3.0f), padding);
  ASSERT_GE(padding, 7);
  EXPECT_EQ(outline.width, 40 + 2 * padding);
  // Along the row through the square's middle, from its right edge outwards.
  const int row = 20 + padding;
  const int edge = 29 + padding;  // the last opaque column of the square
  struct Probe {
    std::string where;
    int dx;
    int minAlpha, maxAlpha;
  };
  const std::vector<Probe> probes = {
      {"inside the shape", -5, 255, 255},     {"in the band", 2, 255, 255},
      {"at the band's end", 4, 255, 255},     {"in the glow", 5, 100, 254},
      {"the glow's far end fades", 7, 0, 90}, {"past the glow", 9, 0, 0},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.where);
    const engine::Rgba8 pixel = outline.Get(edge + p.dx, row);
    EXPECT_GE(pixel.a, p.minAlpha);
    EXPECT_LE(pixel.a, p.maxAlpha);
  }
  EXPECT_EQ(outline.Get(edge + 2, row), (engine::Rgba8{255, 255, 255, 255})) << "a white band";
  // Round corners: off a corner the outline reaches as far as off a side.
  EXPECT_EQ(outline.Get(edge + 5, 29 + padding + 5).a, 0) << "7.1 px from the corner";
  EXPECT_EQ(outline.Get(edge + 2, 29 + padding + 2).a, 255) << "2.8 px from the corner";
  EXPECT_GT(outline.Get(edge + 4, 29 + padding + 4).a, 0) << "5.7 px: in the glow";
}

TEST(ItemShapesTest, TheSilhouetteIsTheGarmentsShapeInWhite) {
  const engine::Image silhouette = SilhouettePicture(Square());
  EXPECT_EQ(silhouette.Get(20, 20), (engine::Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(silhouette.Get(5, 5).a, 0);
}

TEST(ItemShapesTest, PicturesLineUpWithTheirGarmentAndAreMadeOncePerSprite) {
  auto garment = engine::Sprite::Create(engine::Texture::FromImage(Square()), {0, 0, 40, 40},
                                        {0.25f, 0.75f}, 100.0f);
  ItemPictures pictures(Style(4.0f, 0.0f));

  const auto outline = pictures.OutlineOf(garment);
  ASSERT_TRUE(outline);
  const auto corners = garment->LocalCorners();
  const auto grown = outline->LocalCorners();
  const float pad = (outline->rect().width - 40.0f) / 2.0f / 100.0f;
  EXPECT_NEAR(grown[0].x, corners[0].x - pad, 1e-5f) << "grown evenly about the same pivot";
  EXPECT_NEAR(grown[0].y, corners[0].y + pad, 1e-5f);
  EXPECT_NEAR(grown[2].x, corners[2].x + pad, 1e-5f);
  EXPECT_EQ(outline->pixelsPerUnit(), garment->pixelsPerUnit());
  EXPECT_EQ(pictures.OutlineOf(garment), outline) << "drawn once";

  const auto silhouette = pictures.SilhouetteOf(garment);
  ASSERT_TRUE(silhouette);
  EXPECT_EQ(silhouette->LocalCorners(), corners);
  EXPECT_EQ(pictures.OutlineOf(nullptr), nullptr);
}

}  // namespace
}  // namespace game
