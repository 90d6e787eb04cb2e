// The settings step of the autoplay's route, on a small screen of buttons
// named as the game's are: it opens the settings, switches through every
// language, turns the sound off and on and closes the settings, all by
// tapping through the pointer, and asks for a shot of each language.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/localization/Languages.h"
#include "tests/engine/ui/UiFixture.h"

namespace game {
namespace {

class AutoPlayerSettingsTest : public engine::ui::testing::UiFixture {
 protected:
  void SetUp() override {
    SetScreen(1080, 1920);
    engine::ui::Canvas& canvas = MakeCanvas();
    AddButton(canvas, "BtnSetting", {0.9f, 0.95f}, [this] { view_->SetActive(true); });
    engine::ui::RectTransform& view =
        MakeElement(canvas, "SettingView", {0.5f, 0.5f}, {0, 0}, {800, 900});
    view_ = &view.gameObject();
    AddButton(view, "BtnLanguage", {0.5f, 0.7f}, [this] {
      // The first press lands while the view is still opening and is lost.
      if (++presses_["BtnLanguage"] == 1) return;
      UserData::SetLanguageId((UserData::LanguageId() + 1) % language::COUNT);
    });
    AddButton(view, "BtnSound", {0.5f, 0.5f}, [this] {
      ++presses_["BtnSound"];
      if (!soundBroken_) UserData::SetIsSound(!UserData::IsSound());
    });
    AddButton(view, "BtnClose", {0.5f, 0.2f}, [this] {
      ++presses_["BtnClose"];
      view_->SetActive(false);
    });
    view_->SetActive(false);
    MakeEventSystem();
  }

  template <class OnClick>
  void AddButton(engine::Component& parent, std::string name, glm::vec2 anchor, OnClick onClick) {
    engine::ui::Image& image = MakeImage(parent, std::move(name), anchor, {0, 0}, {160, 120});
    clicks_.push_back(
        image.gameObject().AddComponent<engine::ui::Button>().onClick().Subscribe(onClick));
  }

  AutoPlayer& MakePlayer(std::optional<std::filesystem::path> shots) {
    AutoPlayer& player = rt_.world().CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    player.SetRoute({RouteStep::Settings}, std::move(shots));
    return player;
  }

  // Frames until the player is done or stuck; the shots it asks for, in order.
  std::vector<std::filesystem::path> PlayOut(AutoPlayer& player) {
    std::vector<std::filesystem::path> shots;
    for (int frame = 0; frame < 60 * 120 && !player.Finished() && !player.Stuck(); ++frame) {
      rt_.Tick();
      if (auto shot = player.TakeShotRequest()) shots.push_back(*shot);
    }
    return shots;
  }

  // The player data the buttons switch is the named world's.
  GameWorld gameWorld_{rt_.world()};
  engine::GameObject* view_ = nullptr;
  bool soundBroken_ = false;
  std::vector<engine::Subscription> clicks_;
  std::map<std::string, int> presses_;
};

TEST_F(AutoPlayerSettingsTest, SwitchesThroughTheLanguagesAndTheSoundAndCloses) {
  UserData::SetLanguageId(language::RUSSIAN);
  AutoPlayer& player = MakePlayer("shots");
  const std::vector<std::filesystem::path> shots = PlayOut(player);

  ASSERT_TRUE(player.Finished()) << player.StuckReason();
  EXPECT_FALSE(view_->activeSelf()) << "the settings are closed again";
  // Five switches go once round the languages, back to the first.
  EXPECT_EQ(UserData::LanguageId(), language::RUSSIAN);
  EXPECT_EQ(presses_["BtnLanguage"], language::COUNT + 1) << "the lost press is made again";
  EXPECT_TRUE(UserData::IsSound());
  EXPECT_EQ(presses_["BtnSound"], 2);
  EXPECT_EQ(presses_["BtnClose"], 1);
  const std::vector<std::filesystem::path> expected = {
      "shots/route-01-language-3.png", "shots/route-02-language-4.png",
      "shots/route-03-language-0.png", "shots/route-04-language-1.png",
      "shots/route-05-language-2.png"};
  EXPECT_EQ(shots, expected);
}

TEST_F(AutoPlayerSettingsTest, WithoutAShotFolderItTakesNoShots) {
  AutoPlayer& player = MakePlayer(std::nullopt);
  EXPECT_TRUE(PlayOut(player).empty());
  EXPECT_TRUE(player.Finished()) << player.StuckReason();
}

TEST_F(AutoPlayerSettingsTest, AButtonThatNeverAnswersStopsTheRouteSayingSo) {
  // The sound switch is broken: it takes the press and changes nothing.
  soundBroken_ = true;
  AutoPlayer& player = MakePlayer(std::nullopt);
  PlayOut(player);
  ASSERT_TRUE(player.Stuck());
  EXPECT_EQ(player.StuckReason(),
            "route step 1 of 1 (settings), while switching the sound off and on: pressed "
            "BtnSound 3 times and still waited for the sound to be off");
}

}  // namespace
}  // namespace game
