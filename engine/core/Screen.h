#pragma once
// The size of the surface the game draws on, in pixels. A phone in portrait;
// the desktop window reports its own size here.

namespace engine {

struct Screen {
  int width = 1080;
  int height = 1920;
  float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

}  // namespace engine
