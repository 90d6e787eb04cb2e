// The theme draw: the first three battles draw fixed pairs, later ones two
// distinct random themes; the rollers stop on the drawn emblems; the reveal
// spins both boxes once, however often it is tapped, and hands over to the
// split background 4.25 s after the tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/battle/ItemRoller.h"
#include "game/battle/ThemeRandomize.h"
#include "game/core/GameManager.h"
#include "tests/game/battle/BattleScreensFixture.h"

namespace game {
namespace {

// Runs the theme draw with two recording links: `loaded` collects the pairs that GenerateBg hands
// over, and `revealed` counts the calls that ask for the split background. The tests set the
// battle count, draw, and compare the pair with the list and the sprites in both boxes. The reveal
// is then followed on the clock from the first tap, and the last test checks where the parts stand
// once the advert layout is on.
class ThemeRandomizeTest : public testing::BattleScreensFixture {
 protected:
  ThemeRandomizeTest() : draw(Made<ThemeRandomize>("ThemeRoller")) {
    // The links are set in the constructor's body, when `loaded` and `revealed` already exist
    // although they are declared after `draw`.
    draw.SetLinks({.loadBattleTheme = [this](std::array<int, 2> pair) { loaded.push_back(pair); },
                   .revealBgSelector = [this] { ++revealed; }});
  }

  ThemeRandomize& draw;
  std::vector<std::array<int, 2>> loaded;
  int revealed = 0;
};

TEST_F(ThemeRandomizeTest, TheFirstThreeBattlesDrawTheirFixedPairs) {
  const struct {
    int battleCount;
    std::array<int, 2> pair;
  } cases[] = {{0, {2, 1}}, {1, {0, 3}}, {2, {4, 5}}};
  for (const auto& c : cases) {
    UserData::SetBattleCount(c.battleCount);
    // The same draw serves all three cases, so the record is emptied to show that one GenerateBg
    // loads exactly one pair.
    loaded.clear();
    draw.GenerateBg();
    ASSERT_EQ(loaded.size(), 1u) << c.battleCount;
    EXPECT_EQ(loaded[0], c.pair) << c.battleCount;
    const std::vector<int>& list = draw.drawnList();
    // The order behind the drawn pair is random, so a sorted copy is compared; the list itself is
    // still needed in its own order below.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "every theme once";
    // Each box stops on its theme and spins past the ones it does not show.
    ItemRoller* left = draw.itemRoller()[0].get();
    ItemRoller* right = draw.itemRoller()[1].get();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->mainImg()->sprite(), draw.listTheme()[static_cast<size_t>(c.pair[0])]);
    EXPECT_EQ(right->mainImg()->sprite(), draw.listTheme()[static_cast<size_t>(c.pair[1])]);
    // The left box takes entries 2 to 4 as decoys and the right box entries 3 to 5. Entries 0 and
    // 1 are the drawn pair, so neither box spins past a theme that is about to be shown, and six
    // themes are just enough.
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(left->listPropImg()[i]->sprite(),
                draw.listTheme()[static_cast<size_t>(list[2 + i])]);
      EXPECT_EQ(right->listPropImg()[i]->sprite(),
                draw.listTheme()[static_cast<size_t>(list[3 + i])]);
    }
    EXPECT_TRUE(draw.IsReady());
    EXPECT_TRUE(draw.textVs()->activeSelf());
  }
}

TEST_F(ThemeRandomizeTest, LaterBattlesDrawTwoDistinctThemesAtRandom) {
  std::set<std::array<int, 2>> seen;
  // Count 3 is the first one past the fixed pairs.
  for (int battleCount = 3; battleCount < 43; ++battleCount) {
    UserData::SetBattleCount(battleCount);
    loaded.clear();
    draw.GenerateBg();
    ASSERT_EQ(loaded.size(), 1u);
    const auto [left, right] = loaded[0];
    EXPECT_NE(left, right);
    EXPECT_GE(std::min(left, right), 0);
    EXPECT_LT(std::max(left, right), 6);
    seen.insert(loaded[0]);
  }
  // Six themes allow 6 * 5 = 30 ordered pairs, so five or fewer different ones in forty random
  // draws would be extremely unlikely.
  EXPECT_GT(seen.size(), 5u) << "forty draws keep finding new pairs";
}

TEST_F(ThemeRandomizeTest, TheListKeepsTheFixedPairInFrontOfAShuffle) {
  // Battle count 1 has the fixed pair {0, 3}. The size of 8 shows that the list follows the count
  // it is given and not the six emblems.
  for (int count : {6, 8}) {
    const std::vector<int> list = ThemeRandomize::RandomizeListIndex(count, 1);
    ASSERT_EQ(static_cast<int>(list.size()), count);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 3);
    EXPECT_EQ(std::count(list.begin(), list.end(), 3), 1) << "moved, not copied";
  }
}

TEST_F(ThemeRandomizeTest, TooFewEmblemsDrawNothing) {
  // One emblem fewer than the six a draw needs: no pair may be loaded, and the reveal tap must
  // then leave the rollers still.
  std::vector<std::shared_ptr<engine::Sprite>> five(draw.listTheme().begin(),
                                                    draw.listTheme().begin() + 5);
  draw.setListTheme(five);
  draw.GenerateBg();
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(draw.IsReady());
  draw.OnClickReveal();
  EXPECT_FALSE(draw.itemRoller()[0]->IsRolling()) << "nothing to reveal";
}

TEST_F(ThemeRandomizeTest, ASecondRevealTapChangesNothing) {
  UserData::SetBattleCount(0);
  draw.GenerateBg();
  draw.OnClickReveal();
  EXPECT_FALSE(draw.btnReveal()->activeSelf()) << "the button goes at the first tap";
  EXPECT_TRUE(draw.itemRoller()[0]->IsRolling());
  EXPECT_TRUE(draw.itemRoller()[1]->IsRolling());
  Seconds(2.0);
  // No time passes between the two readings of the count, so a difference could come from the
  // second tap alone.
  const int spinsBefore = draw.itemRoller()[0]->rollCount();
  draw.OnClickReveal();
  EXPECT_EQ(draw.itemRoller()[0]->rollCount(), spinsBefore);

  Seconds(1.65);  // 3.65 s after the first tap
  EXPECT_FALSE(draw.slash()->gameObject().activeSelf());
  Seconds(0.2);  // 3.85 s: the slash has flown in
  EXPECT_TRUE(draw.slash()->gameObject().activeSelf());
  EXPECT_FALSE(draw.textVs()->activeSelf());
  EXPECT_EQ(revealed, 0);
  Seconds(0.5);  // 4.35 s: the boxes fade and the halves are asked in
  // A wait started by the second tap at 2.0 s would last until 6.25 s, so a count of 1 at 4.35 s
  // shows that the first tap's timing holds.
  EXPECT_EQ(revealed, 1) << "once, timed from the first tap";
  Seconds(1.5);
  EXPECT_FALSE(draw.slash()->gameObject().activeSelf()) << "the slash fades away";
  EXPECT_FLOAT_EQ(draw.boxGroup()[0]->alpha(), 0.0f);
  EXPECT_EQ(revealed, 1);
}

TEST_F(ThemeRandomizeTest, TheAdvertLayoutMovesTheBoxesAndCaptionsUp) {
  GameManager& game = rt.world().CreateObject("Game").AddComponent<GameManager>();
  const auto placeOf = [](engine::Component* part) {
    return part->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  };
  const glm::vec2 leftBefore = placeOf(draw.boxGroup()[0].get());
  draw.GenerateBg();
  EXPECT_EQ(placeOf(draw.boxGroup()[0].get()), leftBefore) << "the usual layout stays";
  // The flag is read by GenerateBg, not applied by the setter: the draw before it left the box in
  // place, and the one after it moves the parts.
  game.SetIsMrecInGame(true);
  draw.GenerateBg();
  EXPECT_EQ(placeOf(draw.boxGroup()[0].get()), ThemeRandomize::POS_BOX_LEFT);
  EXPECT_EQ(placeOf(draw.boxGroup()[1].get()), ThemeRandomize::POS_BOX_RIGHT);
  EXPECT_EQ(draw.rectTextReveal()->anchoredPosition(), ThemeRandomize::POS_TEXT_REVEAL);
  EXPECT_EQ(draw.rectTextStyle()[0]->anchoredPosition(), ThemeRandomize::POS_TEXT_STYLE);
  EXPECT_EQ(draw.textVs()->GetComponent<engine::ui::RectTransform>()->anchoredPosition(),
            ThemeRandomize::POS_TEXT_VS);
}

}  // namespace
}  // namespace game
