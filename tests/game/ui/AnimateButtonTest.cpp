// The animated button: a click squeezes or pops it around its resting
// scale and springs back, and a second tap within the guard's real-time
// window is ignored, even while the game is paused.

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AnimateButton.h"

namespace game {
namespace {

class AnimateButtonTest : public ::testing::Test {
 protected:
  AnimateButtonTest() {
    engine::GameObject& canvasObject = rt.world().CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    engine::GameObject& object = rt.world().CreateObject("Button", &canvasObject.transform());
    object.SetActive(false);
    engine::ui::RequireRectTransform(object).PlaceAt({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
    object.AddComponent<engine::ui::Image>();
    button = &object.AddComponent<engine::ui::Button>();
    object.transform().setLocalScale(0.8f);
    animate = &object.AddComponent<AnimateButton>();
    animate->setSpamDuration(0.5f);
    counted = button->onClick().Subscribe([this] { ++clicks; });
    object.SetActive(true);
    rt.Tick();
  }

  // A tap as the button's click reaches its listeners: only when it takes taps.
  void Tap() {
    if (button->IsInteractable()) button->onClick().Invoke();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  float Scale() const { return button->transform().localScale().x; }

  engine::Runtime rt;
  engine::ui::Button* button = nullptr;
  AnimateButton* animate = nullptr;
  int clicks = 0;
  engine::Subscription counted;
};

TEST_F(AnimateButtonTest, RestsAtTheScaleItWasMadeWith) {
  EXPECT_FLOAT_EQ(animate->RestScale(), 0.8f);
  EXPECT_TRUE(animate->IsEnable());
  EXPECT_FLOAT_EQ(button->pressedScale(), 1.0f) << "the squeeze is the only press feedback";
}

TEST_F(AnimateButtonTest, AClickSqueezesTheButtonAndItSpringsBack) {
  Tap();
  Frames(3);  // 0.05 s
  EXPECT_NEAR(Scale(), 0.6f, 0.01f);
  Frames(10);  // a further 0.15 s and a frame
  EXPECT_NEAR(Scale(), 0.8f, 1e-4f);
}

TEST_F(AnimateButtonTest, PoppingGrowsItInstead) {
  animate->setPress(AnimateButton::Press::Out);
  Tap();
  Frames(3);
  EXPECT_NEAR(Scale(), 1.0f, 0.01f);
  Frames(10);
  EXPECT_NEAR(Scale(), 0.8f, 1e-4f);
}

TEST_F(AnimateButtonTest, ASecondTapWithinTheGuardIsIgnored) {
  Tap();
  EXPECT_EQ(clicks, 1);
  Frames(12);  // 0.2 s
  Tap();
  EXPECT_EQ(clicks, 1) << "a hurried second tap does nothing";
  EXPECT_FALSE(button->interactable());
  Frames(20);  // past 0.5 s
  Tap();
  EXPECT_EQ(clicks, 2) << "after the guard the button takes taps again";
}

TEST_F(AnimateButtonTest, TheGuardRunsOnRealTimeWhileTheGameIsPaused) {
  rt.time().timeScale = 0.0f;
  Tap();
  Frames(32);
  Tap();
  EXPECT_EQ(clicks, 2);
}

TEST_F(AnimateButtonTest, HidingTheButtonRestoresItsScaleAndItsTaps) {
  Tap();
  Frames(2);
  button->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(Scale(), 0.8f);
  button->gameObject().SetActive(true);
  EXPECT_TRUE(animate->IsEnable());
  Tap();
  EXPECT_EQ(clicks, 2) << "shown again, it takes a tap at once";
}

}  // namespace
}  // namespace game
