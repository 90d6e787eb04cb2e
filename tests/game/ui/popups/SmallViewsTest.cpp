// The rating view's stars and store link, and the unlock view's preview and
// advertisement.

#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UserData.h"
#include "game/ui/popups/RateView.h"
#include "game/ui/popups/UnlockView.h"
#include "tests/game/ui/popups/PopupFixture.h"

namespace game::testing {
namespace {

// Drives the rating view and the unlock view through the fixture's shared ui() and checks what the
// player sees and what gets stored. Each test shows a view, fetches it back from ui() and acts on
// it directly, letting time run with Seconds before judging whether it has closed. PictureOfHeight
// supplies preview sprites half as wide as they are tall, and the two case tables feed the
// parameterised tests.
std::shared_ptr<engine::Sprite> PictureOfHeight(int height) {
  return engine::Sprite::Create(engine::Texture::FromImage(engine::Image(height / 2, height)));
}

TEST_F(PopupTest, StarsLightUpToTheTappedOne) {
  ui().ShowRateView();
  RateView& view = *ui().RateView();
  ASSERT_EQ(view.stars().size(), static_cast<size_t>(RateView::STAR_COUNT));
  // Starts at -1, where i <= tapped holds for no index and so no star may be lit; tapped = 2 must
  // light stars 0, 1 and 2 and leave the later ones dark.
  for (int tapped = -1; tapped < RateView::STAR_COUNT; ++tapped) {
    SCOPED_TRACE(tapped);
    view.UpdateStars(tapped);
    for (int i = 0; i < RateView::STAR_COUNT; ++i) {
      EXPECT_EQ(view.stars()[i]->activeSelf(), i <= tapped) << "star " << i;
    }
  }
}

struct StarCase {
  // A zero-based index, so 4 is the fifth star.
  int star;
  int storeRequests;
};

class RateStarTest : public PopupTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RateStarTest, AnyStarMarksTheOfferOnlyTheFifthOpensTheStore) {
  const StarCase c = GetParam();
  ui().ShowRateView();
  RateView& view = *ui().RateView();
  Seconds(0.4);
  // Without this check a key left over from earlier would make the expectation after the tap pass
  // on its own.
  ASSERT_FALSE(UserData::CheckUniqueKey(RateView::RATED_KEY));
  view.OnClickStars(c.star);
  EXPECT_TRUE(UserData::CheckUniqueKey(RateView::RATED_KEY)) << "not offered again";
  EXPECT_EQ(view.StoreRequests(), c.storeRequests);
  Seconds(0.4);
  EXPECT_FALSE(view.gameObject().activeSelf()) << "the view closes either way";
}

INSTANTIATE_TEST_SUITE_P(Stars, RateStarTest,
                         ::testing::Values(StarCase{0, 0}, StarCase{3, 0}, StarCase{4, 1}),
                         [](const auto& tested) {
                           return "Star" + std::to_string(tested.param.star);
                         });

TEST_F(PopupTest, ClosingTheRateViewRemembersTheLevel) {
  UserData::SetCurrentLevel(4);
  ui().ShowRateView();
  RateView& view = *ui().RateView();
  Seconds(0.4);
  // Fires the button's own click event, so the wiring from button to view is checked along with
  // the closing.
  view.btnClose()->GetComponent<engine::ui::Button>()->onClick().Invoke();
  EXPECT_EQ(UserData::LastRateLevel(), 4);
  // Closing is not rating: the key that a star tap sets must stay unset here.
  EXPECT_FALSE(UserData::CheckUniqueKey(RateView::RATED_KEY));
  EXPECT_EQ(RateView::StoreLink(),
            std::string(RateView::STORE_LINK_PREFIX) + std::string(RateView::PACKAGE_ID));
}

struct PreviewCase {
  int height;
  // The expected scale is 170 / height: 170 / 400 = 0.425 shrinks a tall picture, 170 / 100 = 1.7
  // enlarges a small one.
  float scale;
};

class UnlockPreviewTest : public PopupTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(UnlockPreviewTest, ThePreviewIsDrawn170UnitsTall) {
  const PreviewCase c = GetParam();
  ui().ShowUnlockView(PictureOfHeight(c.height), [] {});
  UnlockView& view = *ui().UnlockView();
  const engine::ui::Image& preview = *view.preview();
  // The rectangle keeps the picture's own height; the drawn size comes from the scale alone.
  EXPECT_FLOAT_EQ(preview.rectTransform().size().y, static_cast<float>(c.height));
  EXPECT_NEAR(preview.transform().localScale().x, c.scale, 1e-5f);
  EXPECT_NEAR(preview.transform().localScale().y, c.scale, 1e-5f);
  EXPECT_NEAR(c.height * preview.transform().localScale().y, 170.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Heights, UnlockPreviewTest,
                         ::testing::Values(PreviewCase{400, 0.425f}, PreviewCase{100, 1.7f}),
                         [](const auto& tested) { return std::to_string(tested.param.height); });

TEST_F(PopupTest, AWatchedAdvertisementUnlocksAndCloses) {
  int unlocked = 0;
  ui().ShowUnlockView(PictureOfHeight(200), [&unlocked] { ++unlocked; });
  UnlockView& view = *ui().UnlockView();
  EXPECT_TRUE(ui().IsTextCoinEnabled());
  Seconds(0.4);

  ads_.rewarded = false;
  // Counted before the click, so toasts shown earlier do not matter.
  const int toasts = ui().ToastCount();
  view.OnClickReward();
  EXPECT_EQ(unlocked, 0);
  EXPECT_EQ(ui().ToastCount(), toasts + 1) << "the player is told no advertisement came";
  Seconds(0.4);
  EXPECT_TRUE(view.gameObject().activeSelf()) << "a declined advertisement leaves it open";

  ads_.rewarded = true;
  view.OnClickReward();
  EXPECT_EQ(unlocked, 1);
  // One request was declined and one granted.
  EXPECT_EQ(ads_.requests.size(), 2u);
  Seconds(0.4);
  EXPECT_FALSE(view.gameObject().activeSelf());
  view.OnClickReward();
  EXPECT_EQ(unlocked, 1) << "the unlock runs once";
}

}  // namespace
}  // namespace game::testing
