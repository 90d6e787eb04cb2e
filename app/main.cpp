// paperdoll: the game's program. Parses the command line, opens the player's
// data folder, builds the engine runtime and runs the frame loop.

#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "CommandLine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/GameSetup.h"

namespace {

// Set from the signal handler; the loop finishes the frame and exits cleanly.
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) {
  g_stopRequested = 1;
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

    game::GameSetup setup(runtime);
    setup.Start();
    for (int64_t frame = 0; !g_stopRequested; ++frame) {
      if (launch.frames && frame >= *launch.frames) break;
      runtime.Tick();
    }

    if (launch.dumpPrefs)
      std::cout << runtime.store().ToJson().dump(2, ' ', false,
                                                 nlohmann::json::error_handler_t::replace)
                << std::endl;
  }
  engine::ShutdownLogging();
  return exitCode;
}
