#pragma once
// Spoken lines: one WAV per clip and language, made at build time when a
// speech synthesizer is installed (see cmake/Voices.cmake) and found by
// resource path "Voice/<language code>/<clip id>". Voice lines are optional:
// a clip that is not there is simply not heard, and its line is shown as
// usual.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace game::VoiceLines {

// "en", "vi", "ru", "pt" or "id" for language ids 0..4; English otherwise.
std::string_view LanguageCode(int languageId);
std::string PathOf(std::string_view clipId, int languageId);
// The clip in that language, or null when there is none (or no content).
std::shared_ptr<const engine::AudioClip> Find(std::string_view clipId, int languageId);

}  // namespace game::VoiceLines
