// The roller: spins `_totalRoll` times (the first 1.125 s, then 0.75 s each)
// and settles onto the chosen picture over 1.5 s; the spinning sound follows
// the sound setting of the moment the roller was set up.

#include <gtest/gtest.h>

#include "engine/gfx/Material.h"
#include "game/battle/ItemRoller.h"
#include "game/battle/ThemeRandomize.h"
#include "tests/game/battle/BattleScreensFixture.h"

namespace game {
namespace {

// Drives one roller, the first box of a ThemeRandomize prefab, through set-up, spinning and
// stopping. SetUp gives it emblem 0 as the chosen picture and emblems 1 to 3 as decoys; RollItem
// then starts the strip, and the tests read its state close to the expected changes.
class ItemRollerTest : public testing::BattleScreensFixture {
 protected:
  ItemRollerTest()
      : draw(Made<ThemeRandomize>("ThemeRoller")), roller(*draw.itemRoller()[0].get()) {}

  // It has the signature of gtest's own SetUp, so it runs before each test body too. Tests call it
  // again to prepare the roller afresh after changing the spin count or the sound setting.
  void SetUp() {
    const auto& emblems = draw.listTheme();
    roller.SetupItem(emblems[0], {emblems[1], emblems[2], emblems[3]});
  }

  // Has to stay above `roller`: members are initialised in the order of declaration, and the
  // initialiser of `roller` reads `draw`.
  ThemeRandomize& draw;
  ItemRoller& roller;
};

TEST_F(ItemRollerTest, SpinsAsOftenAsItIsToldThenSettlesOnTheChosenPicture) {
  const struct {
    int totalRoll;
    double settled;  // seconds from the start
  } cases[] = {{1, 1.125 + 1.5}, {2, 1.125 + 0.75 + 1.5}, {3, 1.125 + 2 * 0.75 + 1.5}};
  for (const auto& c : cases) {
    roller.setTotalRoll(c.totalRoll);
    SetUp();
    roller.RollItem();
    Seconds(1.1);
    EXPECT_EQ(roller.rollCount(), 0) << c.totalRoll << ": the first spin is slower";
    EXPECT_NEAR(roller.blurMat()->GetFloat(engine::Material::BLUR_AMOUNT), 1.0f, 1e-4f);
    // Brings the clock to 0.1 s before the stop: for one spin 1.1 + 1.425 = 2.525 s of 2.625 s.
    // The 0.15 s below then passes it.
    Seconds(c.settled - 1.1 - 0.1);
    EXPECT_EQ(roller.rollCount(), c.totalRoll);
    EXPECT_TRUE(roller.IsRolling()) << c.totalRoll << ": still settling";
    Seconds(0.15);
    EXPECT_FALSE(roller.IsRolling()) << c.totalRoll;
    EXPECT_FLOAT_EQ(roller.StripPosition(), roller.StopPosition());
    EXPECT_FLOAT_EQ(roller.StopPosition(), -3.0f * ItemRoller::BOX_SIZE * roller.direction())
        << "the chosen picture comes after the three decoys";
    EXPECT_FLOAT_EQ(roller.blurMat()->GetFloat(engine::Material::BLUR_AMOUNT), 0.0f);
    EXPECT_TRUE(roller.flash()->gameObject().activeSelf()) << "the stop flashes";
    Seconds(0.6);
    EXPECT_FALSE(roller.flash()->gameObject().activeSelf());
  }
}

TEST_F(ItemRollerTest, ASpinEndsOnTheLoopCopySoTheNextStartsUnseen) {
  SetUp();
  // The strip holds three decoys, the chosen picture and the loop copy at index 4, hence four
  // boxes. The copy shows the same sprite as the first decoy, so jumping back to the start cannot
  // be seen.
  EXPECT_FLOAT_EQ(roller.targetY(), -4.0f * ItemRoller::BOX_SIZE * roller.direction());
  EXPECT_EQ(roller.loopProp()->sprite(), roller.listPropImg()[0]->sprite());
  EXPECT_TRUE(roller.coverGroup()->gameObject().activeSelf());
  roller.RollItem();
  Seconds(0.6);
  EXPECT_FLOAT_EQ(roller.coverGroup()->alpha(), 0.0f) << "the lid lifts off at the first spin";
}

TEST_F(ItemRollerTest, TheSpinningSoundFollowsTheSettingAtSetUp) {
  const struct {
    bool soundAtSetUp;
    bool soundWhileSpinning;
    bool heard;
  } cases[] = {
      {true, true, true}, {false, true, false}, {true, false, true}, {false, false, false}};
  for (const auto& c : cases) {
    UserData::SetIsSound(c.soundAtSetUp);
    SetUp();
    UserData::SetIsSound(c.soundWhileSpinning);
    roller.RollItem();
    Seconds(0.5);
    EXPECT_EQ(roller.IsSpinSoundPlaying(), c.heard)
        << "set up with sound " << c.soundAtSetUp << ", spinning with " << c.soundWhileSpinning;
    Seconds(3.0);
    EXPECT_FALSE(roller.IsRolling());
    EXPECT_FALSE(roller.IsSpinSoundPlaying()) << "the sound stops with the strip";
  }
}

}  // namespace
}  // namespace game
