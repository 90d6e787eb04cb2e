// Pictures in memory and as PNG files.

#include <gtest/gtest.h>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Image.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

// Every byte value in every channel somewhere, including colour under zero
// alpha, which a careless encoder would drop.
Image Pattern(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The index i numbers the pixels row by row. Because 7 and 13 are odd, 256 pixels in a row
      // give each channel all 256 values once. Pixel 0 is {0, 3, 255, 0}, so even a 1x1 picture
      // has colour under zero alpha.
      const int i = y * width + x;
      image.Set(x, y,
                {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7 + 3),
                 static_cast<uint8_t>(255 - i), static_cast<uint8_t>((i * 13) % 256)});
    }
  }
  return image;
}

TEST(RgbaImageTest, GetAndSetCountFromTheTopLeftAndIgnoreOutside) {
  Image image(3, 2, {1, 2, 3, 4});
  image.Set(2, 1, {9, 8, 7, 6});
  image.Set(3, 0, {5, 5, 5, 5});  // outside: ignored
  EXPECT_EQ(image.Get(0, 0), (Rgba8{1, 2, 3, 4}));
  EXPECT_EQ(image.Get(2, 1), (Rgba8{9, 8, 7, 6}));
  // Pixels lie row by row, four bytes each, so (2, 1) in a picture 3 wide starts at byte 20 with
  // its red.
  EXPECT_EQ(image.rgba[(1 * 3 + 2) * 4], 9);
  EXPECT_EQ(image.Get(-1, 0), Rgba8{});
  // Row 2 is one past the end. Plain index arithmetic would give byte 24 of a 24-byte buffer.
  EXPECT_EQ(image.Get(0, 2), Rgba8{});
}

TEST(RgbaImageTest, PngRoundTripKeepsEveryByte) {
  // The 16x16 size puts every byte value in every channel, and 37x5 would show width and height
  // being swapped.
  for (glm::ivec2 size : {glm::ivec2(1, 1), glm::ivec2(16, 16), glm::ivec2(37, 5)}) {
    const Image original = Pattern(size.x, size.y);
    const std::vector<std::byte> png = original.EncodePng();
    // A PNG starts with an eight-byte signature whose second byte is 'P'. The assert also guards
    // the index below.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], std::byte{'P'});
    const std::optional<Image> decoded = Image::DecodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, size.x);
    EXPECT_EQ(decoded->height, size.y);
    EXPECT_EQ(decoded->rgba, original.rgba);
  }
}

TEST(RgbaImageTest, SavedPngLoadsBackTheSame) {
  TempFolder folder;
  const Image original = Pattern(20, 30);
  // The test makes no "photos" folder itself before saving into it.
  ASSERT_TRUE(original.SavePng(folder / "photos" / "doll.png"));
  const std::optional<Image> loaded = Image::Load(folder / "photos" / "doll.png");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->rgba, original.rgba);
}

TEST(RgbaImageTest, UnreadableBytesAndMissingFilesGiveNothing) {
  const std::string junk = "certainly not a PNG file";
  EXPECT_FALSE(Image::DecodePng(std::as_bytes(std::span(junk.data(), junk.size()))));
  EXPECT_FALSE(Image::DecodePng({}));
  TempFolder folder;
  EXPECT_FALSE(Image::Load(folder / "missing.png"));
  // A default image has no pixels to write, so encoding gives an empty result, not a PNG.
  EXPECT_TRUE(Image().EncodePng().empty());
}

TEST(RgbaImageTest, UnpremultiplyRestoresStraightColour) {
  Image image(4, 1);
  image.Set(0, 0, {128, 64, 0, 128});     // premultiplied (255, 128, 0) at half
  image.Set(1, 0, {10, 20, 30, 255});     // opaque: unchanged
  image.Set(2, 0, {50, 50, 50, 0});       // no alpha: no colour
  image.Set(3, 0, {200, 200, 200, 100});  // out of range for its alpha: capped
  // Each colour channel becomes channel * 255 / alpha, rounded and capped at 255, and alpha is
  // kept. 64 at alpha 128 gives 127.5, so 128; 200 at alpha 100 would give 510, so 255.
  UnpremultiplyInPlace(image);
  EXPECT_EQ(image.Get(0, 0), (Rgba8{255, 128, 0, 128}));
  EXPECT_EQ(image.Get(1, 0), (Rgba8{10, 20, 30, 255}));
  EXPECT_EQ(image.Get(2, 0), (Rgba8{0, 0, 0, 0}));
  EXPECT_EQ(image.Get(3, 0), (Rgba8{255, 255, 255, 100}));
}

}  // namespace
}  // namespace engine
