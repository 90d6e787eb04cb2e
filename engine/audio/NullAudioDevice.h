#pragma once
// A device that plays nothing and opens no hardware, but keeps time: it
// knows which clip plays on which channel and for how long, so game code that
// waits for a voice line or a jingle behaves exactly as with sound. Used for
// headless runs, tests, and when no sound device can be opened.

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(AudioClock clock, AudioFormat format = {},
                           int channels = kDefaultChannels);

  std::string_view backendName() const override { return "null"; }

  AudioClipResult Decode(std::span<const std::byte> fileBytes, std::string name) override;
  AudioClipResult CreateClip(std::span<const int16_t> samples, int channels, int sampleRate,
                             std::string name) override;

 protected:
  bool StartChannel(int, const AudioClip&, bool, float) override { return true; }
  void StopChannel(int) override {}
  void PauseChannel(int, bool) override {}
  void SetChannelVolume(int, float) override {}
};

}  // namespace engine
