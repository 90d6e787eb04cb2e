// A story picture for a diary page is read from the player's data folder
// only: an empty path, a missing file, a file that is no image, an absolute
// path or one that climbs out of the folder give nothing (and the page's
// background is cleared); a PNG inside the folder becomes a sprite over the
// whole picture with its pivot in the middle.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/diary/DiaryPage.h"
#include "game/localization/LanguageEvent.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

class DiaryPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.world().CreateObject("Events").AddComponent<LanguageEvent>();
    std::filesystem::create_directories(folder.path() / "CaptureImage");
    engine::Image picture(64, 36);
    ASSERT_TRUE(picture.SavePng(folder.path() / "CaptureImage" / "Story.png"));
    std::ofstream(folder.path() / "notes.png") << "not a picture";
    // Beside the data folder, not in it.
    ASSERT_TRUE(picture.SavePng(folder.path().parent_path() / "outside_diary_test.png"));
  }
  void TearDown() override {
    std::filesystem::remove(folder.path().parent_path() / "outside_diary_test.png");
  }

  TempFolder folder;
  engine::Runtime rt{engine::RuntimeOptions{.dataFolder = folder.path()}};
  GameWorld gameWorld{rt.world()};
};

TEST_F(DiaryPictureTest, OnlyAPictureInsideTheDataFolderIsRead) {
  struct Case {
    std::string path;
    bool read;
  };
  const Case cases[] = {
      {"CaptureImage/Story.png", true},
      {"", false},
      {"CaptureImage/Nothing.png", false},
      {"notes.png", false},
      {"../outside_diary_test.png", false},
      {"CaptureImage/../../outside_diary_test.png", false},
      {(folder.path() / "CaptureImage" / "Story.png").string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::shared_ptr<engine::Sprite> sprite = DiaryPage::LoadSprite(c.path);
    EXPECT_EQ(sprite != nullptr, c.read);
    if (!sprite) continue;
    EXPECT_EQ(sprite->rect().width, 64);
    EXPECT_EQ(sprite->rect().height, 36);
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.5f));
  }
}

TEST_F(DiaryPictureTest, TheBackgroundShowsThePictureOrIsCleared) {
  engine::GameObject& object = rt.world().CreateObject("Page");
  auto& bg = object.AddComponent<engine::SpriteRenderer>();
  auto& page = object.AddComponent<DiaryPage>();
  page.SetBg(&bg);
  page.LoadImageToBgStory("CaptureImage/Story.png");
  ASSERT_NE(bg.sprite(), nullptr);
  page.LoadImageToBgStory("../outside_diary_test.png");
  EXPECT_EQ(bg.sprite(), nullptr);
}

}  // namespace
}  // namespace game
