// The game's real scenes, run headless from the build's cooked content with
// drawing switched off (as headless runs do when nobody looks): the CPU time
// of one frame of the engine and the game, and the memory each scene holds.
//
//   BM_HomeSceneFrame   a frame of the main scene once the loading screen is
//                       over (the doll selection with the consent dialog on
//                       a fresh data folder): update, routines, tweens, the
//                       interface, everything but the rasterizer
//   counters            resident memory after the loading scene and after the
//                       main scene have been built (MB)

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/RequiredContent.h"
#include "engine/content/Resources.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/app/GameSetup.h"
#include "game/content/GameContentTypes.h"
#include "game/content/NamedContent.h"
#include "game/core/GameWorld.h"

namespace {

std::filesystem::path ContentFolder() {
  char* base = SDL_GetBasePath();
  std::filesystem::path folder = base ? std::filesystem::path(base) : std::filesystem::path();
  SDL_free(base);
  return folder / ".." / "content";
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

struct HeadlessGame {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "paperdoll-scene-benchmark";
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<game::GameWorld> gameWorld;
  std::unique_ptr<engine::SdlPlatform> platform;
  double loadingMegabytes = 0.0;
  double mainMegabytes = 0.0;
  bool ready = false;

  HeadlessGame() {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.headless = true, .seed = 7, .dataFolder = data});
    gameWorld = std::make_unique<game::GameWorld>(runtime->world());
    auto resources = std::make_unique<engine::Resources>(
        engine::ResourcesOptions{.contentRoot = ContentFolder(), .audio = &runtime->audio()});
    game::RegisterGameContentTypes(resources->types());
    runtime->SetResources(std::move(resources));
    if (!engine::LoadRequiredContent(*runtime->resources(), game::ContentNamedByCode()).empty()) {
      return;
    }
    engine::PlatformOptions headless;
    headless.headless = true;
    platform = engine::SdlPlatform::Create(*runtime, headless);
    if (!platform) return;
    game::GameSetup(*runtime).Start();
    runtime->Tick();
    loadingMegabytes = ResidentMegabytes();
    // The loading screen runs ten seconds, then the main scene is built.
    for (int frame = 0; frame < 900; ++frame) runtime->Tick();
    mainMegabytes = ResidentMegabytes();
    const engine::SceneInfo* shown = runtime->world().FindScene(runtime->world().activeScene());
    ready = shown && shown->name == "Main";
  }
  ~HeadlessGame() {
    platform.reset();
    gameWorld.reset();
    runtime.reset();
    std::filesystem::remove_all(data);
  }
};

void BM_HomeSceneFrame(benchmark::State& state) {
  HeadlessGame game;
  if (!game.ready) {
    state.SkipWithError("the game did not reach its main scene from the build's content");
    return;
  }
  for (auto _ : state) game.runtime->Tick();
  state.counters["loading_scene_MB"] = game.loadingMegabytes;
  state.counters["main_scene_MB"] = game.mainMegabytes;
}
BENCHMARK(BM_HomeSceneFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
