// The sound manager on its own: which clip each request plays, the two
// switches, delayed sounds, the voice channel with sound off and the pause
// rule. What it plays is read from the null device's mix: every clip of the
// fixture is a steady level of its own, so the level heard names the clip.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameWorld.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"

namespace game {
namespace {

using SOUND = Configs::SOUND_INDEX;

constexpr int kFrame = 735;  // frames of sound per frame of game time

// The level of cue clip k, of star variant v and of music track t.
constexpr int16_t CueLevel(int k) {
  return static_cast<int16_t>(1000 + 10 * k);
}
constexpr int16_t StarLevel(int v) {
  return static_cast<int16_t>(5000 + 100 * v);
}
constexpr int16_t MusicLevel(int t) {
  return static_cast<int16_t>(300 + t);
}

class SFXManagerTest : public ::testing::Test {
 protected:
  SFXManagerTest() {
    rt.audio().device().SetMixTap([this](std::span<const int16_t> samples) {
      for (size_t i = 0; i < samples.size(); i += 2) heard.push_back(samples[i]);
    });
    sfx = &rt.world().CreateObject("Sound").AddComponent<SFXManager>();
    SFXManager::ClipList cues, stars, music;
    for (int k = 0; k < Configs::SOUND_INDEX_COUNT; ++k) cues.push_back(Level(CueLevel(k), 2));
    for (int v = 0; v < 3; ++v) stars.push_back(Level(StarLevel(v), 2));
    for (int t = 0; t < 3; ++t) music.push_back(Level(MusicLevel(t), 60));
    sfx->setListSound(std::move(cues));
    sfx->setListStarSFX(std::move(stars));
    sfx->setListBg(std::move(music));
    rt.Tick();  // started
    heard.clear();
  }
  ~SFXManagerTest() override { rt.audio().device().SetMixTap({}); }

  // A clip of `frames` frames of game time at one level.
  SFXManager::Clip Level(int16_t level, int frames) {
    const std::vector<int16_t> samples(static_cast<size_t>(2 * kFrame * frames), level);
    return rt.audio().CreateClip(samples, 2, 44100, "level").clip;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  // What one frame of game time sounded like (its first sample), counting
  // from the frame after the request.
  int16_t HeardInFrame(int frame) const { return heard.at(static_cast<size_t>(frame * kFrame)); }
  // Plays one request alone and tells the level it was heard at.
  int16_t LevelOf(SOUND cue) {
    heard.clear();
    sfx->PlaySound(cue);
    Frames(3);  // a clip lasts two frames; the third is silent again
    EXPECT_EQ(HeardInFrame(2), 0);
    return HeardInFrame(0);
  }

  engine::Runtime rt{engine::RuntimeOptions{.headless = true, .seed = 11, .dataFolder = {}}};
  game::GameWorld gameWorld{rt.world()};
  SFXManager* sfx = nullptr;
  std::vector<int16_t> heard;  // left channel
};

TEST_F(SFXManagerTest, EachCuePlaysItsOwnClipOfTheTable) {
  for (SOUND cue :
       {SOUND::BUTTON, SOUND::FLIP, SOUND::COIN, SOUND::PAPER_TEAR, SOUND::REWARD_APPEAR}) {
    EXPECT_EQ(LevelOf(cue), CueLevel(static_cast<int>(cue))) << static_cast<int>(cue);
  }
}

TEST_F(SFXManagerTest, StarDrawsFromItsVariantsWhileOtherCuesAlwaysPlayTheSameClip) {
  std::set<int16_t> stars, coins;
  for (int i = 0; i < 30; ++i) {
    stars.insert(LevelOf(SOUND::STAR));
    coins.insert(LevelOf(SOUND::COIN));
  }
  EXPECT_EQ(stars, (std::set<int16_t>{StarLevel(0), StarLevel(1), StarLevel(2)}))
      << "never the table's own STAR clip";
  EXPECT_EQ(coins, (std::set<int16_t>{CueLevel(static_cast<int>(SOUND::COIN))}));
}

TEST_F(SFXManagerTest, EffectsOverlapAtTheVolumeAskedFor) {
  sfx->PlaySound(SOUND::BUTTON, 1.0f);
  sfx->PlaySound(SOUND::FLIP, 0.5f);
  Frames(1);
  EXPECT_EQ(HeardInFrame(0), CueLevel(0) + CueLevel(1) / 2);
}

TEST_F(SFXManagerTest, WithSoundOffNoEffectStarts) {
  UserData::SetIsSound(false);
  EXPECT_EQ(LevelOf(SOUND::BUTTON), 0);
  EXPECT_EQ(LevelOf(SOUND::STAR), 0);
  heard.clear();
  sfx->PlayAudioData(Level(777, 2), 1.0f);
  Frames(1);
  EXPECT_EQ(HeardInFrame(0), 0);
  UserData::SetIsSound(true);
  sfx->PlayAudioData(Level(777, 2), 1.0f);
  Frames(1);
  EXPECT_EQ(HeardInFrame(1), 777);
}

TEST_F(SFXManagerTest, StopSFXAudioStopsTheEffectsButNotTheMusic) {
  sfx->SetUpMusicBg(0);
  sfx->PlaySound(SOUND::BUTTON);
  Frames(1);
  sfx->StopSFXAudio();
  Frames(1);
  EXPECT_EQ(HeardInFrame(0), MusicLevel(0) + CueLevel(0));
  EXPECT_EQ(HeardInFrame(1), MusicLevel(0));
}

// --- Delayed sounds ----------------------------------------------------------------

struct DelayCase {
  const char* name;
  bool soundOnAtRequest;
  bool soundOnDuringDelay;
  bool playMusicDuringDelay;
  bool heard;

  friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class DelayedSound : public SFXManagerTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedSound, PlaysAfterItsDelayOfGameTimeUnlessCancelled) {
  const DelayCase& c = GetParam();
  UserData::SetIsSound(c.soundOnAtRequest);
  sfx->PlayDelayedSound(SOUND::SCORE_REVEAL, 0.5f);
  Frames(10);
  UserData::SetIsSound(c.soundOnDuringDelay);
  UserData::SetIsMusic(false);  // so that PlayMusic adds nothing to the mix
  if (c.playMusicDuringDelay) sfx->PlayMusic();
  Frames(40);
  const int16_t expected = c.heard ? CueLevel(static_cast<int>(SOUND::SCORE_REVEAL)) : 0;
  EXPECT_EQ(HeardInFrame(29), 0) << "not before half a second";
  EXPECT_EQ(HeardInFrame(30), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DelayedSound,
    ::testing::Values(DelayCase{"SoundOnThroughout", true, true, false, true},
                      DelayCase{"SwitchedOffDuringTheDelay", true, false, false, true},
                      DelayCase{"AskedForWithSoundOff", false, true, false, false},
                      DelayCase{"CancelledByPlayMusic", true, true, true, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SFXManagerTest, ADelayedSoundWaitsOutAPauseOfGameTime) {
  sfx->PlayDelayedSound(SOUND::SCORE_REVEAL, 0.5f);
  rt.time().timeScale = 0.0f;
  Frames(60);
  rt.time().timeScale = 1.0f;
  Frames(40);
  EXPECT_EQ(HeardInFrame(89), 0);
  EXPECT_EQ(HeardInFrame(90), CueLevel(static_cast<int>(SOUND::SCORE_REVEAL)));
}

// --- Music ---------------------------------------------------------------------------

TEST_F(SFXManagerTest, MusicLoopsTheChosenTrackAndFollowsItsSwitch) {
  sfx->SetUpMusicBg(1);
  Frames(100);  // longer than the one-second track: it loops
  EXPECT_EQ(HeardInFrame(99), MusicLevel(1));
  UserData::SetIsMusic(false);
  sfx->PlayMusic();
  Frames(1);
  EXPECT_EQ(HeardInFrame(100), 0);
  UserData::SetIsMusic(true);
  sfx->PlayMusic();
  Frames(1);
  EXPECT_EQ(HeardInFrame(101), MusicLevel(1));
}

TEST_F(SFXManagerTest, ChoosingMusicWithItsSwitchOffPlaysNothing) {
  UserData::SetIsMusic(false);
  sfx->SetUpMusicBg(0);
  Frames(2);
  EXPECT_EQ(HeardInFrame(1), 0);
  EXPECT_NE(sfx->music(), nullptr) << "the track is chosen all the same";
}

// --- Voice and props --------------------------------------------------------------------

TEST_F(SFXManagerTest, WithSoundOffADialogPlaysSilentlyForItsWholeLength) {
  UserData::SetIsSound(false);
  sfx->CheckAudio();
  EXPECT_FLOAT_EQ(sfx->volume(), 0.0f);
  sfx->PlayDialog(Level(900, 30));
  EXPECT_TRUE(sfx->IsDialogPlaying());
  Frames(29);
  EXPECT_TRUE(sfx->IsDialogPlaying());
  Frames(1);
  EXPECT_FALSE(sfx->IsDialogPlaying());
  for (int16_t sample : heard) ASSERT_EQ(sample, 0);
}

TEST_F(SFXManagerTest, SoundBackOnMakesARunningLineLoudAtOnce) {
  UserData::SetIsSound(false);
  sfx->CheckAudio();
  sfx->PlayScriptedAudio(Level(900, 30));
  Frames(5);
  UserData::SetIsSound(true);
  sfx->CheckAudio();
  Frames(1);
  EXPECT_EQ(HeardInFrame(4), 0);
  EXPECT_EQ(HeardInFrame(5), 900);
}

TEST_F(SFXManagerTest, StoppingALineClearsIt) {
  sfx->PlayDialog(Level(900, 30));
  sfx->PlayScriptedAudio(Level(50, 30));
  Frames(1);
  sfx->StopDialog();
  sfx->StopScriptedAudio();
  Frames(1);
  EXPECT_EQ(HeardInFrame(0), 950);
  EXPECT_EQ(HeardInFrame(1), 0);
  EXPECT_FALSE(sfx->IsDialogPlaying());
  EXPECT_EQ(rt.audio().voice().clip(), nullptr);
  EXPECT_EQ(rt.audio().props().clip(), nullptr);
}

// --- Pause ------------------------------------------------------------------------------

TEST_F(SFXManagerTest, APauseHoldsVoiceAndPropsWhileEffectsAndMusicGoOn) {
  sfx->SetUpMusicBg(0);
  sfx->PlayDialog(Level(2000, 10));
  sfx->PlayScriptedAudio(Level(4000, 10));
  Frames(2);
  rt.time().timeScale = 0.0f;
  sfx->CheckPause();
  sfx->PlaySound(SOUND::BUTTON);
  Frames(1);
  EXPECT_EQ(HeardInFrame(1), MusicLevel(0) + 2000 + 4000);
  EXPECT_EQ(HeardInFrame(2), MusicLevel(0) + CueLevel(0)) << "paused: music and the effect";
  EXPECT_TRUE(sfx->IsDialogPlaying()) << "a held line has not ended";
  Frames(20);
  rt.time().timeScale = 1.0f;
  sfx->CheckPause();
  Frames(7);
  EXPECT_TRUE(sfx->IsDialogPlaying());
  Frames(2);
  // Both lines carry on where they stopped: eight frames were left.
  EXPECT_EQ(HeardInFrame(23), MusicLevel(0) + 2000 + 4000);
  EXPECT_EQ(HeardInFrame(30), MusicLevel(0) + 2000 + 4000);
  EXPECT_EQ(HeardInFrame(31), MusicLevel(0));
  EXPECT_FALSE(sfx->IsDialogPlaying());
}

}  // namespace
}  // namespace game
