#include "game/app/GameSetup.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/app/SceneBuilders.h"

namespace game {

void GameSetup::Start() {
  auto& scenes = runtime_.scenes();
  scenes.Register(static_cast<int>(Configs::SCENE_INDEX::LOAD), "Loading", BuildLoadingScene);
  scenes.Register(static_cast<int>(Configs::SCENE_INDEX::MAIN), "Main", BuildMainScene);
  scenes.Register(static_cast<int>(Configs::SCENE_INDEX::BATTLE), "Battle", BuildBattleScene);
  scenes.LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
}

}  // namespace game
