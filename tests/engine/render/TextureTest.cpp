// Textures: made from pixels and files, uploaded lazily, and surviving the
// device they were drawn on.

#include <gtest/gtest.h>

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
