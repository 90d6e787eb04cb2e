/*
 * Plays short input scripts against a headless platform and checks what reaches the game's input
 * on each frame, and which screenshots land on disk. Run parses the text, hands the actions to a
 * player and wraps that player's frame hooks, so the pointer state of each frame ends up in a map
 * the tests read afterwards. Script points are in 1080x1920 game pixels from the top-left, while
 * the recorded positions are in 108x192 screen pixels from the bottom-left.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/gfx/Image.h"
#include "engine/input/Input.h"
#include "engine/platform/InputScriptPlayer.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

// What the game read from the pointer on one frame.
struct PointerSeen {
  bool down = false;
  bool held = false;
  bool up = false;
  glm::vec2 position{0.0f};
};

// A headless run of a small screen with a script, recording the pointer as
// the game saw it on every frame.
class InputScriptPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    PlatformOptions options;
    options.headless = true;
    options.headlessSize = {108, 192};  // a tenth of the game screen
    platform_ = SdlPlatform::Create(rt_, options);
    ASSERT_TRUE(platform_);
  }

  void Run(const std::string& text, int64_t frames) {
    InputScript script = ParseInputScript(text, "test.txt");
    ASSERT_TRUE(script.ok()) << script.errors.front();
    player_ = std::make_unique<InputScriptPlayer>(rt_, *platform_, std::move(script.actions));
    FrameHooks hooks = player_->Hooks();
    FrameHooks recording{.beforeFrame = hooks.beforeFrame, .afterFrame = [&](int64_t frame) {
                           const Input& input = rt_.input();
                           seen_[frame] = {input.GetMouseButtonDown(), input.GetMouseButton(),
                                           input.GetMouseButtonUp(), input.mousePosition()};
                           // The pointer is recorded before the player's own hook runs, so nothing
                           // that hook does can change what is stored for the frame.
                           hooks.afterFrame(frame);
                         }};
    RunFrames(rt_, *platform_, frames, {}, recording);
  }

  // Declared first and so destroyed last, after the platform and the player that were created with
  // a reference to it.
  Runtime rt_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<InputScriptPlayer> player_;
  std::map<int64_t, PointerSeen> seen_;
};

TEST_F(InputScriptPlayerTest, ATapIsPressedOnItsFrameAndLetGoOnTheNext) {
  Run("3 tap 540 480\n", 6);
  for (int64_t frame = 1; frame <= 6; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(seen_[frame].down, frame == 3);
    EXPECT_EQ(seen_[frame].up, frame == 4);
    EXPECT_EQ(seen_[frame].held, frame == 3);
  }
  // A tenth of (540, 480) from the top-left is (54, 48), 144 up from the bottom.
  EXPECT_EQ(seen_[3].position, glm::vec2(54.0f, 144.0f));
  EXPECT_EQ(seen_[4].position, glm::vec2(54.0f, 144.0f));
}

TEST_F(InputScriptPlayerTest, ADragSlidesOverItsFramesAndLetsGoWhereItEnds) {
  // Pressed on 2, moved on 3 to 6, released on 7: the release comes one frame after the last of
  // the 4 moves.
  Run("2 drag 100 1000 500 200 4\n", 9);
  EXPECT_TRUE(seen_[2].down);
  // (100, 1000) shrinks to (10, 100), which is 192 - 100 = 92 up from the bottom.
  EXPECT_EQ(seen_[2].position, glm::vec2(10.0f, 92.0f));
  EXPECT_EQ(seen_[4].position, glm::vec2(30.0f, 132.0f)) << "halfway after two of four moves";
  for (int64_t frame = 3; frame <= 6; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_TRUE(seen_[frame].held);
    EXPECT_FALSE(seen_[frame].down || seen_[frame].up);
  }
  EXPECT_TRUE(seen_[7].up);
  EXPECT_EQ(seen_[7].position, glm::vec2(50.0f, 172.0f));
  // Frame 8 must be within the 9 frames run, because operator[] gives an all-false entry for a
  // frame never recorded and the check would then prove nothing.
  EXPECT_FALSE(seen_[8].held || seen_[8].up);
}

TEST_F(InputScriptPlayerTest, AShotSavesTheScreenAfterItsFrame) {
  TempFolder folder;
  Run("2 shot " + (folder / "two.png").string() + "\n" + "9 shot " +
          (folder / "missing" / "nine.png").string() + "\n",
      9);
  const std::optional<Image> shot = Image::Load(folder / "two.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 108);
  EXPECT_EQ(shot->height, 192);
  EXPECT_EQ(player_->failedShots(), 1) << "a shot into a folder that is not there fails";
  EXPECT_FALSE(std::filesystem::exists(folder / "missing")) << "and creates no folder";
}

}  // namespace
}  // namespace engine
