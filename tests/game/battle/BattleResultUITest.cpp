// The result panel: the banner of the rank in the player's language after
// 0.5 s, the ribbons filling from 0.67 s after that over 0.75 s, and the
// buttons 3.5 s later on a win (after the reward popup) or 3 s later
// otherwise; confetti only on a win; the layout by the screen's shape.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleResultUI.h"
#include "game/core/GameManager.h"
#include "game/localization/Localization.h"
#include "game/ui/popups/RewardView.h"
#include "tests/game/battle/BattleScreensFixture.h"

namespace game {
namespace {

// The ribbons' height depends on both the screen and the advert, the banner's on the screen alone
// and the confetti's on the advert alone. An aspect of 0.5 already takes the tall banner value of
// -52, while 0.5625 still takes -90.
TEST(BattleResultLayout, TallScreensTakeTheTallerValues) {
  const struct {
    float aspect;
    bool mrec;
    BattleResultUI::Layout layout;
  } cases[] = {
      {0.5625f, false, {-227.0f, -90.0f, 0.0f}}, {0.5625f, true, {-670.0f, -90.0f, -8.0f}},
      {0.6f, true, {-670.0f, -90.0f, -8.0f}},    {0.5f, false, {-227.0f, -52.0f, 0.0f}},
      {0.45f, true, {-860.0f, -52.0f, -8.0f}},
  };
  for (const auto& c : cases) {
    const BattleResultUI::Layout layout = BattleResultUI::LayoutFor(c.aspect, c.mrec);
    EXPECT_FLOAT_EQ(layout.flagY, c.layout.flagY) << c.aspect << " " << c.mrec;
    EXPECT_FLOAT_EQ(layout.bannerY, c.layout.bannerY) << c.aspect << " " << c.mrec;
    EXPECT_FLOAT_EQ(layout.confettiY, c.layout.confettiY) << c.aspect << " " << c.mrec;
  }
}

// A plain picture 40 pixels high with four bytes a pixel, so a width of 100 needs 16000 bytes.
// Only the width differs between banners, which lets a test recognise one by its sprite's rect.
std::shared_ptr<engine::Sprite> BannerPicture(int width) {
  const std::vector<uint8_t> pixels(static_cast<size_t>(width * 40 * 4), 200);
  return engine::Sprite::Create(engine::Texture::FromPixels(width, 40, pixels));
}

// Sets up five languages with three banners each, a game manager for the advert flag, and the
// panel under test. The panel's two links only raise counters, so a button press can be checked
// without any scene change.
class BattleResultUITest : public testing::BattleScreensFixture {
 protected:
  BattleResultUITest() {
    engine::GameObject& managers = rt.world().CreateObject("Language");
    localization = &managers.AddComponent<Localization>();
    for (int language = 0; language < 5; ++language) {
      // Widths tell the banners apart: language * 10 + rank + 100.
      Localization::BannerList banners;
      // A banner's place in the list is its rank's value, so the pictures have to be added in rank
      // order.
      for (int rank = 0; rank < 3; ++rank)
        banners.push_back(BannerPicture(100 + language * 10 + rank));
      localization->SetBannerType(language, banners);
    }
    rt.world().CreateObject("Game").AddComponent<GameManager>();
    panel = &Made<BattleResultUI>("BattleResult");
    panel->SetLinks({.playStory = [this] { ++home; }, .replayBattle = [this] { ++again; }});
  }

  // A reward view that does not exist counts as closed, and so does one hidden by an inactive
  // parent.
  bool RewardOpen() const {
    const RewardView* view = ui->RewardView();
    return view != nullptr && view->gameObject().activeInHierarchy();
  }

  Localization* localization = nullptr;
  BattleResultUI* panel = nullptr;
  int home = 0;
  int again = 0;
};

// One clock runs through each row: banner at 0.5 s, ribbons from 1.17 s to 1.92 s, then the
// buttons. The waits stop just before or just after these moments, so a change to one of the
// panel's delays means working out the later waits again.
TEST_F(BattleResultUITest, EachRankHasItsBannerTimingAndCelebration) {
  const struct {
    int rank;
    // Seconds from ShowBattleResult to the buttons: 0.5 for the banner plus 3 gives 3.5, and on a
    // win 0.5 plus 3.5 gives 4.0.
    double buttons;
    bool confetti;
    bool reward;
  } cases[] = {{BattleResultUI::DRAW, 3.5, false, false},
               {BattleResultUI::LOSS, 3.5, false, false},
               {BattleResultUI::WIN, 4.0, true, true}};  // last: its popup pauses the game
  for (const auto& c : cases) {
    panel->gameObject().SetActive(false);  // a fresh panel each time
    panel->gameObject().SetActive(true);
    panel->ShowBattleResult(c.rank);
    EXPECT_FALSE(panel->ButtonsReady());
    EXPECT_EQ(panel->confeti()->isEmitting(), c.confetti) << c.rank;
    EXPECT_FALSE(panel->resultBanner()->gameObject().activeSelf()) << "hidden for now";
    // The picture is already chosen while the banner is still hidden. No language is set in this
    // test, so a width of 100 plus the rank means language 0 is the one in use.
    EXPECT_FLOAT_EQ(panel->resultBanner()->sprite()->rect().width, 100.0f + c.rank);
    EXPECT_FLOAT_EQ(panel->resultBanner()->rectTransform().size().x, 100.0f + c.rank)
        << "at its own size";
    Seconds(0.55);
    EXPECT_TRUE(panel->resultBanner()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->flags()[0]->fillAmount(), 0.0f) << "the ribbons wait";
    // This brings the clock to 2.02 s, a little past the ribbons' end at 1.92 s.
    Seconds(0.67 + 0.8);
    EXPECT_FLOAT_EQ(panel->flags()[0]->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(panel->flags()[1]->fillAmount(), 1.0f);
    // The clock stands at 0.55 + 1.47 = 2.02 s, so this wait ends 0.1 s before the buttons are
    // due: at 3.4 s, or at 3.9 s on a win.
    Seconds(c.buttons - 0.55 - 1.47 - 0.1);
    EXPECT_FALSE(panel->ButtonsReady()) << c.rank << ": not yet";
    EXPECT_FALSE(RewardOpen());
    // Crosses the due time by 0.05 s; on a win the reward popup must be open by then too.
    Seconds(0.15);
    EXPECT_TRUE(panel->ButtonsReady()) << c.rank;
    EXPECT_EQ(RewardOpen(), c.reward) << c.rank;
  }
}

// Language 2 and a loss, whose rank is 2, give 100 + 20 + 2 = 122. The sprite is read without a
// tick, so it has to be picked inside ShowBattleResult.
TEST_F(BattleResultUITest, TheBannerSpeaksThePlayersLanguage) {
  localization->ChangeLanguage(2);
  panel->ShowBattleResult(BattleResultUI::LOSS);
  EXPECT_FLOAT_EQ(panel->resultBanner()->sprite()->rect().width, 100.0f + 20.0f + 2.0f);
}

TEST_F(BattleResultUITest, TheLayoutFollowsTheScreenAndTheAdvert) {
  const struct {
    int width, height;
    bool mrec;
    float flagY, bannerY;
  } cases[] = {{1080, 1920, false, -227.0f, -90.0f},
               {1080, 2400, false, -227.0f, -52.0f},
               {1080, 2400, true, -860.0f, -52.0f},
               {1080, 1920, true, -670.0f, -90.0f}};
  for (const auto& c : cases) {
    // The screen and the advert flag must both be in place before ShowBattleResult, because the
    // positions are read straight after it. 1080 by 1920 is an aspect of 0.5625 and 1080 by 2400
    // is 0.45.
    rt.screen() = engine::Screen{c.width, c.height};
    GameManager::Instance()->SetIsMrecInGame(c.mrec);
    panel->ShowBattleResult(BattleResultUI::DRAW);
    EXPECT_FLOAT_EQ(panel->flag()->anchoredPosition().y, c.flagY) << c.height << " " << c.mrec;
    EXPECT_FLOAT_EQ(panel->rectBanner()->anchoredPosition().y, c.bannerY);
    // The panel has a separate banner image for the layout with the advert, and the one in use
    // must have received the picture.
    const engine::ui::Image* shown = c.mrec ? panel->resultBannerMrec() : panel->resultBanner();
    EXPECT_NE(shown->sprite(), nullptr) << "the layout's own banner";
  }
}

TEST_F(BattleResultUITest, TheButtonsGoHomeOrBattleAgain) {
  panel->ShowBattleResult(BattleResultUI::LOSS);
  // Just past the 3.5 s at which a loss brings its buttons. The check below stops the test if they
  // are not ready, since the clicks would then prove nothing.
  Seconds(3.6);
  ASSERT_TRUE(panel->ButtonsReady());
  panel->btnPlayStory()->onClick().Invoke();
  panel->btnReplay()->onClick().Invoke();
  EXPECT_EQ(home, 1);
  EXPECT_EQ(again, 1);
}

}  // namespace
}  // namespace game
