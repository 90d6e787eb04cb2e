/*
 * Lets the game play itself inside the frame loop and turns the outcome into an exit code. The
 * constructor adds the player; the loop polls StopRequested and calls the wrapped hooks, which
 * save shots and count failures; ExitCode is read after the loop. The hooks keep a pointer to this
 * object, so it must outlive them.
 */
#include "AutoplayRun.h"

#include <spdlog/spdlog.h>

#include <iostream>

#include "CommandLine.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace app {

AutoplayRun::AutoplayRun(engine::Runtime& runtime, engine::SdlPlatform& platform,
                         const LaunchOptions& launch)
    : platform_(platform), routeGiven_(!launch.route.empty()) {
  if (!launch.autoplay) return;
  // Lives through every scene load, like the player's finger.
  engine::GameObject& object = runtime.world().CreateObject("AutoPlayer");
  runtime.world().DontDestroyOnLoad(object);
  auto& player = object.AddComponent<game::AutoPlayer>();
  if (routeGiven_) player.SetRoute(launch.route, launch.shotsDir);
  player_ = engine::Handle<game::AutoPlayer>(&player);
}

// Without a route, or once the player is gone, this stays false and the run goes on.
bool AutoplayRun::StopRequested() const {
  const game::AutoPlayer* player = player_.get();
  return routeGiven_ && player && (player->Finished() || player->Stuck());
}

engine::FrameHooks AutoplayRun::Wrap(engine::FrameHooks hooks) {
  hooks.afterFrame = [this, after = std::move(hooks.afterFrame)](int64_t frame) {
    // The wrapped hook goes first, and it may be empty.
    if (after) after(frame);
    game::AutoPlayer* player = player_.get();
    if (!player) return;
    if (const auto shot = player->TakeShotRequest(); shot && !platform_.SaveScreenshot(*shot)) {
      ++failedShots_;
    }
  };
  return hooks;
}

int AutoplayRun::ExitCode() const {
  // A shot that could not be saved fails the run even when the route was finished.
  if (failedShots_ > 0) return 1;
  if (!routeGiven_) return 0;
  const game::AutoPlayer* player = player_.get();
  if (player && player->Finished()) return 0;
  std::string why;
  if (!player) {
    why = "the autoplay is gone";
  } else if (player->Stuck()) {
    why = player->StuckReason();
  } else {
    why = "the frames ran out while it was " + player->Step();
  }
  spdlog::error("Autoplay: the route was not done: {}", why);
  std::cerr << "paperdoll: the autoplay's route was not done: " << why << "\n";
  return 1;
}

}  // namespace app
