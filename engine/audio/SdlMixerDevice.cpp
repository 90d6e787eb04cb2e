/*
 * Plays clips by handing them to SDL_mixer, which mixes on a thread of its own. Open starts SDL
 * audio, the decoders and the device, and the destructor takes them down in reverse. Decode and
 * CreateClip put a Mix_Chunk into a MixChunkPayload, and StartChannel gives that chunk to the
 * mixer channel of the same number. A tap is called through PostMix on the sound thread, so the
 * hook has to come off before the tap or the device goes away.
 */
#include "engine/audio/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 2;
constexpr int CHUNK_FRAMES = 1024;

// A decoded chunk, and the samples it points at when we made them ourselves
// (Mix_QuickLoad_RAW does not copy).
class MixChunkPayload final : public AudioClipPayload {
 public:
  MixChunkPayload(Mix_Chunk* chunk, std::vector<Uint8> samples)
      : chunk_(chunk), samples_(std::move(samples)) {}
  // Runs before samples_ is destroyed, so the mixer lets go of the chunk, and halts channels
  // playing it, while the samples still exist.
  ~MixChunkPayload() override { Mix_FreeChunk(chunk_); }
  // A copy would free the same chunk twice.
  MixChunkPayload(const MixChunkPayload&) = delete;
  MixChunkPayload& operator=(const MixChunkPayload&) = delete;

  Mix_Chunk* chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
  std::vector<Uint8> samples_;
};

// Maps 0 to 1 onto the mixer's 0 to 128, rounded to the nearest step: 0.5 becomes 64.
int ToMixVolume(float volume) {
  return static_cast<int>(std::lround(volume * static_cast<float>(MIX_MAX_VOLUME)));
}

}  // namespace

// Each failure undoes the steps that came before it, so a null result leaves nothing of this call
// running.
std::unique_ptr<SdlMixerDevice> SdlMixerDevice::Open(AudioClock clock) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("audio: no sound device ({}); sounds are silent", SDL_GetError());
    return nullptr;
  }
  // Without the Ogg decoder only WAV files load; that is worth a warning,
  // not silence.
  const int initFlags = Mix_Init(MIX_INIT_OGG);
  if ((initFlags & MIX_INIT_OGG) == 0) spdlog::warn("audio: no Ogg decoder ({})", Mix_GetError());
  if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, CHANNELS, CHUNK_FRAMES) != 0) {
    spdlog::warn("audio: cannot open the sound device ({}); sounds are silent", Mix_GetError());
    if (initFlags != 0) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The mixer starts with fewer channels of its own. Its count must match the one given to the
  // base class, since channel numbers are passed on unchanged.
  Mix_AllocateChannels(DEFAULT_CHANNELS);

  // The device may have given another format than asked for; clips are
  // measured in the one it has.
  int frequency = 0;
  Uint16 sampleFormat = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &sampleFormat, &channels);
  // The sample format carries its width in bits: 16 bits make 2 bytes per sample.
  AudioFormat format{frequency, channels, SDL_AUDIO_BITSIZE(sampleFormat) / 8};
  spdlog::info("audio: {} Hz, {} channels, {}-bit", format.sampleRate, format.channels,
               format.bytesPerSample * 8);
  // From here on the device owns what was started above, and its destructor needs initFlags to
  // know whether Mix_Quit is due.
  return std::make_unique<SdlMixerDevice>(PassKey{}, format, std::move(clock), initFlags);
}

SdlMixerDevice::SdlMixerDevice(PassKey, AudioFormat format, AudioClock clock, int mixInitFlags)
    : AudioDevice(format, std::move(clock), DEFAULT_CHANNELS), mixInitFlags_(mixInitFlags) {}

SdlMixerDevice::~SdlMixerDevice() {
  // The hook goes first, so the sound thread cannot call into a device that is being destroyed.
  // StopAll follows while the mixer is still open and virtual calls still reach this class.
  Mix_SetPostMix(nullptr, nullptr);
  StopAll();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  if (mixInitFlags_ != 0) Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipResult SdlMixerDevice::Decode(std::span<const std::byte> fileBytes, std::string name) {
  SDL_RWops* rw = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
  // The 1 makes the mixer close rw, on failure too. Mix_GetError is SDL's own error text, so the
  // message below also covers a null rw.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) return {nullptr, fmt::format("{}: {}", name, Mix_GetError())};
  // The chunk holds the whole sound in the device format: its byte length
  // gives the exact number of frames.
  const int64_t frames = chunk->alen / static_cast<Uint32>(format().bytesPerFrame());
  return {
      std::make_shared<AudioClip>(std::move(name), format().sampleRate, format().channels, frames,
                                  std::make_unique<MixChunkPayload>(chunk, std::vector<Uint8>{})),
      {}};
}

AudioClipResult SdlMixerDevice::CreateClip(std::span<const int16_t> samples, int channels,
                                           int sampleRate, std::string name) {
  // Beyond 255 channels the Uint8 cast below would wrap, and 5 samples in 2 channels would leave
  // half a frame.
  if (channels <= 0 || channels > 255 || sampleRate <= 0 ||
      samples.size() % static_cast<size_t>(channels) != 0) {
    return {nullptr, fmt::format("{}: samples do not make whole frames", name)};
  }
  SDL_AudioCVT cvt;
  const int built =
      SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), sampleRate, AUDIO_S16SYS,
                        static_cast<Uint8>(format().channels), format().sampleRate);
  if (built < 0) return {nullptr, fmt::format("{}: {}", name, SDL_GetError())};
  const size_t bytes = samples.size() * sizeof(int16_t);
  std::vector<Uint8> buffer(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(buffer.data(), samples.data(), bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
    return {nullptr, fmt::format("{}: {}", name, SDL_GetError())};
  }
  // len_cvt is filled in only by SDL_ConvertAudio; without a conversion the input length stands.
  const auto converted = static_cast<size_t>(built > 0 ? cvt.len_cvt : cvt.len);
  // Whole frames only: a converter may leave a part frame at the end.
  const size_t frameBytes = static_cast<size_t>(format().bytesPerFrame());
  buffer.resize(converted - converted % frameBytes);
  // The chunk points into buffer, so the buffer must have its final size by now. Moving the vector
  // into the payload below keeps its storage in place, and the pointer stays valid.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer.data(), static_cast<Uint32>(buffer.size()));
  if (!chunk) return {nullptr, fmt::format("{}: {}", name, Mix_GetError())};
  const auto frames = static_cast<int64_t>(buffer.size() / frameBytes);
  return {
      std::make_shared<AudioClip>(std::move(name), format().sampleRate, format().channels, frames,
                                  std::make_unique<MixChunkPayload>(chunk, std::move(buffer))),
      {}};
}

void SdlMixerDevice::SetMixTap(MixTap tap) {
  // Mix_SetPostMix holds the sound thread while it swaps the hook, so the
  // tap is never replaced halfway through a mix.
  Mix_SetPostMix(nullptr, nullptr);
  AudioDevice::SetMixTap(std::move(tap));
  // The parameter hides the method of the same name and has been moved from, hence this->. With no
  // tap the hook stays off.
  if (!this->tap()) return;
  // PostMix reads the stream as int16_t, so with another sample size the hook is not installed and
  // the stored tap is never called.
  if (format().bytesPerSample != 2) {
    spdlog::warn("audio: the device mixes {}-bit samples; its mix cannot be recorded",
                 format().bytesPerSample * 8);
    return;
  }
  Mix_SetPostMix(&SdlMixerDevice::PostMix, this);
}

// length is in bytes: 4096 are 2048 samples, or 1024 stereo frames. The span covers the mixer's
// own buffer and holds only during the call, and time spent in the tap delays the sound thread.
void SdlMixerDevice::PostMix(void* device, Uint8* stream, int length) {
  const auto* self = static_cast<const SdlMixerDevice*>(device);
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  self->tap()(std::span<const int16_t>(samples, static_cast<size_t>(length) / sizeof(int16_t)));
}

bool SdlMixerDevice::StartChannel(int channel, const AudioClip& clip, bool loop, float volume) {
  const auto* payload = dynamic_cast<const MixChunkPayload*>(clip.PayloadFor(*this));
  if (!payload) {
    spdlog::warn("audio: '{}' was not decoded by this device", clip.name());
    return false;
  }
  // Set before playing, so the first samples do not sound at the channel's previous volume.
  Mix_Volume(channel, ToMixVolume(volume));
  // The last argument counts repeats after the first play: 0 plays once, -1 repeats until the
  // channel is halted.
  if (Mix_PlayChannel(channel, payload->chunk(), loop ? -1 : 0) < 0) {
    spdlog::warn("audio: cannot play '{}': {}", clip.name(), Mix_GetError());
    return false;
  }
  return true;
}

void SdlMixerDevice::StopChannel(int channel) {
  Mix_HaltChannel(channel);
}

void SdlMixerDevice::PauseChannel(int channel, bool paused) {
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void SdlMixerDevice::SetChannelVolume(int channel, float volume) {
  Mix_Volume(channel, ToMixVolume(volume));
}

// Mix_Playing ignores pauses, so a paused channel does not count as finished.
bool SdlMixerDevice::ChannelFinished(int channel) const {
  return Mix_Playing(channel) == 0;
}

}  // namespace engine
