/*
 * Registers the sound manager's three clip lists as content fields and attaches a validator to
 * them. The validator checks the size of each list first, then walks all three for empty entries,
 * so one run can report both kinds of fault.
 */
#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Validator.h"
#include "game/audio/SFXManager.h"
#include "game/content/GameContentTypes.h"
#include "game/core/SoundIndex.h"

namespace game {
namespace {

// The music tracks the game asks for by number: the story's and the battle's two.
constexpr size_t MUSIC_TRACKS = 3;

// An empty entry is reported under its own index, so a gap in the third place of `listBg` reads
// "listBg[2]".
void CheckClipList(const SFXManager::ClipList& clips, const char* field,
                   engine::ValidationReport& report) {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (!clips[i]) report.Error(fmt::format("{}[{}]", field, i), "names no sound");
  }
}

void CheckSoundManager(const SFXManager& sfx, engine::ValidationReport& report) {
  const size_t cues = static_cast<size_t>(Configs::SOUND_INDEX_COUNT);
  // The count must match exactly: a surplus clip is as much an error as a missing one.
  if (sfx.listSound().size() != cues) {
    report.Error("listSound", fmt::format("holds {} clips; there is one per sound cue, {} in all",
                                          sfx.listSound().size(), cues));
  }
  // This is a minimum, so more tracks than three pass.
  if (sfx.listBg().size() < MUSIC_TRACKS) {
    report.Error("listBg", fmt::format("holds {} music tracks, the game plays {}",
                                       sfx.listBg().size(), MUSIC_TRACKS));
  }
  if (sfx.listStarSFX().empty()) report.Error("listStarSFX", "needs at least one star sound");
  CheckClipList(sfx.listSound(), "listSound", report);
  CheckClipList(sfx.listBg(), "listBg", report);
  CheckClipList(sfx.listStarSFX(), "listStarSFX", report);
}

}  // namespace

void RegisterAudioContentTypes(engine::ComponentRegistry& types) {
  types.RegisterComponent<SFXManager>("SFXManager")
      .Field("listBg", &SFXManager::listBg, &SFXManager::setListBg)
      .Field("listSound", &SFXManager::listSound, &SFXManager::setListSound)
      .Field("listStarSFX", &SFXManager::listStarSFX, &SFXManager::setListStarSFX);
  types.AddValidator<SFXManager>("SFXManager", CheckSoundManager);
}

}  // namespace game
