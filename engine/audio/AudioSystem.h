#pragma once
// The game's sound: one device (SDL_mixer, or the null device when headless
// or when no sound device opens), the clips it decodes, and the game's
// channels: effects (overlapping one-shots), music (loops), voice lines and
// prop sounds. Owned by the runtime; objects reach it as world().audio().

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace engine {

class AudioSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Headless runs get the null device; otherwise SDL_mixer at 44.1 kHz
  // stereo 16-bit, or the null device if that cannot be opened.
  static std::unique_ptr<AudioSystem> Create(bool headless, AudioClock clock);

  AudioDevice& device() { return *device_; }
  bool silent() const;  // the null device plays

  // --- Clips ------------------------------------------------------------------
  AudioClipResult LoadClip(std::span<const std::byte> fileBytes, std::string name);
  AudioClipResult LoadClipFile(const std::filesystem::path& file);
  // Interleaved 16-bit samples; the length is frames / sampleRate exactly.
  AudioClipResult CreateClip(std::span<const int16_t> samples, int channels, int sampleRate,
                             std::string name);

  // --- Channels ---------------------------------------------------------------
  AudioSource& effects() { return effects_; }
  AudioSource& music() { return music_; }
  AudioSource& voice() { return voice_; }
  AudioSource& props() { return props_; }
  // A further channel with its own volume (kept until the system goes).
  AudioSource& CreateSource(std::string name, bool loop = false);
  // The further channel made under `name`, or a new one: objects made again
  // with every scene share their channel instead of adding one each time.
  AudioSource& NamedSource(std::string name, bool loop = false);

  // --- Mix --------------------------------------------------------------------
  float masterVolume() const { return levels_.masterVolume; }
  void setMasterVolume(float volume);
  bool muted() const { return levels_.muted; }
  void setMuted(bool muted);

  // Holds every sound where it is and carries on from there (the app went to
  // the background). Sources paused on their own stay paused.
  void PauseAll() { device_->SetAllPaused(true); }
  void ResumeAll() { device_->SetAllPaused(false); }
  bool paused() const { return device_->allPaused(); }

  // Once a frame, after the frame's changes: the null device mixes up to the
  // clock (AudioDevice::Update).
  void Update() { device_->Update(); }

 private:
  void RefreshVolumes();

  std::unique_ptr<AudioDevice> device_;
  AudioMixLevels levels_;
  AudioSource effects_;
  AudioSource music_;
  AudioSource voice_;
  AudioSource props_;
  std::deque<AudioSource> extra_;  // a deque keeps references stable
};

}  // namespace engine
