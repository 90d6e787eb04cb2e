// The loading screen: the bar, the star's ride and spin, the globe, closing
// early, and where its pictures come from.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/content/Resources.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/Loading.h"
#include "game/core/LoadingArt.h"
#include "tests/game/core/StartupFixture.h"

namespace {

using game::Loading;

// A loading screen on its own, with the tiny cooked pictures of the fixture.
class LoadingTest : public ::testing::Test {
 protected:
  // One tick is a sixtieth of a second of game time, so 60 frames make a second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  float StarX() const { return loading.star()->anchoredPosition().x; }
  // The angle is read as it was added up, without wrapping at 360 degrees; the spin test depends
  // on that when it expects -270.
  float StarTurn() const { return loading.star()->transform().localEulerAngles().z; }

  // The members are initialised in the order written here. The pictures need the folder, the
  // lookups need the named world, and the screen needs the runtime and the loaded art, so the
  // order must be kept.
  game::testing::RunFolders folders;
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  engine::Resources resources{engine::ResourcesOptions{.contentRoot = folders.content}};
  Loading& loading = rt.world().CreateObject("Loading").AddComponent<Loading>(
      game::LoadingArt::Load(resources.assets()));
};

TEST_F(LoadingTest, BeforeItStartsTheBarIsEmptyAndTheStarWaitsAtTheStart) {
  // The screen has been created but not started. StartLoading replaces this duration with the real
  // one.
  EXPECT_FLOAT_EQ(loading.duration(), Loading::CREATED_DURATION);
  EXPECT_FLOAT_EQ(loading.progressBar()->fillAmount(), 0.0f);
  EXPECT_EQ(loading.progressBar()->type(), engine::ui::ImageType::Filled);
  EXPECT_FLOAT_EQ(StarX(), -Loading::END_POS);
  EXPECT_NE(loading.gameObject().GetComponent<engine::ui::Canvas>(), nullptr);
}

TEST_F(LoadingTest, TheBarFillsInTenSecondsWithTheStarRidingAlong) {
  loading.StartLoading();
  EXPECT_FLOAT_EQ(loading.duration(), Loading::LOADING_DURATION);
  Frames(300);  // five seconds: an ease-out is past half way
  // A linear bar would read 0.5 here. The star runs from -END_POS to +END_POS, so a fill of 0.75
  // would put it at half of END_POS.
  const float half = loading.progressBar()->fillAmount();
  EXPECT_GT(half, 0.6f);
  EXPECT_LT(half, 0.9f);
  // The star is where the same curve puts it along the bar.
  EXPECT_NEAR(StarX(), -Loading::END_POS + 2.0f * Loading::END_POS * half, 1.0f);
  // 590 frames in total are 9.83 s, just short of full; the 12 that follow pass the ten-second
  // mark.
  Frames(290);
  EXPECT_LT(loading.progressBar()->fillAmount(), 1.0f);
  Frames(12);
  EXPECT_FLOAT_EQ(loading.progressBar()->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(StarX(), Loading::END_POS);
}

TEST_F(LoadingTest, TheStarSpinsHalfATurnEverySecond) {
  loading.StartLoading();
  const float start = StarTurn();
  // 90 frames are 1.5 s, and half a turn a second makes 1.5 * -180 = -270 degrees. The tolerance
  // of 4 covers slightly more than one frame, which is 3 degrees.
  Frames(90);
  EXPECT_NEAR(StarTurn() - start, -270.0f, 4.0f) << "turns keep adding up, linearly";
}

TEST_F(LoadingTest, TheGlobeTurnsFiveDegreesASecond) {
  // StartLoading is not called: the globe turns by itself from the moment the screen exists.
  const float start = loading.globe()->localEulerAngles().z;
  Frames(120);
  // 120 frames are 2 s, so 2 * 5 = 10 degrees.
  EXPECT_NEAR(loading.globe()->localEulerAngles().z - start, 10.0f, 0.01f);
  // The speed counts against the angle: -20 for one second adds 20 degrees to the 10 already
  // turned, which gives 30.
  loading.setCurrentSpeed(-20.0f);
  Frames(60);
  EXPECT_NEAR(loading.globe()->localEulerAngles().z - start, 30.0f, 0.01f);
}

TEST_F(LoadingTest, ClosingEarlyShowsTheBarFullAndStopsEverything) {
  loading.StartLoading();
  // After 0.75 s the bar, the ride and the spin are all in mid-course, so closing has something to
  // stop.
  Frames(45);
  loading.CloseLoad();
  EXPECT_FLOAT_EQ(loading.progressBar()->fillAmount(), 1.0f);
  EXPECT_EQ(loading.star()->transform().localPosition(), glm::vec3(Loading::END_POS, 0.0f, 0.0f));
  // Taken after closing, because the star keeps whatever angle it had reached and is not turned
  // back to zero.
  const float turn = StarTurn();
  // Two more seconds would show any animation left running: it would pull the star back along the
  // bar or turn it further.
  Frames(120);
  EXPECT_FLOAT_EQ(StarX(), Loading::END_POS) << "the ride does not carry on";
  EXPECT_FLOAT_EQ(StarTurn(), turn) << "nor does the spin";
  EXPECT_FLOAT_EQ(loading.progressBar()->fillAmount(), 1.0f);
}

TEST_F(LoadingTest, AFullBarTellsTheApplicationManager) {
  game::GameManager& manager =
      rt.world().CreateObject("GameManager").AddComponent<game::GameManager>();
  // The manager has to know the screen before StartLoading, which opens the one it was given.
  manager.SetLoading(&loading);
  manager.StartLoading();  // opens the screen: the bar starts
  EXPECT_TRUE(manager.IsLoading());
  // 602 frames are 10.03 s. Nothing but the full bar reports back here, so the bar must have ended
  // loading.
  Frames(602);
  EXPECT_FALSE(manager.IsLoading());
}

// --- Pictures ---------------------------------------------------------------------------

TEST(LoadingArtTest, EachPictureComesFromTheContentAndAMissingOneIsLeftOut) {
  game::testing::RunFolders folders;
  // Removed before the art is loaded, so the loader meets the gap. The other five pictures must
  // not be affected by it.
  std::filesystem::remove(folders.content / "art" / "loading" / "globe.png");
  // These settings apply to the pictures of the whole folder. The stream is a temporary that
  // closes at the end of the statement, so the file is complete before Load reads it.
  std::ofstream(folders.content / "art" / "loading" / "_folder.sprite.json")
      << R"({ "pixelsPerUnit": 1, "pivot": [0.5, 0.5] })";
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  engine::Resources resources{engine::ResourcesOptions{.contentRoot = folders.content}};
  const game::LoadingArt art = game::LoadingArt::Load(resources.assets());
  for (const auto& sprite : {art.background, art.logo, art.star, art.barFrame, art.barFill}) {
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->size(), glm::ivec2(4, 4)) << "the cooked drawing";
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 1.0f) << "interface pictures: a pixel a unit";
  }
  EXPECT_EQ(art.globe, nullptr);
  // The screen is still built, the globe's place left empty.
  Loading& loading = rt.world().CreateObject("Loading").AddComponent<Loading>(art);
  // The globe object exists even without a picture, so code that turns it needs no null check;
  // only its sprite is null.
  ASSERT_NE(loading.globe(), nullptr);
  EXPECT_EQ(loading.globe()->gameObject().GetComponent<engine::ui::Image>()->sprite(), nullptr);
  EXPECT_EQ(loading.star()->gameObject().GetComponent<engine::ui::Image>()->sprite(), art.star);
}

}  // namespace
