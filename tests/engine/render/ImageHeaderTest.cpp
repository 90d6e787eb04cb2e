// A picture's size is read from its header and an oversized one is refused
// before the image library decodes it: a saved photo or a piece of art that
// claims tens of thousands of pixels a side must never reach the decoder.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/ImageHeader.h"
#include "engine/gfx/Texture.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

std::vector<std::byte> SmallPng() {
  return Image(3, 2, Rgba8{10, 20, 30, 255}).EncodePng();
}

// The PNG with its header claiming another size (the checksum of the header
// chunk is left stale: the size is refused before anything checks it).
std::vector<std::byte> PngClaiming(uint32_t width, uint32_t height) {
  std::vector<std::byte> bytes = SmallPng();
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = static_cast<std::byte>(width >> (24 - 8 * i));
    bytes[20 + i] = static_cast<std::byte>(height >> (24 - 8 * i));
  }
  return bytes;
}

std::vector<std::byte> FirstBytes(std::vector<std::byte> bytes, size_t count) {
  bytes.resize(count);
  return bytes;
}

// The start of a JPEG up to its frame header: SOI, an APP0 segment, SOF0.
std::vector<std::byte> JpegStartClaiming(int width, int height) {
  const unsigned char start[] = {0xff,
                                 0xd8,
                                 0xff,
                                 0xe0,
                                 0x00,
                                 0x04,
                                 0x4a,
                                 0x46,
                                 0xff,
                                 0xc0,
                                 0x00,
                                 0x11,
                                 0x08,
                                 static_cast<unsigned char>(height >> 8),
                                 static_cast<unsigned char>(height),
                                 static_cast<unsigned char>(width >> 8),
                                 static_cast<unsigned char>(width),
                                 0x03};
  std::vector<std::byte> bytes;
  for (unsigned char c : start) bytes.push_back(static_cast<std::byte>(c));
  return bytes;
}

struct HeaderCase {
  const char* name;
  std::vector<std::byte> bytes;
  const char* format;  // "" when the header cannot be read
  int width;
  int height;
  bool sizeAllowed;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<HeaderCase>& HeaderCases() {
  static const std::vector<HeaderCase> cases = {
      {"SmallPng", SmallPng(), "PNG", 3, 2, true},
      {"PngOfTheFoundSize", PngClaiming(23'200, 23'200), "PNG", 23'200, 23'200, false},
      {"PngJustTooWide", PngClaiming(8193, 10), "PNG", 8193, 10, false},
      {"PngTooManyPixels", PngClaiming(5000, 5000), "PNG", 5000, 5000, false},
      {"PngAtTheLargestSide", PngClaiming(8192, 2048), "PNG", 8192, 2048, true},
      {"PngOfZeroWidth", PngClaiming(0, 10), "", 0, 0, false},
      {"PngBeyondItsOwnLimit", PngClaiming(0x80000000u, 1), "", 0, 0, false},
      {"PngCutInItsHeader", FirstBytes(SmallPng(), 20), "", 0, 0, false},
      {"Jpeg", JpegStartClaiming(640, 480), "JPEG", 640, 480, true},
      {"HugeJpeg", JpegStartClaiming(60'000, 60'000), "JPEG", 60'000, 60'000, false},
      {"Empty", {}, "", 0, 0, false},
      {"Text", {std::byte{'h'}, std::byte{'i'}, std::byte{'!'}}, "", 0, 0, false},
  };
  return cases;
}

class ImageHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaderTest, SizeIsReadFromTheHeaderAndHugePicturesAreNeverDecoded) {
  const HeaderCase& c = GetParam();
  std::string problem;
  const std::optional<ImageHeader> header = ReadImageHeader(c.bytes, &problem);
  if (std::string(c.format).empty()) {
    EXPECT_FALSE(header);
    EXPECT_FALSE(problem.empty());
  } else {
    ASSERT_TRUE(header) << problem;
    EXPECT_EQ(std::string(header->format), c.format);
    EXPECT_EQ(header->width, c.width);
    EXPECT_EQ(header->height, c.height);
    EXPECT_EQ(ProblemWithImageSize(*header).empty(), c.sizeAllowed);
  }

  // The whole path a saved photo takes: from a file, and from bytes.
  const bool decodable = std::string(c.name) == "SmallPng";
  EXPECT_EQ(Image::DecodePng(c.bytes).has_value(), decodable);
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "picture.png", c.bytes));
  const std::optional<Image> loaded = Image::Load(folder / "picture.png");
  EXPECT_EQ(loaded.has_value(), decodable);
  // A texture made on demand reads only the header, and refuses the same sizes.
  const bool texturable = std::string(c.format) == "PNG" && c.sizeAllowed;
  EXPECT_EQ(Texture::FromPngFileOnDemand(folder / "picture.png") != nullptr, texturable);
  if (loaded) {
    EXPECT_EQ(loaded->Get(2, 1), (Rgba8{10, 20, 30, 255}));
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImageHeaderTest, testing::ValuesIn(HeaderCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine
