// The feedback of a tap: a short press and release shows the tap ring where
// the finger left the glass and plays the BUTTON cue; a long press (a drag)
// does neither, and nothing happens while the interface takes no input.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/SFXManager.h"
#include "game/core/SoundIndex.h"
#include "game/ui/ClickEffect.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

// Feeds a press and a release to the runtime's input and watches which feedback follows. Each
// TapCase sets how long the finger stays down and whether the interface takes input, and the
// fixture gives the sound manager a real BUTTON clip, so that the cue can be observed as playing.
// The parameterized test then checks in order: no feedback while the finger is down, the sound and
// the click count one frame after the release, and the ring on the frame after that.
struct TapCase {
  const char* name;
  int heldFrames;  // frames between the press and the release
  bool interfaceEnabled;
  bool clicks;

  friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

class TapFeedbackTest : public testing::HudFixture, public ::testing::WithParamInterface<TapCase> {
 protected:
  TapFeedbackTest() {
    sfx = &managers().AddComponent<SFXManager>();
    // Two channels of 735 samples for each of 60 frames, at 44100 Hz. A clip this long is still
    // sounding when the test asks, one frame after the release.
    const std::vector<int16_t> samples(2 * 735 * 60, 500);  // a second
    SFXManager::ClipList cues(static_cast<size_t>(Configs::SOUND_INDEX_COUNT));
    cues[static_cast<size_t>(Configs::SOUND_INDEX::BUTTON)] =
        rt.audio().CreateClip(samples, 2, 44100, "button").clip;
    sfx->setListSound(std::move(cues));
    rt.Tick();
  }

  int RingsOnScreen() {
    int rings = 0;
    // A ring that exists but is inactive is not counted, so this can be lower than the number of
    // ClickEffect objects.
    for (const ClickEffect* ring : rt.world().FindObjectsOfType<ClickEffect>()) {
      if (ring->gameObject().activeInHierarchy()) ++rings;
    }
    return rings;
  }

  SFXManager* sfx = nullptr;
};

TEST_P(TapFeedbackTest, OnlyAShortTapWhileTheInterfaceTakesInputGetsARingAndAClick) {
  const TapCase& c = GetParam();
  ui->SetIsEnable(c.interfaceEnabled);
  const glm::vec2 finger(300.0f, 700.0f);
  rt.input().FeedPress(finger);
  rt.Tick();
  // The press has already had a frame of its own. The limit lies between the cases of 10 and 11
  // further frames: 10 still clicks, 11 counts as a drag.
  for (int i = 0; i < c.heldFrames; ++i) rt.Tick();
  EXPECT_FALSE(rt.audio().effects().isPlaying()) << "not on the press";
  EXPECT_EQ(RingsOnScreen(), 0);
  rt.input().FeedRelease(finger);
  rt.Tick();
  EXPECT_EQ(rt.audio().effects().isPlaying(), c.clicks);
  EXPECT_EQ(ui->ClickEffectCount(), c.clicks ? 1 : 0);
  rt.Tick();
  // Fatal on a mismatch, because the ring found below is dereferenced.
  ASSERT_EQ(RingsOnScreen(), c.clicks ? 1 : 0);
  if (c.clicks) {
    const ClickEffect* ring = rt.world().FindObjectOfType<ClickEffect>();
    EXPECT_FLOAT_EQ(ring->transform().position().x, finger.x);
    EXPECT_FLOAT_EQ(ring->transform().position().y, finger.y);
    // 40 frames are about 0.67 s.
    Frames(40);
    EXPECT_EQ(RingsOnScreen(), 0) << "the ring removes itself once it has bloomed";
  }
}

INSTANTIATE_TEST_SUITE_P(Taps, TapFeedbackTest,
                         ::testing::Values(TapCase{"QuickTap", 0, true, true},
                                           TapCase{"JustUnderTheLimit", 10, true, true},
                                           TapCase{"Drag", 11, true, false},
                                           TapCase{"LongPress", 60, true, false},
                                           TapCase{"InterfaceOff", 0, false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
