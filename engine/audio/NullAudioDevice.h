#pragma once
// A device that opens no hardware but plays all the same: it mixes the
// playing voices itself, in step with the clock it is given (the runtime's
// unscaled time), so game code that waits for a voice line or a jingle
// behaves exactly as with sound, and whatever listens to its output (a
// recording of the run) hears every sample where the game put it. Used for
// headless runs, tests, and when no sound device can be opened.
//
// The mix is exact: the output up to clock time t is round(t * rate) frames,
// a voice started, stopped, paused or given a new volume at time t changes
// from that frame on, and a clip at full volume appears sample for sample.
// With 60 frames a second at 44.1 kHz, one frame of game time is 735 frames
// of sound. WAV files and generated samples are converted to the device
// format once, when they are decoded; Ogg Vorbis clips keep their exact
// length but are heard as silence, since no decoder works without a device.
// Without a listener nothing is summed: the voices only move on.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(AudioClock clock, AudioFormat format = {},
                           int channels = DEFAULT_CHANNELS);

  std::string_view backendName() const override { return "null"; }

  AudioClipResult Decode(std::span<const std::byte> fileBytes, std::string name) override;
  AudioClipResult CreateClip(std::span<const int16_t> samples, int channels, int sampleRate,
                             std::string name) override;

  // Output before the tap is set is not sent to it.
  void SetMixTap(MixTap tap) override;
  void Update() override { MixUntilNow(); }

 protected:
  bool StartChannel(int channel, const AudioClip& clip, bool loop, float volume) override;
  void StopChannel(int channel) override;
  void PauseChannel(int channel, bool paused) override;
  void SetChannelVolume(int channel, float volume) override;

 private:
  // What one channel plays: the clip's samples in the device format.
  struct MixVoice {
    const std::vector<int16_t>* samples = nullptr;  // owned by the clip
    int64_t frames = 0;
    int64_t cursor = 0;
    bool loop = false;
    bool paused = false;
    float volume = 1.0f;

    bool sounding() const { return samples != nullptr && !paused && cursor < frames; }
  };

  int64_t FrameAt(double seconds) const;
  // Mixes the output up to the clock's present, with the voices as they are.
  void MixUntilNow();
  void Mix(int64_t frames);
  void Advance(MixVoice& voice, int64_t frames) const;

  std::vector<MixVoice> mix_;
  int64_t mixedFrames_ = 0;  // the clock's frame up to which the output is mixed
  std::vector<float> sum_;
  std::vector<int16_t> out_;
};

}  // namespace engine
