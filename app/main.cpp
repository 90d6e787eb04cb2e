// paperdoll: the game's program. Parses the command line, opens the player's
// data folder, builds the engine runtime and the platform backend (a window,
// or offscreen drawing when headless) and runs the frame loop.

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>

#include "CommandLine.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/GameSetup.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/GameContentTypes.h"

namespace {

// Set from the signal handler; the loop finishes the frame and exits cleanly.
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) {
  g_stopRequested = 1;
}

// The build cooks the game's content into "content" beside the program.
std::filesystem::path ContentFolder() {
  std::filesystem::path folder;
  if (char* base = SDL_GetBasePath()) {
    folder = std::filesystem::path(base) / "content";
    SDL_free(base);
  }
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
    spdlog::info("No cooked content beside the program; every picture is painted in code");
    return {};
  }
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::cerr << "paperdoll: " << parsed.error << "\n\n" << app::UsageText();
    return 2;
  }
  const app::LaunchOptions& launch = parsed.options;
  if (launch.help) {
    std::cout << app::UsageText();
    return 0;
  }

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  const auto dataFolder = engine::ResolveDataFolder(launch.dataDir);
  engine::InitLogging(dataFolder, launch.verbose);
  spdlog::info("Paper Doll Diary starting; data folder {}", dataFolder.string());

  int exitCode = 0;
  {
    engine::RuntimeOptions options;
    options.headless = launch.headless;
    options.seed = launch.seed.value_or(0);
    options.dataFolder = dataFolder;
    engine::Runtime runtime(options);
    spdlog::info("Random seed {}", runtime.seed());

    engine::PlatformOptions platformOptions;
    platformOptions.headless = launch.headless;
    platformOptions.windowSize = launch.window;
    if (launch.window) platformOptions.headlessSize = *launch.window;
    // Destroyed before the runtime, as the backend requires.
    std::unique_ptr<engine::SdlPlatform> platform =
        engine::SdlPlatform::Create(runtime, platformOptions);
    if (!platform) {
      spdlog::error("Could not open the {}", launch.headless ? "offscreen picture" : "window");
      exitCode = 1;
    } else {
      const std::filesystem::path content = ContentFolder();
      if (!content.empty()) {
        auto resources = std::make_unique<engine::Resources>(
            engine::ResourcesOptions{.contentRoot = content, .audio = &runtime.audio()});
        game::RegisterGameContentTypes(resources->types());
        runtime.SetResources(std::move(resources));
      }
      game::GameSetup setup(runtime, content);
      setup.Start();
      if (launch.autoplay) {
        // Lives through every scene load, like the player's finger.
        engine::GameObject& player = runtime.world().CreateObject("AutoPlayer");
        runtime.world().DontDestroyOnLoad(player);
        player.AddComponent<game::AutoPlayer>();
      }
      engine::RunFrames(runtime, *platform, launch.frames, [] { return g_stopRequested != 0; });
      if (launch.screenshot && !platform->SaveScreenshot(*launch.screenshot)) {
        spdlog::error("Could not save the screenshot to {}", launch.screenshot->string());
        exitCode = 1;
      }
    }

    if (launch.dumpPrefs)
      std::cout << runtime.store().ToJson().dump(2, ' ', false,
                                                 nlohmann::json::error_handler_t::replace)
                << std::endl;
  }
  engine::ShutdownLogging();
  return exitCode;
}
