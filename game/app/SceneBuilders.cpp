#include "game/app/SceneBuilders.h"

#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"

namespace game {

void BuildLoadingScene(engine::World& world) {
  // The long-lived object: it carries the application managers for the whole run.
  engine::GameObject& managers = world.CreateObject("GameManager");
  world.DontDestroyOnLoad(managers);
  managers.AddComponent<UserData>();
  managers.AddComponent<GameManager>();
}

void BuildMainScene(engine::World& world) {
  world.CreateObject("MainScene");
}

void BuildBattleScene(engine::World& world) {
  world.CreateObject("BattleScene");
}

}  // namespace game
