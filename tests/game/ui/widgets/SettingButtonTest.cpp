// The settings switches: what each stores, the icons that show it, and the
// language switch going round the five languages.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/localization/Languages.h"
#include "game/ui/widgets/SettingButton.h"

namespace game {
namespace {

using Configs::SETTING_BUTTON;

// Taps settings switches and checks that the stored value and the icons agree. Make builds a
// switch of the given kind and leaves its two icons in the fixture's off and on; Click fires its
// button; the tests then read UserData and the icons. A switch shows the stored state when it is
// enabled, so that state has to be written before Make. The on/off switches share one
// parameterised test, while the language switch is checked by the sprite on its on icon.
class SettingButtonTest : public ::testing::Test {
 protected:
  SettingButton& Make(SETTING_BUTTON state) {
    engine::GameObject& object = rt.world().CreateObject("Switch");
    // Held inactive while it is put together, so that it is first enabled with its state and icons
    // already set.
    object.SetActive(false);
    object.AddComponent<engine::ui::Button>();
    off = &rt.world().CreateObject("Off", &object.transform());
    on = &rt.world().CreateObject("On", &object.transform());
    // The language test reads its flag from this image.
    on->AddComponent<engine::ui::Image>();
    auto& button = object.AddComponent<SettingButton>();
    button.SetState(state);
    // The order counts: the off icon is first, the on icon second.
    button.SetListIcon({off, on});
    object.SetActive(true);
    return button;
  }
  void Click(SettingButton& button) {
    button.gameObject().GetComponent<engine::ui::Button>()->onClick().Invoke();
  }

  // Declared before gameWorld, which is built from its world; members are constructed in this
  // order and destroyed in reverse.
  engine::Runtime rt{engine::RuntimeOptions{true, 7, {}}};
  GameWorld gameWorld{rt.world()};
  engine::GameObject* off = nullptr;
  engine::GameObject* on = nullptr;
};

struct FlagCase {
  const char* name;
  SETTING_BUTTON state;
  // Plain pointers to UserData's accessors let one test body serve all three switches.
  bool (*read)();
  void (*write)(bool);
};

class FlagSwitchTest : public SettingButtonTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagSwitchTest, EachTapFlipsTheStoredSwitchAndItsIcons) {
  const FlagCase& c = GetParam();
  c.write(true);
  SettingButton& button = Make(c.state);
  EXPECT_TRUE(on->activeSelf()) << "shows the stored state when enabled";
  EXPECT_FALSE(off->activeSelf());
  // Starting from true, three taps give false, true, false, so both directions are covered and the
  // first is repeated.
  for (const bool expected : {false, true, false}) {
    Click(button);
    EXPECT_EQ(c.read(), expected);
    EXPECT_EQ(on->activeSelf(), expected);
    EXPECT_EQ(off->activeSelf(), !expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, FlagSwitchTest,
                         ::testing::Values(FlagCase{"Music", SETTING_BUTTON::MUSIC,
                                                    &UserData::IsMusic, &UserData::SetIsMusic},
                                           FlagCase{"Sound", SETTING_BUTTON::SOUND,
                                                    &UserData::IsSound, &UserData::SetIsSound},
                                           FlagCase{"Vibration", SETTING_BUTTON::VIBRATE,
                                                    &UserData::IsVibrate, &UserData::SetIsVibrate}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SettingButtonTest, TheLanguageSwitchGoesRoundTheFiveLanguages) {
  UserData::SetLanguageId(0);
  // Starts at 0 so that the 1 expected at the end can only come from what happens in between.
  UserData::SetCurrentLanguage(0);
  std::vector<std::shared_ptr<engine::Sprite>> flags;
  for (int i = 0; i < language::COUNT; ++i) {
    flags.push_back(engine::Sprite::Create(engine::Texture::FromImage(engine::Image(4 + i, 4))));
  }
  SettingButton& button = Make(SETTING_BUTTON::LANGUAGE);
  button.SetListLanguageSprite(flags);
  // The flags arrive after Make has already enabled the switch, so it has to be told to show its
  // state again.
  button.CheckState();
  const engine::ui::Image& flag = *on->GetComponent<engine::ui::Image>();
  EXPECT_EQ(flag.sprite(), flags[0]);
  // The fifth tap wraps round from 4 to 0.
  for (const int expected : {1, 2, 3, 4, 0}) {
    Click(button);
    EXPECT_EQ(UserData::LanguageId(), expected);
    EXPECT_EQ(flag.sprite(), flags[expected]);
  }
  EXPECT_EQ(UserData::CurrentLanguage(), 1) << "the player has chosen";
}

}  // namespace
}  // namespace game
