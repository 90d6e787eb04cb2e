/*
 * Checks sound playback by time alone: without hardware, a silent device counts a clip as playing
 * until its length has elapsed. Tests make clips in memory, start them on one of the audio
 * system's sources and tick the runtime, then read the source's position and the device's number
 * of active voices. Decoding tests pass in whole WAV and Ogg Vorbis files as bytes and compare
 * rate, channels and length. Volume has no effect on timing, so it is checked with a probe device
 * that records what each channel was given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/audio/SoundBytes.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

constexpr int kRate = 44100;
// The division leaves no remainder, so a clip of n times this many samples ends exactly on tick n.
constexpr int kSamplesPerFrame = kRate / 60;  // 735: one 60 Hz frame of sound

class AudioTest : public ::testing::Test {
 protected:
  std::shared_ptr<AudioClip> Clip(int frames, int channels = 1, int rate = kRate) {
    // Samples are counted across channels, so 100 stereo frames need 200 of them.
    const std::vector<int16_t> samples(static_cast<size_t>(frames * channels), 100);
    auto result = audio().CreateClip(samples, channels, rate, "tone");
    // ASSERT_TRUE cannot be used in a function that returns a value. The failure is recorded here
    // and the caller still receives the clip pointer.
    EXPECT_TRUE(result) << result.error;
    return result.clip;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  AudioSystem& audio() { return rt.audio(); }

  engine::Runtime rt;
};

TEST_F(AudioTest, HeadlessRuntimeGetsTheSilentDevice) {
  EXPECT_TRUE(audio().silent());
  EXPECT_EQ(audio().device().backendName(), "null");
}

struct LengthCase {
  int frames;
  int channels;
  int rate;
  friend void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.frames << " frames, " << c.channels << " channels at " << c.rate << " Hz";
  }
};

class GeneratedClipLength : public AudioTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(GeneratedClipLength, IsFramesOverRate) {
  const LengthCase& c = GetParam();
  const auto clip = Clip(c.frames, c.channels, c.rate);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frameCount(), c.frames);
  EXPECT_EQ(clip->channels(), c.channels);
  // The length comes from frames, not samples: 100003 stereo frames are 200006 samples but still
  // last 100003 / 44100 s.
  EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.frames) / c.rate);
}

INSTANTIATE_TEST_SUITE_P(Clips, GeneratedClipLength,
                         ::testing::Values(LengthCase{1, 1, kRate}, LengthCase{735, 1, kRate},
                                           LengthCase{44100, 1, kRate},
                                           LengthCase{100003, 2, kRate},
                                           LengthCase{11025, 1, 22050}));

TEST_F(AudioTest, RejectsSamplesThatDoNotMakeWholeFrames) {
  // 7 samples over 2 channels would make 3.5 frames.
  const std::vector<int16_t> samples(7, 0);
  const auto result = audio().CreateClip(samples, 2, kRate, "odd");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("odd"), std::string::npos);
}

// --- Playing until the clip has played ------------------------------------------------

struct PlayCase {
  int samples;
  int framesStillPlaying;  // rt.Tick() count after which it still plays
  friend void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.samples << " samples"; }
};

class PlaysForExactlyItsLength : public AudioTest,
                                 public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlaysForExactlyItsLength, EndsOnTheFrameTheLengthHasElapsed) {
  AudioSource& voice = audio().voice();
  voice.Play(Clip(GetParam().samples));
  EXPECT_TRUE(voice.isPlaying());
  Frames(GetParam().framesStillPlaying);
  EXPECT_TRUE(voice.isPlaying());
  Frames(1);
  EXPECT_FALSE(voice.isPlaying());
  // A clip that has ended reads 0 again rather than staying at its length.
  EXPECT_DOUBLE_EQ(voice.time(), 0.0);
}

// The second number is samples / 735, rounded up, less one. 735 samples end on the first tick (0),
// 736 need a second one (1), and 22050 last 30 ticks (29).
INSTANTIATE_TEST_SUITE_P(Lengths, PlaysForExactlyItsLength,
                         ::testing::Values(PlayCase{kSamplesPerFrame, 0},
                                           PlayCase{kSamplesPerFrame + 1, 1}, PlayCase{1000, 1},
                                           PlayCase{kRate / 2, 29}, PlayCase{kRate, 59},
                                           PlayCase{3 * kRate, 179}));

TEST_F(AudioTest, TimeFollowsTheRuntimesUnscaledClock) {
  rt.time().timeScale = 0.0f;  // a pause screen: sound keeps its own time
  AudioSource& props = audio().props();
  props.Play(Clip(kRate));
  Frames(30);
  EXPECT_NEAR(props.time(), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(props.clipLength(), 1.0);
}

TEST_F(AudioTest, PauseHoldsThePositionAndResumeCarriesOn) {
  AudioSource& voice = audio().voice();
  voice.Play(Clip(kRate));
  Frames(15);
  voice.Pause();
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_TRUE(voice.isPaused());
  // Longer than the whole clip, so if the pause let time through, the clip would have ended by
  // now.
  Frames(100);
  EXPECT_NEAR(voice.time(), 0.25, 1e-9);
  voice.Resume();
  // 15 ticks before the pause and 44 after make 59 of the clip's 60, so the next one ends it.
  Frames(44);
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_NEAR(voice.time(), 59.0 / 60.0, 1e-9);
  Frames(1);
  EXPECT_FALSE(voice.isPlaying());
}

TEST_F(AudioTest, PauseAllHoldsEverythingButKeepsSinglePausesOnResume) {
  AudioSource& music = audio().music();
  AudioSource& voice = audio().voice();
  music.Play(Clip(kRate));
  voice.Play(Clip(kRate));
  Frames(6);
  voice.Pause();
  Frames(6);
  audio().PauseAll();
  EXPECT_TRUE(audio().paused());
  EXPECT_FALSE(music.isPlaying());
  // These ticks count for neither source. Music has played 12 ticks, or 0.2 s, and the voice 6, or
  // 0.1 s, before its own pause.
  Frames(30);
  audio().ResumeAll();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(voice.isPlaying());  // still paused on its own
  EXPECT_NEAR(music.time(), 0.2, 1e-9);
  EXPECT_NEAR(voice.time(), 0.1, 1e-9);
  voice.Resume();
  Frames(6);
  EXPECT_NEAR(music.time(), 0.3, 1e-9);
  EXPECT_NEAR(voice.time(), 0.2, 1e-9);
}

TEST_F(AudioTest, StopEndsAtOnce) {
  AudioSource& voice = audio().voice();
  voice.Play(Clip(kRate));
  Frames(3);
  voice.Stop();
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_DOUBLE_EQ(voice.time(), 0.0);
  EXPECT_EQ(audio().device().activeVoiceCount(), 0);
}

TEST_F(AudioTest, PlayAgainRestartsFromTheStart) {
  AudioSource& voice = audio().voice();
  voice.Play(Clip(kRate));
  Frames(30);
  // Without an argument the source's last clip plays again. It replaces the running voice instead
  // of adding one, hence the count of 1.
  voice.Play();
  Frames(6);
  EXPECT_NEAR(voice.time(), 0.1, 1e-9);
  EXPECT_EQ(audio().device().activeVoiceCount(), 1);
}

TEST_F(AudioTest, LoopingMusicKeepsPlayingAndWraps) {
  AudioSource& music = audio().music();
  EXPECT_TRUE(music.loop());  // music loops unless told otherwise
  music.Play(Clip(kRate / 2));
  Frames(100);
  EXPECT_TRUE(music.isPlaying());
  // 100 ticks are about 1.667 s; three loops of 0.5 s taken off leave about 0.167 s.
  EXPECT_NEAR(music.time(), std::fmod(100.0 / 60.0, 0.5), 1e-9);
}

TEST_F(AudioTest, ClearingLoopMakesTheNextPlayEnd) {
  AudioSource& music = audio().music();
  music.setLoop(false);
  music.Play(Clip(kRate / 2));
  // The clip lasts 30 ticks, so with looping still on it would be playing its second round here.
  Frames(31);
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndEndOneByOne) {
  AudioSource& effects = audio().effects();
  // Counted in ticks from here, this one ends at 2 and the next at 4. The third starts after tick
  // 1 and ends at 5, so the voice count falls by one at each of those points.
  effects.PlayOneShot(Clip(kSamplesPerFrame * 2));
  effects.PlayOneShot(Clip(kSamplesPerFrame * 4));
  Frames(1);
  effects.PlayOneShot(Clip(kSamplesPerFrame * 4), 0.5f);
  EXPECT_EQ(audio().device().activeVoiceCount(), 3);
  Frames(1);
  EXPECT_EQ(audio().device().activeVoiceCount(), 2);
  Frames(2);
  EXPECT_EQ(audio().device().activeVoiceCount(), 1);
  EXPECT_TRUE(effects.isPlaying());
  Frames(1);
  EXPECT_EQ(audio().device().activeVoiceCount(), 0);
  EXPECT_FALSE(effects.isPlaying());
}

TEST_F(AudioTest, OneShotsDoNotInterruptTheSourcesClip) {
  AudioSource& props = audio().props();
  props.Play(Clip(kRate));
  // Ends on the first tick, while the main clip plays on. The position read below belongs to the
  // main clip alone.
  props.PlayOneShot(Clip(kSamplesPerFrame));
  Frames(10);
  EXPECT_TRUE(props.isPlaying());
  EXPECT_NEAR(props.time(), 10.0 / 60.0, 1e-9);
  props.Stop();  // stops both
  EXPECT_EQ(audio().device().activeVoiceCount(), 0);
}

TEST_F(AudioTest, RunsOutOfChannelsGracefully) {
  AudioSource& effects = audio().effects();
  const auto clip = Clip(kRate);
  // The five calls beyond the channel count find no free channel and add no voice. When the 1 s
  // clips end after 60 ticks, the channels can be used again.
  for (int i = 0; i < audio().device().channelCount() + 5; ++i) effects.PlayOneShot(clip);
  EXPECT_EQ(audio().device().activeVoiceCount(), audio().device().channelCount());
  Frames(60);
  EXPECT_EQ(audio().device().activeVoiceCount(), 0);
  effects.PlayOneShot(clip);
  EXPECT_EQ(audio().device().activeVoiceCount(), 1);
}

// --- Loading ------------------------------------------------------------------------------

struct FileCase {
  const char* name;
  std::vector<std::byte> bytes;
  int rate;
  int channels;
  // Frames, not samples: one frame holds a sample for each channel.
  int64_t frames;
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class NullDeviceDecoding : public AudioTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(NullDeviceDecoding, KnowsTheExactLengthWithoutHardware) {
  const FileCase& c = GetParam();
  const auto result = audio().LoadClip(c.bytes, c.name);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.clip->sampleRate(), c.rate);
  EXPECT_EQ(result.clip->channels(), c.channels);
  EXPECT_EQ(result.clip->frameCount(), c.frames);
  EXPECT_DOUBLE_EQ(result.clip->length(), static_cast<double>(c.frames) / c.rate);
}

// The last argument builds the test names from the case names, which must therefore consist of
// letters, digits and underscores and differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Files, NullDeviceDecoding,
    ::testing::Values(FileCase{"StereoWav", test_audio::Wav(44100, 2, 22050), 44100, 2, 22050},
                      FileCase{"MonoWav", test_audio::Wav(22050, 1, 1234), 22050, 1, 1234},
                      FileCase{"OggVorbis", test_audio::OggVorbis(48000, 2, 96123), 48000, 2,
                               96123}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AudioTest, LoadingSomethingElseSaysWhy) {
  // 64 equal bytes hold neither the RIFF mark of a WAV file nor the OggS mark of an Ogg stream.
  const std::vector<std::byte> junk(64, std::byte{7});
  const auto result = audio().LoadClip(junk, "click.mp3");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, "click.mp3: not a WAV or Ogg Vorbis file");
}

// --- Volumes ------------------------------------------------------------------------------

// Records the volume each channel was last given.
class VolumeProbe final : public engine::AudioDevice {
 public:
  // The volumes start at -1, which tells a channel that was never started from one muted to 0. The
  // vector is indexed by channel, so its size and the 4 passed to AudioDevice have to change
  // together.
  VolumeProbe()
      : AudioDevice(
            {}, [] { return 0.0; }, 4),
        volumes(4, -1.0f) {}
  std::string_view backendName() const override { return "probe"; }
  // Decode and CreateClip can return empty results because the volume test builds its AudioClip
  // directly.
  engine::AudioClipResult Decode(std::span<const std::byte>, std::string) override { return {}; }
  engine::AudioClipResult CreateClip(std::span<const int16_t>, int, int, std::string) override {
    return {};
  }
  std::vector<float> volumes;

 protected:
  bool StartChannel(int channel, const AudioClip&, bool, float volume) override {
    volumes[channel] = volume;
    return true;
  }
  void StopChannel(int) override {}
  void PauseChannel(int, bool) override {}
  void SetChannelVolume(int channel, float volume) override { volumes[channel] = volume; }
};

TEST(AudioVolume, SourceVolumeMasterVolumeMuteAndOneShotScaleMultiply) {
  auto probe = std::make_unique<VolumeProbe>();
  // Taken before the move below. Ownership passes to the audio system but the object stays where
  // it is, so the reference holds for as long as audio keeps the device.
  VolumeProbe& device = *probe;
  AudioSystem audio(std::move(probe));
  const auto clip = std::make_shared<AudioClip>("tone", 44100, 1, 44100);
  AudioSource& effects = audio.effects();

  effects.setVolume(0.5f);
  effects.Play(clip);
  // Play took channel 0, so this goes to channel 1, where its own scale multiplies the source
  // volume: 0.5 x 0.5 = 0.25.
  effects.PlayOneShot(clip, 0.5f);
  EXPECT_FLOAT_EQ(device.volumes[0], 0.5f);
  EXPECT_FLOAT_EQ(device.volumes[1], 0.25f);
  // Reaches voices that are already playing: 0.5 x 0.5 = 0.25 for the clip and 0.25 x 0.5 = 0.125
  // for the one-shot.
  audio.setMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(device.volumes[0], 0.25f);
  EXPECT_FLOAT_EQ(device.volumes[1], 0.125f);
  effects.setMute(true);
  EXPECT_FLOAT_EQ(device.volumes[0], 0.0f);
  EXPECT_FLOAT_EQ(device.volumes[1], 0.0f);
  // The source is unmuted first so that the next 0 can come from the system-wide mute alone.
  effects.setMute(false);
  audio.setMuted(true);
  EXPECT_FLOAT_EQ(device.volumes[0], 0.0f);
  audio.setMuted(false);
  effects.setVolume(3.0f);  // clamped
  EXPECT_FLOAT_EQ(effects.volume(), 1.0f);
  // The clamped source volume of 1.0 times the master volume, which is still 0.5.
  EXPECT_FLOAT_EQ(device.volumes[0], 0.5f);
}

}  // namespace
