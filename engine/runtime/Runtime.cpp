/*
 * Owns the engine's services, connects them to the world and advances them once per Tick. The
 * world reaches them through raw pointers handed over by PublishServices, which is why the
 * constructor, the setters and the destructor call it after changing a service. Tick's order
 * matters: time and input come first, object updates precede the scheduler and tweens, and late
 * updates see the results of both before the frame is drawn.
 */
#include "engine/runtime/Runtime.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/DeviceServices.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  // Zero means no seed was chosen and the clock supplies one; repeating a run's random sequence
  // takes a non-zero seed.
  seed_ = options_.seed != 0
              ? options_.seed
              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  store_ = options_.dataFolder.empty() ? KeyValueStore::InMemory()
                                       : KeyValueStore::Open(options_.dataFolder / "prefs.db");
  // Committed once a frame, at its end (see Tick).
  store_->HoldWritesUntilCommit();
  random_ = std::make_unique<Random>(seed_);
  device_ = std::make_unique<DeviceServices>();
  // The callback reads time_ through this, so the Runtime must stay at its address while the audio
  // system can call it.
  audio_ = AudioSystem::Create(options_.headless, [this] { return time_.unscaledTime; });
  input_ = std::make_unique<Input>();
  scheduler_ = std::make_unique<Scheduler>(time_);
  tweens_ = std::make_unique<TweenManager>();
  world_ = std::make_unique<World>(*scheduler_);
  scenes_ = std::make_unique<SceneManager>(*world_);
  PublishServices();
}

Runtime::~Runtime() {
  // Objects first: their destroy callbacks may still use everything else.
  scenes_.reset();
  // Published again so that the world no longer points to the destroyed scene manager while its
  // objects are torn down.
  PublishServices();
  world_.reset();
  resources_.reset();
  render_.reset();
  audio_.reset();
  tweens_.reset();
  scheduler_.reset();
  input_.reset();
  random_.reset();
  device_.reset();
  store_.reset();
}

void Runtime::SetDevice(std::unique_ptr<DeviceServices> device) {
  // A null argument leaves the current device in place.
  if (device) device_ = std::move(device);
  PublishServices();
}

void Runtime::SetRenderSystem(std::unique_ptr<RenderSystem> render) {
  render_ = std::move(render);
  PublishServices();
}

RenderSystem& Runtime::InstallRenderSystem(std::unique_ptr<RenderSystem> render) {
  // Taken before the move empties the pointer, which must not be null here.
  RenderSystem& installed = *render;
  SetRenderSystem(std::move(render));
  SetDrawHook([this] {
    // Checked on each frame, so removing the render system later with SetRenderSystem only stops
    // the drawing.
    if (render_) render_->DrawFrame(*world_, screen_);
  });
  return installed;
}

void Runtime::SetResources(std::unique_ptr<Resources> resources) {
  resources_ = std::move(resources);
  if (resources_) resources_->SetDefaultAudio(*audio_);
  PublishServices();
}

void Runtime::PublishServices() {
  world_->SetServices(WorldServices{
      .time = &time_,
      .wallClock = &wallClock_,
      .screen = &screen_,
      .tweens = tweens_.get(),
      .input = input_.get(),
      .random = random_.get(),
      .store = store_.get(),
      .device = device_.get(),
      .audio = audio_.get(),
      .render = render_.get(),
      .resources = resources_.get(),
      .scenes = scenes_.get(),
      .dataFolder = options_.dataFolder,
  });
}

void Runtime::Tick(double realSeconds) {
  time_.Advance(realSeconds);
  input_->BeginFrame();
  scenes_->Update();
  world_->RunStartAndUpdate();
  scheduler_->ResumeFramePhase();
  tweens_->Update(time_);
  world_->RunLateUpdate();
  if (draw_) draw_();
  scheduler_->ResumeEndOfFramePhase();
  // Runs after drawing and the end-of-frame phase, so objects still queued at that point remain
  // available to both.
  world_->ProcessDestroyQueue();
  audio_->Update();
  // The frame's writes reach the disk together, with one sync.
  store_->CommitWrites();
}

}  // namespace engine
