// The SDL_mixer device on SDL's "dummy" driver, which mixes in memory and
// opens no sound hardware, so these run on any machine.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/SdlMixerDevice.h"
#include "tests/engine/audio/SoundBytes.h"

namespace {

// Each test gets a newly opened device whose clock is the lambda reading now. Playback time moves
// only when a test assigns now, so positions can be checked exactly without waiting.
class SdlMixerDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Open, since SDL chooses its audio driver when the audio subsystem starts.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    device = engine::SdlMixerDevice::Open([this] { return now; });
    if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here";
  }
  void TearDown() override {
    // The device is closed while the hint that selected its driver is still set. After a skipped
    // SetUp the pointer is null and reset does nothing.
    device.reset();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }

  double now = 0.0;
  std::unique_ptr<engine::SdlMixerDevice> device;
};

TEST_F(SdlMixerDeviceTest, OpensStereo16BitAt44100) {
  EXPECT_EQ(device->format().sampleRate, 44100);
  EXPECT_EQ(device->format().channels, 2);
  EXPECT_EQ(device->format().bytesPerSample, 2);
}

TEST_F(SdlMixerDeviceTest, LengthOfADecodedFileComesFromTheChunksBytes) {
  const auto same = device->Decode(test_audio::Wav(44100, 2, 30000), "same.wav");
  ASSERT_TRUE(same) << same.error;
  EXPECT_EQ(same.clip->frameCount(), 30000);
  EXPECT_DOUBLE_EQ(same.clip->length(), 30000.0 / 44100.0);

  // Mono at half the rate is converted to the device format on load; the
  // length survives within a few samples of resampling.
  const auto converted = device->Decode(test_audio::Wav(22050, 1, 11025), "half.wav");
  ASSERT_TRUE(converted) << converted.error;
  EXPECT_EQ(converted.clip->sampleRate(), 44100);
  // 11025 frames at 22050 Hz last 0.5 seconds; the tolerance of a millisecond is about 44 frames
  // at 44100 Hz.
  EXPECT_NEAR(converted.clip->length(), 0.5, 0.001);
}

TEST_F(SdlMixerDeviceTest, GeneratedSamplesKeepTheirFrameCount) {
  const std::vector<int16_t> mono(4410, 1000);
  const auto clip = device->CreateClip(mono, 1, 44100, "beep");
  ASSERT_TRUE(clip) << clip.error;
  // Frames, not samples: widening mono to stereo doubles the samples but must leave this at 4410.
  EXPECT_EQ(clip.clip->frameCount(), 4410);
  EXPECT_DOUBLE_EQ(clip.clip->length(), 0.1);
}

TEST_F(SdlMixerDeviceTest, PlaysPausesAndStopsVoices) {
  const std::vector<int16_t> stereo(2 * 44100, 500);
  const auto clip = device->CreateClip(stereo, 2, 44100, "hum").clip;
  ASSERT_TRUE(clip);
  // Started looping at time 0, so the one-second clip is still active when the clock later jumps
  // to 5.
  const engine::VoiceId voice = device->Start(clip, true, 0.5f);
  ASSERT_TRUE(voice.valid());
  EXPECT_TRUE(device->IsActive(voice));
  now = 0.25;
  device->SetPaused(voice, true);
  now = 5.0;
  EXPECT_TRUE(device->IsPaused(voice));
  // The clock went on to 5.0, but the position stays at the moment of the pause.
  EXPECT_DOUBLE_EQ(device->Position(voice), 0.25);
  device->Stop(voice);
  EXPECT_FALSE(device->IsActive(voice));
}

TEST_F(SdlMixerDeviceTest, RefusesClipsItDidNotDecode) {
  // Its rate and channels match the device's format, so the refusal is not about format: the clip
  // simply was not made by this device.
  const auto foreign = std::make_shared<engine::AudioClip>("foreign", 44100, 2, 100);
  EXPECT_FALSE(device->Start(foreign, false, 1.0f).valid());
}

}  // namespace
