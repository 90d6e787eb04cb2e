#pragma once
// Puts the game into a runtime: registers the three scenes, each made from
// its scene prefab (content/Scenes/*.json) through the runtime's Resources,
// and loads the start-up scene, whose long-lived object carries the
// application managers.
//
// A scene that cannot be made (no Resources, or a scene file with errors)
// logs every problem, each naming the file and the field, and stays empty:
// the program checks its required content before it starts, so this only
// shows in tools and tests that run without it.

#include <string_view>

namespace engine {
class Resources;
class Runtime;
class World;
}  // namespace engine

namespace game {

// Resource paths of the scenes by build index.
inline constexpr std::string_view LOADING_SCENE_PATH = "Scenes/Loading";
inline constexpr std::string_view MAIN_SCENE_PATH = "Scenes/Main";
inline constexpr std::string_view BATTLE_SCENE_PATH = "Scenes/Battle";

// Instantiates the scene prefab at `path` into `world`; false (and logged)
// when it cannot.
bool InstantiateScene(engine::World& world, engine::Resources* resources, std::string_view path);

class GameSetup {
 public:
  // The content comes from the runtime's Resources.
  explicit GameSetup(engine::Runtime& runtime) : runtime_(runtime) {}
  void Start();

 private:
  engine::Runtime& runtime_;
};

}  // namespace game
