#pragma once
// SDL's video subsystem (and with it the event queue), held open by whoever
// needs it: the window. SDL counts these, so holders come and go on their own.

#include <memory>

namespace engine {

class SdlVideo {
 public:
  // Null (and a logged error) when SDL cannot start its video.
  static std::unique_ptr<SdlVideo> Start();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

 private:
  SdlVideo() = default;
};

// For the life of a headless run, points SDL's video at its "dummy" driver,
// whatever the environment says, so nothing in the process (a subsystem that
// starts SDL video for its own reasons) can reach for a display. Headless
// runs themselves never start SDL video: the offscreen renderer needs none,
// and starting it would still open a desktop bus connection where one is
// reachable. The previous choice comes back at the end, so a real window
// opened later in the same process gets a real driver.
class DummyVideoDriver {
 public:
  DummyVideoDriver();
  ~DummyVideoDriver();
  DummyVideoDriver(const DummyVideoDriver&) = delete;
  DummyVideoDriver& operator=(const DummyVideoDriver&) = delete;
};

}  // namespace engine
