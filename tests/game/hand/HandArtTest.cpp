// The hand's art: the skin layout every skin shares, the skins and the four
// animation clips read from the content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameContentTypes.h"
#include "game/core/GameWorld.h"
#include "game/hand/HandAnimations.h"
#include "game/hand/HandController.h"
#include "game/hand/HandSkin.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/hand/DressUpScene.h"
#include "tests/game/wardrobe/SmallWardrobe.h"

namespace game {
namespace {

// Covers the hand's art from pose names to finished textures and animation states. Poses are
// composed into one wide image with a fixed place for each, and PoseRect gives the place back.
// Clips and skins are then loaded from the real content and from folders that lack something.
// Missing clips are reported but still leave a controller, while a skin that lacks a pose is
// refused with the place of the fault.
TEST(HandSkinTest, PoseNamesRoundTrip) {
  for (int i = 0; i < HAND_POSE_COUNT; ++i) {
    const auto pose = static_cast<HandPose>(i);
    EXPECT_EQ(HandSkin::PoseFromName(HandSkin::PoseName(pose)), pose);
  }
  EXPECT_FALSE(HandSkin::PoseFromName("Wave").has_value());
}

TEST(HandSkinTest, ComposeLaysPosesSideBySideOnTheirBottomEdge) {
  std::vector<engine::Image> poses;
  for (int i = 0; i < HAND_POSE_COUNT; ++i) {
    // Each pose gets its own red value, 10 for pose 0, 90 for pose 2 and so on, so a pose laid in
    // the wrong place is recognised by its colour.
    poses.emplace_back(HandSkin::POSE_PIXELS.x, HandSkin::POSE_PIXELS.y,
                       engine::Rgba8{static_cast<uint8_t>(40 * i + 10), 0, 0, 255});
  }
  poses[1] = engine::Image(10, 10, {255, 255, 0, 255});  // a small drawing
  const engine::Image skin = HandSkin::Compose(poses);
  ASSERT_EQ(skin.width, HandSkin::POSE_PIXELS.x * HAND_POSE_COUNT);
  ASSERT_EQ(skin.height, HandSkin::POSE_PIXELS.y);

  for (int i = 0; i < HAND_POSE_COUNT; ++i) {
    const engine::PixelRect rect = HandSkin::PoseRect(static_cast<HandPose>(i));
    EXPECT_EQ(rect.x, static_cast<float>(i * HandSkin::POSE_PIXELS.x));
    // Pose 1 was replaced by the small yellow drawing, so its centre does not hold the red value
    // 50. It is checked separately below.
    if (i == 1) continue;
    const int centreX = static_cast<int>(rect.x + rect.width / 2);
    EXPECT_EQ(skin.Get(centreX, skin.height / 2).r, 40 * i + 10) << "pose " << i;
  }
  const int smallX = static_cast<int>(HandSkin::PoseRect(HandPose::Pick).x);
  // Rows count from the top, so height - 2 is near the bottom edge. The drawing is 10 pixels each
  // way, which puts a point 2 pixels in from the left and 2 up inside it.
  EXPECT_EQ(skin.Get(smallX + 2, skin.height - 2).g, 255) << "kept at the bottom-left";
  EXPECT_EQ(skin.Get(smallX + 2, 2).a, 0) << "the rest of its place is clear";
}

TEST(HandAnimationsTest, ReadsTheFourClipsFromTheContentData) {
  engine::Resources resources(engine::ResourcesOptions{.contentRoot = test::CookedContentFolder()});
  const auto loaded = HandAnimations::Load(resources.assets());
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(loaded.problems.empty()) << loaded.problems.front();
  ASSERT_NE(loaded.controller, nullptr);
  EXPECT_TRUE(loaded.controller->Validate().empty());
  for (std::string_view state : {HandController::STATE_IDLE, HandController::STATE_PICK,
                                 HandController::STATE_RELEASE, HandController::STATE_CLICK}) {
    const engine::AnimatorState* found = loaded.controller->FindState(state);
    ASSERT_NE(found, nullptr) << state;
    ASSERT_NE(found->clip, nullptr) << state;
    EXPECT_EQ(found->clip->name(), state);
    // Must hold before the first track is indexed on the next line. A clip animates one sprite, on
    // the child named "Pose".
    ASSERT_EQ(found->clip->spriteTracks().size(), 1u) << state;
    EXPECT_EQ(found->clip->spriteTracks()[0].path, "Pose");
  }
  EXPECT_EQ(loaded.controller->layer(0).defaultState, HandController::STATE_IDLE);
}

TEST(HandAnimationsTest, MissingClipsLeaveEmptyStatesThatCanStillPlay) {
  engine::Resources resources(engine::ResourcesOptions{.contentRoot = "no-such-folder"});
  const auto loaded = HandAnimations::Load(resources.assets());
  // One problem is reported for each missing clip. The Pick clip is expected second, so the order
  // of the problems is part of the check.
  ASSERT_EQ(loaded.problems.size(), 4u);
  EXPECT_NE(loaded.problems[1].find("Animation/Hand/Pick.json"), std::string::npos)
      << loaded.problems[1];
  ASSERT_NE(loaded.controller, nullptr);
  const engine::AnimatorState* pick = loaded.controller->FindState(HandController::STATE_PICK);
  ASSERT_NE(pick, nullptr);
  // The state exists without a clip, so looking it up by name still works and only the picture
  // change is absent.
  EXPECT_EQ(pick->clip, nullptr);
}

TEST(HandSkinSetTest, EverySkinOfTheContentIsLaidOutAsOneTexture) {
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  const std::unique_ptr<engine::Resources> resources = testing::MakeGameResources();
  const auto skins = HandSkin::LoadSkins(&resources->assets());
  ASSERT_EQ(skins.size(), 3u);
  for (const auto& skin : skins) {
    // A skin's width is that of one pose times the number of poses, and its height is that of a
    // single pose.
    EXPECT_EQ(skin->size(),
              glm::ivec2(HandSkin::POSE_PIXELS.x * HAND_POSE_COUNT, HandSkin::POSE_PIXELS.y));
  }
}

TEST(HandSkinSetTest, ASkinWithoutEveryPoseIsRefusedAtThePose) {
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  TempFolder folder;
  test::WriteWardrobe(folder.path(), test::SmallWardrobe());  // for its picture art/pic
  std::filesystem::create_directories(folder.path() / "Hand");
  // The skin names a picture for the other poses but has no "Click" entry, which is the one the
  // error must point at.
  std::ofstream(folder.path() / "Hand" / "HandSkins.json") << R"({ "type": "HandSkins",
    "skins": [ { "name": "plain", "Idle": "art/pic", "Pick": "art/pic", "Release": "art/pic",
                 "TutorialPointer": "art/pic" } ] })";
  engine::Resources resources{engine::ResourcesOptions{folder.path()}};
  RegisterHandContentTypes(resources.types());
  const auto loaded = resources.LoadDataAsset("Hand/HandSkins");
  ASSERT_FALSE(loaded.ok());
  // rfind with start position 0 can match only at the beginning, so this tests for a prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(loaded.ErrorText().rfind("Hand/HandSkins.json: skins[0].Click: ", 0), 0u)
      << loaded.ErrorText();
  // The refused file gives an empty list of skins here, not a partly filled one.
  EXPECT_TRUE(HandSkin::LoadSkins(&resources.assets()).empty());
}

}  // namespace
}  // namespace game
