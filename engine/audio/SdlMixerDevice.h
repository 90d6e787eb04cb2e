#pragma once
// Sound through SDL_mixer: 44.1 kHz, stereo, 16-bit, 32 channels. Clips are
// decoded whole into the device format (Mix_LoadWAV_RW for files, SDL's
// converter for generated samples), so every length is exact.

#include <SDL_stdinc.h>

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlMixerDevice final : public AudioDevice {
  struct PassKey {};  // only Open makes devices

 public:
  // Null (and a logged warning) when no sound device can be opened.
  static std::unique_ptr<SdlMixerDevice> Open(AudioClock clock);
  SdlMixerDevice(PassKey, AudioFormat format, AudioClock clock, int mixInitFlags);
  ~SdlMixerDevice() override;

  std::string_view backendName() const override { return "SDL_mixer"; }

  AudioClipResult Decode(std::span<const std::byte> fileBytes, std::string name) override;
  AudioClipResult CreateClip(std::span<const int16_t> samples, int channels, int sampleRate,
                             std::string name) override;

  // The tap hears SDL_mixer's final mix (its post-mix hook), on the sound
  // thread, 16-bit devices only.
  void SetMixTap(MixTap tap) override;

 protected:
  bool StartChannel(int channel, const AudioClip& clip, bool loop, float volume) override;
  void StopChannel(int channel) override;
  void PauseChannel(int channel, bool paused) override;
  void SetChannelVolume(int channel, float volume) override;
  bool ChannelFinished(int channel) const override;

 private:
  static void PostMix(void* device, Uint8* stream, int length);

  int mixInitFlags_;
};

}  // namespace engine
