#include "engine/platform/SdlPlatform.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/platform/SdlVideo.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

SdlPlatform::SdlPlatform(Runtime& runtime, std::unique_ptr<DummyVideoDriver> headlessGuard,
                         std::shared_ptr<SdlWindow> window)
    : runtime_(runtime),
      headlessGuard_(std::move(headlessGuard)),
      window_(std::move(window)),
      pointer_(runtime.input()),
      pacer_(Time::kTargetFrameRate) {}

SdlPlatform::~SdlPlatform() = default;

glm::ivec2 SdlPlatform::WindowSizeSetting(const KeyValueStore& store) {
  const int width = store.GetInt(kWindowWidthKey, kDefaultWindowWidth);
  const int height = store.GetInt(kWindowHeightKey, kDefaultWindowHeight);
  if (width <= 0 || height <= 0) return {kDefaultWindowWidth, kDefaultWindowHeight};
  return {width, height};
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(Runtime& runtime, PlatformOptions options) {
  std::unique_ptr<GraphicsDevice> device;
  std::unique_ptr<DummyVideoDriver> headlessGuard;
  std::shared_ptr<SdlWindow> window;
  if (options.headless) {
    headlessGuard = std::make_unique<DummyVideoDriver>();
    device = GraphicsDevice::CreateOffscreen(options.headlessSize);
  } else {
    // A size the player asked for is kept; the usual size gives way to a
    // small display.
    const bool fitToDisplay = !options.windowSize;
    const glm::ivec2 size = options.windowSize.value_or(WindowSizeSetting(runtime.store()));
    window = SdlWindow::Open(options.title, size, fitToDisplay);
    if (!window) return nullptr;
    device = GraphicsDevice::CreateForWindow(window->get(), window);
    if (device && fitToDisplay) window->FitToDisplay(size);
  }
  if (!device) return nullptr;
  RenderSystem& render =
      RenderSystem::Install(runtime, std::make_unique<RenderSystem>(std::move(device)));
  render.SetPictureShape(options.pictureShape);
  if (options.headless && !options.headlessDrawsEveryFrame) runtime.SetDrawHook(nullptr);
  std::unique_ptr<SdlPlatform> platform(
      new SdlPlatform(runtime, std::move(headlessGuard), std::move(window)));
  platform->SyncScreenSize();
  return platform;
}

WindowGeometry SdlPlatform::Geometry() const {
  WindowGeometry geometry;
  if (window_) geometry.windowSize = window_->size();
  if (RenderSystem* render = runtime_.render()) {
    geometry.drawableSize = render->device().outputSize();
    geometry.screenArea = render->ScreenArea();
  }
  return geometry;
}

void SdlPlatform::SyncScreenSize() {
  const glm::ivec2 screen = Geometry().screenArea.size;
  if (screen.x <= 0 || screen.y <= 0) return;
  runtime_.screen().width = screen.x;
  runtime_.screen().height = screen.y;
}

bool SdlPlatform::PumpEvents() {
  if (headless()) return true;  // no window, no events
  bool keepRunning = true;
  const WindowGeometry geometry = Geometry();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (pointer_.Handle(event, geometry)) {
      case WindowRequest::Quit:
        keepRunning = false;
        break;
      case WindowRequest::ToggleFullscreen:
        ToggleFullscreen();
        break;
      case WindowRequest::Resized:
      case WindowRequest::None:
        break;
    }
  }
  // After resizes and fullscreen switches the drawable size is the truth,
  // and the game's picture is fitted into it again.
  SyncScreenSize();
  return keepRunning;
}

double SdlPlatform::WaitForNextFrame() {
  if (headless()) return Time::kFixedFrameSeconds;
  return pacer_.WaitForNextFrame();
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& file) {
  RenderSystem* render = runtime_.render();
  if (!render) return false;
  render->DrawFrame(runtime_.world(), runtime_.screen(), /*present=*/false);
  const Image picture = render->ReadScreen();
  const bool saved = picture.SavePng(file);
  if (saved)
    spdlog::info("Saved a {}x{} screenshot to {}", picture.width, picture.height, file.string());
  return saved;
}

glm::ivec2 SdlPlatform::windowSize() const {
  return window_ ? window_->size() : glm::ivec2(0);
}

glm::ivec2 SdlPlatform::windowPosition() const {
  return window_ ? window_->position() : glm::ivec2(0);
}

void SdlPlatform::ToggleFullscreen() {
  if (!window_) return;
  SetFullscreen(!fullscreen());
  spdlog::info("Fullscreen {}: the window is {}x{}", fullscreen() ? "on" : "off", window_->size().x,
               window_->size().y);
}

bool SdlPlatform::fullscreen() const {
  return window_ && window_->fullscreen();
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
  if (window_) window_->SetFullscreen(fullscreen);
}

}  // namespace engine
