#pragma once
// Holds SDL's video subsystem (and with it the event queue) open. SDL counts
// these, so each holder can come and go on its own.
//
// The offscreen variant forces the "dummy" video driver for its start-up, so
// a headless run never looks for a display even if something else in the
// process also asks SDL for video while it runs; the driver choice is put
// back afterwards so a real window made later still gets a real driver.

#include <memory>

namespace engine {

class SdlVideo {
 public:
  enum class Driver { System, Dummy };
  // Null (and a logged error) when SDL cannot start its video.
  static std::unique_ptr<SdlVideo> Start(Driver driver);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

 private:
  SdlVideo() = default;
};

}  // namespace engine
