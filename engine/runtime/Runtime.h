#pragma once
// One running instance of the engine: clock, objects and scenes, timed
// sequences, tweens, input, the random source and the player's store.
//
// It assembles the parts and ticks them; the objects of its world reach the
// parts through World::services(), which the runtime keeps up to date.
// Nothing reaches a runtime but through the one who made it: several can live
// side by side (tests make their own). The frame order of Tick() is:
//   input -> scene loads -> Start/Update -> timed sequences -> tweens ->
//   LateUpdate -> draw -> end-of-frame sequences -> deferred destroys ->
//   sound (the null device mixes up to the frame's time)

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace engine {

class World;
class SceneManager;
class Scheduler;
class TweenManager;
class Input;
class Random;
class KeyValueStore;
class DeviceServices;
class RenderSystem;
class AudioSystem;
class Resources;

struct RuntimeOptions {
  bool headless = true;
  uint64_t seed = 0;  // 0 picks one from the clock
  // Where the store and save files live; empty keeps the store in memory.
  std::filesystem::path dataFolder;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const RuntimeOptions& options() const { return options_; }
  bool headless() const { return options_.headless; }
  const std::filesystem::path& dataFolder() const { return options_.dataFolder; }
  uint64_t seed() const { return seed_; }

  Time& time() { return time_; }
  // The local date and time; the system's unless started at a moment.
  WallClock& wallClock() { return wallClock_; }
  Screen& screen() { return screen_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  Scheduler& scheduler() { return *scheduler_; }
  TweenManager& tweens() { return *tweens_; }
  Input& input() { return *input_; }
  Random& random() { return *random_; }
  KeyValueStore& store() { return *store_; }
  DeviceServices& device() { return *device_; }
  // Replaces the device bridge (vibration, reachability), e.g. with a fake.
  void SetDevice(std::unique_ptr<DeviceServices> device);

  // The renderer, given by the backend; null in runs that draw nothing. It
  // outlives the world, so components can still release textures when they
  // are destroyed.
  RenderSystem* render() { return render_.get(); }
  void SetRenderSystem(std::unique_ptr<RenderSystem> render);

  // Sound: the null device when headless (it keeps time but opens no
  // hardware), SDL_mixer otherwise, or the null device if that cannot open.
  // It outlives the world, so components can still stop sounds when they are
  // destroyed.
  AudioSystem& audio() { return *audio_; }

  // The content by resource path (templates, data assets, art, sound), given
  // by the program with the game's types registered; null in runs without
  // content. It outlives the world, so objects made from it can still read
  // its assets while they are destroyed.
  Resources* resources() { return resources_.get(); }
  void SetResources(std::unique_ptr<Resources> resources);

  // Runs one frame that lasted `realSeconds` (headless runs pass exactly 1/60).
  void Tick(double realSeconds = Time::FIXED_FRAME_SECONDS);

  // Drawing is plugged in by the backend; it runs between LateUpdate and the
  // end-of-frame sequences.
  void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

  // Hands the renderer over and draws the world with it every frame.
  RenderSystem& InstallRenderSystem(std::unique_ptr<RenderSystem> render);

 private:
  RuntimeOptions options_;
  uint64_t seed_ = 0;
  Time time_;
  WallClock wallClock_{time_};
  Screen screen_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<DeviceServices> device_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::function<void()> draw_;

  // Tells the world which parts it has now.
  void PublishServices();
};

}  // namespace engine
