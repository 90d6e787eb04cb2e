/*
 * Gathers the device's mixed output through its tap into one buffer, then detaches the tap,
 * encodes the buffer as WAV and writes it out on Finish.
 */
#include "engine/audio/AudioRecorder.h"

#include <spdlog/spdlog.h>

#include "engine/audio/WavEncoding.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

AudioRecorder::AudioRecorder(AudioDevice& device) : device_(&device), format_(device.format()) {
  device_->SetMixTap([this](std::span<const int16_t> samples) {
    const std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), samples.begin(), samples.end());
  });
}

AudioRecorder::~AudioRecorder() {
  Stop();
}

void AudioRecorder::Stop() {
  // A null device_ means already detached, so the destructor after Finish does not clear a tap
  // someone else has set since.
  if (!device_) return;
  device_->SetMixTap({});
  device_ = nullptr;
}

bool AudioRecorder::Finish(const std::filesystem::path& file) {
  // Must precede Stop: samples mixed by this update reach the buffer only while the tap is
  // attached.
  if (device_) device_->Update();
  Stop();
  std::vector<std::byte> wav;
  {
    const std::lock_guard lock(mutex_);
    wav = EncodeWav(samples_, format_.channels, format_.sampleRate);
  }
  if (!WriteFileAtomically(file, wav)) return false;
  spdlog::info("Recorded {:.3f} s of sound to {}",
               static_cast<double>(frameCount()) / format_.sampleRate, file.string());
  return true;
}

int64_t AudioRecorder::frameCount() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int64_t>(samples_.size()) / format_.channels;
}

}  // namespace engine
