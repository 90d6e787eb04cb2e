// The judging header: hidden with both totals at 0 when dress-up starts;
// fading in with the player's own name in her language and the opponent's;
// the versus icon spinning in; a total growing only when its score particle
// lands, by the mark it carries.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleUI.h"
#include "game/localization/Localization.h"
#include "game/ui/AnimateText.h"
#include "tests/game/battle/BattleScreensFixture.h"

namespace game {
namespace {

// Holds one header for a whole test, so tests that loop also show that it can be set up again
// after use. In its pairs, side 0 is the player and side 1 the opponent.
class BattleUITest : public testing::BattleScreensFixture {
 protected:
  // The header is made in the initialiser, before the Localization component exists, so it must
  // not need a language until it is set up for judging.
  BattleUITest() : header(Made<BattleUI>("BattleHeader")) {
    rt.world().CreateObject("Language").AddComponent<Localization>();
  }

  const std::string& NameOf(int side) { return header.group()[side].TextName->text(); }
  // The number on the label, which counts up over time and so can lag behind the total in
  // PlayerScore.
  int TotalShown(int side) { return header.group()[side].TextPoint->CurrentValue(); }

  BattleUI& header;
};

// Each language runs the full sequence on the same header, so SetupBattleUIBegin has to undo the
// faded-in state of the row before. The language and the opponent's name are set before
// SetupBattleUISequence, and both names are read right after it.
TEST_F(BattleUITest, TheHeaderFadesInWithBothNames) {
  const struct {
    int language;
    const char* you;
  } cases[] = {{0, "You"}, {1, "Bạn"}, {2, "Ты"}, {3, "Você"}, {4, "Kamu"}};
  for (const auto& c : cases) {
    Localization::Instance()->ChangeLanguage(c.language);
    header.SetupBattleUIBegin();
    EXPECT_FALSE(header.Group()->gameObject().activeSelf());
    header.SetupBotName("Mila");
    header.SetupBattleUISequence();
    EXPECT_EQ(NameOf(0), c.you);
    EXPECT_EQ(NameOf(1), "Mila");
    EXPECT_FLOAT_EQ(header.Group()->alpha(), 0.0f);
    EXPECT_FALSE(header.versusIcon()->activeSelf());
    Seconds(1.0);
    EXPECT_GT(header.Group()->alpha(), 0.2f) << "fading in";
    EXPECT_LT(header.Group()->alpha(), 0.95f);
    // At 1.55 s in all the fade is complete and the versus icon has been switched on; its own spin
    // is given another 0.7 s to settle at full size and no turn.
    Seconds(0.55);
    EXPECT_FLOAT_EQ(header.Group()->alpha(), 1.0f);
    EXPECT_TRUE(header.versusIcon()->activeSelf()) << "spins in once the header is there";
    Seconds(0.7);
    EXPECT_NEAR(header.versusIcon()->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(header.versusIcon()->transform().localEulerAngles().z, 0.0f, 1e-3f);
  }
}

// The totals in each row are those after its mark, carried on from the rows before: 0 and 7, then
// 9 and 7, then 19 and 7, then 19 and 15.
TEST_F(BattleUITest, ATotalGrowsWhenItsParticleLands) {
  header.SetupBattleUIBegin();
  header.SetupBattleUISequence();
  Seconds(2.0);
  const struct {
    int side;
    int mark;
    std::array<int, 2> totals;
  } marks[] = {{1, 7, {0, 7}}, {0, 9, {9, 7}}, {0, 10, {19, 7}}, {1, 8, {19, 15}}};
  for (const auto& m : marks) {
    header.UpdateScore(m.side, {0.0f, -10.0f, 0.0f}, m.mark);
    // Stops 0.1 s short of the landing, when the total must still be the old one; the next wait of
    // 0.15 s takes it 0.05 s past.
    Seconds(ObjectsManager::SCORE_EFFECT_SECONDS - 0.1);
    EXPECT_NE(header.PlayerScore(), m.totals) << "not before the particle lands";
    Seconds(0.15);
    EXPECT_EQ(header.PlayerScore(), m.totals);
    EXPECT_TRUE(header.group()[m.side].Effect->isAlive()) << "the side's sparkle plays";
    // The total jumps at the landing, but the label takes time to count up to it, so it is read
    // only after a further 1.1 s.
    Seconds(1.1);
    EXPECT_EQ(TotalShown(m.side), m.totals[m.side]) << "the label has counted up";
  }
  // Starting over clears both totals, so a new battle does not inherit 19 and 15.
  header.SetupBattleUIBegin();
  EXPECT_EQ(header.PlayerScore(), (std::array<int, 2>{0, 0}));
}

// The names are on the screen while the particle flies in the world, so the target must keep the
// depth of the point passed in, here z = 0, and still lie towards the right name.
TEST_F(BattleUITest, TheParticleAimsAtTheNameOnTheDollsPlane) {
  for (int side : {0, 1}) {
    const glm::vec3 target = header.ScoreTarget(side, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(target.z, 0.0f);
    EXPECT_GT(target.y, 15.0f) << "the names are at the top of the screen";
    EXPECT_EQ(target.x < 0.0f, side == 0) << "the player's on the left";
  }
}

// Both plates are pushed aside and hidden first. The reset must switch them on and return x from
// -300 to 0, but leave y at the 12 it was given.
TEST_F(BattleUITest, ResetTagNameBringsBothPlatesBack) {
  for (const UIGroup& side : header.group()) {
    side.Rect->setAnchoredPosition({-300.0f, 12.0f});
    side.Object->SetActive(false);
  }
  header.ResetTagName();
  for (const UIGroup& side : header.group()) {
    EXPECT_TRUE(side.Object->activeSelf());
    EXPECT_EQ(side.Rect->anchoredPosition(), glm::vec2(0.0f, 12.0f));
  }
}

}  // namespace
}  // namespace game
