/*
 * A body for the pure virtual PlaySound, which overrides can call by name; silent without a sound
 * manager.
 */
#include "game/wardrobe/WardrobeHost.h"

#include "game/audio/SFXManager.h"
#include "game/audio/SoundIndex.h"

namespace game {

void WardrobeHost::PlaySound(Configs::SOUND_INDEX sound) {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound);
}

}  // namespace game
