#pragma once
// What the frame loop needs from the machine it runs on: events in, frame
// pacing, and a way to save what the screen shows. The desktop backend is
// SdlPlatform; a phone build brings its own.

#include <filesystem>

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;

  // Handles the window and input events that arrived since the last call,
  // feeding the pointer to the runtime's Input. False once the player has
  // closed the window (or the system asked the game to quit).
  virtual bool PumpEvents() = 0;
  // Waits until the next frame is due; returns how long the frame that just
  // ended lasted in seconds, to pass to Runtime::Tick.
  virtual double WaitForNextFrame() = 0;
  virtual bool headless() const = 0;
  // Writes what the screen shows as a PNG file.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace engine
