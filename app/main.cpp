// paperdoll: the game's program. Parses the command line, opens the player's
// data folder, builds the engine runtime, loads the content the code cannot
// do without (refusing to start when it is broken), builds the platform
// backend (a window, or offscreen drawing when headless) and runs the frame
// loop. With --validate-content it only checks the content and exits.
//
// Only the program's own output goes to stdout (--dump-prefs, --help, the
// content report); every message goes through the log, whose console half is
// stderr, once. Exit status: 0 a run that did what was asked, 1 the game
// could not run or a picture could not be saved, 2 the command line or the
// input script is wrong.

#include <SDL2/SDL.h>
#include <fmt/chrono.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "AutoplayRun.h"
#include "CommandLine.h"
#include "FramePlan.h"
#include "ServiceOptions.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/RequiredContent.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/DisplayCheck.h"
#include "engine/platform/InputScriptPlayer.h"
#include "engine/platform/LibraryMessages.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileTarget.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/DiaryShowcase.h"
#include "game/app/GameSetup.h"
#include "game/content/GameContentTypes.h"
#include "game/content/NamedContent.h"
#include "game/core/GameWorld.h"
#include "game/core/Palette.h"
#include "game/core/UserData.h"
#include "game/level/StoryRehearsal.h"
#include "game/services/ServiceHub.h"
#include "game/ui/DeveloperTools.h"
#include "game/wardrobe/WardrobeData.h"
#include "game/wardrobe/WardrobeSummary.h"
#include "services/remote_config/LocalRemoteConfig.h"

namespace {

// Set from the signal handler; the loop finishes the frame and exits cleanly.
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) {
  g_stopRequested = 1;
}

// The content the game runs on: --content-dir, else what the build cooked
// into "content" beside the program, else, for an installed game, the
// content laid out beside its bin folder (share/paperdoll/content), so an
// installed tree can be moved anywhere.
std::filesystem::path ContentFolder(const app::LaunchOptions& launch) {
  if (launch.contentDir) return *launch.contentDir;
  char* base = SDL_GetBasePath();
  if (!base) return "content";
  std::filesystem::path programFolder(base);
  SDL_free(base);
  if (!programFolder.has_filename()) programFolder = programFolder.parent_path();
  std::error_code error;
  const std::filesystem::path beside = programFolder / "content";
  if (std::filesystem::is_directory(beside, error)) return beside;
  const std::filesystem::path installed =
      programFolder.parent_path() / "share" / "paperdoll" / "content";
  if (std::filesystem::is_directory(installed, error)) return installed;
  return beside;
}

std::unique_ptr<engine::Resources> MakeResources(engine::ResourcesOptions options) {
  auto resources = std::make_unique<engine::Resources>(std::move(options));
  game::RegisterGameContentTypes(resources->types());
  return resources;
}

// --validate-content: every problem of the content, and an exit code for
// scripts. Opens no window and leaves the player's data alone.
int ValidateContent(const app::LaunchOptions& launch) {
  engine::ResourcesOptions options;
  options.contentRoot = ContentFolder(launch);
  const std::unique_ptr<engine::Resources> resources = MakeResources(std::move(options));
  const int result =
      engine::ValidateContentCommand(*resources, std::cout, game::ContentNamedByCode());
  if (result != 0) return result;
  // How much the book has to offer, so that sets that landed are seen counted.
  if (auto wardrobe = resources->Load<game::WardrobeData>(game::WardrobeData::RESOURCE_PATH)) {
    std::cout << game::WardrobeSummary(*wardrobe) << '\n';
  }
  return result;
}

// The content the code names must load before any scene does: a level
// that finds its story broken halfway through is worse than a game that
// says at once which file to fix.
bool RequiredContentLoads(engine::Resources& resources) {
  const engine::ContentErrors problems =
      engine::LoadRequiredContent(resources, game::ContentNamedByCode());
  if (problems.empty()) return true;
  spdlog::error("Required content in {} is broken, the game cannot start:",
                resources.contentRoot().string());
  for (const engine::ContentError& problem : problems) spdlog::error("  {}", problem.ToString());
  return false;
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
  if (launch.version) {
    std::cout << "paperdoll " << PDD_VERSION << "\n";
    return 0;
  }
  engine::InitConsoleLogging(launch.verbose);
  engine::RouteLibraryMessagesToLog();
  if (launch.validateContent) return ValidateContent(launch);

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  const engine::ResolvedDataFolder data = engine::ResolveDataFolder(launch.dataDir);
  if (!data.usable()) {
    spdlog::error("The data folder {} cannot be used: {}", data.folder.string(), data.problem);
    return 1;
  }
  const std::filesystem::path& dataFolder = data.folder;
  engine::InitLogging(dataFolder, launch.verbose);
  spdlog::info("Paper Doll Diary starting; data folder {}", dataFolder.string());
  // Before anything writes: what a killed run was writing is no use now.
  engine::RemoveStaleTemporaryFiles(dataFolder);

  const app::FramePlan plan = app::PlanFrames(launch);
  if (!plan.problems.empty()) {
    for (const std::string& problem : plan.problems) spdlog::error("{}", problem);
    engine::ShutdownLogging();
    return 2;
  }
  // Before the sound device and the content, so a run that cannot be seen
  // stops at once.
  if (!launch.headless) {
    if (!engine::FindDisplay()) {
      spdlog::error("No display: run with --headless, or under a display");
      engine::ShutdownLogging();
      return 1;
    }
  }

  int exitCode = 0;
  {
    engine::RuntimeOptions options;
    options.headless = launch.headless;
    options.seed = launch.seed.value_or(0);
    options.dataFolder = dataFolder;
    engine::Runtime runtime(options);
    // The game's managers and helpers find the engine's parts through it.
    game::GameWorld gameWorld(runtime.world());
    spdlog::info("Random seed {}", runtime.seed());
    if (launch.clock) {
      runtime.wallClock().StartAt(*launch.clock);
      spdlog::info("Local clock starts at {:%Y-%m-%d %H:%M:%S}", runtime.wallClock().LocalNow());
    }

    engine::PlatformOptions platformOptions;
    platformOptions.headless = launch.headless;
    platformOptions.windowSize = launch.window;
    if (launch.window) platformOptions.headlessSize = *launch.window;
    platformOptions.openingColour = glm::u8vec4(glm::round(game::palette::PAPER * 255.0f));
    // The window opens (showing the paper) before the content loads, so the
    // player sees the game start at once. Destroyed before the runtime, as
    // the backend requires; null with the reason already logged.
    std::unique_ptr<engine::SdlPlatform> platform =
        engine::SdlPlatform::Create(runtime, platformOptions);
    if (!platform) exitCode = 1;

    // Scenes, templates and stories are all content: without it there is no
    // game, and the window closes again before any scene is drawn.
    if (platform) {
      const std::filesystem::path content = ContentFolder(launch);
      std::error_code error;
      if (!std::filesystem::is_directory(content, error)) {
        spdlog::error("There is no content folder {}, the game cannot start", content.string());
        exitCode = 1;
      } else {
        runtime.SetResources(MakeResources(
            engine::ResourcesOptions{.contentRoot = content, .audio = &runtime.audio()}));
        if (!RequiredContentLoads(*runtime.resources())) exitCode = 1;
      }
      if (exitCode != 0) platform.reset();
    }
    if (platform) {
      // From the first frame: headless, the exact mix in game time.
      std::optional<engine::AudioRecorder> recorder;
      if (launch.recordAudio) recorder.emplace(runtime.audio().device());
      // --lang is the player's choice made before the start, so the
      // device's language does not override it, now or later.
      if (launch.language) {
        game::UserData::SetCurrentLanguage(1);
        game::UserData::SetLanguageId(*launch.language);
      }
      game::GameSetup setup(runtime);
      setup.Start();
      if (launch.dev) {
        engine::GameObject& tools = runtime.world().CreateObject("DeveloperTools");
        runtime.world().DontDestroyOnLoad(tools);
        tools.AddComponent<game::DeveloperTools>();
      }
      if (launch.devStory) {
        engine::GameObject& rehearsal = runtime.world().CreateObject("StoryRehearsal");
        runtime.world().DontDestroyOnLoad(rehearsal);
        rehearsal.AddComponent<game::StoryRehearsal>().SetStoryId(*launch.devStory);
      }
      if (launch.devDiary) {
        engine::GameObject& showcase = runtime.world().CreateObject("DiaryShowcase");
        runtime.world().DontDestroyOnLoad(showcase);
        showcase.AddComponent<game::DiaryShowcase>();
      }
      if (launch.remoteConfig) {
        if (auto* hub = game::ServiceHub::Instance()) {
          hub->SetRemoteConfig(std::make_unique<services::LocalRemoteConfig>(*launch.remoteConfig));
        }
      }
      app::ApplyServiceOptions(launch);
      app::AutoplayRun autoplay(runtime, *platform, launch);
      engine::InputScriptPlayer script(runtime, *platform, plan.actions);
      engine::RunFrames(
          runtime, *platform, launch.frames,
          [&autoplay] { return g_stopRequested != 0 || autoplay.StopRequested(); },
          autoplay.Wrap(script.Hooks()));
      // Each failure is logged with its reason where it happened.
      if (script.failedShots() > 0) exitCode = 1;
      if (autoplay.ExitCode() != 0) exitCode = 1;
      if (launch.screenshot) {
        // Checked again at the moment of writing: what is at the path may
        // have changed (into a link, a FIFO, a device) since the start.
        if (const std::string problem = engine::ProblemWritingFile(*launch.screenshot);
            !problem.empty()) {
          spdlog::error("--screenshot {}: {}", launch.screenshot->string(), problem);
          exitCode = 1;
        } else if (!platform->SaveScreenshot(*launch.screenshot)) {
          exitCode = 1;
        }
      }
      if (recorder && !recorder->Finish(*launch.recordAudio)) {
        spdlog::error("Could not save the sound to {}", launch.recordAudio->string());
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
