/*
 * Keeps one voice slot per mixer channel and works out positions from the clock, while virtual
 * hooks make the backend start, stop and pause channels. Start picks a channel whose voice has
 * ended, starts the backend and stamps the slot with a fresh serial; an id matches only while that
 * serial is in its slot. Each change of a pause flag on a live voice has to be followed by
 * UpdateCounting, or its position would jump. An ended voice keeps its clip in the slot until
 * Start reuses the channel or a stop releases it.
 */
#include "engine/audio/AudioDevice.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioDevice::AudioDevice(AudioFormat format, AudioClock clock, int channels)
    : format_(format), clock_(std::move(clock)), voices_(std::max(1, channels)) {
  if (!clock_) clock_ = [] { return 0.0; };
}

AudioDevice::~AudioDevice() = default;

const AudioDevice::Voice* AudioDevice::Find(VoiceId id) const {
  if (id.channel < 0 || id.channel >= channelCount()) return nullptr;
  const Voice& v = voices_[id.channel];
  return v.clip && v.serial == id.serial ? &v : nullptr;
}

AudioDevice::Voice* AudioDevice::Find(VoiceId id) {
  return const_cast<Voice*>(static_cast<const AudioDevice&>(*this).Find(id));
}

// A voice started at 10 s, paused at 12 and resumed at 15 has pausedTotal 3, so at 16 it reads 16
// - 10 - 3 = 3 s. While it was paused it read 12 - 10 = 2 s.
double AudioDevice::Elapsed(const Voice& v) const {
  const double until = Counting(v) ? clock_() : v.pausedAt;
  return std::max(0.0, until - v.startedAt - v.pausedTotal);
}

bool AudioDevice::Ended(int channel, const Voice& v) const {
  if (!v.clip) return true;
  if (ChannelFinished(channel)) return true;
  if (v.loop) return false;
  // Positions are whole samples: within half a sample of the end is the end.
  // This also absorbs the rounding of a clock summed from frame times.
  const double halfSample = 0.5 / v.clip->sampleRate();
  return Elapsed(v) >= v.clip->length() - halfSample;
}

void AudioDevice::Release(int channel) {
  voices_[channel] = Voice{};
}

VoiceId AudioDevice::Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
  if (!clip) return {};
  int channel = -1;
  for (int i = 0; i < channelCount() && channel < 0; ++i) {
    if (Ended(i, voices_[i])) channel = i;
  }
  if (channel < 0) {
    spdlog::debug("audio: every channel is busy, '{}' is not played", clip->name());
    return {};
  }
  if (voices_[channel].clip) StopChannel(channel);  // ended but not yet released
  // Clearing the slot before the backend starts means a refused start leaves the channel free.
  Release(channel);
  if (!StartChannel(channel, *clip, loop, std::clamp(volume, 0.0f, 1.0f))) return {};

  Voice& v = voices_[channel];
  v.serial = nextSerial_++;
  v.clip = std::move(clip);
  v.loop = loop;
  v.startedAt = clock_();
  // Under a global pause the new voice is not counting yet: pausedAt equal to startedAt holds it
  // at 0 s until the resume adds the whole wait to pausedTotal.
  v.pausedAt = v.startedAt;
  if (allPaused_) PauseChannel(channel, true);
  return VoiceId{channel, v.serial};
}

void AudioDevice::Stop(VoiceId voice) {
  if (!Find(voice)) return;
  StopChannel(voice.channel);
  Release(voice.channel);
}

void AudioDevice::StopAll() {
  for (int i = 0; i < channelCount(); ++i) {
    if (voices_[i].clip) {
      StopChannel(i);
      Release(i);
    }
  }
}

// Takes the counting state from before the flag changed. A voice held by both its own pause and
// the global one stays uncounted when one of them lifts, so pausedAt must keep its first value.
void AudioDevice::UpdateCounting(Voice& v, bool wasCounting) {
  const bool counting = Counting(v);
  if (wasCounting == counting) return;
  const double now = clock_();
  if (counting) {
    v.pausedTotal += now - v.pausedAt;
  } else {
    v.pausedAt = now;
  }
}

void AudioDevice::SetPaused(VoiceId voice, bool paused) {
  Voice* v = Find(voice);
  if (!v || v->paused == paused || Ended(voice.channel, *v)) return;
  const bool wasCounting = Counting(*v);
  v->paused = paused;
  UpdateCounting(*v, wasCounting);
  // During a global pause the channel is already held; SetAllPaused(false) later resumes just the
  // voices whose own flag is clear.
  if (!allPaused_) PauseChannel(voice.channel, paused);
}

void AudioDevice::SetAllPaused(bool paused) {
  if (allPaused_ == paused) return;
  // Which voices still sound, judged before the switch changes their clocks.
  std::vector<int> live;
  std::vector<bool> wasCounting;
  for (int i = 0; i < channelCount(); ++i) {
    if (Ended(i, voices_[i])) continue;
    live.push_back(i);
    wasCounting.push_back(Counting(voices_[i]));
  }
  allPaused_ = paused;
  for (size_t k = 0; k < live.size(); ++k) {
    Voice& v = voices_[live[k]];
    UpdateCounting(v, wasCounting[k]);
    if (!v.paused) PauseChannel(live[k], paused);
  }
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
  if (Find(voice)) SetChannelVolume(voice.channel, std::clamp(volume, 0.0f, 1.0f));
}

bool AudioDevice::IsActive(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && !Ended(voice.channel, *v);
}

bool AudioDevice::IsPaused(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && !Ended(voice.channel, *v) && (v->paused || allPaused_);
}

double AudioDevice::Position(VoiceId voice) const {
  const Voice* v = Find(voice);
  if (!v || Ended(voice.channel, *v)) return 0.0;
  const double elapsed = Elapsed(*v);
  const double length = v->clip->length();
  // Elapsed time keeps growing across loops: 7 s into a 3 s loop reads as 1 s. The length check
  // avoids fmod by zero, which gives NaN.
  if (v->loop && length > 0.0) return std::fmod(elapsed, length);
  return std::min(elapsed, length);
}

int AudioDevice::activeVoiceCount() const {
  int count = 0;
  for (int i = 0; i < channelCount(); ++i) {
    if (!Ended(i, voices_[i])) ++count;
  }
  return count;
}

}  // namespace engine
