/*
 * Gathers triangles into one vertex and index list and draws them together once the texture, the
 * blend kind or the clip changes, or when Flush or the destructor runs. Only neighbouring geometry
 * is merged, so the drawing order is kept. Each flush selects the target and clip again, since
 * other code can change them on the device in between.
 */
#include "engine/gfx/DeviceGeometrySink.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Texture.h"

namespace engine {
namespace {

uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToColor(glm::vec4 c, bool premultiplied) {
  // The vertex colour multiplies the texture's, so it needs the same form: (1, 0.5, 0, 0.5)
  // becomes (0.5, 0.25, 0, 0.5).
  if (premultiplied) c = glm::vec4(glm::vec3(c) * c.w, c.w);
  return {ToByte(c.x), ToByte(c.y), ToByte(c.z), ToByte(c.w)};
}

}  // namespace

DeviceGeometrySink::DeviceGeometrySink(GraphicsDevice& device, SDL_Texture* target)
    : device_(device), target_(target) {
  device_.SetTarget(target_);
  SDL_RenderSetClipRect(device_.renderer(), nullptr);
}

// Draws what is left, so the device and the batched texture must still be alive here.
DeviceGeometrySink::~DeviceGeometrySink() {
  Flush();
}

void DeviceGeometrySink::AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                                      std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  if (clip_ && (clip_->width <= 0 || clip_->height <= 0)) return;  // clipped away entirely
  const int count = static_cast<int>(vertices.size());
  // One bad index drops the whole call. Once shifted into the shared batch it could pick another
  // call's vertex or run past the end.
  if (std::any_of(indices.begin(), indices.end(), [count](int i) { return i < 0 || i >= count; })) {
    spdlog::error("Dropped triangles indexing outside their {} vertices", count);
    return;
  }
  TextureBinding binding;
  if (texture) {
    binding = texture->Bind(device_);
    if (!binding.texture) return;  // already reported by the texture
  }
  if (binding.texture != batchTexture_ || binding.premultiplied != batchPremultiplied_) {
    // Has to run before the batch fields change, because the waiting triangles are drawn with the
    // old texture.
    Flush();
    batchTexture_ = binding.texture;
    batchPremultiplied_ = binding.premultiplied;
  }
  const int base = static_cast<int>(vertices_.size());
  for (const DrawVertex& v : vertices) {
    vertices_.push_back(
        {{v.position.x, v.position.y}, ToColor(v.color, binding.premultiplied), {v.uv.x, v.uv.y}});
  }
  // With 4 vertices already waiting, this call's index 0 becomes 4.
  for (int index : indices) indices_.push_back(base + index);
}

void DeviceGeometrySink::SetClip(const std::optional<ClipRect>& clip) {
  // Triangles already waiting belong under the old clip, so they are drawn before it is replaced.
  Flush();
  clip_ = clip;
}

void DeviceGeometrySink::Flush() {
  if (indices_.empty()) return;
  // Binding a render texture may have read it back, which moves the target.
  device_.SetTarget(target_);
  if (clip_) {
    const SDL_Rect rect{clip_->x, clip_->y, std::max(clip_->width, 0), std::max(clip_->height, 0)};
    SDL_RenderSetClipRect(device_.renderer(), &rect);
  } else {
    SDL_RenderSetClipRect(device_.renderer(), nullptr);
  }
  if (SDL_RenderGeometry(device_.renderer(), batchTexture_, vertices_.data(),
                         static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size())) != 0) {
    spdlog::error("Drawing {} triangles failed: {}", indices_.size() / 3, SDL_GetError());
  }
  // A failed draw is counted too, and its batch is cleared below rather than tried again.
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
