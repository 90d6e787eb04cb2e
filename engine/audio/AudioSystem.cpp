/*
 * Owns the audio device, the shared mix levels and the sources that play through them. Clips come
 * either decoded at once from bytes or samples, or from a file whose header information is read
 * now and whose decoding waits for the first play. Sources keep references to the device and the
 * levels, so a change of master volume or mute is written to the levels first and then re-sent by
 * each source.
 */
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlMixerDevice.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

// Members are built in declaration order, so device_ and levels_ exist before the sources that
// refer to them.
AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)),
      effects_(*device_, levels_, "effects"),
      music_(*device_, levels_, "music", /*loop=*/true),
      voice_(*device_, levels_, "voice"),
      props_(*device_, levels_, "props") {}

// The sources stop their voices before the device closes.
AudioSystem::~AudioSystem() {
  extra_.clear();
  effects_.Stop();
  music_.Stop();
  voice_.Stop();
  props_.Stop();
  device_->StopAll();
}

std::unique_ptr<AudioSystem> AudioSystem::Create(bool headless, AudioClock clock) {
  std::unique_ptr<AudioDevice> device;
  // The clock is not moved here, because the null device still needs it if opening fails.
  if (!headless) device = SdlMixerDevice::Open(clock);
  if (!device) device = std::make_unique<NullAudioDevice>(std::move(clock));
  return std::make_unique<AudioSystem>(std::move(device));
}

bool AudioSystem::silent() const {
  return dynamic_cast<NullAudioDevice*>(device_.get()) != nullptr;
}

AudioClipResult AudioSystem::LoadClip(std::span<const std::byte> fileBytes, std::string name) {
  return device_->Decode(fileBytes, std::move(name));
}

AudioClipResult AudioSystem::LoadClipFile(const std::filesystem::path& file) {
  // One read of the whole file: music tracks are megabytes.
  const std::optional<std::vector<std::byte>> bytes = ReadFileBytes(file);
  if (!bytes) return {nullptr, fmt::format("{}: cannot be opened", file.string())};
  std::string name = file.filename().string();
  const SoundFileInfoResult read = ReadSoundFileInfo(*bytes);
  if (!read.info) return {nullptr, fmt::format("{}: {}", name, read.error)};
  // Only the format and length now; the device decodes the file again when
  // the clip is first played.
  auto decode = [file, name](AudioDevice& device) -> std::unique_ptr<AudioClipPayload> {
    const std::optional<std::vector<std::byte>> again = ReadFileBytes(file);
    if (!again) {
      spdlog::warn("audio: {} can no longer be read", file.string());
      return nullptr;
    }
    AudioClipResult decoded = device.Decode(*again, name);
    if (!decoded) {
      spdlog::warn("audio: {}", decoded.error);
      return nullptr;
    }
    // The decoded clip is temporary: its payload moves into the clip the game already holds, whose
    // format and length stay as first read.
    return decoded.clip->TakePayload();
  };
  return {std::make_shared<AudioClip>(std::move(name), read.info->sampleRate, read.info->channels,
                                      read.info->frames, std::move(decode)),
          {}};
}

AudioClipResult AudioSystem::CreateClip(std::span<const int16_t> samples, int channels,
                                        int sampleRate, std::string name) {
  return device_->CreateClip(samples, channels, sampleRate, std::move(name));
}

AudioSource& AudioSystem::CreateSource(std::string name, bool loop) {
  // An AudioSource can be neither copied nor moved; a deque can still build it in place at the
  // end.
  return extra_.emplace_back(*device_, levels_, std::move(name), loop);
}

// Searches just the further sources, so asking for "music" makes a new one instead of returning
// music_. When the name is found, `loop` is ignored and the source keeps its own setting; among
// equal names the oldest wins.
AudioSource& AudioSystem::NamedSource(std::string name, bool loop) {
  for (AudioSource& source : extra_) {
    if (source.name() == name) return source;
  }
  return CreateSource(std::move(name), loop);
}

void AudioSystem::setMasterVolume(float volume) {
  levels_.masterVolume = std::clamp(volume, 0.0f, 1.0f);
  // Voices already playing keep the volume last sent to them, so new levels are heard only after
  // this.
  RefreshVolumes();
}

void AudioSystem::setMuted(bool muted) {
  levels_.muted = muted;
  RefreshVolumes();
}

void AudioSystem::RefreshVolumes() {
  for (AudioSource* s : {&effects_, &music_, &voice_, &props_}) s->RefreshVolume();
  for (AudioSource& s : extra_) s.RefreshVolume();
}

}  // namespace engine
