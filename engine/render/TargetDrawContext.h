#pragma once
// The draw context the renderer hands drawables for one camera or for the
// screen overlay: applies materials, projects world quads through the
// camera, drops what cannot be seen and passes triangles in target pixels to
// a geometry sink.
//
// Near-plane rule: a world quad with any corner nearer than the camera's near
// plane (or behind the camera) is skipped whole rather than clipped; the game
// never puts sheets across the camera, and a clipped quad would need its
// texture coordinates re-derived. Quads wholly past the far plane or wholly
// outside the target are skipped too.

#include <array>
#include <vector>

#include "engine/gfx/DrawContext.h"
#include "engine/render/ViewProjection.h"

namespace engine {

class BlurCache;
class GeometrySink;

struct DrawStats {
  int quadsDrawn = 0;
  int quadsSkipped = 0;  // near plane, far plane or off the target
  int quadsCut = 0;      // drawn as a grid for perspective
  int triangles = 0;
};

class TargetDrawContext final : public DrawContext {
 public:
  TargetDrawContext(const Camera* camera, const ViewProjection& projection, GeometrySink& sink,
                    BlurCache& blurs);

  const Camera* camera() const override { return camera_; }
  glm::ivec2 targetSize() const override { return projection_.targetSize(); }
  glm::vec3 WorldToTarget(const glm::vec3& world) const override;

  void DrawWorldQuad(const Texture* texture, const std::array<glm::vec3, 4>& corners,
                     const std::array<glm::vec2, 4>& uvs, const glm::vec4& color,
                     const Material* material = nullptr) override;
  void DrawScreenQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                      const std::array<glm::vec2, 4>& uvs, const glm::vec4& color,
                      const Material* material = nullptr) override;
  void DrawTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                     std::span<const int> indices, const Material* material = nullptr) override;

  void PushClip(const ClipRect& rect) override;
  void PopClip() override;

  const DrawStats& stats() const { return stats_; }

 private:
  void EmitWorldQuad(const Texture* texture, const std::array<glm::vec3, 4>& corners,
                     const std::array<glm::vec2, 4>& uvs, const glm::vec4& color);
  void EmitScreenQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                      const std::array<glm::vec2, 4>& uvs, const glm::vec4& color);
  // Emits the quad whole, or as a grid of cuts.x by cuts.y cells whose target
  // points come from pointAt(across, down) with both parameters in [0, 1].
  template <class PointAt>
  void EmitGrid(const Texture* texture, glm::ivec2 cuts, const std::array<glm::vec2, 4>& uvs,
                const glm::vec4& color, PointAt pointAt);
  bool OffTarget(const std::array<glm::vec3, 4>& projected) const;

  const Camera* camera_;
  ViewProjection projection_;
  GeometrySink& sink_;
  BlurCache& blurs_;
  std::vector<ClipRect> clips_;
  std::vector<DrawVertex> vertices_;  // scratch, reused between quads
  std::vector<int> indices_;
  DrawStats stats_;
};

}  // namespace engine
