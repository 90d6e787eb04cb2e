// Cost of the pictures the game writes while it runs, on the headless
// software renderer:
//
//   BM_DollPhoto       the finished doll's photo: a camera renders the doll
//                      (body, hair, garments: eight layered 900x1700 paper
//                      pictures) into a 1060x2048 texture, the pixels are
//                      read back and saved as a PNG, crash-safely
//   BM_ScreenshotPng   a 1080x1920 screenshot's PNG encoding (a busy page of
//                      soft shapes, as the book and the diary look)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// Soft overlapping shapes with an outline-like edge: compresses like paper art.
Image PaperPicture(int width, int height, unsigned seed) {
  Image image(width, height);
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int shape = 0; shape < 40; ++shape) {
    const glm::vec2 centre{unit(random) * width, unit(random) * height};
    const float radius = 40.0f + unit(random) * 200.0f;
    const Rgba8 colour{static_cast<uint8_t>(120 + unit(random) * 135),
                       static_cast<uint8_t>(120 + unit(random) * 135),
                       static_cast<uint8_t>(120 + unit(random) * 135), 255};
    const int x0 = std::max(0, static_cast<int>(centre.x - radius));
    const int x1 = std::min(width, static_cast<int>(centre.x + radius));
    const int y0 = std::max(0, static_cast<int>(centre.y - radius));
    const int y1 = std::min(height, static_cast<int>(centre.y + radius));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const float d = glm::length(glm::vec2(x, y) - centre);
        if (d < radius - 4.0f)
          image.Set(x, y, colour);
        else if (d < radius)
          image.Set(x, y, {91, 74, 94, 255});
      }
    }
  }
  return image;
}

void BM_DollPhoto(benchmark::State& state) {
  Runtime rt;
  RenderSystem& render = rt.InstallRenderSystem(RenderSystem::CreateOffscreen({1080, 1920}));
  GameObject& cameraObject = rt.world().CreateObject("Photo camera");
  cameraObject.transform().setPosition({0, 0, -30});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.setClearColor({0, 0, 0, 0});
  for (int layer = 0; layer < 8; ++layer) {
    GameObject& piece = rt.world().CreateObject("Layer");
    piece.transform().setPosition({0, 0, -0.01f * layer});
    piece.AddComponent<SpriteRenderer>().setSprite(
        Sprite::Create(Texture::FromImage(PaperPicture(900, 1700, 7 + layer)), 100.0f));
  }
  rt.Tick();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "paperdoll-photo-benchmark.png";
  for (auto _ : state) {
    const std::shared_ptr<RenderTexture> target = RenderTexture::Create({1060, 2048});
    render.RenderCameraOnce(camera, *target);
    const Image photo = target->ReadPixels();
    benchmark::DoNotOptimize(photo.SavePng(file));
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_DollPhoto)->Unit(benchmark::kMillisecond);

void BM_ScreenshotPng(benchmark::State& state) {
  const Image screen = PaperPicture(1080, 1920, 3);
  size_t bytes = 0;
  for (auto _ : state) bytes = screen.EncodePng().size();
  state.counters["KB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
