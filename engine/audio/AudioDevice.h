#pragma once
// Where sounds are decoded and played. A device mixes a fixed number of
// channels; each started sound (a voice) takes one until it ends or is
// stopped. Two devices exist: SDL_mixer on real hardware and a null device
// for headless runs and tests.
//
// Both keep the play position of every voice against one clock (the
// runtime's unscaled time), so positions, pauses and "still playing" answer
// the same way on either device: a voice has ended once its clip's length has
// played, counted to the nearest sample, and time spent paused (voice by
// voice, or everything at once) does not count.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Seconds of real time; only differences matter.
using AudioClock = std::function<double()>;

// Receives a device's mixed output: interleaved 16-bit samples in the
// device's format, in the order they are heard. A real device calls it on
// its sound thread.
using MixTap = std::function<void(std::span<const int16_t> samples)>;

struct AudioFormat {
  int sampleRate = 44100;
  int channels = 2;
  int bytesPerSample = 2;

  int bytesPerFrame() const { return channels * bytesPerSample; }
};

// One started sound. Stale ids (the voice ended, its channel was reused)
// read as ended.
struct VoiceId {
  int channel = -1;
  uint64_t serial = 0;

  bool valid() const { return channel >= 0; }
  friend bool operator==(const VoiceId&, const VoiceId&) = default;
};

class AudioDevice {
 public:
  static constexpr int DEFAULT_CHANNELS = 32;

  virtual ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  virtual std::string_view backendName() const = 0;
  const AudioFormat& format() const { return format_; }
  int channelCount() const { return static_cast<int>(voices_.size()); }

  // --- Clips ------------------------------------------------------------------
  // A WAV or Ogg Vorbis file's bytes.
  virtual AudioClipResult Decode(std::span<const std::byte> fileBytes, std::string name) = 0;
  // Interleaved 16-bit samples, `channels` per frame, e.g. generated sounds.
  virtual AudioClipResult CreateClip(std::span<const int16_t> samples, int channels, int sampleRate,
                                     std::string name) = 0;

  // --- Voices -----------------------------------------------------------------
  // An invalid id when every channel is busy or the clip cannot play here.
  VoiceId Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume);
  void Stop(VoiceId voice);
  void StopAll();
  void SetPaused(VoiceId voice, bool paused);
  void SetVolume(VoiceId voice, float volume);  // 0..1

  // Started and not yet ended; a paused voice has not ended.
  bool IsActive(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  // Seconds into the clip (wrapping for a looping voice); 0 once ended.
  double Position(VoiceId voice) const;
  int activeVoiceCount() const;

  // Holds every voice where it is (the app went to the background, a pause
  // screen); resuming leaves voices paused one by one still paused.
  void SetAllPaused(bool paused);
  bool allPaused() const { return allPaused_; }

  // --- Output -----------------------------------------------------------------
  // Everything mixed from now on goes to `tap` as well (empty: to nobody).
  virtual void SetMixTap(MixTap tap) { tap_ = std::move(tap); }
  // Brings the output up to the clock; called once a frame. A device that
  // mixes in hardware does that on its own.
  virtual void Update() {}

 protected:
  AudioDevice(AudioFormat format, AudioClock clock, int channels);

  double Now() const { return clock_(); }
  const MixTap& tap() const { return tap_; }

  // The backend's side of the voice table. Channels are chosen here.
  virtual bool StartChannel(int channel, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void StopChannel(int channel) = 0;
  virtual void PauseChannel(int channel, bool paused) = 0;
  virtual void SetChannelVolume(int channel, float volume) = 0;
  // Whether the hardware has finished the channel's sound before the clock
  // says so; devices without hardware never have.
  virtual bool ChannelFinished(int /*channel*/) const { return false; }

 private:
  struct Voice {
    uint64_t serial = 0;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool paused = false;
    double startedAt = 0.0;
    double pausedAt = 0.0;     // when the voice last stopped counting
    double pausedTotal = 0.0;  // seconds not counted so far
  };

  const Voice* Find(VoiceId id) const;
  Voice* Find(VoiceId id);
  bool Counting(const Voice& v) const { return !v.paused && !allPaused_; }
  double Elapsed(const Voice& v) const;
  bool Ended(int channel, const Voice& v) const;
  // Keeps pause bookkeeping right when a voice starts or stops counting.
  void UpdateCounting(Voice& v, bool wasCounting);
  void Release(int channel);

  AudioFormat format_;
  AudioClock clock_;
  MixTap tap_;
  std::vector<Voice> voices_;  // one per channel; empty clip: free
  uint64_t nextSerial_ = 1;
  bool allPaused_ = false;
};

}  // namespace engine
