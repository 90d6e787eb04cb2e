// The photo of the finished doll, drawn headless: a 1060 x 2048 picture of
// the doll alone on a transparent ground, written to the data folder under
// one name, handed to the level and to the application manager; and the
// mid-story photo, which writes nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gfx/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AtomicFile.h"
#include "game/core/GameManager.h"
#include "game/core/RenderLayers.h"
#include "game/core/UserData.h"
#include "game/doll/DollFromWardrobe.h"
#include "game/doll/DollScales.h"
#include "game/wardrobe/WardrobeCatalog.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"
#include "tests/game/wardrobe/CookedContent.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace {

// Made before the runtime, which keeps its files there.
struct PhotoFolder {
  // Deletion of the folder also waits for the runtime, since bases are destroyed in the reverse of
  // the order they were built in.
  TempFolder folder;
};

// PhotoFolder has to stay the first base. Bases are built in the order they are listed, so
// `folder` exists by the time the constructor passes its path to WardrobeFixture; as an ordinary
// member it would be built too late.
class FinishedDollPhotoTest : protected PhotoFolder, public WardrobeFixture {
 protected:
  FinishedDollPhotoTest() : WardrobeFixture(Seeded(folder.path())) {}

  // Both a skip and a failed ASSERT return from here at once, and gtest then leaves the test body
  // out, so the tests can use `doll` and `catalog` without checking them again.
  void SetUp() override {
    const auto content = CookedContentFolder();
    if (content.empty()) GTEST_SKIP() << "the art is not cooked (build the pdd_art target)";
    resources = testing::MakeGameResources();
    catalog = WardrobeCatalog::Load(&resources->assets());
    ASSERT_TRUE(catalog);
    auto render = engine::RenderSystem::CreateOffscreen({108, 192});
    ASSERT_TRUE(render) << "no offscreen renderer";
    rt.InstallRenderSystem(std::move(render));
    doll = testing::PlacePrefab<ModelController>(*resources, rt.world(), "Prefabs/Doll");
    ASSERT_NE(doll, nullptr);
    // Doll 0 is also the one whose skin tone the first test asks for through SkinOf(0); the two
    // indices have to stay the same.
    ASSERT_TRUE(DressFromWardrobe(*doll, catalog->sprites(), 0));
    // On stage as in a story: moved and enlarged.
    doll->transform().setPosition({6, 15, 0});
    doll->transform().setLocalScale(Configs::MODEL_SCALE);
    DollLinks links;
    // The pictures are kept through shared pointers, so a test can still read their pixels frames
    // after the doll handed them over.
    links.setModelScreenShot = [this](std::shared_ptr<engine::RenderTexture> photo) {
      handed.push_back(std::move(photo));
    };
    links.setModelScreenShotMidStory = [this](std::shared_ptr<engine::RenderTexture> photo) {
      handedMidStory.push_back(std::move(photo));
    };
    doll->SetLinks(links);
    Frames(1);
  }

  // Where the doll-local point `local` lands in `photo`.
  engine::Rgba8 At(const engine::Image& photo, glm::vec2 local) const {
    // While the target size is set, the camera answers in pixels of the photo instead of its usual
    // target, so it is cleared again before returning. Screen y counts upward and image rows count
    // downward, hence the flip: in a photo 2048 high, screen y 2000 reads row 48. The casts drop
    // fractions, and the point has to land inside the picture.
    engine::Camera& camera = *doll->Cam();
    camera.SetTargetSize({photo.width, photo.height});
    const glm::vec3 screen =
        camera.WorldToScreenPoint(doll->transform().TransformPoint({local, 0.0f}));
    camera.ClearTargetSize();
    return photo.Get(static_cast<int>(screen.x), static_cast<int>(photo.height - screen.y));
  }

  // The skin tone the wardrobe gives doll `index`.
  engine::Rgba8 SkinOf(int index) const {
    // Colour channels go from 0..1 to bytes by rounding, not truncating: 0.5 becomes 127.5 and
    // then 128. The index must belong to a doll in the wardrobe, because the result of FindDoll is
    // used unchecked.
    const glm::vec4 skin = catalog->wardrobe().FindDoll(index)->skin;
    const auto channel = [](float c) { return static_cast<uint8_t>(std::lround(c * 255.0f)); };
    return {channel(skin.x), channel(skin.y), channel(skin.z), 255};
  }

  // The request is followed by four frames, and tests look at the results only after them, so
  // nothing here relies on the photo being ready when GetScreenShot returns.
  void TakePhoto() {
    doll->GetScreenShot();
    Frames(4);
  }

  std::filesystem::path PhotoFile() const {
    return folder.path() / "CaptureImage" / "CameraScreenShot.png";
  }

  // Declared before `catalog`, which is loaded through a pointer to these assets, so that the
  // catalogue is released first.
  std::unique_ptr<engine::Resources> resources;
  std::shared_ptr<WardrobeCatalog> catalog;
  // Not owned here: the prefab is placed in the runtime's world. Null until SetUp gets that far.
  ModelController* doll = nullptr;
  std::vector<std::shared_ptr<engine::RenderTexture>> handed;
  std::vector<std::shared_ptr<engine::RenderTexture>> handedMidStory;
};

TEST_F(FinishedDollPhotoTest, ThePhotoHoldsTheDollAloneOnATransparentGround) {
  // Something on another layer right in front of her must stay out.
  engine::GameObject& prop = rt.world().CreateObject("StageProp");
  // The prop is pure green and large, so a leak shows in two ways: as green where she is drawn, or
  // as alpha above 0 at the points that should be empty.
  prop.setLayer(Configs::LAYER_2D);
  prop.transform().setPosition(doll->transform().TransformPoint({0, 0, -1}));
  prop.AddComponent<engine::SpriteRenderer>().setSprite(FlatSprite({0, 255, 0, 255}, 300, 300));

  TakePhoto();

  // Has to be an ASSERT, since the next line reads the first element.
  ASSERT_EQ(handed.size(), 1u);
  const engine::Image photo = handed[0]->ReadPixels();
  ASSERT_EQ(photo.width, 1060);
  ASSERT_EQ(photo.height, 2048);
  struct Probe {
    const char* where;
    glm::vec2 local;  // doll-local units
    bool opaque;
  };
  // The points are in the doll's own units, so they stay valid if her position or scale on stage
  // changes; At() applies both.
  const std::vector<Probe> probes = {
      {"her hips", {0.0f, -0.3f}, true},          {"her face", {0.0f, 4.3f}, true},
      {"a shin", {-0.55f, -6.0f}, true},          {"above her head", {0.0f, 8.8f}, false},
      {"beside her waist", {-4.0f, 0.0f}, false}, {"below her feet", {0.0f, -10.5f}, false},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.where);
    const engine::Rgba8 pixel = At(photo, p.local);
    if (p.opaque) {
      EXPECT_EQ(pixel.a, 255);
      EXPECT_NE(pixel, (engine::Rgba8{0, 255, 0, 255})) << "the stage prop is not in the photo";
    } else {
      EXPECT_EQ(pixel.a, 0);
    }
  }
  // Bare skin on her face: the body is drawn, under her features and in
  // front of her back hair.
  EXPECT_EQ(At(photo, {0.0f, 3.5f}), SkinOf(0));
  for (const glm::ivec2 corner :
       {glm::ivec2(0, 0), glm::ivec2(1059, 0), glm::ivec2(0, 2047), glm::ivec2(1059, 2047)}) {
    EXPECT_EQ(photo.Get(corner.x, corner.y).a, 0);
  }
}

TEST_F(FinishedDollPhotoTest, ThePhotoIsWrittenUnderOneNameAndRemembersItsLevel) {
  // Exists before the first photo, so that there is a manager to receive it.
  GameManager& manager = rt.world().CreateObject("GameManager").AddComponent<GameManager>();
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    // Set before the photo is taken, because the level current at that time is the one expected
    // back from CaptureDoll.
    UserData::SetCurrentLevel(level);
    TakePhoto();
    EXPECT_EQ(UserData::CaptureDoll(), level);
  }
  ASSERT_EQ(handed.size(), 3u);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "CaptureImage")) {
    files.push_back(entry.path().filename());
  }
  EXPECT_EQ(files, std::vector<std::filesystem::path>{"CameraScreenShot.png"})
      << "only the latest photo is kept, and nothing half-written is left";

  const auto bytes = engine::ReadFileBytes(PhotoFile());
  ASSERT_TRUE(bytes);
  const auto decoded = engine::Image::DecodePng(*bytes);
  ASSERT_TRUE(decoded);
  // The three rounds share one file name, so the file can only match the last photo, the one for
  // level 3. PNG loses nothing, which allows comparing every byte.
  const engine::Image drawn = handed.back()->ReadPixels();
  EXPECT_EQ(decoded->width, drawn.width);
  EXPECT_EQ(decoded->height, drawn.height);
  EXPECT_EQ(decoded->rgba, drawn.rgba) << "the file holds exactly the photo";

  manager.dollPhotos().AddToListSprite();
  ASSERT_FALSE(manager.dollPhotos().ListSpriteDoll().empty()) << "the manager was handed the photo";
  const auto& sprite = manager.dollPhotos().ListSpriteDoll().back();
  EXPECT_EQ(sprite->texture()->size(), ModelController::PHOTO_SIZE);
}

TEST_F(FinishedDollPhotoTest, TheMidStoryPhotoIsHandedOverWithoutAFile) {
  auto stage = engine::RenderTexture::Create({1060, 2048});
  // The version is noted before the request, so a later, higher number shows that the picture was
  // drawn to without reading its pixels.
  const uint64_t before = stage->version();

  doll->GetScreenShotMidStory(stage);
  Frames(3);

  ASSERT_EQ(handedMidStory.size(), 1u);
  EXPECT_EQ(handedMidStory[0]->size(), ModelController::PHOTO_SIZE);
  EXPECT_NE(handedMidStory[0], stage) << "a picture of its own";
  EXPECT_GT(stage->version(), before) << "the level's picture is drawn too";
  EXPECT_EQ(At(handedMidStory[0]->ReadPixels(), {0.0f, -0.3f}).a, 255);
  EXPECT_FALSE(std::filesystem::exists(PhotoFile()));
  EXPECT_TRUE(handed.empty());

  // Without a level picture the mid-story photo is still handed over. The second entry is the same
  // pointer as the first, so whoever keeps an earlier photo sees it redrawn.
  doll->GetScreenShotMidStory(nullptr);
  Frames(3);
  ASSERT_EQ(handedMidStory.size(), 2u);
  EXPECT_EQ(handedMidStory[1], handedMidStory[0]) << "made once, drawn again";
}

}  // namespace
}  // namespace game::test
