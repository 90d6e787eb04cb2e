/*
 * Registers UIManager with its curtain and its HUD prefab, both bound to accessor pairs, so loaded
 * values go through the manager's setters.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/ui/UIManager.h"

namespace game::scene_types {

void RegisterUIManager(engine::ComponentRegistry& types) {
  types.RegisterComponent<UIManager>("UIManager")
      .Field("curtain", &UIManager::curtainArt, &UIManager::SetCurtainArt)
      .Field("hud", &UIManager::hudPrefab, &UIManager::SetHudPrefab);
}

}  // namespace game::scene_types
