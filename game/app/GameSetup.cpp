#include "game/app/GameSetup.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/app/SceneBuilders.h"

namespace game {

void GameSetup::Start() {
  auto& scenes = runtime_.scenes();
  const std::filesystem::path content = contentFolder_;
  scenes.Register(static_cast<int>(Configs::SCENE_INDEX::LOAD), "Loading",
                  [content](engine::World& world) { BuildLoadingScene(world, content); });
  scenes.Register(static_cast<int>(Configs::SCENE_INDEX::MAIN), "Main",
                  [content](engine::World& world) { BuildMainScene(world, content); });
  scenes.Register(static_cast<int>(Configs::SCENE_INDEX::BATTLE), "Battle",
                  [content](engine::World& world) { BuildBattleScene(world, content); });
  scenes.LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
}

}  // namespace game
