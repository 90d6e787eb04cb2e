// The real window path, run where there is a display (CI runs it under a
// virtual X server); skipped elsewhere.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

TEST(WindowSmokeTest, OpensAPortraitWindowAndDrawsFrames) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY to open a window on";
  RuntimeOptions runtimeOptions;
  runtimeOptions.headless = false;
  Runtime rt(runtimeOptions);
  PlatformOptions options;
  options.windowSize = glm::ivec2(540, 960);
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(rt, options);
  ASSERT_TRUE(platform) << "could not open the window";
  EXPECT_FALSE(platform->headless());
  EXPECT_EQ(platform->windowSize(), glm::ivec2(540, 960));

  GameObject& cameraObject = rt.world().CreateObject("Camera");
  cameraObject.transform().setPosition({0, 0, -65});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.setFieldOfView(50.0f);
  rt.world().CreateObject("Red").AddComponent<SpriteRenderer>().setSprite(
      Sprite::Create(test::SolidTexture(test::kRed), 10.0f));

  EXPECT_EQ(RunFrames(rt, *platform, 5, {}), 0);
  EXPECT_EQ(rt.time().frameCount, 5);
  const glm::ivec2 drawable = rt.render()->device().outputSize();
  EXPECT_EQ(rt.screen().width, drawable.x);
  EXPECT_EQ(rt.screen().height, drawable.y);
  // Without display scaling the drawable is the window's size.
  EXPECT_EQ(drawable, glm::ivec2(540, 960));

  // The frame drawn again and read before it is shown.
  rt.render()->DrawFrame(rt.world(), rt.screen(), /*present=*/false);
  const Image frame = rt.render()->ReadScreen();
  ASSERT_EQ(frame.width, drawable.x);
  EXPECT_TRUE(test::ColorNear(
      test::PixelAtScreenPoint(frame, glm::vec2(camera.WorldToScreenPoint({0, 0, 0}))),
      test::kRed));
  EXPECT_TRUE(test::ColorNear(frame.Get(5, 5), test::kOpaqueBlack));
}

TEST(WindowSmokeTest, PhotoOnTheWindowRendererKeepsStraightAlpha) {
  // Accelerated renderers draw render textures with the premultiplied blend
  // rather than through a read-back copy; the result must be the same.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY to open a window on";
  RuntimeOptions runtimeOptions;
  runtimeOptions.headless = false;
  Runtime rt(runtimeOptions);
  PlatformOptions options;
  options.windowSize = glm::ivec2(108, 192);
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(rt, options);
  ASSERT_TRUE(platform);
  RenderSystem& render = *rt.render();

  GameObject& photoObject = rt.world().CreateObject("Photo camera");
  photoObject.transform().setPosition({0, 0, -65});
  Camera& photo = photoObject.AddComponent<Camera>();
  photo.setFieldOfView(50.0f);
  photo.setClearColor({0, 0, 0, 0});
  photo.setEnabled(false);
  SpriteRenderer& subject = rt.world().CreateObject("Subject").AddComponent<SpriteRenderer>();
  subject.setSprite(Sprite::Create(test::SolidTexture(test::kWhite), 10.0f));
  subject.setColor({1, 0, 0, 0.5f});
  auto picture = RenderTexture::Create({108, 192});
  render.RenderCameraOnce(photo, *picture);
  EXPECT_TRUE(test::ColorNear(picture->ReadPixels().Get(54, 96), {255, 0, 0, 128}, 3));
  rt.world().DestroyImmediate(subject.gameObject());

  GameObject& cameraObject = rt.world().CreateObject("Camera");
  cameraObject.transform().setPosition({0, 0, -65});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.setFieldOfView(50.0f);
  camera.setClearColor({1, 1, 1, 1});
  rt.world().CreateObject("Pasted").AddComponent<SpriteRenderer>().setSprite(
      Sprite::Create(picture, 192.0f / (2 * 65 * std::tan(glm::radians(25.0f)))));
  render.DrawFrame(rt.world(), rt.screen(), /*present=*/false);
  const Image frame = render.ReadScreen();
  EXPECT_TRUE(
      test::ColorNear(frame.Get(frame.width / 2, frame.height / 2), {255, 128, 128, 255}, 3))
      << "on the " << render.device().rendererName() << " renderer";
  EXPECT_TRUE(test::ColorNear(frame.Get(2, 2), test::kWhite));
}

}  // namespace
}  // namespace engine
