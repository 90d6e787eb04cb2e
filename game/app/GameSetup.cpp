/*
 * Registers the three scenes under their build indices, each with a factory that instantiates its
 * prefab, and then loads the loading scene. Making a scene is put off until its factory runs, and
 * a failure there is logged by InstantiateScene and leaves the world without the prefab's objects.
 */
#include "game/app/GameSetup.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/app/BackdropBands.h"
#include "game/core/SceneIndex.h"

namespace game {

bool InstantiateScene(engine::World& world, engine::Resources* resources, std::string_view path) {
  if (!resources) {
    spdlog::error("Scene {}: the program has no content to make it from", path);
    return false;
  }
  auto scene = resources->Load<engine::Prefab>(path);
  if (!scene) {
    spdlog::error("Scene {} cannot be made: {}", path, scene.ErrorText());
    return false;
  }
  engine::Instantiate(*scene.asset, world);
  return true;
}

void GameSetup::Start() {
  // Until a scene lays its own paper there (the loading screen has none),
  // the bands beside the game's picture are the diary's paper colour.
  if (engine::RenderSystem* render = runtime_.render())
    render->bands().setLook(BackdropBands::PaperLook());
  auto& scenes = runtime_.scenes();
  // The factories outlive this call, so they copy a plain pointer to the runtime and do not depend
  // on this GameSetup; the runtime itself must outlive them.
  engine::Runtime* runtime = &runtime_;
  const auto fromContent = [runtime](std::string_view path) {
    return [runtime, path](engine::World& world) {
      // Resources are asked for when the scene is made, not when it is registered. The path view
      // stays valid because the scene paths are constants.
      InstantiateScene(world, runtime->resources(), path);
    };
  };
  scenes.Register(static_cast<int>(Configs::SCENE_INDEX::LOAD), "Loading",
                  fromContent(LOADING_SCENE_PATH));
  scenes.Register(static_cast<int>(Configs::SCENE_INDEX::MAIN), "Main",
                  fromContent(MAIN_SCENE_PATH));
  scenes.Register(static_cast<int>(Configs::SCENE_INDEX::BATTLE), "Battle",
                  fromContent(BATTLE_SCENE_PATH));
  scenes.LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
}

}  // namespace game
