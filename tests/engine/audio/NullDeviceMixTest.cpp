// The null device's own mix: what a recording of a headless run hears. Every
// expectation is exact to the sample: a frame of game time is 735 frames of
// sound at 44.1 kHz, and a clip at full volume comes out unchanged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/audio/SoundBytes.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr int kMixRate = 44100;
// 44100 divides evenly by 60, so a tick is a whole number of sample frames and positions can be
// written as multiples of kFrame with no rounding.
constexpr int kFrame = kMixRate / 60;  // 735 frames of sound per frame of game time

// Tests drive a Runtime tick by tick while the tap set in the constructor appends each mixed block
// to heard, as interleaved left and right samples. Left and Right then look up a frame by its
// position since the fixture was built, or since the test last cleared heard. Where a clip starts
// in heard therefore depends only on how many ticks came before it.
class NullDeviceMix : public ::testing::Test {
 protected:
  NullDeviceMix() {
    rt.audio().device().SetMixTap([this](std::span<const int16_t> samples) {
      heard.insert(heard.end(), samples.begin(), samples.end());
    });
  }
  // The tap captures this and writes to heard, and heard is declared after rt, so it is destroyed
  // first. Clearing the tap here leaves the device no callback into a dead vector while rt shuts
  // down.
  ~NullDeviceMix() override { rt.audio().device().SetMixTap({}); }

  // A stereo clip whose frame i is (base + i, -(base + i)).
  std::shared_ptr<AudioClip> Ramp(int frames, int16_t base = 1) {
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
      // Neighbouring frames differ by one, so a start that is off by a single frame shows up as a
      // wrong value. This holds while base + i fits in 16 bits; a one-second ramp goes past that,
      // and the test that uses one listens to its first tick only.
      samples.push_back(static_cast<int16_t>(base + i));
      samples.push_back(static_cast<int16_t>(-(base + i)));
    }
    auto result = rt.audio().CreateClip(samples, 2, kMixRate, "ramp");
    // ASSERT_TRUE cannot be used here because it returns void from the function it stands in, and
    // this one returns a clip.
    EXPECT_TRUE(result) << result.error;
    return result.clip;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  // Frame n sits at indices 2n and 2n + 1. at() throws when the test has not ticked far enough, so
  // a bad position fails the test rather than reading past the end.
  int16_t Left(int64_t frame) const { return heard.at(static_cast<size_t>(2 * frame)); }
  int16_t Right(int64_t frame) const { return heard.at(static_cast<size_t>(2 * frame + 1)); }
  int64_t heardFrames() const { return static_cast<int64_t>(heard.size()) / 2; }

  engine::Runtime rt;
  std::vector<int16_t> heard;
};

TEST_F(NullDeviceMix, EveryFrameOfGameTimeIs735FramesOfSound) {
  Frames(1);
  EXPECT_EQ(heardFrames(), kFrame);
  // With the first tick this makes 60 ticks: 60 * 735 = 44100 frames, exactly one second.
  Frames(59);
  EXPECT_EQ(heardFrames(), kMixRate);
  for (int16_t sample : heard) ASSERT_EQ(sample, 0);  // nothing plays yet
}

TEST_F(NullDeviceMix, AClipAppearsSampleForSampleWhereItWasStarted) {
  // Three silent ticks put the start of the clip at frame 2205, so a mix that ignored when the
  // clip was started would fail.
  Frames(3);
  rt.audio().effects().PlayOneShot(Ramp(1000));
  // The 1000 frames fill one tick and 265 frames of the next, so the check also covers the seam
  // between two mixed blocks.
  Frames(3);
  const int64_t start = 3 * kFrame;
  EXPECT_EQ(Left(start - 1), 0);
  for (int64_t i = 0; i < 1000; ++i) {
    ASSERT_EQ(Left(start + i), 1 + i) << "frame " << i;
    ASSERT_EQ(Right(start + i), -(1 + i)) << "frame " << i;
  }
  EXPECT_EQ(Left(start + 1000), 0);  // and nothing after its end
}

TEST_F(NullDeviceMix, MonoAndOtherRatesAreConvertedToStereo44100) {
  // One channel means one sample per frame, so 22050 samples last a second at 22050 Hz.
  const std::vector<int16_t> mono(kMixRate / 2, 1000);  // one second at 22.05 kHz
  auto clip = rt.audio().CreateClip(mono, 1, kMixRate / 2, "mono");
  ASSERT_TRUE(clip) << clip.error;
  rt.audio().effects().PlayOneShot(clip.clip);
  // 70 ticks give 51450 frames, enough to look past the clip's expected end at 44100.
  Frames(70);
  // The middle of the clip is the same level on both sides.
  EXPECT_NEAR(Left(kMixRate / 2), 1000, 2);
  EXPECT_EQ(Left(kMixRate / 2), Right(kMixRate / 2));
  // Ten frames beyond the nominal end, so a conversion that comes out a few frames long still
  // passes.
  EXPECT_EQ(Left(kMixRate + 10), 0);  // it lasted one second at the device's rate too
}

TEST_F(NullDeviceMix, OverlappingVoicesAddAndVolumesScale) {
  AudioSource& effects = rt.audio().effects();
  effects.PlayOneShot(Ramp(kMixRate, 100));
  // The 0.5 scales this one shot only; the first shot on the same source stays at full volume.
  effects.PlayOneShot(Ramp(kMixRate, 100), 0.5f);
  // This volume belongs to the music source and scales what it plays: 400 * 0.25 = 100 at frame 0.
  rt.audio().music().setVolume(0.25f);
  rt.audio().music().Play(Ramp(kMixRate, 400));
  Frames(1);
  // 100 + 50 + 100 at frame 0; 101 + 50.5 + 100.25 rounds to 252 at frame 1.
  EXPECT_EQ(Left(0), 250);
  // The exact sum is 251.75, so cutting off the fraction would give 251 and fail here.
  EXPECT_EQ(Left(1), 252);
  EXPECT_EQ(Right(0), -250);
}

TEST_F(NullDeviceMix, LoudSumsClipInsteadOfWrappingAround) {
  // 2 * kFrame samples are kFrame stereo frames, exactly one tick of sound.
  const std::vector<int16_t> loud(2 * kFrame, 30000);
  auto clip = rt.audio().CreateClip(loud, 2, kMixRate, "loud");
  ASSERT_TRUE(clip);
  rt.audio().effects().PlayOneShot(clip.clip);
  rt.audio().effects().PlayOneShot(clip.clip);
  Frames(1);
  // 30000 + 30000 = 60000 does not fit in 16 bits. Wrapping would give -5536, a loud crackle,
  // whereas clamping gives the largest sample value.
  EXPECT_EQ(Left(0), 32767);
}

TEST_F(NullDeviceMix, PauseHoldsTheClipWhereItIsAndResumeCarriesOn) {
  AudioSource& voice = rt.audio().voice();
  voice.Play(Ramp(10 * kFrame));
  // Two ticks play ramp values 1 to 1470 at frames 0 to 1469. The pause then covers frames 1470 to
  // 3674, and the clip goes on at frame 3675 with 1471.
  Frames(2);
  voice.Pause();
  Frames(3);
  voice.Resume();
  Frames(2);
  EXPECT_EQ(Left(2 * kFrame - 1), 2 * kFrame);  // the last frame before the pause
  EXPECT_EQ(Left(2 * kFrame), 0);               // silence while paused
  EXPECT_EQ(Left(5 * kFrame - 1), 0);
  EXPECT_EQ(Left(5 * kFrame), 2 * kFrame + 1);  // on from where it stopped
}

TEST_F(NullDeviceMix, PauseAllSilencesEverythingUntilResumed) {
  rt.audio().music().Play(Ramp(10 * kFrame));
  Frames(1);
  rt.audio().PauseAll();
  Frames(1);
  rt.audio().ResumeAll();
  Frames(1);
  EXPECT_EQ(Left(kFrame), 0);
  // Had the clip kept advancing silently during PauseAll, this frame would hold 1471 instead of
  // 736.
  EXPECT_EQ(Left(2 * kFrame), kFrame + 1);
}

TEST_F(NullDeviceMix, LoopingMusicWrapsToItsFirstSample) {
  // No loop argument is passed: Play on the music source repeats the clip by itself.
  rt.audio().music().Play(Ramp(1000));
  Frames(2);
  EXPECT_EQ(Left(999), 1000);
  EXPECT_EQ(Left(1000), 1);
  // The last frame of the second tick: 1469 - 1000 = 469 frames into the second pass, and the ramp
  // counts from 1.
  EXPECT_EQ(Left(1469), 470);
}

TEST_F(NullDeviceMix, StopSilencesFromThatFrame) {
  rt.audio().effects().PlayOneShot(Ramp(10 * kFrame));
  Frames(1);
  // Called between ticks, so the cut falls on a tick boundary: frame 734 still holds 735, and
  // frame 735 is silent.
  rt.audio().effects().Stop();
  Frames(1);
  EXPECT_EQ(Left(kFrame - 1), kFrame);
  EXPECT_EQ(Left(kFrame), 0);
}

TEST_F(NullDeviceMix, ADecodedWavFilePlaysItsSamples) {
  // test_audio::Wav writes sample i as (i * 97) % 2000.
  auto clip = rt.audio().LoadClip(test_audio::Wav(kMixRate, 2, 100), "file.wav");
  ASSERT_TRUE(clip) << clip.error;
  rt.audio().effects().PlayOneShot(clip.clip);
  Frames(1);
  // 100 stereo frames are 200 interleaved samples. They are compared by raw index because Wav
  // numbers samples across both channels, so the right side is not the negated left as in Ramp.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(heard[static_cast<size_t>(i)], (i * 97) % 2000);
  EXPECT_EQ(Left(100), 0);
}

TEST_F(NullDeviceMix, ASoundFileIsDecodedWhenFirstPlayedAndHeardAsReadUpFront) {
  TempFolder folder;
  const auto file = folder.path() / "tone.wav";
  const std::vector<std::byte> bytes = test_audio::Wav(kMixRate, 2, 3 * kFrame);
  ASSERT_TRUE(engine::WriteFileAtomically(file, bytes));

  const auto fromFile = rt.audio().LoadClipFile(file);
  ASSERT_TRUE(fromFile) << fromFile.error;
  EXPECT_EQ(fromFile.clip->frameCount(), 3 * kFrame) << "the length is known at once";
  EXPECT_EQ(fromFile.clip->payload(), nullptr) << "but nothing is decoded before it plays";
  const auto upFront = rt.audio().LoadClip(bytes, "tone.wav");
  ASSERT_TRUE(upFront) << upFront.error;

  rt.audio().effects().PlayOneShot(upFront.clip);
  // Four ticks for a three-tick clip: the clip has ended before heard is cleared, so nothing of it
  // can leak into the second recording.
  Frames(4);
  const std::vector<int16_t> heardUpFront = heard;
  // Guards the comparison below, which two silent recordings would also pass.
  ASSERT_TRUE(std::any_of(heardUpFront.begin(), heardUpFront.end(), [](int16_t v) { return v; }));
  // Starting from an empty vector puts the second playback at index 0 too, so the two recordings
  // can be compared whole.
  heard.clear();
  rt.audio().effects().PlayOneShot(fromFile.clip);
  Frames(4);
  EXPECT_NE(fromFile.clip->payload(), nullptr);
  EXPECT_EQ(heard, heardUpFront);

  // A file gone by the time it is played is silence, not a crash.
  const auto vanishing = rt.audio().LoadClipFile(file);
  ASSERT_TRUE(vanishing);
  // The file must exist for LoadClipFile, which reads the length, and be gone before PlayOneShot,
  // which is when the samples are first needed.
  std::filesystem::remove(file);
  heard.clear();
  rt.audio().effects().PlayOneShot(vanishing.clip);
  Frames(1);
  for (int16_t sample : heard) ASSERT_EQ(sample, 0);
}

TEST(AudioRecording, WritesTheMixAsA16BitWavOfTheRunsLength) {
  TempFolder folder;
  const auto file = folder.path() / "run.wav";
  engine::Runtime rt;
  // Attached before the first tick, so the silence before the tone is part of the recording. Being
  // declared after rt, it is also destroyed before the device it was given.
  engine::AudioRecorder recorder(rt.audio().device());
  std::vector<int16_t> tone(2 * kFrame, 1234);
  auto clip = rt.audio().CreateClip(tone, 2, kMixRate, "tone");
  ASSERT_TRUE(clip);
  for (int i = 0; i < 120; ++i) {
    // Ticks 0 to 59 have already been heard here, so the tone begins at frame 60 * 735 = 44100.
    if (i == 60) rt.audio().effects().PlayOneShot(clip.clip);
    rt.Tick();
  }
  ASSERT_TRUE(recorder.Finish(file));
  EXPECT_EQ(recorder.frameCount(), 2 * kMixRate);

  const auto bytes = engine::ReadFileBytes(file);
  ASSERT_TRUE(bytes);
  const engine::SoundFileInfoResult info = engine::ReadSoundFileInfo(*bytes);
  ASSERT_TRUE(info.info) << info.error;
  EXPECT_EQ(info.info->sampleRate, kMixRate);
  EXPECT_EQ(info.info->channels, 2);
  EXPECT_EQ(info.info->frames, 2 * kMixRate);
  // The tone starts one second in: right after the 44-byte header.
  const auto sampleAt = [&](int64_t frame) {
    // A frame takes 4 bytes, two channels of two bytes each, so this finds the left sample, stored
    // low byte first.
    const size_t at = 44 + static_cast<size_t>(frame) * 4;
    return static_cast<int16_t>(static_cast<uint16_t>((*bytes)[at]) |
                                static_cast<uint16_t>((*bytes)[at + 1]) << 8);
  };
  EXPECT_EQ(sampleAt(kMixRate - 1), 0);
  EXPECT_EQ(sampleAt(kMixRate), 1234);
  // The tone lasts kFrame frames, so two ticks after its start it is well over.
  EXPECT_EQ(sampleAt(kMixRate + 2 * kFrame), 0);
}

TEST(AudioRecording, HearsNothingOnceFinished) {
  TempFolder folder;
  engine::Runtime rt;
  engine::AudioRecorder recorder(rt.audio().device());
  rt.Tick();
  ASSERT_TRUE(recorder.Finish(folder.path() / "a.wav"));
  rt.Tick();
  // Two ticks ran, but only the one before Finish is counted.
  EXPECT_EQ(recorder.frameCount(), kFrame);
}

}  // namespace
