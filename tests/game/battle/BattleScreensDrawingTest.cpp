// The battle's screens as the player sees them, drawn offscreen: the two
// halves of the split background each show their own theme on their own
// side of the split; a roller's window shows a decoy, then the chosen
// picture once it has stopped.

#include <gtest/gtest.h>

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "game/battle/BgSplit.h"
#include "game/battle/ItemRoller.h"
#include "game/battle/ThemeRandomize.h"
#include "game/core/GameWorld.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/core/GameContent.h"

namespace game {
namespace {

// Draws real battle prefabs offscreen and reads single pixels back. Solid colours stand in for the
// themes and pictures, so one pixel is enough to tell which of them is showing.
class BattleScreensDrawingTest : public engine::test::RenderScene {
 protected:
  // The base scene is set up first; the game's content is then installed, since both tests load
  // their prefabs through it.
  void SetUp() override {
    RenderScene::SetUp();
    rt_.SetResources(testing::MakeGameResources());
  }
  // Makes a new copy of the named prefab in the test's world and returns the split component found
  // within it.
  BgSplit& Half(const std::string& name) {
    auto prefab = rt_.resources()->Load<engine::Prefab>("Prefabs/Battle/" + name);
    EXPECT_TRUE(prefab) << prefab.ErrorText();
    return *rt_.resources()
                ->Instantiate(*prefab, rt_.world())
                .GetComponentInChildren<BgSplit>(true);
  }
  // Takes x and y as fractions of the frame from 0 to 1. Multiplying by the size less one keeps
  // 1.0 on the last pixel instead of one past it: in a frame 101 pixels wide, 0.2 reads column 20.
  static engine::Rgba8 Pixel(const engine::Image& frame, float x, float y) {
    return frame.Get(static_cast<int>(x * (frame.width - 1)),
                     static_cast<int>(y * (frame.height - 1)));
  }
  // Built together with the fixture, so it is there before SetUp runs and before any prefab is
  // instantiated.
  GameWorld gameWorld_{rt_.world()};
};

// The split is put in the middle and the frame is sampled at 0.2 and 0.8 of its width, well clear
// of the edge between the halves. The second frame shows that neither half paints over the other's
// side.
TEST_F(BattleScreensDrawingTest, EachHalfShowsItsThemeOnItsSide) {
  engine::Camera& camera = MakeCamera();
  camera.setMain(true);
  BgSplit& left = Half("BgSplitLeft");
  BgSplit& right = Half("BgSplitRight");
  auto red = engine::Sprite::Create(engine::test::SolidTexture(engine::test::kRed));
  auto blue = engine::Sprite::Create(engine::test::SolidTexture(engine::test::kBlue));
  left.SetupBattleBackground(red);
  right.SetupBattleBackground(blue);
  left.SetPercent(0.5f);
  right.SetPercent(0.5f);
  // Stopped only after the percent is set, so that no running animation of a half can move the
  // split away from 0.5 before the frame is drawn.
  left.StopAllCoroutines();
  right.StopAllCoroutines();
  const engine::Image frame = Frame();
  EXPECT_TRUE(engine::test::ColorNear(Pixel(frame, 0.2f, 0.5f), engine::test::kRed));
  EXPECT_TRUE(engine::test::ColorNear(Pixel(frame, 0.8f, 0.5f), engine::test::kBlue));
  // Alone, a half leaves the other side to what is behind it.
  left.gameObject().SetActive(false);
  const engine::Image alone = Frame();
  // With the left half off, its side falls back to black while the right side stays as it was.
  EXPECT_TRUE(engine::test::ColorNear(Pixel(alone, 0.2f, 0.5f), engine::test::kOpaqueBlack));
  EXPECT_TRUE(engine::test::ColorNear(Pixel(alone, 0.8f, 0.5f), engine::test::kBlue));
}

// The chosen picture is red and all the decoys are green, so the colour at the window's centre
// tells which kind is showing before and after the roll.
TEST_F(BattleScreensDrawingTest, TheRollerShowsItsPictureThroughTheWindow) {
  MakeCamera().setMain(true);
  auto prefab = rt_.resources()->Load<engine::Prefab>("Prefabs/Battle/ThemeRoller");
  ASSERT_TRUE(prefab) << prefab.ErrorText();
  auto* draw = rt_.resources()->Instantiate(*prefab, rt_.world()).GetComponent<ThemeRandomize>();
  ItemRoller* roller = draw->itemRoller()[0].get();
  auto red = engine::Sprite::Create(engine::test::SolidTexture(engine::test::kRed));
  auto green = engine::Sprite::Create(engine::test::SolidTexture(engine::test::kGreen));
  roller->SetupItem(red, {green, green, green});
  // The cover is switched off so that the pixel read belongs to the picture and not to something
  // drawn over it.
  roller->coverGroup()->gameObject().SetActive(false);
  // The window is the parent of the roller's own rect, so its centre is a fixed place to look
  // while the contents roll. Corners 0 and 2 are opposite, and their mean is the centre: (100,
  // 200) and (300, 400) give (200, 300). It is worked out at each call, because the corners are
  // right only after a layout.
  const auto windowCentre = [roller] {
    const auto corners = roller->rect()
                             ->transform()
                             .parent()
                             ->gameObject()
                             .GetComponent<engine::ui::RectTransform>()
                             ->GetWorldCorners();
    return glm::vec2(corners[0] + corners[2]) * 0.5f;  // an overlay's world is its screen
  };
  const engine::Image before = Frame();  // lays the canvas out for the screen first
  EXPECT_TRUE(engine::test::ColorNear(engine::test::PixelAtScreenPoint(before, windowCentre()),
                                      engine::test::kGreen))
      << "a decoy before the spin";
  roller->RollItem();
  // 240 ticks, four seconds at 60 a second, must be enough for the roll to end; the next check
  // makes sure of it before the picture is judged.
  for (int frame = 0; frame < 60 * 4; ++frame) rt_.Tick();
  EXPECT_FALSE(roller->IsRolling());
  const engine::Image after = Frame();
  EXPECT_TRUE(engine::test::ColorNear(engine::test::PixelAtScreenPoint(after, windowCentre()),
                                      engine::test::kRed, 8))
      << "the chosen picture once it stops";
}

}  // namespace
}  // namespace game
