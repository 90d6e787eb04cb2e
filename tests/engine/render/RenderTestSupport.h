#pragma once
// A small headless scene for drawing tests: a runtime whose screen is a
// 108x192 offscreen picture (a tenth of the phone's, same 9:16 shape), the
// game's camera, and helpers to place flat-coloured sprites and read the
// frame back at world points. No display is involved.

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace engine::test {

inline constexpr Rgba8 kRed{255, 0, 0, 255};
inline constexpr Rgba8 kGreen{0, 255, 0, 255};
inline constexpr Rgba8 kBlue{0, 0, 255, 255};
inline constexpr Rgba8 kWhite{255, 255, 255, 255};
inline constexpr Rgba8 kOpaqueBlack{0, 0, 0, 255};
inline constexpr Rgba8 kClear{0, 0, 0, 0};

// A texture of one colour; pixelsPerUnit 100 makes it size/100 units wide.
inline std::shared_ptr<Texture> SolidTexture(Rgba8 color, int width = 100, int height = 100) {
  return Texture::FromImage(Image(width, height, color));
}

// Left half one colour, right half another.
inline std::shared_ptr<Texture> HalvesTexture(Rgba8 left, Rgba8 right, int width = 100,
                                              int height = 100) {
  Image image(width, height, left);
  for (int y = 0; y < height; ++y) {
    for (int x = width / 2; x < width; ++x) image.Set(x, y, right);
  }
  return Texture::FromImage(std::move(image));
}

// Channels within `tolerance` of each other.
inline ::testing::AssertionResult ColorNear(Rgba8 actual, Rgba8 expected, int tolerance = 2) {
  auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
      close(actual.a, expected.a)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
         << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
         << int(expected.b) << ", " << int(expected.a) << ")";
}

// Screen point (pixels, origin bottom-left) to the image pixel under it.
inline Rgba8 PixelAtScreenPoint(const Image& image, glm::vec2 screen) {
  return image.Get(static_cast<int>(std::floor(screen.x)),
                   static_cast<int>(std::floor(image.height - screen.y)));
}

class RenderScene : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kScreen{108, 192};

  void SetUp() override {
    rt_.screen() = Screen{kScreen.x, kScreen.y};
    std::unique_ptr<RenderSystem> render = RenderSystem::CreateOffscreen(kScreen);
    ASSERT_TRUE(render) << "no offscreen renderer";
    render_ = &rt_.InstallRenderSystem(std::move(render));
  }

  // The game's camera: 65 units back, 50 degrees, black background.
  Camera& MakeCamera(glm::vec3 position = {0, 0, -65}, float fieldOfView = 50.0f) {
    GameObject& object = rt_.world().CreateObject("Camera");
    object.transform().setPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.setFieldOfView(fieldOfView);
    camera.setClearColor({0, 0, 0, 1});
    return camera;
  }

  // A sprite `texture`-sized in world units (100 pixels per unit) at `position`.
  SpriteRenderer& MakeSprite(std::shared_ptr<Texture> texture, glm::vec3 position = {0, 0, 0},
                             float pixelsPerUnit = 10.0f) {
    GameObject& object = rt_.world().CreateObject("Sprite");
    object.transform().setPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.setSprite(Sprite::Create(std::move(texture), pixelsPerUnit));
    return renderer;
  }

  // Runs a frame and returns what the screen shows.
  Image Frame() {
    rt_.Tick();
    return render_->ReadScreen();
  }

  Rgba8 At(const Image& frame, const Camera& camera, glm::vec3 world) const {
    return PixelAtScreenPoint(frame, glm::vec2(camera.WorldToScreenPoint(world)));
  }

  Runtime rt_;
  RenderSystem* render_ = nullptr;
};

}  // namespace engine::test
