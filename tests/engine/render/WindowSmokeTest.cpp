// The real window path, run where there is a display (CI runs it under a
// virtual X server); skipped elsewhere.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// Covers the path from opening the window to reading a pixel back: a red sprite at the world's
// origin, seen by a camera 65 units back along z, must land on the pixel that the camera's own
// projection names.
TEST(WindowSmokeTest, OpensAPortraitWindowAndDrawsFrames) {
  // GTEST_SKIP returns from the test, so it has to come before the runtime and the window are
  // made.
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
  // 540x960 is exactly 9:16 (540 * 16 = 960 * 9 = 8640), so the picture needs no bands and the
  // screen is as large as the output.
  EXPECT_EQ(rt.screen().width, drawable.x);
  EXPECT_EQ(rt.screen().height, drawable.y);
  // Without display scaling the drawable is the window's size.
  EXPECT_EQ(drawable, glm::ivec2(540, 960));

  // The frame drawn again and read before it is shown.
  rt.render()->DrawFrame(rt.world(), rt.screen(), /*present=*/false);
  // Reading has to follow a draw that was not presented, as SDL does not keep the back buffer's
  // contents after a present.
  const Image frame = rt.render()->ReadScreen();
  ASSERT_EQ(frame.width, drawable.x);
  EXPECT_TRUE(test::ColorNear(
      test::PixelAtScreenPoint(frame, glm::vec2(camera.WorldToScreenPoint({0, 0, 0}))),
      test::kRed));
  // The corner lies outside the sprite, so it shows what the camera cleared to; no clear colour
  // was set here, so this also pins the default.
  EXPECT_TRUE(test::ColorNear(frame.Get(5, 5), test::kOpaqueBlack));
}

// Works in two passes: a half-transparent red sprite is drawn into a texture, then that texture is
// pasted over white. Straight alpha gives red 255 and green 255 * 0.5 = 128. Were the colour
// multiplied by alpha twice, red would fall to 255 * 0.25 + 255 * 0.5 = 191.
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
  // Alpha 0 leaves the texture transparent wherever the sprite does not cover it, which the corner
  // check at the end depends on.
  photo.setClearColor({0, 0, 0, 0});
  // Disabled, so that DrawFrame below does not draw through this camera as well; RenderCameraOnce
  // uses it all the same.
  photo.setEnabled(false);
  SpriteRenderer& subject = rt.world().CreateObject("Subject").AddComponent<SpriteRenderer>();
  subject.setSprite(Sprite::Create(test::SolidTexture(test::kWhite), 10.0f));
  subject.setColor({1, 0, 0, 0.5f});
  auto picture = RenderTexture::Create({108, 192});
  render.RenderCameraOnce(photo, *picture);
  // Straight alpha keeps the full red beside the halved alpha; a premultiplied picture would read
  // 128, 0, 0, 128 here.
  EXPECT_TRUE(test::ColorNear(picture->ReadPixels().Get(54, 96), {255, 0, 0, 128}, 3));
  // Nothing ticks before the next draw, so a deferred destroy would leave the subject in view at
  // the same place as the pasted picture.
  rt.world().DestroyImmediate(subject.gameObject());

  GameObject& cameraObject = rt.world().CreateObject("Camera");
  cameraObject.transform().setPosition({0, 0, -65});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.setFieldOfView(50.0f);
  camera.setClearColor({1, 1, 1, 1});
  // The second argument sizes the picture to fill the view's height: at distance 65 a 50 degree
  // view is 2 * 65 * tan(25) = 60.6 units tall, so 192 pixels need about 3.17 pixels per unit.
  rt.world().CreateObject("Pasted").AddComponent<SpriteRenderer>().setSprite(
      Sprite::Create(picture, 192.0f / (2 * 65 * std::tan(glm::radians(25.0f)))));
  render.DrawFrame(rt.world(), rt.screen(), /*present=*/false);
  const Image frame = render.ReadScreen();
  EXPECT_TRUE(
      test::ColorNear(frame.Get(frame.width / 2, frame.height / 2), {255, 128, 128, 255}, 3))
      << "on the " << render.device().rendererName() << " renderer";
  EXPECT_TRUE(test::ColorNear(frame.Get(2, 2), test::kWhite));
}

// Presses a key the way the window system delivers it: into SDL's queue,
// for the next PumpEvents.
void PressKey(SDL_Keycode key) {
  // Zeroed fields mean a first press rather than a key repeat, with no modifier held.
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  // SDL copies the event into its queue, so the local may go out of scope.
  SDL_PushEvent(&event);
}

ScreenRect UsableBounds() {
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  return {{usable.x, usable.y}, {usable.w, usable.h}};
}

TEST(WindowSmokeTest, TheUsualWindowFitsTheDisplaysUsableArea) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY to open a window on";
  RuntimeOptions runtimeOptions;
  runtimeOptions.headless = false;
  Runtime rt(runtimeOptions);
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(rt, {});
  ASSERT_TRUE(platform);
  // Asked after the platform is created, because SDL answers display queries only once its video
  // part is running.
  const ScreenRect usable = UsableBounds();
  const glm::ivec2 size = platform->windowSize();
  const glm::ivec2 at = platform->windowPosition();
  SCOPED_TRACE(testing::Message() << "usable " << usable.size.x << "x" << usable.size.y
                                  << ", window " << size.x << "x" << size.y << " at " << at.x << ","
                                  << at.y);
  EXPECT_LE(size.x, SdlPlatform::DEFAULT_WINDOW_WIDTH);
  EXPECT_LE(size.y, SdlPlatform::DEFAULT_WINDOW_HEIGHT);
  // Multiplying crosswise tests the ratio in whole numbers, with no division to round a wrong size
  // into a match.
  EXPECT_EQ(size.x * 16, size.y * 9) << "portrait 9:16";
  EXPECT_GE(at.x, usable.origin.x);
  EXPECT_GE(at.y, usable.origin.y);
  EXPECT_LE(at.x + size.x, usable.origin.x + usable.size.x);
  EXPECT_LE(at.y + size.y, usable.origin.y + usable.size.y);
  // The game's picture fills it: no band.
  EXPECT_EQ(rt.render()->ScreenArea(), ScreenRect({0, 0}, rt.render()->device().outputSize()));
}

TEST(WindowSmokeTest, F11FillsTheScreenWithTheFittedPictureAndComesBack) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY to open a window on";
  RuntimeOptions runtimeOptions;
  runtimeOptions.headless = false;
  Runtime rt(runtimeOptions);
  PlatformOptions options;
  options.windowSize = glm::ivec2(180, 320);
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(rt, options);
  ASSERT_TRUE(platform);
  BandLook blue;
  blue.color = {0, 0, 1, 1};
  rt.render()->bands().setLook(blue);
  // This camera clears to red and the bands are blue, so one pixel is enough to tell the picture
  // from a band.
  GameObject& cameraObject = rt.world().CreateObject("Camera");
  cameraObject.transform().setPosition({0, 0, -65});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.setClearColor({1, 0, 0, 1});
  // Kept from before the switch, because leaving full screen must bring back both the size and the
  // place.
  const glm::ivec2 windowed = platform->windowSize();
  const glm::ivec2 windowedAt = platform->windowPosition();
  EXPECT_EQ(RunFrames(rt, *platform, 2, {}), 0);

  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
  PressKey(SDLK_F11);
  // The key waits in SDL's queue until these frames pump it, so the state is checked after them.
  EXPECT_EQ(RunFrames(rt, *platform, 2, {}), 0);
  EXPECT_TRUE(platform->fullscreen());
  EXPECT_EQ(platform->windowSize(), glm::ivec2(display.w, display.h));
  const glm::ivec2 output = rt.render()->device().outputSize();
  EXPECT_EQ(output, glm::ivec2(display.w, display.h)) << "the picture is drawn for the screen";
  const ScreenRect area = FitPicture(output, {9, 16});
  EXPECT_EQ(glm::ivec2(rt.screen().width, rt.screen().height), area.size);
  rt.render()->DrawFrame(rt.world(), rt.screen(), /*present=*/false);
  const Image full = rt.render()->ReadScreen();
  ASSERT_EQ(glm::ivec2(full.width, full.height), output);
  const glm::ivec2 middle = area.origin + area.size / 2;
  EXPECT_TRUE(test::ColorNear(full.Get(middle.x, middle.y), test::kRed)) << "the game";
  // A display no wider than 9:16 has no side bands to sample. On a 1024x768 display a centred
  // picture is 432 wide and starts at x 296, so the band is read at x 148.
  if (area.origin.x > 0) {
    EXPECT_TRUE(test::ColorNear(full.Get(area.origin.x / 2, middle.y), test::kBlue)) << "a band";
  }

  PressKey(SDLK_F11);
  EXPECT_EQ(RunFrames(rt, *platform, 2, {}), 0);
  EXPECT_FALSE(platform->fullscreen());
  EXPECT_EQ(platform->windowSize(), windowed);
  EXPECT_EQ(platform->windowPosition(), windowedAt);
  EXPECT_EQ(rt.render()->device().outputSize(), windowed);
  EXPECT_EQ(glm::ivec2(rt.screen().width, rt.screen().height), windowed);
}

}  // namespace
}  // namespace engine
