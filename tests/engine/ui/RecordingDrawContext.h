/*
 * Stands in for a real drawing target and logs the calls made to it. World and screen quads go
 * into one list in call order, each with a copy of the clip that was innermost at that moment, so
 * later pushes and pops do not change what was recorded. Triangles are only counted by vertex, and
 * materials are not kept. The camera and textures are held as plain pointers and must outlive the
 * use made of them.
 */
#pragma once
// A draw context that draws nothing and remembers what it was given, so
// interface tests can check geometry exactly. For a camera it projects with
// the camera's own conversion (target pixels, y down).

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/gfx/DrawContext.h"
#include "engine/render/Camera.h"

namespace engine::ui::testing {

struct RecordedQuad {
  const Texture* texture = nullptr;
  bool world = false;
  std::array<glm::vec3, 4> corners{};  // target pixels (z = 0) or world
  std::array<glm::vec2, 4> uvs{};
  glm::vec4 color{0.0f};
  std::optional<ClipRect> clip;  // the clip in force when it was drawn

  // Starts from a real corner rather than zero, so quads lying wholly in negative coordinates are
  // measured correctly. Depth is ignored.
  glm::vec2 min() const {
    glm::vec2 m(corners[0]);
    for (const auto& c : corners) m = glm::min(m, glm::vec2(c));
    return m;
  }
  glm::vec2 max() const {
    glm::vec2 m(corners[0]);
    for (const auto& c : corners) m = glm::max(m, glm::vec2(c));
    return m;
  }
};

class RecordingDrawContext final : public DrawContext {
 public:
  explicit RecordingDrawContext(glm::ivec2 targetSize, const Camera* camera = nullptr)
      : size_(targetSize), camera_(camera) {}

  const Camera* camera() const override { return camera_; }
  glm::ivec2 targetSize() const override { return size_; }
  glm::vec3 WorldToTarget(const glm::vec3& world) const override {
    // Without a camera, points are taken to be target pixels already.
    if (!camera_) return world;
    const glm::vec3 screen = camera_->WorldToScreenPoint(world);
    // Screen points have y up and the target y down: on a 960 high target, y 910 becomes 50. Depth
    // passes through unchanged.
    return {screen.x, static_cast<float>(size_.y) - screen.y, screen.z};
  }

  void DrawWorldQuad(const Texture* texture, const std::array<glm::vec3, 4>& corners,
                     const std::array<glm::vec2, 4>& uvs, const glm::vec4& color,
                     const Material*) override {
    quads.push_back({texture, true, corners, uvs, color, CurrentClip()});
  }
  void DrawScreenQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                      const std::array<glm::vec2, 4>& uvs, const glm::vec4& color,
                      const Material*) override {
    RecordedQuad quad{texture, false, {}, uvs, color, CurrentClip()};
    for (size_t i = 0; i < 4; ++i) quad.corners[i] = glm::vec3(corners[i], 0.0f);
    quads.push_back(quad);
  }
  void DrawTriangles(const Texture*, std::span<const DrawVertex> vertices, std::span<const int>,
                     const Material*) override {
    triangleVertices += static_cast<int>(vertices.size());
  }
  void PushClip(const ClipRect& rect) override {
    // The rect is stored as given, not intersected with the clips around it.
    clips_.push_back(rect);
    ++clipPushes;
  }
  void PopClip() override {
    // A pop with no open clip is ignored, as pop_back on an empty vector is undefined.
    if (!clips_.empty()) clips_.pop_back();
  }

  std::optional<ClipRect> CurrentClip() const {
    return clips_.empty() ? std::nullopt : std::optional<ClipRect>(clips_.back());
  }
  // Zero again once each push has been popped, whereas clipPushes keeps the total.
  int openClips() const { return static_cast<int>(clips_.size()); }

  std::vector<RecordedQuad> quads;
  int triangleVertices = 0;
  int clipPushes = 0;

 private:
  glm::ivec2 size_;
  const Camera* camera_;
  std::vector<ClipRect> clips_;
};

}  // namespace engine::ui::testing
