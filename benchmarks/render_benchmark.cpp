// Cost of drawing one busy frame at phone resolution (1080x1920) with the
// headless software renderer: 500 sprites from a few textures at various
// sizes plus 20 label quads.
//
//   BM_EngineFrame            the whole engine frame: update, sort, project,
//                             batch, rasterise
//   BM_RawSdlFrame            a minimal SDL program drawing the same textured
//                             quads with SDL_RenderGeometry on the same kind of
//                             renderer: the floor the engine is measured against
//   BM_EngineCpuNoOpContext   the engine's own CPU only: update, gathering,
//                             sorting and the drawables' submissions into a
//                             draw context that only counts
//   BM_EngineCpuCountingSink  as above plus materials, projection and
//                             batching, with only the rasteriser left out

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

#include "engine/gfx/GeometrySink.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TargetDrawContext.h"
#include "engine/render/ViewProjection.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

constexpr glm::ivec2 kScreen{1080, 1920};
constexpr int kSprites = 500;
constexpr int kLabels = 20;
constexpr int kMovingEvery = 10;  // one sprite in ten moves each frame

// A texture with a soft round shape in it, so blending has real work to do.
std::shared_ptr<Texture> BlobTexture(int size, glm::vec3 tint) {
  Image image(size, size);
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = glm::length(glm::vec2(x + 0.5f - r, y + 0.5f - r)) / r;
      const float alpha = glm::clamp(1.2f - d, 0.0f, 1.0f);
      image.Set(x, y,
                {static_cast<uint8_t>(tint.x * 255), static_cast<uint8_t>(tint.y * 255),
                 static_cast<uint8_t>(tint.z * 255), static_cast<uint8_t>(alpha * 255)});
    }
  }
  return Texture::FromImage(std::move(image));
}

// Sways its object a little every frame: the part of the scene that moves.
class Sway : public Component {
 public:
  float phase = 0.0f;

 protected:
  void Update() override {
    phase += 0.05f;
    transform().setLocalEulerAngles({0, 0, 10.0f * std::sin(phase)});
  }
};

// Label hook: the interface's text labels are drawn by the text module; until
// they are wired in here, each label is stood in for by one textured screen
// quad of a typical label's size, drawn in the overlay as text would be.
class LabelStandIn : public Renderable {
 public:
  const Texture* texture = nullptr;
  glm::vec2 topLeft{0.0f};
  glm::vec2 size{0.0f};

  bool DrawsAsScreenOverlay() const override { return true; }
  void Draw(DrawContext& context) override {
    const glm::vec2 br = topLeft + size;
    context.DrawScreenQuad(texture, {topLeft, {br.x, topLeft.y}, br, {topLeft.x, br.y}},
                           {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}, glm::vec4(1.0f));
  }
};

struct QuadInPixels {
  int texture;
  std::array<glm::vec2, 4> corners;  // top-left, top-right, bottom-right, bottom-left
};

// The benchmark scene, built the same way for every variant.
struct Scene {
  std::unique_ptr<Runtime> rt;
  Camera* camera = nullptr;
  std::vector<std::shared_ptr<Texture>> textures;
  std::shared_ptr<Texture> labelTexture;
  std::vector<SpriteRenderer*> sprites;

  explicit Scene(bool withRenderer) {
    rt = std::make_unique<Runtime>();
    rt->screen() = Screen{kScreen.x, kScreen.y};
    if (withRenderer) rt->InstallRenderSystem(RenderSystem::CreateOffscreen(kScreen));
    GameObject& cameraObject = rt->world().CreateObject("Camera");
    cameraObject.transform().setPosition({0, 0, -65});
    camera = &cameraObject.AddComponent<Camera>();
    camera->setFieldOfView(50.0f);
    camera->setClearColor({0.9f, 0.85f, 0.8f, 1.0f});

    textures = {BlobTexture(64, {1, 0.4f, 0.6f}), BlobTexture(128, {0.4f, 0.6f, 1}),
                BlobTexture(256, {1, 0.9f, 0.3f}), BlobTexture(512, {0.5f, 1, 0.5f})};
    labelTexture = BlobTexture(128, {0.2f, 0.2f, 0.2f});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-16, 16), y(-29, 29), z(-5, 20), size(1, 8);
    for (int i = 0; i < kSprites; ++i) {
      GameObject& object = rt->world().CreateObject("Sprite");
      object.transform().setPosition({x(random), y(random), z(random)});
      const int t = i % static_cast<int>(textures.size());
      auto& sprite = object.AddComponent<SpriteRenderer>();
      sprite.setSprite(Sprite::Create(textures[t], textures[t]->width() / size(random)));
      sprite.setSortingOrder(i % 3);
      if (i % kMovingEvery == 0) object.AddComponent<Sway>().phase = static_cast<float>(i);
      sprites.push_back(&sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
      auto& label = rt->world().CreateObject("Label").AddComponent<LabelStandIn>();
      label.texture = labelTexture.get();
      label.topLeft = {40.0f + (i % 2) * 520.0f, 60.0f + (i / 2) * 180.0f};
      label.size = {480, 96};
      label.setSortingOrder(i);
    }
    rt->Tick();  // Awake and Start, first uploads
  }

  // The same frame's quads, projected once, for the raw SDL program.
  std::vector<QuadInPixels> ProjectedQuads() const {
    std::vector<QuadInPixels> quads;
    RenderQueue queue;
    queue.Gather(rt->world());
    for (Renderable* r : queue.ForCamera(*camera)) {
      const auto* sprite = static_cast<const SpriteRenderer*>(r);
      QuadInPixels quad;
      for (int t = 0; t < static_cast<int>(textures.size()); ++t) {
        if (textures[t] == sprite->sprite()->texture()) quad.texture = t;
      }
      const auto& corners = sprite->WorldCorners();
      for (int i = 0; i < 4; ++i) {
        const glm::vec3 s = camera->WorldToScreenPoint(corners[i]);
        quad.corners[i] = {s.x, kScreen.y - s.y};
      }
      quads.push_back(quad);
    }
    return quads;
  }
};

void BM_EngineFrame(benchmark::State& state) {
  Scene scene(/*withRenderer=*/true);
  for (auto _ : state) scene.rt->Tick();
  const FrameStats& stats = scene.rt->render()->lastFrame();
  state.counters["quads"] = stats.geometry.quadsDrawn;
  state.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

// Uploads in the software renderer's own pixel format, as a careful raw
// program would, so drawing converts nothing.
SDL_Texture* UploadRaw(SDL_Renderer* renderer, const Texture& texture) {
  const Image& pixels = *texture.pixels();
  std::vector<uint8_t> converted(pixels.rgba.size());
  SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                    pixels.width * 4, SDL_PIXELFORMAT_ARGB8888, converted.data(), pixels.width * 4);
  SDL_Texture* raw = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
  SDL_UpdateTexture(raw, nullptr, converted.data(), pixels.width * 4);
  SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(raw, SDL_ScaleModeLinear);
  return raw;
}

void BM_RawSdlFrame(benchmark::State& state) {
  Scene scene(/*withRenderer=*/false);
  const std::vector<QuadInPixels> quads = scene.ProjectedQuads();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kScreen.x, kScreen.y, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::vector<SDL_Texture*> textures;
  for (const auto& t : scene.textures) textures.push_back(UploadRaw(renderer, *t));
  SDL_Texture* label = UploadRaw(renderer, *scene.labelTexture);
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  auto draw = [&](SDL_Texture* texture, const std::array<glm::vec2, 4>& corners) {
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      v[i] = {{corners[i].x, corners[i].y}, {255, 255, 255, 255}, {uv[i].x, uv[i].y}};
    }
    SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
  };
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 230, 217, 204, 255);
    SDL_RenderClear(renderer);
    for (const QuadInPixels& q : quads) draw(textures[q.texture], q.corners);
    for (int i = 0; i < kLabels; ++i) {
      const glm::vec2 tl{40.0f + (i % 2) * 520.0f, 60.0f + (i / 2) * 180.0f};
      draw(label, {tl, tl + glm::vec2(480, 0), tl + glm::vec2(480, 96), tl + glm::vec2(0, 96)});
    }
    SDL_RenderPresent(renderer);
  }
  state.counters["quads"] = static_cast<double>(quads.size() + kLabels);
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyTexture(label);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);

// Takes every submission and only counts it.
class CountingDrawContext final : public DrawContext {
 public:
  const Camera* camera_ = nullptr;
  int quads = 0;
  int triangles = 0;

  const Camera* camera() const override { return camera_; }
  glm::ivec2 targetSize() const override { return kScreen; }
  glm::vec3 WorldToTarget(const glm::vec3& world) const override { return world; }
  void DrawWorldQuad(const Texture*, const std::array<glm::vec3, 4>&,
                     const std::array<glm::vec2, 4>&, const glm::vec4&, const Material*) override {
    ++quads;
  }
  void DrawScreenQuad(const Texture*, const std::array<glm::vec2, 4>&,
                      const std::array<glm::vec2, 4>&, const glm::vec4&, const Material*) override {
    ++quads;
  }
  void DrawTriangles(const Texture*, std::span<const DrawVertex>, std::span<const int> indices,
                     const Material*) override {
    triangles += static_cast<int>(indices.size() / 3);
  }
  void PushClip(const ClipRect&) override {}
  void PopClip() override {}
};

void BM_EngineCpuNoOpContext(benchmark::State& state) {
  Scene scene(/*withRenderer=*/false);
  RenderQueue queue;
  CountingDrawContext context;
  scene.rt->SetDrawHook([&] {
    queue.Gather(scene.rt->world());
    for (Camera* camera : Camera::AllInDrawOrder(scene.rt->world())) {
      context.camera_ = camera;
      for (Renderable* r : queue.ForCamera(*camera)) r->Draw(context);
    }
    context.camera_ = nullptr;
    for (Renderable* r : queue.ForOverlay()) r->Draw(context);
  });
  for (auto _ : state) scene.rt->Tick();
  state.counters["quadsPerFrame"] =
      benchmark::Counter(context.quads, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EngineCpuNoOpContext)->Unit(benchmark::kMicrosecond);

// Takes finished triangles and only counts them.
class CountingSink final : public GeometrySink {
 public:
  int64_t vertices = 0;
  void AddTriangles(const Texture*, std::span<const DrawVertex> v, std::span<const int>) override {
    vertices += static_cast<int64_t>(v.size());
    benchmark::DoNotOptimize(v.data());
  }
  void SetClip(const std::optional<ClipRect>&) override {}
  void Flush() override {}
};

void BM_EngineCpuCountingSink(benchmark::State& state) {
  Scene scene(/*withRenderer=*/false);
  RenderQueue queue;
  BlurCache blurs;
  CountingSink sink;
  scene.rt->SetDrawHook([&] {
    queue.Gather(scene.rt->world());
    for (Camera* camera : Camera::AllInDrawOrder(scene.rt->world())) {
      TargetDrawContext context(camera, ViewProjection::ForCamera(*camera, kScreen), sink, blurs);
      for (Renderable* r : queue.ForCamera(*camera)) r->Draw(context);
    }
    TargetDrawContext overlay(nullptr, ViewProjection::ForOverlay(kScreen), sink, blurs);
    for (Renderable* r : queue.ForOverlay()) r->Draw(overlay);
  });
  for (auto _ : state) scene.rt->Tick();
  state.counters["verticesPerFrame"] =
      benchmark::Counter(static_cast<double>(sink.vertices), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EngineCpuCountingSink)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
