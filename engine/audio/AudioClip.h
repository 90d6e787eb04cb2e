#pragma once
// A decoded sound: its name, format, exact length, and whatever the device
// that decoded it needs to play it. Made by an AudioDevice (through
// AudioSystem::LoadClip or CreateClip) and shared by everything that plays
// it; a playing voice keeps its clip alive.
//
// The length comes from the sample count: frames / sampleRate seconds, with
// frames counted in the decoded data, never estimated from a file header's
// claimed duration.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The device's own data for a clip (for SDL_mixer, the decoded chunk).
class AudioClipPayload {
 public:
  virtual ~AudioClipPayload() = default;
};

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, int64_t frames,
            std::unique_ptr<AudioClipPayload> payload = nullptr);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  int64_t frameCount() const { return frames_; }
  double length() const;  // seconds

  const AudioClipPayload* payload() const { return payload_.get(); }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  int64_t frames_;
  std::unique_ptr<AudioClipPayload> payload_;
};

// The clip, or why it could not be made.
struct AudioClipResult {
  std::shared_ptr<AudioClip> clip;
  std::string error;

  explicit operator bool() const { return clip != nullptr; }
};

}  // namespace engine
