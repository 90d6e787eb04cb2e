// Textures: made from pixels and files, uploaded lazily, read from their file
// only when needed, and surviving the device they were drawn on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/RenderTexture.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine::test {
namespace {

TEST(TextureTest, MadeFromPixelsKeepsThemForReading) {
  std::vector<uint8_t> rgba(2 * 3 * 4, 0);
  rgba[(1 * 2 + 1) * 4 + 0] = 200;  // pixel (1, 1) red
  rgba[(1 * 2 + 1) * 4 + 3] = 255;
  auto texture = Texture::FromPixels(2, 3, rgba);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->size(), glm::ivec2(2, 3));
  ASSERT_TRUE(texture->pixels());
  EXPECT_EQ(texture->pixels()->Get(1, 1), (Rgba8{200, 0, 0, 255}));
  EXPECT_FALSE(Texture::FromPixels(2, 2, rgba)) << "wrong byte count";
  EXPECT_FALSE(Texture::FromImage(Image()));
}

TEST(TextureTest, LoadsImageFiles) {
  TempFolder folder;
  ASSERT_TRUE(Image(4, 2, {1, 2, 3, 255}).SavePng(folder / "swatch.png"));
  auto texture = Texture::FromFile(folder / "swatch.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->size(), glm::ivec2(4, 2));
  EXPECT_EQ(texture->pixels()->Get(3, 1), (Rgba8{1, 2, 3, 255}));
  EXPECT_FALSE(Texture::FromFile(folder / "missing.png"));
}

// Draws `texture` as a full-view sprite in a fresh headless run and returns
// the colour in the middle.
Rgba8 DrawInFreshRun(const std::shared_ptr<Texture>& texture) {
  Runtime rt;
  rt.screen() = Screen{27, 48};
  RenderSystem& render = rt.InstallRenderSystem(RenderSystem::CreateOffscreen({27, 48}));
  GameObject& cameraObject = rt.world().CreateObject("Camera");
  cameraObject.transform().setPosition({0, 0, -10});
  cameraObject.AddComponent<Camera>();
  rt.world().CreateObject("Sprite").AddComponent<SpriteRenderer>().setSprite(
      Sprite::Create(texture, 1.0f));
  rt.Tick();
  return render.ReadScreen().Get(13, 24);
}

TEST(TextureTest, OutlivesItsDeviceAndMovesToTheNextOne) {
  auto kept = SolidTexture(kGreen, 64, 64);
  EXPECT_TRUE(ColorNear(DrawInFreshRun(kept), kGreen));
  // That run and its renderer are gone; the texture is drawn again on a new
  // one from its kept pixels.
  EXPECT_TRUE(ColorNear(DrawInFreshRun(kept), kGreen));

  auto dropped = Texture::FromImage(Image(64, 64, kBlue), {.keepCpuCopy = false});
  EXPECT_TRUE(ColorNear(DrawInFreshRun(dropped), kBlue));
  EXPECT_EQ(dropped->pixels(), nullptr) << "pixels dropped after the upload";
  EXPECT_TRUE(ColorNear(DrawInFreshRun(dropped), kOpaqueBlack)) << "nothing left to upload";
}

TEST(TextureTest, APngMadeOnDemandIsReadFromItsFileOnlyWhenNeeded) {
  TempFolder folder;
  const std::filesystem::path file = folder / "swatch.png";
  ASSERT_TRUE(Image(64, 32, kGreen).SavePng(file));
  auto texture = Texture::FromPngFileOnDemand(file);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->size(), glm::ivec2(64, 32)) << "the size comes from the header";

  EXPECT_TRUE(ColorNear(DrawInFreshRun(texture), kGreen));
  EXPECT_TRUE(ColorNear(DrawInFreshRun(texture), kGreen)) << "read again for a new device";

  ASSERT_TRUE(texture->pixels()) << "read for a caller that reads pixels";
  EXPECT_EQ(texture->pixels()->Get(10, 10), kGreen);

  // A file whose header is sound but whose picture is cut off draws nothing
  // and reads as no pixels, instead of failing when it is loaded.
  const std::filesystem::path cut = folder / "cut.png";
  const std::vector<std::byte> bytes = Image(64, 32, kBlue).EncodePng();
  std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);
  auto broken = Texture::FromPngFileOnDemand(cut);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->size(), glm::ivec2(64, 32));
  EXPECT_EQ(broken->pixels(), nullptr);
  EXPECT_TRUE(ColorNear(DrawInFreshRun(broken), kOpaqueBlack));

  EXPECT_FALSE(Texture::FromPngFileOnDemand(folder / "missing.png"));

  // A header announcing a picture larger than any of the game's is refused
  // before anything is decoded.
  std::vector<std::byte> huge = Image(4, 4, kRed).EncodePng();
  huge[16] = std::byte{0};
  huge[17] = std::byte{1};  // 65536 pixels wide
  const std::filesystem::path hugeFile = folder / "huge.png";
  std::ofstream(hugeFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
  EXPECT_FALSE(Texture::FromPngFileOnDemand(hugeFile));
}

TEST(TextureTest, RenderTextureOutlivesItsDevice) {
  std::shared_ptr<RenderTexture> picture;
  {
    Runtime rt;
    RenderSystem& render = rt.InstallRenderSystem(RenderSystem::CreateOffscreen({16, 16}));
    GameObject& cameraObject = rt.world().CreateObject("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.setClearColor({1, 0, 0, 1});
    picture = RenderTexture::Create({8, 8});
    render.RenderCameraOnce(camera, *picture);
    EXPECT_EQ(picture->ReadPixels().Get(4, 4), kRed);
  }
  // Reading with the device gone gives a blank picture, not a crash.
  const Image blank = picture->ReadPixels();
  EXPECT_EQ(blank.width, 8);
  EXPECT_EQ(blank.Get(4, 4), kClear);
}

}  // namespace
}  // namespace engine::test
