// The popup base as the settings view and the connection view use it: the
// click guard, the pause, the popup flag, and how the interface manager
// makes and keeps its views.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SFXManager.h"
#include "game/core/UserData.h"
#include "game/localization/InterfaceTexts.h"
#include "game/localization/Languages.h"
#include "game/localization/Localization.h"
#include "game/ui/HudView.h"
#include "game/ui/Toast.h"
#include "game/ui/popups/ConnectionView.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/RateView.h"
#include "game/ui/popups/ViewRouter.h"
#include "game/ui/widgets/SettingButton.h"
#include "tests/game/ui/popups/PopupFixture.h"

namespace game::testing {
namespace {

float PanelScale(const Popup& view) {
  return view.Panel()->transform().localScale().x;
}

TEST_F(PopupTest, TheSettingsViewIsMadeOnceUnderTheFrontLayerBelowTheCurtain) {
  EXPECT_EQ(ui().SettingView(), nullptr);
  ui().ShowSettingView();
  Popup* view = ui().SettingView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsSetting());
  engine::Transform* layer = view->transform().parent();
  ASSERT_NE(layer, nullptr);
  const HudView* hud = ui().Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(&layer->gameObject(), hud->frontLayer.get()) << "the display's front layer";
  EXPECT_LT(hud->transform().GetSiblingIndex(), ui().curtain()->transform().GetSiblingIndex())
      << "the splash curtain covers the views";
  ui().ShowToast("A toast over the view");
  // The last child is fetched by index next, so an empty layer has to end the test here.
  ASSERT_GT(layer->childCount(), 0);
  EXPECT_NE(layer->GetChild(layer->childCount() - 1)->gameObject().GetComponent<Toast>(), nullptr)
      << "a toast shows above the view";

  Seconds(0.5);
  // The pop-in has ended by now; a close asked for during it would be ignored and the view would
  // stay open.
  view->OnClickHide(false);
  Seconds(0.5);
  ASSERT_FALSE(view->gameObject().activeSelf());
  ui().ShowSettingView();
  // Pointer equality shows that the closed view was only switched off. The count below also rules
  // out a second popup left behind under the layer.
  EXPECT_EQ(ui().SettingView(), view) << "the same view is shown again";
  EXPECT_TRUE(view->gameObject().activeSelf());
  int views = 0;
  for (engine::Transform* child : layer->children()) {
    if (child->gameObject().GetComponent<Popup>()) ++views;
  }
  EXPECT_EQ(views, 1);
}

// The path must lead to an object that carries a Button. A missing path is reported with EXPECT,
// since the fatal ASSERT macros work only in functions that return void.
engine::ui::Button& ButtonAt(Popup& view, std::string_view path) {
  engine::Transform* found = view.transform().Find(path);
  EXPECT_NE(found, nullptr) << path;
  return *found->gameObject().GetComponent<engine::ui::Button>();
}

TEST_F(PopupTest, TheLanguageSwitchChangesTheViewsTextsAndFlagAtOnce) {
  // Fixed before the view opens, so that the cycle of switches below starts from a known language.
  UserData::SetLanguageId(language::ENGLISH);
  ui().ShowSettingView();
  Popup& view = *ui().SettingView();
  Seconds(0.4);
  const engine::ui::Text& title =
      *view.transform().Find("Panel/Ribbon/Title")->gameObject().GetComponent<engine::ui::Text>();
  const SettingButton& language =
      *view.transform().Find("Panel/Row3/BtnLanguage")->gameObject().GetComponent<SettingButton>();
  // The second icon of the language button is the one that carries the flag.
  const engine::ui::Image& flag = *language.listIcon()[1]->GetComponent<engine::ui::Image>();
  const std::string english = title.text();
  EXPECT_EQ(english, Localization::Instance()->GetStr(InterfaceTexts::SETTINGS));
  std::set<std::string> titles{english};
  // Each press moves one language on, and the fifth wraps round to English. No frame passes
  // between a press and its checks, so texts and flag have to change within the click.
  for (const int expected : {1, 2, 3, 4, 0}) {
    SCOPED_TRACE(expected);
    ButtonAt(view, "Panel/Row3/BtnLanguage").onClick().Invoke();
    EXPECT_EQ(Localization::LanguageId(), expected);
    EXPECT_EQ(title.text(), Localization::Instance()->GetStr(InterfaceTexts::SETTINGS));
    EXPECT_EQ(flag.sprite(), language.listLanguageSprite()[expected]);
    titles.insert(title.text());
  }
  // The set began with the English title and the last press adds the same one again, so five
  // presses must leave exactly five different titles.
  EXPECT_EQ(titles.size(), 5u) << "each language has its own title";
  EXPECT_EQ(title.text(), english);
  // With English back, LanguageId is 0 while CurrentLanguage is 1: the two count differently and
  // are not interchangeable.
  EXPECT_EQ(UserData::CurrentLanguage(), 1);
}

TEST_F(PopupTest, TheSwitchesOfTheSettingsViewStoreWhatTheyShow) {
  ui().ShowSettingView();
  Popup& view = *ui().SettingView();
  Seconds(0.4);
  ASSERT_TRUE(UserData::IsSound());
  ButtonAt(view, "Panel/Row1/BtnSound").onClick().Invoke();
  EXPECT_FALSE(UserData::IsSound());
  EXPECT_TRUE(view.transform().Find("Panel/Row1/BtnSound/Off")->gameObject().activeSelf());
  // Music has to be playing before its switch can be seen to stop it. The sound switch is already
  // off here, and the music must start all the same.
  SFXManager::Instance()->SetUpMusicBg(0);
  ASSERT_TRUE(rt_.audio().music().isPlaying());
  ButtonAt(view, "Panel/Row0/BtnMusic").onClick().Invoke();
  EXPECT_FALSE(UserData::IsMusic());
  EXPECT_FALSE(rt_.audio().music().isPlaying()) << "the music stops at once";
  ButtonAt(view, "Panel/Row2/BtnVibrate").onClick().Invoke();
  EXPECT_FALSE(UserData::IsVibrate());
  ButtonAt(view, "Panel/BtnClose").onClick().Invoke();
  Seconds(0.4);
  EXPECT_FALSE(view.gameObject().activeSelf());
}

TEST_F(PopupTest, ASecondShowDuringThePopInIsIgnored) {
  ui().ShowSettingView();
  Popup& view = *ui().SettingView();
  EXPECT_FALSE(view.IsAllowClick());
  Frames(6);
  const float halfway = PanelScale(view);
  EXPECT_GT(halfway, 0.0f);
  // Repeated both directly on the view and through the manager. Either way the guard must hold
  // while clicks are not allowed.
  view.OnShow();
  ui().ShowSettingView();
  // No frame has run since the scale was read, so a restart would show as a drop below it. That
  // the pop-in also ends on time is checked next: a restarted one would be only 12 of its 18
  // frames along.
  EXPECT_GE(PanelScale(view), halfway) << "the pop-in did not start again";
  // One pop-in of 0.3 s from the first show: clicks are allowed at 18 frames.
  Frames(12);
  EXPECT_TRUE(view.IsAllowClick());
  EXPECT_FLOAT_EQ(PanelScale(view), view.targetScale());
  EXPECT_FLOAT_EQ(view.mask()->alpha(), view.targetAlpha());
}

TEST_F(PopupTest, AShowRequestDuringTheCloseIsDroppedAndTheViewStaysUsable) {
  ui().ShowRateView();
  RateView& view = *ui().RateView();
  Seconds(0.4);
  view.OnClickHide(false);
  Frames(5);
  // The request arrives 5 frames into the close. It is dropped and not kept for later, so the view
  // is still hidden half a second on, and it takes a new request to bring it back.
  ui().ShowRateView();
  Seconds(0.5);
  EXPECT_FALSE(view.gameObject().activeSelf()) << "the close went on to its end";
  EXPECT_TRUE(view.IsAllowClick());
  ui().ShowRateView();
  Seconds(0.4);
  EXPECT_TRUE(view.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(PanelScale(view), view.targetScale()) << "and pops in again";
}

TEST_F(PopupTest, ACloseDuringThePopInIsIgnored) {
  ui().ShowSettingView();
  Popup& view = *ui().SettingView();
  // 3 frames are 0.05 s, well inside the pop-in.
  Frames(3);
  view.OnClickHide(false);
  EXPECT_FALSE(view.IsClickBack());
  // Long enough for a close that had merely been put off to show itself.
  Seconds(1.0);
  EXPECT_TRUE(view.gameObject().activeSelf());
}

class PauseTest : public PopupTest, public ::testing::WithParamInterface<bool> {};

// The parameter picks the way of closing, true for the fade and false for the pop-out, and both
// must leave the same state behind. The time scale returns to 1 in the very call that starts the
// close, while the view is still animating away.
TEST_P(PauseTest, AViewThatPausesAnimatesInRealTimeAndTheCloseResumes) {
  const bool fade = GetParam();
  ui().ShowSettingView();
  Popup& view = *ui().SettingView();
  ASSERT_TRUE(view.isPause());
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(ui().IsShowPopup());
  Seconds(0.4);
  EXPECT_TRUE(view.IsAllowClick()) << "the pop-in plays while the game stands still";
  view.OnClickHide(fade);
  EXPECT_TRUE(view.IsClickBack());
  EXPECT_EQ(TimeScale(), 1.0f) << "the game resumes as the close starts";
  Seconds(0.4);
  EXPECT_FALSE(view.gameObject().activeSelf());
  EXPECT_FALSE(ui().IsShowPopup());
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_TRUE(view.IsAllowClick());
}

INSTANTIATE_TEST_SUITE_P(PopOutAndFadeOut, PauseTest, ::testing::Bool(),
                         [](const auto& tested) { return tested.param ? "Fade" : "Pop"; });

TEST_F(PopupTest, TheFadeInStartsLargeAndSettlesAtTheTargetScale) {
  ui().ShowSettingView();
  Popup& view = *ui().SettingView();
  Seconds(0.4);
  view.OnClickHide(false);
  Seconds(0.4);
  // The view is switched on by hand because the manager's show would start the pop-in. OnFadeIn is
  // a second way to appear, from FADE_SCALE and clear to the target scale and full alpha in 0.3 s.
  view.gameObject().SetActive(true);
  view.OnFadeIn();
  EXPECT_FLOAT_EQ(PanelScale(view), Popup::FADE_SCALE);
  EXPECT_FLOAT_EQ(view.Panel()->alpha(), 0.0f);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(PanelScale(view), view.targetScale());
  EXPECT_FLOAT_EQ(view.Panel()->alpha(), 1.0f);
  EXPECT_TRUE(view.IsAllowClick());
}

TEST_F(PopupTest, TheConnectionViewKeepsThePopupFlagWhenAnotherViewClosesBehindIt) {
  ui().ShowSettingView();
  Seconds(0.4);
  ui().ShowConnectionView();
  ConnectionView* connection = ui().ConnectionView();
  ASSERT_NE(connection, nullptr);
  EXPECT_TRUE(ui().IsBlockConnection());
  Seconds(0.4);
  // The view opened first closes while the connection view is up. The popup flag may not simply
  // drop with any close, since other code would then take the screen to be free.
  ui().SettingView()->OnClickHide(false);
  Seconds(0.4);
  EXPECT_FALSE(ui().SettingView()->gameObject().activeSelf());
  EXPECT_TRUE(ui().IsShowPopup()) << "the connection view is still up";

  // Online again: retry closes it and lifts the block.
  connection->OnClickRetry();
  // The block is lifted by the click itself, before the closing animation has run; the popup flag
  // is checked after it.
  EXPECT_FALSE(ui().IsBlockConnection());
  Seconds(0.4);
  EXPECT_FALSE(connection->gameObject().activeSelf());
  EXPECT_FALSE(ui().IsShowPopup());
}

TEST_F(PopupTest, RetryWhileOfflineKeepsTheConnectionViewOpen) {
  bool online = false;
  rt_.SetDevice(std::make_unique<FakeDevice>(online));
  ui().ShowConnectionView();
  ConnectionView& connection = *ui().ConnectionView();
  Seconds(0.4);
  // Counted after the view is up, so only a toast caused by the retry makes the difference.
  const int toasts = ui().ToastCount();
  connection.OnClickRetry();
  EXPECT_EQ(ui().ToastCount(), toasts + 1) << "a toast says there is still no connection";
  Seconds(0.4);
  EXPECT_TRUE(connection.gameObject().activeSelf());
  EXPECT_TRUE(ui().IsBlockConnection());
}

TEST_F(PopupTest, ARewardViewIsNotShownOverAnotherPopup) {
  ui().ShowSettingView();
  ui().ShowRewardView(1);
  // A null pointer means that the request was refused before a view was even made, not that one
  // was made and hidden.
  EXPECT_EQ(ui().RewardView(), nullptr);
}

}  // namespace
}  // namespace game::testing
