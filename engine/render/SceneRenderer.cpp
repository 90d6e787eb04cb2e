/*
 * Turns a world into a finished frame on the graphics device. DrawFrame gathers the renderables
 * once into the member queue, runs the cameras through DrawCamera and ends with DrawOverlay. Both
 * of those wrap a fresh geometry sink in a TargetDrawContext, let the renderables draw into it,
 * and flush the sink before adding its counts to stats_. DrawCameraInto reuses DrawCamera with a
 * queue of its own and puts the camera's size and the device target back afterwards.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/BlurCache.h"
#include "engine/gfx/DeviceGeometrySink.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/Renderable.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Clamping comes before scaling so that a value outside 0..1 cannot wrap in the byte; 0.5 gives
// 127.5, which rounds to 128.
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void Clear(SDL_Renderer* renderer, const glm::vec4& color) {
  // Targets hold premultiplied colour (see GraphicsDevice).
  const float a = std::clamp(color.w, 0.0f, 1.0f);
  // A half-transparent white, (1, 1, 1, 0.5), is therefore written as 128 in all four channels.
  SDL_SetRenderDrawColor(renderer, ToByte(color.x * a), ToByte(color.y * a), ToByte(color.z * a),
                         ToByte(a));
  SDL_RenderClear(renderer);
}

// Null stands for the screen: a camera with no CameraTarget, a disabled one or one without a
// texture draws there.
RenderTexture* TargetOf(const Camera& camera) {
  const CameraTarget* target = camera.GetComponent<CameraTarget>();
  return target && target->enabled() ? target->texture().get() : nullptr;
}

void Accumulate(DrawStats& into, const DrawStats& add) {
  into.quadsDrawn += add.quadsDrawn;
  into.quadsSkipped += add.quadsSkipped;
  into.quadsCut += add.quadsCut;
  into.triangles += add.triangles;
}

}  // namespace

void SceneRenderer::DrawFrame(const World& world, const ScreenRect& screenArea) {
  stats_ = {};
  queue_.Gather(world);
  device_.SetTarget(nullptr);
  // Everything the game draws on the screen lands in its area: SDL keeps
  // this viewport for the screen while render textures are drawn in
  // between, and a clear still wipes the whole output (the bands are
  // painted after the frame).
  const SDL_Rect viewport{screenArea.origin.x, screenArea.origin.y, screenArea.size.x,
                          screenArea.size.y};
  SDL_RenderSetViewport(device_.renderer(), &viewport);
  Clear(device_.renderer(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  for (Camera* camera : Camera::AllInDrawOrder(world)) {
    if (RenderTexture* texture = TargetOf(*camera)) {
      SDL_Texture* target = texture->TargetOn(device_);
      // A camera whose texture yields no target is left out of the frame rather than drawn on the
      // screen.
      if (!target) continue;
      camera->SetTargetSize(texture->size());
      DrawCamera(*camera, queue_, target, texture->size());
      texture->MarkDrawn();
    } else {
      DrawCamera(*camera, queue_, nullptr, screenArea.size);
    }
  }
  DrawOverlay(screenArea.size);
  // A viewport belongs to the current target, so the screen has to be selected before its viewport
  // is reset.
  device_.SetTarget(nullptr);
  SDL_RenderSetViewport(device_.renderer(), nullptr);
  blurs_.EndFrame();
}

void SceneRenderer::DrawCameraInto(Camera& camera, RenderTexture& texture) {
  SDL_Texture* target = texture.TargetOn(device_);
  if (!target) return;
  SDL_Texture* previous = device_.target();
  // An unset size is a state of its own, so it is restored with ClearTargetSize below and not as
  // some default size.
  const std::optional<glm::ivec2> size = camera.targetSize();
  camera.SetTargetSize(texture.size());
  RenderQueue queue;
  queue.Gather(camera.world());
  DrawCamera(camera, queue, target, texture.size());
  if (size) {
    camera.SetTargetSize(*size);
  } else {
    camera.ClearTargetSize();
  }
  texture.MarkDrawn();
  device_.SetTarget(previous);
}

void SceneRenderer::DrawCamera(Camera& camera, RenderQueue& queue, SDL_Texture* target,
                               glm::ivec2 size) {
  DeviceGeometrySink sink(device_, target);
  // With other clear flags nothing is wiped here, and the camera draws over what the target
  // already holds.
  if (camera.clearFlags() == CameraClearFlags::SolidColor) {
    Clear(device_.renderer(), camera.clearColor());
  }
  TargetDrawContext context(&camera, ViewProjection::ForCamera(camera, size), sink, blurs_);
  const std::vector<Renderable*>& drawables = queue.ForCamera(camera);
  for (Renderable* renderable : drawables) renderable->Draw(context);
  sink.Flush();
  ++stats_.camerasDrawn;
  stats_.renderablesDrawn += static_cast<int>(drawables.size());
  stats_.drawCalls += sink.drawCalls();
  Accumulate(stats_.geometry, context.stats());
}

// The context carries a null camera here, so a renderable that draws in the overlay must not rely
// on camera() being set.
void SceneRenderer::DrawOverlay(glm::ivec2 screenSize) {
  const std::vector<Renderable*>& drawables = queue_.ForOverlay();
  if (drawables.empty()) return;
  DeviceGeometrySink sink(device_, nullptr);
  TargetDrawContext context(nullptr, ViewProjection::ForOverlay(screenSize), sink, blurs_);
  for (Renderable* renderable : drawables) renderable->Draw(context);
  sink.Flush();
  stats_.renderablesDrawn += static_cast<int>(drawables.size());
  stats_.drawCalls += sink.drawCalls();
  Accumulate(stats_.geometry, context.stats());
}

}  // namespace engine
