// The list of finished-doll photos the doll house places in its rooms.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using game::GameManager;
using game::UserData;

// Exercises the photo list that GameManager exposes through dollPhotos(). At start-up the list is
// rebuilt from one picture file and a stored count; during a run it grows by
// ConvertTextureToSprite followed by AddToListSprite. Each test has its own temporary data folder,
// and a test of the start-up path must write the file and the count before CreateManager, since
// the list is filled as the manager is created. The last test covers the general sprite conversion
// in Utils, which uses another scale.
class DollPhotoTest : public ::testing::Test {
 protected:
  // The photo the doll model writes after each finished doll.
  void WritePhoto(int width = 53, int height = 102) {
    engine::Image photo(width, height, {249, 215, 195, 255});
    // One pixel differs from the plain fill, so a test can tell by position that the picture came
    // back the right way round.
    photo.Set(0, 0, {91, 74, 94, 255});
    const std::filesystem::path file = game::DollPhotos::DollPhotoPath();
    std::filesystem::create_directories(file.parent_path());
    // In a helper, ASSERT_TRUE returns from the helper only; the calling test is marked as failed
    // but runs on.
    ASSERT_TRUE(photo.SavePng(file));
  }
  GameManager& CreateManager() {
    return rt.world().CreateObject("GameManager").AddComponent<GameManager>();
  }

  // The runtime takes its data folder from this object, so the folder has to be declared before it
  // and outlive it.
  TempFolder folder;
  engine::Runtime rt{engine::RuntimeOptions{.dataFolder = folder.path()}};
  game::GameWorld gameWorld{rt.world()};
};

// Only the latest photo is on disk, so a count of 3 gives three entries that all show the same 53
// by 102 picture.
TEST_F(DollPhotoTest, TheListHoldsTheLatestPhotoOncePerCapturedDoll) {
  WritePhoto();
  UserData::SetCaptureDoll(3);
  GameManager& manager = CreateManager();
  ASSERT_EQ(manager.dollPhotos().ListSpriteDoll().size(), 3u);
  for (const auto& sprite : manager.dollPhotos().ListSpriteDoll()) {
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->size(), glm::ivec2(53, 102));
  }
  EXPECT_EQ(manager.dollPhotos().GetSpriteDoll(), manager.dollPhotos().ListSpriteDoll().back());
}

// Reading the count clamps it to the range from 0 to MAX_CAPTURE_DOLL: -4 reads as 0, and one
// above the maximum reads as the maximum. The list is then sized by the clamped value and not by
// the stored one.
TEST_F(DollPhotoTest, TheStoredCountReadsWithinOneCycleOfLevels) {
  struct CountCase {
    int stored;
    int read;
  };
  // A count beyond the last level of a cycle can only come from a damaged
  // store: it must not fill memory with copies of the photo.
  const CountCase cases[] = {{0, 0},
                             {7, 7},
                             {UserData::MAX_CAPTURE_DOLL, UserData::MAX_CAPTURE_DOLL},
                             {UserData::MAX_CAPTURE_DOLL + 1, UserData::MAX_CAPTURE_DOLL},
                             {2000000, UserData::MAX_CAPTURE_DOLL},
                             {-4, 0}};
  WritePhoto();
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.stored);
    UserData::SetCaptureDoll(c.stored);
    EXPECT_EQ(UserData::CaptureDoll(), c.read);
    // The list is read when a manager is created, so every row needs a new one.
    GameManager& manager = CreateManager();
    EXPECT_EQ(manager.dollPhotos().ListSpriteDoll().size(), static_cast<size_t>(c.read));
    // Destroyed at once, so that two managers never exist together. The reference is dead after
    // this line, so it has to stay last in the loop.
    rt.world().DestroyImmediate(manager.gameObject());
  }
}

// The count alone adds nothing: with no picture to show, there are no entries and no latest
// sprite, instead of three null ones.
TEST_F(DollPhotoTest, WithoutThePhotoFileTheListStaysEmpty) {
  UserData::SetCaptureDoll(3);
  GameManager& manager = CreateManager();
  EXPECT_TRUE(manager.dollPhotos().ListSpriteDoll().empty());
  EXPECT_EQ(manager.dollPhotos().GetSpriteDoll(), nullptr);
}

TEST_F(DollPhotoTest, AnUnreadablePhotoGivesNoSprite) {
  const std::filesystem::path file = game::DollPhotos::DollPhotoPath();
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // manager looks for it.
  std::ofstream(file) << "not a picture";
  UserData::SetCaptureDoll(2);
  GameManager& manager = CreateManager();
  EXPECT_TRUE(manager.dollPhotos().ListSpriteDoll().empty());
  EXPECT_EQ(manager.dollPhotos().LoadSprite(file), nullptr);
  // An empty path gives null in the same way as a file that cannot be decoded.
  EXPECT_EQ(manager.dollPhotos().LoadSprite({}), nullptr);
}

TEST_F(DollPhotoTest, ALoadedPhotoIsCentredAtOnePixelPerUnit) {
  WritePhoto(40, 80);
  GameManager& manager = CreateManager();
  const auto sprite = manager.dollPhotos().LoadSprite(game::DollPhotos::DollPhotoPath());
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 1.0f);
  // Size is pixels divided by pixels per unit, so at a scale of 1 a photo of 40 by 80 pixels
  // measures 40 by 80 units.
  EXPECT_EQ(sprite->size(), glm::vec2(40.0f, 80.0f));
  EXPECT_EQ(sprite->texture()->pixels()->Get(0, 0), (engine::Rgba8{91, 74, 94, 255}));
}

TEST_F(DollPhotoTest, ANewPhotoJoinsTheListOnceWhenTheStoryEnds) {
  GameManager& manager = CreateManager();
  // With no photo converted yet, adding does nothing and does not append a null entry.
  manager.dollPhotos().AddToListSprite();
  EXPECT_TRUE(manager.dollPhotos().ListSpriteDoll().empty()) << "nothing photographed yet";

  auto texture = engine::Texture::FromImage(engine::Image(20, 30, {255, 255, 255, 255}));
  const auto photo = manager.dollPhotos().ConvertTextureToSprite(texture);
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->pivot(), glm::vec2(0.5f));
  EXPECT_FLOAT_EQ(photo->pixelsPerUnit(), 1.0f);
  manager.dollPhotos().AddToListSprite();
  // Repeating the call is harmless: a photo already in the list is not added a second time.
  manager.dollPhotos().AddToListSprite();
  ASSERT_EQ(manager.dollPhotos().ListSpriteDoll().size(), 1u);
  EXPECT_EQ(manager.dollPhotos().GetSpriteDoll(), photo);
}

// Older photos that no room of the house seats give up their pictures and
// show the newest one, as the list read back at start-up does; seated ones
// keep theirs.
struct ReleaseCase {
  std::string name;
  int photos;                    // finished dolls this run, each with her own photo
  std::vector<int> seatedIn;     // "doll_in_room" of rooms 0.. (-2: no doll)
  std::vector<bool> ownPicture;  // per entry: still its own photo
  // Lets the test framework print a case by its name instead of dumping its raw bytes.
  friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
};

class DollPhotoReleaseTest : public DollPhotoTest,
                             public ::testing::WithParamInterface<ReleaseCase> {};

// A seat is a position in the list, counted from 0. With four photos and seats {2, -2, 0}, photos
// 2 and 0 are seated and photo 3 is the newest, so only photo 1 lets go of its picture and shows
// that of photo 3.
TEST_P(DollPhotoReleaseTest, OnlySeatedAndNewestPhotosKeepTheirPictures) {
  const ReleaseCase& c = GetParam();
  GameManager& manager = CreateManager();
  // Seats are stored before photos are taken, because they decide which pictures are kept as the
  // list grows.
  for (int room = 0; room < static_cast<int>(c.seatedIn.size()); ++room) {
    UserData::SetDollInRoom(room, c.seatedIn[static_cast<size_t>(room)]);
  }
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (int i = 0; i < c.photos; ++i) {
    pictures.push_back(engine::Texture::FromImage(engine::Image(4, 8, {255, 255, 255, 255})));
    // Each photo has to be converted and then added before the next one, as AddToListSprite takes
    // up the latest converted photo.
    manager.dollPhotos().ConvertTextureToSprite(pictures.back());
    manager.dollPhotos().AddToListSprite();
  }
  const auto& list = manager.dollPhotos().ListSpriteDoll();
  ASSERT_EQ(list.size(), c.ownPicture.size());
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE("photo " + std::to_string(i));
    // This compares texture identity, not pixels: the pictures are all plain white and would look
    // equal.
    EXPECT_EQ(list[i]->texture(), c.ownPicture[i] ? pictures[i] : pictures.back());
  }
  EXPECT_EQ(list.back()->texture(), pictures.back()) << "the newest is the newest";
}

// The case name becomes part of the test name, so it may hold only letters and digits. Seat 7 in a
// list of two matches no photo, so photo 0 is released as if the room were empty.
INSTANTIATE_TEST_SUITE_P(
    Rooms, DollPhotoReleaseTest,
    ::testing::Values(ReleaseCase{"OnePhoto", 1, {}, {true}},
                      ReleaseCase{"NoRoomSeatsAny", 3, {-2, -2}, {false, false, true}},
                      ReleaseCase{"TheFirstIsSeated", 3, {0, -2}, {true, false, true}},
                      ReleaseCase{"TwoRoomsSeatTwo", 4, {2, -2, 0}, {true, false, true, true}},
                      ReleaseCase{"ASeatPastTheListIsIgnored", 2, {7}, {false, true}}),
    [](const auto& test) { return test.param.name; });

// At 100 pixels per unit, 250 by 50 pixels become 2.5 by 0.5 units, unlike doll photos, which use
// a scale of 1. A null texture gives a null sprite.
TEST(UtilsSpriteTest, ATextureBecomesACentredSpriteAtAHundredPixelsPerUnit) {
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  auto texture = engine::Texture::FromImage(engine::Image(250, 50, {1, 2, 3, 255}));
  const auto sprite = game::Utils::ConvertToSprite(texture);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f));
  EXPECT_EQ(sprite->size(), glm::vec2(2.5f, 0.5f));
  EXPECT_EQ(game::Utils::ConvertToSprite(nullptr), nullptr);
}

}  // namespace
