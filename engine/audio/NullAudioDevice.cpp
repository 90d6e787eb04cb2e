/*
 * Mixes sound in software against a clock instead of a sound card. Clips enter through Decode or
 * CreateClip, which keep their samples in the device format as a PcmPayload. StartChannel points a
 * voice at those samples, and MixUntilNow carries the voices from mixedFrames_ to the clock's
 * present. It runs on Update and before a channel or the tap changes, so a change never reaches
 * back into earlier output. The code here takes no lock, so its calls belong on one thread.
 */
#include "engine/audio/NullAudioDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/audio/SoundFileInfo.h"

namespace engine {
namespace {

// A clip's samples, interleaved in the device format.
class PcmPayload final : public AudioClipPayload {
 public:
  explicit PcmPayload(std::vector<int16_t> samples) : samples_(std::move(samples)) {}
  const std::vector<int16_t>& samples() const { return samples_; }

 private:
  // Voices keep a plain pointer to this vector, so the payload has to outlive any channel still
  // playing it.
  std::vector<int16_t> samples_;
};

// `bytes` of sound in SDL's `sourceFormat` as 16-bit samples of the target
// format; nothing when SDL has no converter for it.
std::optional<std::vector<int16_t>> ConvertTo(const AudioFormat& target, const Uint8* bytes,
                                              size_t length, SDL_AudioFormat sourceFormat,
                                              int channels, int rate) {
  SDL_AudioCVT cvt;
  // SDL answers below 0 on failure, 0 when the formats already match and 1 when samples must be
  // converted. On 0 the copied input is itself the result.
  const int built =
      SDL_BuildAudioCVT(&cvt, sourceFormat, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                        static_cast<Uint8>(target.channels), target.sampleRate);
  if (built < 0) return std::nullopt;
  // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes with
  // a len_mult of 4 need 4000.
  std::vector<Uint8> buffer(length * static_cast<size_t>(std::max(1, cvt.len_mult)));
  if (length > 0) std::memcpy(buffer.data(), bytes, length);
  size_t converted = length;
  if (built > 0) {
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
    converted = static_cast<size_t>(cvt.len_cvt);
  }
  // Whole frames only: a converter may leave a part frame at the end.
  const size_t frameBytes = static_cast<size_t>(target.channels) * sizeof(int16_t);
  // For stereo a frame is 4 bytes: 1002 converted bytes lose 2, leaving 500 samples or 250 frames.
  converted -= converted % frameBytes;
  std::vector<int16_t> samples(converted / sizeof(int16_t));
  std::memcpy(samples.data(), buffer.data(), converted);
  return samples;
}

// The PCM of a WAV file in the target format; nothing for other files.
std::unique_ptr<AudioClipPayload> DecodeWav(const AudioFormat& target,
                                            std::span<const std::byte> bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close rw, on failure too. The samples arrive in a buffer of SDL's own,
  // released below once ConvertTo has copied them, whether or not it succeeded.
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) return nullptr;
  std::optional<std::vector<int16_t>> samples =
      ConvertTo(target, buffer, length, wavFormat.format, wavFormat.channels, wavFormat.freq);
  SDL_FreeWAV(buffer);
  if (!samples) return nullptr;
  return std::make_unique<PcmPayload>(std::move(*samples));
}

// "WAVE" sits at byte 8, after "RIFF" and a 4-byte size, so fewer than 12 bytes are turned away
// before the compares read that far.
bool IsWav(std::span<const std::byte> bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

}  // namespace

NullAudioDevice::NullAudioDevice(AudioClock clock, AudioFormat format, int channels)
    : AudioDevice(format, std::move(clock), channels), mix_(static_cast<size_t>(channelCount())) {
  // Mixing starts at the clock's present, not at 0: with a clock already at 10 seconds, the first
  // Update would otherwise mix 441000 frames at 44.1 kHz.
  mixedFrames_ = FrameAt(Now());
}

// Length, rate and channels come from the file and do not depend on the payload. A readable file
// without usable PCM still becomes a clip, with a null payload, and only an unreadable one is an
// error.
AudioClipResult NullAudioDevice::Decode(std::span<const std::byte> fileBytes, std::string name) {
  SoundFileInfoResult read = ReadSoundFileInfo(fileBytes);
  if (!read.info) return {nullptr, fmt::format("{}: {}", name, read.error)};
  std::unique_ptr<AudioClipPayload> pcm =
      IsWav(fileBytes) ? DecodeWav(format(), fileBytes) : nullptr;
  return {std::make_shared<AudioClip>(std::move(name), read.info->sampleRate, read.info->channels,
                                      read.info->frames, std::move(pcm)),
          {}};
}

AudioClipResult NullAudioDevice::CreateClip(std::span<const int16_t> samples, int channels,
                                            int sampleRate, std::string name) {
  // SDL takes the channel count as a Uint8, where 256 would wrap to 0, hence the upper limit.
  if (channels <= 0 || channels > 255 || sampleRate <= 0) {
    return {nullptr, fmt::format("{}: needs at least one channel and a sample rate", name)};
  }
  if (samples.size() % static_cast<size_t>(channels) != 0) {
    return {nullptr, fmt::format("{}: {} samples do not make whole frames of {} channels", name,
                                 samples.size(), channels)};
  }
  // Counted before the conversion, to go with the caller's rate: 44100 mono samples at 22050 Hz
  // are 2 seconds, whatever the device's rate.
  const auto frames = static_cast<int64_t>(samples.size() / static_cast<size_t>(channels));
  std::optional<std::vector<int16_t>> converted =
      ConvertTo(format(), reinterpret_cast<const Uint8*>(samples.data()),
                samples.size() * sizeof(int16_t), AUDIO_S16SYS, channels, sampleRate);
  if (!converted) return {nullptr, fmt::format("{}: {}", name, SDL_GetError())};
  return {std::make_shared<AudioClip>(std::move(name), sampleRate, channels, frames,
                                      std::make_unique<PcmPayload>(std::move(*converted))),
          {}};
}

// --- Channels -----------------------------------------------------------------------
// Each change first mixes up to the present, so it takes effect from the
// frame that belongs to the moment it was made.

bool NullAudioDevice::StartChannel(int channel, const AudioClip& clip, bool loop, float volume) {
  MixUntilNow();
  MixVoice& voice = mix_[static_cast<size_t>(channel)];
  voice = MixVoice{};
  // Without PCM of this device, samples stays null and the voice never sounds, yet the start still
  // counts as a success.
  if (const auto* pcm = dynamic_cast<const PcmPayload*>(clip.PayloadFor(*this))) {
    voice.samples = &pcm->samples();
    voice.frames = static_cast<int64_t>(pcm->samples().size()) / format().channels;
  }
  voice.loop = loop;
  voice.volume = volume;
  return true;
}

void NullAudioDevice::StopChannel(int channel) {
  MixUntilNow();
  // An empty voice also drops the pointer into the clip, which the clip's owner may then release.
  mix_[static_cast<size_t>(channel)] = MixVoice{};
}

void NullAudioDevice::PauseChannel(int channel, bool paused) {
  MixUntilNow();
  mix_[static_cast<size_t>(channel)].paused = paused;
}

void NullAudioDevice::SetChannelVolume(int channel, float volume) {
  MixUntilNow();
  mix_[static_cast<size_t>(channel)].volume = volume;
}

// --- Mixing ---------------------------------------------------------------------------

void NullAudioDevice::SetMixTap(MixTap tap) {
  // Output up to now still belongs to the old tap; the new one hears what follows.
  MixUntilNow();
  AudioDevice::SetMixTap(std::move(tap));
}

// Rounds the absolute time, not a step, so errors do not add up: at 32000 Hz and 60 updates a
// second the marks are 533, 1067 and 1600.
int64_t NullAudioDevice::FrameAt(double seconds) const {
  return std::llround(seconds * format().sampleRate);
}

void NullAudioDevice::MixUntilNow() {
  const int64_t now = FrameAt(Now());
  // A clock that stands still or runs back mixes nothing, and mixedFrames_ never decreases.
  if (now <= mixedFrames_) return;
  Mix(now - mixedFrames_);
  mixedFrames_ = now;
}

// Moves a voice as Mix would, without reading samples. A looping clip of 1000 frames at 900 goes
// on by 735 to 1635, which wraps to 635; a clip that does not loop runs past its end and stops
// sounding.
void NullAudioDevice::Advance(MixVoice& voice, int64_t frames) const {
  if (!voice.sounding()) return;
  voice.cursor += frames;
  if (voice.loop && voice.frames > 0) voice.cursor %= voice.frames;
}

void NullAudioDevice::Mix(int64_t frames) {
  if (!tap()) {
    for (MixVoice& voice : mix_) Advance(voice, frames);
    return;
  }
  const int channels = format().channels;
  const auto count = static_cast<size_t>(frames * channels);
  sum_.assign(count, 0.0f);
  for (MixVoice& voice : mix_) {
    if (!voice.sounding()) continue;
    const int16_t* samples = voice.samples->data();
    size_t at = 0;
    // One pass for each stretch of the clip. A looping clip of 500 frames at 400 fills 735 frames
    // as 100, 500 and 135, and ends at 135, just where Advance would put it.
    while (at < count && voice.cursor < voice.frames) {
      // The rest of the clip, or of this stretch of output if that is shorter.
      const auto run = std::min<int64_t>(voice.frames - voice.cursor,
                                         static_cast<int64_t>((count - at) / channels));
      const int16_t* from = samples + voice.cursor * channels;
      const auto n = static_cast<size_t>(run * channels);
      for (size_t i = 0; i < n; ++i) sum_[at + i] += voice.volume * static_cast<float>(from[i]);
      at += n;
      voice.cursor += run;
      if (voice.loop && voice.cursor >= voice.frames) voice.cursor = 0;
    }
  }
  out_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Voices are summed as floats and limited only here, so 30000 and 10000 give 32767 instead of
    // wrapping.
    out_[i] = static_cast<int16_t>(std::clamp(std::lrint(sum_[i]), -32768L, 32767L));
  }
  // out_ is reused by the next mix, so a tap that wants to keep the samples must copy them.
  tap()(out_);
}

}  // namespace engine
