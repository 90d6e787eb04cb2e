#include "game/app/LevelSetup.h"

#include <spdlog/spdlog.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SFXManager.h"
#include "game/core/ObjectsManager.h"
#include "game/level/LevelBuilder.h"

namespace game {

void LevelSetup::Awake() {
  if (ObjectsManager* objects = ObjectsManager::Instance()) {
    effectSounds_ = objects->OnPlaySound().Subscribe([](Configs::SOUND_INDEX sound) {
      if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound);
    });
  }
  engine::Camera* camera = mainCamera.get();
  if (!camera) {
    spdlog::error("LevelSetup on \"{}\" has no main camera: the level is not built",
                  gameObject().name());
    return;
  }
  BuildLevel(world(), *camera, assets);
}

void LevelSetup::OnDestroy() {
  effectSounds_.Unsubscribe();
}

}  // namespace game
