/*
 * Connects the shared effect cues to the sound manager and then builds the level, but only once
 * the camera and every listed prefab are known to be there. The cues are connected first, so they
 * sound even when the level is not built.
 */
#include "game/app/LevelSetup.h"

#include <spdlog/spdlog.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SFXManager.h"
#include "game/core/ObjectsManager.h"

namespace game {

void LevelSetup::Awake() {
  if (ObjectsManager* objects = ObjectsManager::Instance()) {
    effectSounds_ = objects->OnPlaySound().Subscribe([](Configs::SOUND_INDEX sound) {
      // Looked up at each cue, so the sound manager may come later than this subscription or be
      // gone.
      if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound);
    });
  }
  engine::Camera* camera = mainCamera.get();
  if (!camera) {
    spdlog::error("LevelSetup on \"{}\" has no main camera: the level is not built",
                  gameObject().name());
    return;
  }
  // Everything is checked before building starts, so a missing prefab leaves no half-made level.
  if (!prefabs.hand || !prefabs.tutorialHand || !prefabs.fashionBook || !prefabs.emoteBubble ||
      !prefabs.doll || !prefabs.selectionScreen || !prefabs.itemSetPage || !prefabs.pageItem ||
      !prefabs.diary || !prefabs.dollPhoto) {
    spdlog::error("LevelSetup on \"{}\" is missing a prefab: the level is not built",
                  gameObject().name());
    return;
  }
  BuildLevel(world(), *camera, assets, prefabs);
}

void LevelSetup::OnDestroy() {
  effectSounds_.Unsubscribe();
}

}  // namespace game
