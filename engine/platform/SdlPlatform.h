#pragma once
// The desktop backend: a portrait window (or, headless, an offscreen
// picture), SDL events fed to Input, the renderer installed into the
// runtime, and frame pacing.
//
// Windowed: a resizable window of the size the options ask for, else the
// saved setting or 540x960 points made small enough for the display's usable
// area (PlaceWindow); F11 toggles fullscreen both ways; closing the window
// ends the run. Frames are paced at the target rate with vsync off and
// measured, at most 0.1 s each.
// Headless: no window, no display and no SDL video at all (see
// DummyVideoDriver); the software renderer draws into an offscreen picture of
// the headless size, there are no events, and every frame lasts exactly
// 1/60 s.
// Either way the game's picture keeps its shape (9:16) inside whatever the
// output is, with bands beside it (RenderSystem, ScreenFit): the screen size
// the runtime reports is that picture's size in pixels, and the pointer is
// mapped into it.
//
// Make the runtime first and destroy this first; the renderer installed into
// the runtime keeps the window open until the runtime is gone.

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PointerEvents.h"

namespace engine {

class KeyValueStore;
class Runtime;
class DummyVideoDriver;
class SdlWindow;

struct PlatformOptions {
  bool headless = false;
  // Window size in points; empty uses the saved setting, else the default.
  std::optional<glm::ivec2> windowSize;
  glm::ivec2 headlessSize{1080, 1920};
  // The shape the game's picture keeps in any window; (0, 0) fills it.
  glm::ivec2 pictureShape{9, 16};
  // Headless runs draw the screen only when somebody looks at it (a
  // screenshot): the software renderer costs tens of milliseconds per phone
  // frame, and nobody sees the others. Cameras asked to render once into a
  // texture (photos, page pictures) always draw.
  bool headlessDrawsEveryFrame = false;
  std::string title = "Paper Doll Diary";
  // A window shows this colour (straight RGBA) the moment it opens, before
  // the content is loaded and the first scene drawn: the player sees the
  // game start at once.
  glm::u8vec4 openingColour{255, 255, 255, 255};
};

class SdlPlatform final : public Platform {
 public:
  static constexpr int DEFAULT_WINDOW_WIDTH = 540;
  static constexpr int DEFAULT_WINDOW_HEIGHT = 960;
  // Store keys of the window size setting (points).
  static constexpr const char* WINDOW_WIDTH_KEY = "WindowWidth";
  static constexpr const char* WINDOW_HEIGHT_KEY = "WindowHeight";

  // Opens the window (or the offscreen picture) and installs the renderer
  // into `runtime`. Null, with the reason logged, when SDL cannot.
  static std::unique_ptr<SdlPlatform> Create(Runtime& runtime, PlatformOptions options = {});
  static glm::ivec2 WindowSizeSetting(const KeyValueStore& store);
  ~SdlPlatform() override;

  bool PumpEvents() override;
  // A key pressed and let go, handled by the next PumpEvents before the
  // window's own events, as if it had been typed (headless too, where the
  // window requests it makes have nothing to act on).
  void FeedKey(SDL_Keycode key);
  double WaitForNextFrame() override;
  bool headless() const override { return !window_; }
  // Offscreen, the last frame drawn; windowed, the current frame drawn again
  // without showing it (a presented window picture cannot be read back).
  bool SaveScreenshot(const std::filesystem::path& file) override;

  // Windowed only; headless runs report (0, 0) and ignore the switch.
  glm::ivec2 windowSize() const;
  glm::ivec2 windowPosition() const;
  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);

 private:
  SdlPlatform(Runtime& runtime, std::unique_ptr<DummyVideoDriver> headlessGuard,
              std::shared_ptr<SdlWindow> window);
  WindowGeometry Geometry() const;
  void ToggleFullscreen();
  void SyncScreenSize();
  // Acts on one event; false when it asks the run to end.
  bool Handle(const SDL_Event& event, const WindowGeometry& geometry);

  Runtime& runtime_;
  std::unique_ptr<DummyVideoDriver> headlessGuard_;  // null when windowed
  std::shared_ptr<SdlWindow> window_;                // null when headless
  PointerEvents pointer_;
  FramePacer pacer_;
  std::vector<SDL_Event> fedEvents_;
};

}  // namespace engine
