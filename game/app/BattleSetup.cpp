/*
 * Checks on waking that the scene names a camera, a controller and every prefab, then passes them
 * to BuildBattle; if one is missing it logs an error and builds nothing. The effects' sounds are
 * hooked up before those checks, so they play even when no battle is built.
 */
#include "game/app/BattleSetup.h"

#include <spdlog/spdlog.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SFXManager.h"
#include "game/battle/BattleController.h"
#include "game/core/ObjectsManager.h"

namespace game {

void BattleSetup::Awake() {
  if (ObjectsManager* objects = ObjectsManager::Instance()) {
    effectSounds_ = objects->OnPlaySound().Subscribe([](Configs::SOUND_INDEX sound) {
      if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound);
    });
  }
  engine::Camera* camera = mainCamera.get();
  BattleController* battle = controller.get();
  if (!camera || !battle) {
    spdlog::error("BattleSetup on \"{}\" lacks its camera or its controller: no battle",
                  gameObject().name());
    return;
  }
  // BuildBattle dereferences several of these without a test, so a missing one has to stop here.
  if (!prefabs.hand || !prefabs.tutorialHand || !prefabs.fashionBook || !prefabs.emoteBubble ||
      !prefabs.doll || !prefabs.itemSetPage || !prefabs.pageItem || !prefabs.themeRoller ||
      !prefabs.bgSplitLeft || !prefabs.bgSplitRight || !prefabs.battleHeader ||
      !prefabs.battleResult || !prefabs.scoreBoard) {
    spdlog::error("BattleSetup on \"{}\" is missing a prefab: no battle", gameObject().name());
    return;
  }
  BattleScreenPlaces places;
  for (const engine::Handle<engine::GameObject>& place : scoreBoardPlaces) {
    // An empty handle keeps its slot as null, and the builder passes over it.
    places.scoreBoards.push_back(place ? &place->transform() : nullptr);
  }
  BuildBattle(world(), *camera, assets, prefabs, places, *battle);
}

void BattleSetup::OnDestroy() {
  // Ends the subscription made in Awake, as the effects manager may outlast this component.
  effectSounds_.Unsubscribe();
}

}  // namespace game
