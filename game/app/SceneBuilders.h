#pragma once
// The content of the three scenes by build index, until scenes are data.
// `contentFolder` holds the cooked content of the build; pieces it lacks are
// painted in code.

#include <filesystem>

#include "game/core/Configs.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace game {

// The start-up scene: the long-lived object with the application managers
// (services, player data, interface, loading screen, event system).
void BuildLoadingScene(engine::World& world, const std::filesystem::path& contentFolder = {});
// The home and story scene: the main camera, the scene object manager and
// the home backdrop.
void BuildMainScene(engine::World& world, const std::filesystem::path& contentFolder = {});
// The fashion battle scene: its camera and backdrop.
void BuildBattleScene(engine::World& world, const std::filesystem::path& contentFolder = {});

// The main camera's vertical field of view for a screen of `aspect` (width
// over height): 50 degrees, or 60 on screens taller than 9:16 so that the
// stage still fits across.
float MainCameraFieldOfView(float aspect);
engine::Camera& BuildMainCamera(engine::World& world);

}  // namespace game
