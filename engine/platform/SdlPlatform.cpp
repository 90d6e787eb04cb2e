/*
 * Ties the window, the renderer held by the runtime and the pointer handling together for the
 * frame loop. Create builds them in order, and afterwards a null window_ is what marks a headless
 * run. PumpEvents handles the queued keys, then SDL's own events, and last copies the size of the
 * game's picture into the runtime's screen. Geometry reads the sizes afresh from the window and
 * the renderer, so no copy here can go stale.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <utility>

#include "engine/core/Time.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/platform/SdlVideo.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/FileTarget.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

SdlPlatform::SdlPlatform(Runtime& runtime, std::unique_ptr<DummyVideoDriver> headlessGuard,
                         std::shared_ptr<SdlWindow> window)
    : runtime_(runtime),
      headlessGuard_(std::move(headlessGuard)),
      window_(std::move(window)),
      pointer_(runtime.input()),
      pacer_(Time::TARGET_FRAME_RATE) {}

// Defined here because destroying the unique_ptr needs the whole DummyVideoDriver type, which the
// header just declares.
SdlPlatform::~SdlPlatform() = default;

glm::ivec2 SdlPlatform::WindowSizeSetting(const KeyValueStore& store) {
  const int width = store.GetInt(WINDOW_WIDTH_KEY, DEFAULT_WINDOW_WIDTH);
  const int height = store.GetInt(WINDOW_HEIGHT_KEY, DEFAULT_WINDOW_HEIGHT);
  // One bad value drops both, so a saved width is not paired with a default height: 800 by 0 gives
  // 540x960.
  if (width <= 0 || height <= 0) return {DEFAULT_WINDOW_WIDTH, DEFAULT_WINDOW_HEIGHT};
  return {width, height};
}

namespace {

void ShowOpeningFrame(GraphicsDevice& device, glm::u8vec4 colour) {
  // Clears and presents straight through the device, since no RenderSystem exists yet at this
  // point.
  SDL_SetRenderDrawColor(device.renderer(), colour.x, colour.y, colour.z, colour.w);
  SDL_RenderClear(device.renderer());
  device.Present();
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  spdlog::debug("First frame on screen (system clock {} ns)",
                std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(Runtime& runtime, PlatformOptions options) {
  std::unique_ptr<GraphicsDevice> device;
  std::unique_ptr<DummyVideoDriver> headlessGuard;
  std::shared_ptr<SdlWindow> window;
  if (options.headless) {
    // Made before the device so that the driver hint is in place first; the platform then keeps it
    // for its own lifetime.
    headlessGuard = std::make_unique<DummyVideoDriver>();
    device = GraphicsDevice::CreateOffscreen(options.headlessSize);
  } else {
    // A size the player asked for is kept; the usual size gives way to a
    // small display.
    const bool fitToDisplay = !options.windowSize;
    // The saved setting counts as the usual size, so it too may be shrunk to fit the display; just
    // a size in the options is exempt.
    const glm::ivec2 size = options.windowSize.value_or(WindowSizeSetting(runtime.store()));
    window = SdlWindow::Open(options.title, size, fitToDisplay);
    if (!window) return nullptr;
    // The device gets a share of the window, which is how the window can outlast this platform.
    device = GraphicsDevice::CreateForWindow(window->get(), window);
    if (device && fitToDisplay) window->FitToDisplay(size);
    if (device) ShowOpeningFrame(*device, options.openingColour);
  }
  // Catches a failed device of either kind. Nothing has been installed into the runtime by then,
  // so it is left without a renderer.
  if (!device) return nullptr;
  RenderSystem& render =
      runtime.InstallRenderSystem(std::make_unique<RenderSystem>(std::move(device)));
  render.SetPictureShape(options.pictureShape);
  // Takes away the drawing that goes with each tick. SaveScreenshot does not depend on the hook,
  // as it calls DrawFrame itself.
  if (options.headless && !options.headlessDrawsEveryFrame) runtime.SetDrawHook(nullptr);
  std::unique_ptr<SdlPlatform> platform(
      new SdlPlatform(runtime, std::move(headlessGuard), std::move(window)));
  // Needs the renderer installed, since the picture's size comes from it. Doing it now gives the
  // runtime a real screen size before the first frame, and for a headless run this is the one time
  // it is set.
  platform->SyncScreenSize();
  return platform;
}

WindowGeometry SdlPlatform::Geometry() const {
  // Parts that are absent stay zero: windowSize in a headless run, the other two without a
  // renderer.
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
  // An empty area keeps the last good size, so the runtime is not handed a screen of zero width or
  // height.
  if (screen.x <= 0 || screen.y <= 0) return;
  runtime_.screen().width = screen.x;
  runtime_.screen().height = screen.y;
}

void SdlPlatform::FeedKey(SDL_Keycode key) {
  // Zeroed so that repeat is 0; otherwise a fed F11 could be taken for a held key and ignored.
  SDL_Event event{};
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  event.key.windowID = window_ ? window_->id() : 0;
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  // The vector stores a copy, so the same event can be changed into the release and queued again,
  // press first.
  fedEvents_.push_back(event);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  fedEvents_.push_back(event);
}

bool SdlPlatform::Handle(const SDL_Event& event, const WindowGeometry& geometry) {
  switch (pointer_.Handle(event, geometry)) {
    case WindowRequest::Quit:
      return false;
    case WindowRequest::ToggleFullscreen:
      if (!window_) {
        spdlog::info("Fullscreen asked for, but a headless run has no window");
        break;
      }
      ToggleFullscreen();
      break;
    // Nothing to do here for a resize: PumpEvents syncs the screen size once after the whole
    // batch.
    case WindowRequest::Resized:
    case WindowRequest::None:
      break;
  }
  return true;
}

bool SdlPlatform::PumpEvents() {
  bool keepRunning = true;
  const WindowGeometry geometry = Geometry();
  // Empties the queue before handling it, so each fed key is acted on once.
  const std::vector<SDL_Event> fed = std::exchange(fedEvents_, {});
  // Handle stands left of && on purpose: the other way round, a quit would short-circuit and leave
  // the later events unhandled. Once false, keepRunning stays false.
  for (const SDL_Event& event : fed) keepRunning = Handle(event, geometry) && keepRunning;
  if (headless()) return keepRunning;  // no window, no events of its own
  SDL_Event event;
  while (SDL_PollEvent(&event)) keepRunning = Handle(event, geometry) && keepRunning;
  // After resizes and fullscreen switches the drawable size is the truth,
  // and the game's picture is fitted into it again.
  SyncScreenSize();
  return keepRunning;
}

double SdlPlatform::WaitForNextFrame() {
  // Returns at once without sleeping, so a headless run goes as fast as the machine allows while
  // the game still sees equal steps.
  if (headless()) return Time::FIXED_FRAME_SECONDS;
  return pacer_.WaitForNextFrame();
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& file) {
  // Checked again at the moment of writing: the path may have changed since
  // the program checked it at start.
  if (const std::string problem = ProblemWritingFile(file); !problem.empty()) {
    spdlog::error("Cannot save a screenshot to {}: {}", file.string(), problem);
    return false;
  }
  RenderSystem* render = runtime_.render();
  if (!render) {
    spdlog::error("Cannot save a screenshot to {}: nothing draws the screen", file.string());
    return false;
  }
  // Draws the world as it stands now, so there is a picture to read even when ticks draw nothing.
  // It is not presented, because the pixels are read back next.
  render->DrawFrame(runtime_.world(), runtime_.screen(), /*present=*/false);
  const Image picture = render->ReadScreen();
  if (picture.empty()) {
    spdlog::error("Cannot save a screenshot to {}: the screen could not be read", file.string());
    return false;
  }
  // Image::SavePng writes beside the file and renames, and says why it failed.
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
  // The log line below asks the window again instead of trusting the request, so it tells the
  // state and size after the switch.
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
