// Frame pacing with a hand-moved clock, the frame loop with a scripted
// platform, and the headless backend end to end.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/platform/FramePacer.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::duration;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A clock that moves only when slept on, or a little per look (so spinning
// ends), plus whatever the test adds for "work".
class FakeTime {
 public:
  // Both functions capture this, so the FakeTime must outlive the pacer that uses them. Each look
  // at the clock moves it 10 microseconds, which lets a loop that waits by looking reach its end.
  FramePacer::TimeSource source() {
    return {[this] { return now_ += microseconds(10); },
            [this](Clock::duration d) {
              slept_ += d;
              now_ += d;
            }};
  }
  // Moves the clock without counting as sleep, so slept() tells waiting from work.
  void Work(Clock::duration d) { now_ += d; }
  Clock::duration slept() const { return slept_; }

 private:
  Clock::time_point now_{};
  Clock::duration slept_{};
};

TEST(FramePacerTest, FirstFrameIsOnePeriodAndFastFramesWaitForTheNext) {
  FakeTime time;
  FramePacer pacer(60.0, time.source());
  // Nothing precedes the first frame to measure from, so it is reported as one period and no sleep
  // takes place.
  EXPECT_NEAR(pacer.WaitForNextFrame(), 1.0 / 60, 1e-9);
  EXPECT_EQ(time.slept(), Clock::duration::zero());
  time.Work(milliseconds(5));
  const double seconds = pacer.WaitForNextFrame();
  EXPECT_NEAR(seconds, 1.0 / 60, 50e-6);
  // Slept for all but the spin margin of the remaining ~11.7 ms.
  const double slept = duration<double>(time.slept()).count();
  EXPECT_NEAR(slept, 1.0 / 60 - 0.005 - duration<double>(FramePacer::SPIN_MARGIN).count(), 50e-6);
}

TEST(FramePacerTest, SlowFramesAreMeasuredAndLongStallsClamped) {
  FakeTime time;
  FramePacer pacer(60.0, time.source());
  pacer.WaitForNextFrame();
  time.Work(milliseconds(40));
  // 40 ms is past the 16.67 ms period, so the real length is reported and the frame starts at
  // once.
  EXPECT_NEAR(pacer.WaitForNextFrame(), 0.040, 50e-6);
  EXPECT_EQ(time.slept(), Clock::duration::zero()) << "late frames do not wait";
  time.Work(milliseconds(2500));
  // The 2.5 s stall comes back as the maximum, so one long pause cannot turn into one huge time
  // step.
  EXPECT_DOUBLE_EQ(pacer.WaitForNextFrame(), FramePacer::MAX_FRAME_SECONDS);
}

// A platform whose window closes after a set number of event pumps.
class ScriptedPlatform : public Platform {
 public:
  int pumpsBeforeClose = 1000;
  int pumps = 0;
  // Counts before comparing: with a limit of 4, calls 1 to 4 return true and call 5 returns false,
  // which gives 4 frames.
  bool PumpEvents() override { return ++pumps <= pumpsBeforeClose; }
  double WaitForNextFrame() override { return 0.02; }
  bool headless() const override { return true; }
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }
};

TEST(RunFramesTest, StopsAtTheFrameLimitTheStopRequestOrTheClosedWindow) {
  struct Case {
    const char* name;
    std::optional<int64_t> maxFrames;
    int stopAfter;  // stop request answers true from this frame on; -1 never
    int closeAfter;
    int64_t framesRun;
  };
  // Each case ends the loop by one means. Where the window is not the cause, it still closes after
  // 1000 pumps, so a limit or stop that fails shows as a wrong count, not an endless loop.
  const Case cases[] = {
      {"frame limit", 5, -1, 1000, 5},
      {"stop request", std::nullopt, 3, 1000, 3},
      {"window closed", std::nullopt, -1, 4, 4},
      {"zero frames", 0, -1, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    ScriptedPlatform platform;
    platform.pumpsBeforeClose = c.closeAfter;
    // Looks at the frame count, so a stop at 3 takes effect once three frames are counted and the
    // fourth does not begin.
    auto stop = [&] { return c.stopAfter >= 0 && rt.time().frameCount >= c.stopAfter; };
    EXPECT_EQ(RunFrames(rt, platform, c.maxFrames, stop), 0);
    EXPECT_EQ(rt.time().frameCount, c.framesRun);
    EXPECT_NEAR(rt.time().unscaledTime, 0.02 * static_cast<double>(c.framesRun), 1e-9)
        << "each frame lasts what the platform measured";
  }
}

TEST(HeadlessPlatformTest, DrawsOffscreenAtFixedStepsAndSavesScreenshots) {
  using test::kRed;
  Runtime rt;
  PlatformOptions options;
  options.headless = true;
  options.headlessSize = {108, 192};
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(rt, options);
  ASSERT_TRUE(platform);
  EXPECT_TRUE(platform->headless());
  ASSERT_NE(rt.render(), nullptr);
  EXPECT_EQ(rt.screen().width, 108);
  EXPECT_EQ(rt.screen().height, 192);

  GameObject& cameraObject = rt.world().CreateObject("Camera");
  cameraObject.transform().setPosition({0, 0, -65});
  cameraObject.AddComponent<Camera>().setFieldOfView(50.0f);
  rt.world().CreateObject("Red").AddComponent<SpriteRenderer>().setSprite(
      Sprite::Create(test::SolidTexture(kRed), 10.0f));

  EXPECT_EQ(RunFrames(rt, *platform, 3, {}), 0);
  EXPECT_EQ(rt.time().frameCount, 3);
  EXPECT_DOUBLE_EQ(rt.time().unscaledDeltaTime, static_cast<float>(Time::FIXED_FRAME_SECONDS));

  TempFolder folder;
  ASSERT_TRUE(platform->SaveScreenshot(folder / "shot.png"));
  const std::optional<Image> shot = Image::Load(folder / "shot.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 108);
  EXPECT_EQ(shot->height, 192);
  // (54, 96) is the middle of the picture, where the sprite at the origin is seen; (5, 5) is near
  // a corner, beyond the sprite.
  EXPECT_TRUE(test::ColorNear(shot->Get(54, 96), kRed));
  EXPECT_TRUE(test::ColorNear(shot->Get(5, 5), test::kOpaqueBlack));
}

TEST(HeadlessPlatformTest, AnOutputOfAnotherShapeShowsTheFittedPictureBetweenBands) {
  struct Case {
    const char* name;
    glm::ivec2 output;
    ScreenRect game;
  };
  // The game keeps its 9:16 shape, centred. At 300x192 the height decides: 192 * 9 / 16 = 108
  // wide, leaving (300 - 108) / 2 = 96 each side. At 108x250 the width decides, leaving (250 -
  // 192) / 2 = 29 above and below.
  const Case cases[] = {
      {"wide", {300, 192}, {{96, 0}, {108, 192}}},
      {"tall", {108, 250}, {{0, 29}, {108, 192}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    PlatformOptions options;
    options.headless = true;
    options.headlessSize = c.output;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(rt, options);
    ASSERT_TRUE(platform);
    EXPECT_EQ(rt.render()->ScreenArea(), c.game);
    // The screen the game sees is the fitted rectangle, not the output, so WorldToScreenPoint
    // below gives points within that rectangle.
    EXPECT_EQ(glm::ivec2(rt.screen().width, rt.screen().height), c.game.size);
    BandLook bands;
    bands.color = {0, 0, 1, 1};
    rt.render()->bands().setLook(bands);

    GameObject& cameraObject = rt.world().CreateObject("Camera");
    cameraObject.transform().setPosition({0, 0, -65});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.setFieldOfView(50.0f);
    camera.setClearColor({1, 1, 1, 1});
    // A red square centred at world (5, 5): it must land where the camera
    // says, counted from the game's corner, not the output's.
    GameObject& red = rt.world().CreateObject("Red");
    red.transform().setPosition({5, 5, 0});
    red.AddComponent<SpriteRenderer>().setSprite(
        Sprite::Create(test::SolidTexture(test::kRed), 20.0f));
    EXPECT_EQ(RunFrames(rt, *platform, 1, {}), 0);

    TempFolder folder;
    ASSERT_TRUE(platform->SaveScreenshot(folder / "shot.png"));
    const std::optional<Image> shot = Image::Load(folder / "shot.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(glm::ivec2(shot->width, shot->height), c.output);
    const glm::vec2 onScreen(camera.WorldToScreenPoint({5, 5, 0}));
    // Screen Y counts up from the bottom and image rows count down from the top, hence the flip.
    // The camera sees 30.31 units over 96 pixels, so 5 units are 15.8 pixels: the point is (69,
    // 111) in the game, column 96 + 69 = 165 and row 191 - 111 = 80 in the wide output.
    const glm::ivec2 pixel(c.game.origin.x + static_cast<int>(onScreen.x),
                           c.game.origin.y + c.game.size.y - 1 - static_cast<int>(onScreen.y));
    EXPECT_TRUE(test::ColorNear(shot->Get(pixel.x, pixel.y), test::kRed));
    const glm::ivec2 centre = c.game.origin + c.game.size / 2;
    EXPECT_TRUE(test::ColorNear(shot->Get(centre.x, centre.y), test::kWhite));
    // The bands, beyond the reach of the game's shadow.
    EXPECT_TRUE(test::ColorNear(shot->Get(1, 1), test::kBlue));
    EXPECT_TRUE(test::ColorNear(shot->Get(c.output.x - 2, c.output.y - 2), test::kBlue));
  }
}

TEST(HeadlessPlatformTest, KeepsSdlVideoOnTheDummyDriverWhileItRuns) {
  const char* before = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // Copied into a string, because the text belongs to SDL and may be freed once the hint is
  // changed.
  const std::string previous = before ? before : "";
  {
    // The inner scope ends the platform's life before the hint is read again, and the platform
    // goes before rt as it was made after it.
    Runtime rt;
    PlatformOptions options;
    options.headless = true;
    options.headlessSize = {16, 16};
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(rt, options);
    ASSERT_TRUE(platform);
    ASSERT_NE(SDL_GetHint(SDL_HINT_VIDEODRIVER), nullptr);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), "dummy");
    EXPECT_TRUE(platform->PumpEvents());
    EXPECT_EQ(platform->windowSize(), glm::ivec2(0, 0));
  }
  const char* after = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  EXPECT_EQ(after ? std::string(after) : std::string(), previous);
}

TEST(HeadlessPlatformTest, WindowSizeComesFromTheSettingWhenSaved) {
  auto store = KeyValueStore::InMemory();
  EXPECT_EQ(SdlPlatform::WindowSizeSetting(*store), glm::ivec2(540, 960));
  store->SetInt(SdlPlatform::WINDOW_WIDTH_KEY, 450);
  store->SetInt(SdlPlatform::WINDOW_HEIGHT_KEY, 800);
  EXPECT_EQ(SdlPlatform::WindowSizeSetting(*store), glm::ivec2(450, 800));
  store->SetInt(SdlPlatform::WINDOW_HEIGHT_KEY, -3);
  // One bad value discards the pair: the saved width of 450 is not combined with the default
  // height.
  EXPECT_EQ(SdlPlatform::WindowSizeSetting(*store), glm::ivec2(540, 960));
}

}  // namespace
}  // namespace engine
