// The click of a tap: a short press and release plays the BUTTON cue, a long
// press (a drag) does not, and nothing clicks while the interface takes no
// input.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/SFXManager.h"
#include "game/audio/SoundIndex.h"
#include "game/audio/TapSound.h"
#include "game/core/GameWorld.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Each case sends a press and a release through the runtime's input and reads the effects channel
// on both sides of the release. TapSound is never called directly; it shares one object with the
// two managers and acts as the runtime ticks. Both pointer events use the same position, so only
// hold time and the interface switch vary.
struct TapCase {
  const char* name;
  int heldFrames;  // frames between the press and the release
  bool interfaceEnabled;
  bool clicks;

  friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

class TapSoundTest : public ::testing::TestWithParam<TapCase> {
 protected:
  TapSoundTest() {
    engine::GameObject& managers = rt.world().CreateObject("Managers");
    ui = &managers.AddComponent<UIManager>();
    sfx = &managers.AddComponent<SFXManager>();
    managers.AddComponent<TapSound>();
    // Long enough that a click started by the release tick is still playing when the test looks.
    const std::vector<int16_t> samples(2 * 735 * 60, 500);  // a second
    SFXManager::ClipList cues(static_cast<size_t>(Configs::SOUND_INDEX_COUNT));
    cues[static_cast<size_t>(Configs::SOUND_INDEX::BUTTON)] =
        rt.audio().CreateClip(samples, 2, 44100, "button").clip;
    sfx->setListSound(std::move(cues));
    rt.Tick();
  }

  engine::Runtime rt;
  // Built from the world inside rt, so it must stay declared after rt.
  game::GameWorld gameWorld{rt.world()};
  UIManager* ui = nullptr;
  SFXManager* sfx = nullptr;
};

TEST_P(TapSoundTest, ClicksOnlyForAShortTapWhileTheInterfaceTakesInput) {
  const TapCase& c = GetParam();
  ui->SetIsEnable(c.interfaceEnabled);
  rt.input().FeedPress({10.0f, 10.0f});
  rt.Tick();
  for (int i = 0; i < c.heldFrames; ++i) rt.Tick();
  // Silence here means that sound found later began with the release.
  EXPECT_FALSE(rt.audio().effects().isPlaying()) << "not on the press";
  rt.input().FeedRelease({10.0f, 10.0f});
  rt.Tick();
  EXPECT_EQ(rt.audio().effects().isPlaying(), c.clicks);
}

// The release tick comes heldFrames + 1 ticks after the press tick: 10 gives 11 ticks and clicks,
// 11 gives 12 and stays silent, which pins the limit between them.
INSTANTIATE_TEST_SUITE_P(Taps, TapSoundTest,
                         ::testing::Values(TapCase{"QuickTap", 0, true, true},
                                           TapCase{"JustUnderTheLimit", 10, true, true},
                                           TapCase{"Drag", 11, true, false},
                                           TapCase{"LongPress", 60, true, false},
                                           TapCase{"InterfaceOff", 0, false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
