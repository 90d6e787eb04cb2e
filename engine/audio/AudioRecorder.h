#pragma once
// A recording of everything a device plays, from the moment the recorder is
// made until Finish, written as a 16-bit PCM WAV file in the device's format
// (44.1 kHz stereo). On the null device the recording is the exact mix of
// the run in game time; on a real device it is what the hardware was sent.
//
//   engine::AudioRecorder recorder(runtime.audio().device());
//   ... run frames ...
//   recorder.Finish("run.wav");
//
// A real device delivers its mix on its sound thread, so the samples are
// kept behind a lock.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioRecorder {
 public:
  explicit AudioRecorder(AudioDevice& device);
  ~AudioRecorder();
  AudioRecorder(const AudioRecorder&) = delete;
  AudioRecorder& operator=(const AudioRecorder&) = delete;

  // Lets the device catch up with its clock, stops listening and replaces
  // `file` with the recording (atomically). False when it cannot be written.
  bool Finish(const std::filesystem::path& file);

  // Frames (one sample per channel) recorded so far.
  int64_t frameCount() const;

 private:
  void Stop();

  AudioDevice* device_;
  const AudioFormat format_;
  mutable std::mutex mutex_;
  std::vector<int16_t> samples_;
};

}  // namespace engine
