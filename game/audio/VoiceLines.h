#pragma once
// Spoken lines: one WAV per clip and language, made at build time when a
// speech synthesizer is installed (see cmake/Voices.cmake and tools/voice)
// and found by resource path "Voice/<language code>/<clip id>". Dialog
// assets name their clips by that path (LocalizeSO.h). Voice lines are
// optional: a clip that is not there is simply not heard, and its line is
// shown as usual.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace game::VoiceLines {

// "en", "vi", "ru", "pt" or "id" for language ids 0..4; English otherwise.
std::string_view LanguageCode(int languageId);
// "Voice/<code>/": where the clips of a language are.
std::string FolderOf(int languageId);
std::string PathOf(std::string_view clipId, int languageId);
// The clip in that language, or null when there is none (or no content).
std::shared_ptr<const engine::AudioClip> Find(std::string_view clipId, int languageId);
// The clip at a resource path; null for an empty path, a clip that was not
// made, or no content.
std::shared_ptr<const engine::AudioClip> Load(std::string_view resourcePath);

}  // namespace game::VoiceLines
