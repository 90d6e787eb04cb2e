#pragma once
// A sound: its name, format, exact length, and whatever the device that
// decoded it needs to play it. Made by an AudioDevice (through
// AudioSystem::LoadClip or CreateClip) and shared by everything that plays
// it; a playing voice keeps its clip alive. A clip read from a file
// (AudioSystem::LoadClipFile) knows only its format and length until it is
// first played: the device decodes it then, so sounds that are loaded but
// not (yet) played cost no memory.
//
// The length comes from the sample count: frames / sampleRate seconds, with
// frames counted in the decoded data, never estimated from a file header's
// claimed duration.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioDevice;

// The device's own data for a clip (for SDL_mixer, the decoded chunk).
class AudioClipPayload {
 public:
  virtual ~AudioClipPayload() = default;
};

class AudioClip {
 public:
  // Decodes the sound for the device that plays it; null when it cannot.
  using PayloadLoader = std::function<std::unique_ptr<AudioClipPayload>(AudioDevice&)>;

  AudioClip(std::string name, int sampleRate, int channels, int64_t frames,
            std::unique_ptr<AudioClipPayload> payload = nullptr);
  AudioClip(std::string name, int sampleRate, int channels, int64_t frames, PayloadLoader loader);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  int64_t frameCount() const { return frames_; }
  double length() const;  // seconds

  // The data decoded so far (null before a clip read from a file is played).
  const AudioClipPayload* payload() const { return payload_.get(); }
  // The data, decoded for `device` the first time it is asked for.
  const AudioClipPayload* PayloadFor(AudioDevice& device) const;
  // Hands the data over (a clip made only to decode into another).
  std::unique_ptr<AudioClipPayload> TakePayload() { return std::move(payload_); }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  int64_t frames_;
  mutable std::unique_ptr<AudioClipPayload> payload_;
  mutable PayloadLoader loader_;  // empty once used
};

// The clip, or why it could not be made.
struct AudioClipResult {
  std::shared_ptr<AudioClip> clip;
  std::string error;

  explicit operator bool() const { return clip != nullptr; }
};

}  // namespace engine
